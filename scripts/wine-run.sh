#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program of the cross build under wine, finding its DLLs in
# Qt's folder and the compiler's, with wine's own chatter silenced.
#   scripts/wine-run.sh QT_BIN_DIR PROGRAM.exe [ARGUMENTS...]
# WINEPREFIX names the prefix (default: ~/.cache/codifica-hamming/wine);
# scripts/setup.sh's wine_prefix makes it once, before the build.
set -euo pipefail
qt_bin=$1
shift
export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/codifica-hamming/wine}
export WINEDEBUG=${WINEDEBUG:--all}
# No prompt for wine's .NET and HTML engines, which nothing here needs.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
threads=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
export WINEPATH="Z:$qt_bin;Z:$runtime;Z:$threads"
exec wine "$@"
