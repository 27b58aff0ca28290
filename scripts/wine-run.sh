#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program of the cross build under wine, finding its DLLs in
# Qt's folder and the compiler's, with wine's own chatter silenced.
#   scripts/wine-run.sh QT_BIN_DIR PROGRAM.exe [ARGUMENTS...]
# WINEPREFIX names the prefix (default: ~/.cache/codifica-hamming/wine);
# scripts/setup.sh's wine_prefix makes it once, before the build.
set -euo pipefail
qt_bin=$1
program=$(realpath "$2")
shift 2
export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/codifica-hamming/wine}
export WINEDEBUG=${WINEDEBUG:--all}
# No prompt for wine's .NET and HTML engines, which nothing here needs.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
threads=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
export WINEPATH="Z:$qt_bin;Z:$runtime;Z:$threads"
# Without a console of its own, Qt would write its messages and a table's
# results to the debugger's channel alone.
export QT_FORCE_STDERR_LOGGING=1
# Wine keeps the QT_ variables from Windows programs: cmd sets them for this
# one. Wine quotes cmd's command line in a way cmd does not read, so no
# quotes: the program's path and its arguments here are words and paths
# without blanks.
command=""
while IFS='=' read -r name value; do
    command+="set $name=$value&& "
done < <(env | grep '^QT_[A-Za-z0-9_]*=')
command+="Z:${program//\//\\} $*"
exec wine cmd /s /c "$command"
