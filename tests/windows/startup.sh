#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A copy of the program without its platforms folder, as a user who copied
# only some of its files starts it: one Italian message box says what is
# wrong and what to do, and the program ends with status 1 once it is
# closed. Run inside in_prefix.sh and with_desktop.sh.
#   startup.sh PORTABLE_FOLDER
set -uo pipefail
copy="$WINEPREFIX/drive_c/copia"
cp -a "$1" "$copy"
rm -r "$copy/platforms"
source "$(dirname "$0")/checks.sh"
log=$(mktemp)
(cd "$copy" && exec wine ./codifica-hamming.exe) >"$log" 2>&1 &
program=$!
box=""
for _ in $(seq 300); do
    box=$(xdotool search --onlyvisible --name '^Codifica Hamming$' 2>/dev/null | head -1)
    [ -n "$box" ] && break
    sleep 0.1
done
check "a message box titled Codifica Hamming" "[ -n \"$box\" ]"
line=$(grep -a 'codifica-hamming:' "$log" | tr -d '\r')
check "the same words on the error stream, in one line" \
    "[ \"\$line\" = 'codifica-hamming: non si apre la finestra: manca platforms\\qwindows.dll accanto al programma; copiare la cartella del programma intera, o reinstallarlo' ]" "$line"
[ -n "$box" ] && xdotool key --window "$box" Return
status=124
for _ in $(seq 300); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$program" 2>/dev/null; then kill "$program"; else wait "$program"; status=$?; fi
check "closed, it ends with status 1" "[ $status -eq 1 ]" "status $status"
rm -f "$log"
checks_done
