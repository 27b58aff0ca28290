#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a wine prefix of its own, a copy of the prepared one
# (WINEPREFIX, default ~/.cache/codifica-hamming/wine), removed afterwards
# with everything that ran in it.
#   in_prefix.sh CMD...
set -euo pipefail
base=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/codifica-hamming/wine}
[ -f "$base/system.reg" ] || {
    echo "in_prefix.sh: no wine prefix at $base (./test.sh --windows makes it)" >&2
    exit 2
}
tmp=$(mktemp -d)
cp -a "$base" "$tmp/prefix"
export WINEPREFIX=$tmp/prefix WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT
"$@"
