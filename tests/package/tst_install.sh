#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as a maintainer does, with dpkg-buildpackage on a
# copy of the source tree, twice, in two different directories, and checks
# what a sponsor checks: both builds give the same bytes; the program is
# hardened and carries no RUNPATH; the package holds its files, speaks
# English first and declares its dependencies as policy wants; and lintian
# reports nothing that is not explained here.
#   tst_install.sh SOURCE_DIR APP_ID
set -uo pipefail
src=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
id=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
passed=0 failed=0
check() { # name, command...
    local name="$1"
    shift
    if out=$("$@" 2>&1); then
        echo "PASS: $name"
        passed=$((passed + 1))
    else
        echo "FAIL: $name"
        printf '%s\n' "$out"
        failed=$((failed + 1))
    fi
}
has() { # file, fixed text it holds
    grep -qF -- "$2" "$1"
}
field() { # .deb, control field: its value, one entry a line
    dpkg-deb -f "$1" "$2" | tr ',' '\n' | sed 's/^ *//; s/ *$//'
}

# A copy of the tree as git sees it (tracked and new files, nothing it
# ignores), extracted with the given tar options.
copy_tree() { # destination, tar options...
    local to="$1"
    shift
    mkdir -p "$to"
    git -C "$src" ls-files -z --cached --others --exclude-standard |
        tar -C "$src" --null --ignore-failed-read -T - -cf - | tar -C "$to" -xf - "$@"
}
# SOURCE_DATE_EPOCH comes from debian/changelog, as dpkg-buildpackage sets it.
build() { # source directory
    (cd "$1" && env -u SOURCE_DATE_EPOCH DEB_BUILD_OPTIONS="parallel=$(nproc) nocheck" \
        dpkg-buildpackage -us -uc -b) >"$1.log" 2>&1
}
built() { # status, log
    [ "$1" -eq 0 ] || { tail -n 40 "$2"; return 1; }
}
# The second copy's files are as new as the copy, the first's keep the
# tree's times: neither may show in the packages.
one="$tmp/one/codifica-hamming"
two="$tmp/second-tree/deeper/codifica-hamming-1.0.0"
copy_tree "$one"
copy_tree "$two" --touch
build "$one" &
build_one=$!
build "$two" &
build_two=$!
wait "$build_one"
status_one=$?
wait "$build_two"
status_two=$?
check "package builds in the first directory" built "$status_one" "$one.log"
check "package builds in the second directory" built "$status_two" "$two.log"

version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
upstream=${version%-*}
arch=$(dpkg --print-architecture)
deb="$tmp/one/codifica-hamming_${version}_${arch}.deb"
changes="$tmp/one/codifica-hamming_${version}_${arch}.changes"
check "the version has a Debian revision" test "$upstream" != "$version"
check "the upstream version is the project's" grep -q "^project(CodificaHamming VERSION $upstream " \
    "$src/CMakeLists.txt"
check "the program's package is built" test -f "$deb"
check "its -dbgsym package is built" test -f "$tmp/one/codifica-hamming-dbgsym_${version}_${arch}.deb"
debs_one=$(cd "$tmp/one" && ls ./*.deb)
debs_two=$(cd "${two%/*}" && ls ./*.deb)
check "both builds make the same packages" test "$debs_one" = "$debs_two"
for name in $debs_one; do
    check "${name#./} is byte-identical from both directories" cmp "$tmp/one/$name" "${two%/*}/$name"
done

root="$tmp/root"
check "package unpacks" dpkg-deb -x "$deb" "$root"
program="$root/usr/bin/codifica-hamming"
check "package holds the program" test -x "$program"

# Hardening, as hardening-check reads the installed binary.
hardening=$(hardening-check -v "$program" 2>&1)
echo "hardening-check -v:"
printf '%s\n' "$hardening"
for feature in "Position Independent Executable" "Stack protected" "Read-only relocations" \
    "Immediate binding"; do
    check "hardening: $feature" grep -qx " $feature: yes" <<<"$hardening"
done
# hardening-check looks for calls that fortification turned into checked
# ones; where no call can be checked (each length is known to be safe, or
# unknown, as with the memcpy, memmove and memset inside the containers), it
# says no. Then no other C library function may be unprotected, and every
# compile line must have asked for fortification, with the optimization it
# needs.
fortified() {
    grep -qE '^ Fortify Source functions: yes' <<<"$hardening" && return 0
    local unchecked compiles flag missing
    unchecked=$(sed -n 's/^\tunprotected: //p' <<<"$hardening" | grep -vxE 'memcpy|memmove|memset')
    [ -z "$unchecked" ] || { echo "unprotected: $unchecked"; return 1; }
    compiles=$(grep -E '/usr/bin/c\+\+ .* -o [^ ]+\.o -c ' "$one.log")
    [ -n "$compiles" ] || { echo "no compile line in the build log"; return 1; }
    for flag in ' -D_FORTIFY_SOURCE=[23] ' ' -O[23] '; do
        missing=$(grep -vE -- "$flag" <<<"$compiles")
        [ -z "$missing" ] || { echo "compile lines without$flag:"; head -n3 <<<"$missing"; return 1; }
    done
}
check "hardening: Fortify Source functions" fortified
# Stack clash probes show only in functions with frames of a page or more,
# which the program has none of.
check "hardening: Stack clash protection" grep -qxE \
    ' Stack clash protection: (yes|unknown, no -fstack-clash-protection instructions found)' <<<"$hardening"
# The IBT and SHSTK marks are the common part of every linked object's: on
# a system whose C start files lack them, no program can carry them.
cet() {
    grep -qx ' Control flow integrity: yes' <<<"$hardening" && return 0
    local start notes
    start=$(gcc -print-file-name=Scrt1.o)
    notes=$(readelf -n "$start")
    ! grep -q 'x86 feature: IBT, SHSTK' <<<"$notes" || { echo "$start has the marks"; return 1; }
}
check "hardening: Control flow integrity" cet
check "no RUNPATH or RPATH" bash -c "! readelf -d '$program' | grep -E '\((RUNPATH|RPATH)\)'"
check "no .comment section" bash -c "! readelf -S '$program' | grep -F '.comment'"

# The files.
desktop="$root/usr/share/applications/$id.desktop"
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
check "desktop entry validates" desktop-file-validate "$desktop"
check "desktop entry is Education" grep -q '^Categories=Education;' "$desktop"
check "desktop entry names the icon" grep -qx "Icon=$id" "$desktop"
appstream=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1)
printf '%s\n' "$appstream"
# The one note allowed: reverse-DNS ids with upper-case letters are common.
check "metainfo validates, pedantic" \
    bash -c "! grep -E '^[EWIP]:' <<<\"\$1\" | grep -v '^P: $id:[0-9]*: cid-contains-uppercase-letter'" _ "$appstream"
check "metainfo release is the upstream version" has "$metainfo" "<release version=\"$upstream\""
check "metainfo launchable" has "$metainfo" "<launchable type=\"desktop-id\">$id.desktop</launchable>"
check "metainfo stock icon" has "$metainfo" "<icon type=\"stock\">$id</icon>"
dpkg-deb -f "$deb" Description >"$tmp/description"
check "package has an extended description" test "$(wc -l <"$tmp/description")" -gt 1
check "metadata is English first, with Italian translations" \
    /usr/bin/python3 "$here/english_first.py" "$desktop" "$metainfo" "$tmp/description"

man="$root/usr/share/man"
check "English manual page in man1" bash -c "zcat '$man/man1/codifica-hamming.1.gz' | grep -qx '.SH NAME'"
check "Italian manual page in it/man1" bash -c "zcat '$man/it/man1/codifica-hamming.1.gz' | grep -qx '.SH NOME'"
# man looks for translations under MANPATH, not under a path given by -M.
shows() { # man arguments..., heading
    LC_ALL=C.UTF-8 MANWIDTH=80 MANPATH="$man" man "${@:1:$#-1}" codifica-hamming 2>&1 | grep -x "${!#}" >/dev/null
}
check "man shows the English page" shows NAME
check "man -L it shows the Italian page" shows -L it NOME
for page in "$man/man1/codifica-hamming.1.gz" "$man/it/man1/codifica-hamming.1.gz"; do
    for text in 'Alt+F' 'Ctrl+0' 'Attenzione codeword ricevuto non valido' 'Attenzione nessuna codeword trasmessa'; do
        check "${page#"$man"/} names $text" bash -c "zcat '$page' | grep -qF -- '$text'"
    done
done
icons="$root/usr/share/icons/hicolor"
check "scalable icon" has "$icons/scalable/apps/$id.svg" '<svg'
for size in 16 22 24 32 48 64 128 256; do
    check "icon ${size}x${size}" bash -c "file '$icons/${size}x${size}/apps/$id.png' | grep -qF 'PNG image data, $size x $size'"
done

doc="$root/usr/share/doc/codifica-hamming"
check "copyright is machine-readable" has "$doc/copyright" \
    'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/'
check "copyright licence" grep -qx 'License: GPL-3.0-or-later' "$doc/copyright"
# Each picture of the source is named in a stanza of its own that tells its
# origin, and the icons drawn from one at build time are explained there.
for picture in $(git -C "$src" ls-files assets); do
    check "copyright records where $picture comes from" bash -c "awk -v RS= -v f='$picture' \
        '/^Files:/ && index(\$0, f) && /\nComment:/' '$doc/copyright' | grep -q ."
done
check "copyright explains the icons" grep -qF 'data/make_icons.cpp' "$doc/copyright"
check "Debian changelog names this version" \
    bash -c "zcat '$doc/changelog.Debian.gz' | head -n1 | grep -qF 'codifica-hamming ($version)'"
check "upstream changelog names this release" \
    bash -c "zcat '$doc/changelog.gz' | head -n1 | grep -qF 'Codifica Hamming $upstream'"

# The dependencies: what the program cannot start without, and what it is
# better with.
field "$deb" Depends >"$tmp/depends"
field "$deb" Recommends >"$tmp/recommends"
for dependency in libqt6widgets6 qt6-qpa-plugins fonts-dejavu-core; do
    check "package depends on $dependency" grep -qE "^$dependency( |$)" "$tmp/depends"
done
check "package does not depend on libqt6svg6" bash -c "! grep -qE '^libqt6svg6( |$)' '$tmp/depends'"
for recommended in qt6-translations-l10n qt6-wayland; do
    check "package recommends $recommended" grep -qx "$recommended" "$tmp/recommends"
    check "package does not depend on $recommended" bash -c "! grep -qE '^$recommended( |$)' '$tmp/depends'"
done
# What run.sh installs is enough to build the package, with debhelper.
build_depends() {
    local wanted have
    wanted=$(sed -n '/^Build-Depends:/,/^[^ ]/p' "$src/debian/control" | sed 's/^Build-Depends://' |
        grep -v '^[A-Z]' | tr ',' '\n' | sed 's/^ *//; s/[ (].*//' | grep .)
    have=$(bash -c 'source "$1/scripts/setup.sh"; printf "%s\n" "${packages[@]}" debhelper-compat' _ "$src")
    [ -n "$wanted" ] && ! grep -vxF -f <(printf '%s\n' "$have") <<<"$wanted"
}
check "Build-Depends are run.sh's packages and debhelper" build_depends

# lintian on the package and the upload. Tags that stay, and why:
# - initial-upload-closes-no-bugs: there is no ITP bug to close; upstream
#   builds and publishes this package, not Debian's archive.
allowed='initial-upload-closes-no-bugs'
lintian --pedantic -I -E "$deb" "$changes" 2>&1 | grep -v 'running with root privileges' >"$tmp/lintian"
echo "lintian --pedantic -I -E:"
if [ -s "$tmp/lintian" ]; then cat "$tmp/lintian"; else echo "(nothing to report)"; fi
check "lintian reports only the tags explained here" \
    bash -c "! grep -E '^[EWIPX]: ' '$tmp/lintian' | grep -vE '^[A-Z]: [^ ]+( [a-z]+)?: ($allowed)( |$)'"

dpkg-deb -c "$deb"
dpkg-deb -f "$deb" Package Version Depends Recommends
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
