#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable zip as a teacher uses it: unpacked on the desktop into a
# folder whose name has a blank and an accent, and started from there, with
# no install and nothing else on wine's path. Run inside in_prefix.sh and
# with_desktop.sh.
#   portable_zip.sh ZIP
set -euo pipefail
zip=$1
here=$(cd "$(dirname "$0")" && pwd)
lesson="$WINEPREFIX/drive_c/users/Docente/Desktop/Lezione è"
mkdir -p "$lesson"
unzip -q "$zip" -d "$lesson"
folder=$(basename "$zip" .zip)
exe='C:\users\Docente\Desktop\Lezione è\'"$folder"'\codifica-hamming.exe'
[ -f "$lesson/$folder/codifica-hamming.exe" ] || {
    echo "FAIL: the zip holds no $folder/codifica-hamming.exe"
    echo "0 passed, 1 failed"
    exit 1
}
cd "$lesson"
exec "$here/program.py" "$exe"
