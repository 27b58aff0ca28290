#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer as a lab administrator uses it, under wine (run inside
# in_prefix.sh and with_desktop.sh): a silent install for all users (wine's
# user is an administrator) puts the program, a Start-menu entry and the
# uninstaller where Windows lists it; the installed program runs a whole
# demonstration; a silent uninstall leaves no file and no registry key. The
# same for one user alone (/CURRENTUSER), as a teacher without
# administrator rights gets it.
#   installer.sh SETUP.exe APP_ID
set -uo pipefail
setup=$1
here=$(cd "$(dirname "$0")" && pwd)
key="Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$2"
source "$(dirname "$0")/checks.sh"
files() { (cd "$WINEPREFIX/drive_c" && find . | LC_ALL=C sort); }
settle() { wineserver -w; }

# mode ROOT FOLDER MENU [OPTION]: one install and uninstall.
mode() {
    local root=$1 folder=$2 menu=$3 option=${4:-}
    settle
    files >"$WINEPREFIX/before"
    wine "$setup" /S $option
    settle
    check "$root: the program installed in $folder" "[ -f \"$WINEPREFIX/drive_c/$folder/codifica-hamming.exe\" ]"
    check "$root: its folder holds what the portable one does" \
        "[ -f \"$WINEPREFIX/drive_c/$folder/platforms/qwindows.dll\" ] && [ -f \"$WINEPREFIX/drive_c/$folder/translations/qtbase_it.qm\" ]"
    check "$root: the Start-menu entry" "[ -f \"$WINEPREFIX/drive_c/$menu/Codifica Hamming.lnk\" ]"
    check "$root: the uninstaller" "[ -f \"$WINEPREFIX/drive_c/$folder/disinstalla.exe\" ]"
    local listed
    listed=$(wine reg query "$root\\$key" 2>/dev/null | tr -d '\r')
    check "$root: listed among the installed programs, with its silent uninstall" \
        "grep -q 'DisplayName.*Codifica Hamming' <<<\"\$listed\" && grep -q 'QuietUninstallString.*disinstalla.exe\" /S' <<<\"\$listed\""
    if [ "$root" = HKLM ]; then
        (cd "$WINEPREFIX/drive_c/$folder" && "$here/program.py" "C:\\${folder//\//\\}\\codifica-hamming.exe")
        check "HKLM: the installed program runs a whole demonstration" "[ $? -eq 0 ]"
        settle
    fi
    wine "C:\\${folder//\//\\}\\disinstalla.exe" /S
    settle
    local added
    added=$(files | comm -13 "$WINEPREFIX/before" - | grep -v '^\./users/[^/]*/Temp\b' || true)
    check "$root: uninstalled, no file left" "[ -z \"\$added\" ] && [ ! -e \"$WINEPREFIX/drive_c/$folder\" ]"
    [ -z "$added" ] || printf '  left: %s\n' $added
    check "$root: no registry key left" "! wine reg query \"$root\\\\$key\" >/dev/null 2>&1"
    settle
    check "$root: nothing of it in the registry" \
        "! grep -qi 'codifica' \"$WINEPREFIX/system.reg\" \"$WINEPREFIX/user.reg\""
}

user=$(whoami)
mode HKLM "Program Files/Codifica Hamming" "ProgramData/Microsoft/Windows/Start Menu/Programs"
mode HKCU "users/$user/AppData/Local/Programs/Codifica Hamming" \
    "users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs" /CURRENTUSER
checks_done
