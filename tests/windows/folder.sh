#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable folder as Windows reads it, before anything runs: a GUI
# program (no console) with its icon, version and manifest, and every DLL
# that the program and its DLLs import either beside them or one of the
# system's (as wine's system32 has them): nothing is looked for elsewhere.
#   folder.sh FOLDER
# WINEPREFIX: the prepared prefix (default ~/.cache/codifica-hamming/wine).
set -uo pipefail
folder=$1
system32="${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/codifica-hamming/wine}/drive_c/windows/system32"
exe="$folder/codifica-hamming.exe"
objdump=x86_64-w64-mingw32-objdump
source "$(dirname "$0")/checks.sh"
headers=$($objdump -p "$exe")
check "a GUI program, without a console" "grep -q 'Subsystem.*Windows GUI' <<<\"\$headers\""
# The resource types: 3 icon, 14 icon group, 16 version, 24 manifest.
types=$(sed -n '/The .rsrc Resource Directory/,$p' <<<"$headers" | grep -o '^0[0-9a-f][0-9a-f]   Entry: ID: 0x0000[0-9a-f]*' | grep -o '0x0000[0-9a-f]*$' | tr '\n' ' ')
check "icon, version and manifest resources" "[ \"$types\" = '0x000003 0x00000e 0x000010 0x000018 ' ]" "$types"
check "the icon at 16 to 256 pixels" "[ \$(sed -n '/Entry: ID: 0x000003/,/Entry: ID: 0x00000e/p' <<<\"\$headers\" | grep -c 'Language Table') -eq 8 ]"
words=$(strings -el "$exe")
check "version 1.0.0 with its name and licence" \
    "grep -qx 'Codifica Hamming' <<<\"\$words\" && grep -qx '1.0.0' <<<\"\$words\" && grep -q 'GPL-3.0-or-later' <<<\"\$words\""
manifest=$(strings "$exe")
check "the manifest: per-monitor DPI awareness, Windows 10 and 11" \
    "grep -q '>PerMonitorV2<' <<<\"\$manifest\" && grep -q '8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a' <<<\"\$manifest\""
check "Qt's plugins and texts pinned to the folder" \
    "grep -qx 'Plugins = \\.' \"$folder/qt.conf\" && grep -qx 'Translations = translations' \"$folder/qt.conf\" && [ -f \"$folder/translations/qtbase_it.qm\" ]"
missing=""
while IFS= read -r -d '' binary; do
    for dll in $($objdump -p "$binary" | sed -n 's/^\s*DLL Name: //p'); do
        # API sets: names the system's loader resolves, not files.
        [[ "${dll,,}" == api-ms-win-* ]] && continue
        [ -n "$(find "$folder" -maxdepth 1 -iname "$dll")" ] && continue
        [ -n "$(find "$system32" -maxdepth 1 -iname "$dll")" ] && continue
        missing+=" ${binary#"$folder"/}:$dll"
    done
done < <(find "$folder" \( -iname '*.exe' -o -iname '*.dll' \) -print0)
check "every DLL imported is beside the program or the system's" "[ -z \"\$missing\" ]" "$missing"
checks_done
