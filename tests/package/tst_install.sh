#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as a maintainer does and checks what a sponsor
# checks:
# - dpkg-buildpackage -us -uc builds source and binary from a copy of the
#   tree that holds the build folders the project's scripts leave, and runs
#   the unit tests; the source package is the tree, less those folders;
# - that source package, unpacked in another directory with newer files,
#   builds the same bytes again (without its tests);
# - the program is hardened and carries no RUNPATH; the package holds its
#   files, speaks English first, shows its manual pages in every locale and
#   declares its dependencies as policy wants; licensecheck finds the
#   licence of every source file;
# - lintian reports nothing, and the autopkgtest passes on the built package
#   in a throwaway copy of this system (which needs root).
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
build() { # source directory, build options, dpkg-buildpackage arguments...
    local dir="$1" options="$2"
    shift 2
    (cd "$dir" && env -u SOURCE_DATE_EPOCH DEB_BUILD_OPTIONS="parallel=$(nproc) $options" \
        dpkg-buildpackage -us -uc "$@") >"$dir.log" 2>&1
}
built() { # status, log
    [ "$1" -eq 0 ] || { tail -n 40 "$2"; return 1; }
}
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)

# The first build: source and binary, with the tests, from a copy of the tree
# as the scripts leave it: a build folder of each kind, and the byte code of
# the Python harnesses that the suite imports.
one="$tmp/one/codifica-hamming"
copy_tree "$one"
(cd "$one" && find . -type f -o -type l) | sed 's|^\./||' | sort >"$tmp/tree.files"
for folder in build build-app build-sanitize build-fuzz build-bench build-mine; do
    mkdir -p "$one/$folder/app"
    echo "CMAKE_HOME_DIRECTORY:INTERNAL=$one" >"$one/$folder/CMakeCache.txt"
    cp /bin/true "$one/$folder/app/codifica-hamming"
done
mkdir "$one/tests/harness/__pycache__"
cp /bin/true "$one/tests/harness/__pycache__/accessibility.cpython-311.pyc"
build "$one" ""
check "source and binary build from the tree with its build folders" built $? "$one.log"

dsc="$tmp/one/codifica-hamming_$version.dsc"
tarball="$tmp/one/codifica-hamming_$version.tar.xz"
changes="$tmp/one/codifica-hamming_${version}_$arch.changes"
check "the version is the project's, with no Debian revision" grep -q \
    "^project(CodificaHamming VERSION $version " "$src/CMakeLists.txt"
check "the source format is 3.0 (native)" grep -qx 'Format: 3.0 (native)' "$dsc"
check "the upload holds the source and the binary" grep -qx "Architecture: source $arch" "$changes"
tar -tJf "$tarball" | grep -v '/$' | sed 's|^[^/]*/||' | sort >"$tmp/tarball.files"
check "the source package leaves out the build folders and the byte code" \
    bash -c "test -s '$tmp/tarball.files' && ! grep -E '^build(-[^/]*)?/|/__pycache__/' '$tmp/tarball.files'"
# dpkg-source leaves out version-control files (.gitignore) by itself.
check "the source package holds every other file of the tree" \
    diff <(grep -vxE '(.*/)?\.git(ignore|attributes|modules)' "$tmp/tree.files") "$tmp/tarball.files"
echo "ctest in the build:"
grep -E '^[0-9]+% tests passed|^[a-z]+ *= .* tests\)$' "$one.log"
# Every unit test ran, and no test of another label.
unit_tests_ran() {
    local ran labelled
    ran=$(sed -n 's/^100% tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$one.log")
    labelled=$(sed -n 's/^unit *= .*(\([0-9]*\) tests)$/\1/p' "$one.log")
    echo "ran: ${ran:-none}, labelled unit: ${labelled:-none}"
    [ -n "$ran" ] && [ "$ran" = "$labelled" ] && [ "$ran" -gt 0 ] &&
        ! grep -E '^(screen|wayland|package|bench) *= ' "$one.log"
}
check "the build runs the unit tests" unit_tests_ran

# The second: the source package alone, unpacked deeper in another directory,
# with files as new as now, and without the tests (nocheck).
two="$tmp/second-tree/deeper/codifica-hamming-$version"
mkdir -p "${two%/*}"
dpkg-source -x "$dsc" "$two" >"$tmp/unpack.log" 2>&1 &&
    find "$two" -exec touch {} + &&
    build "$two" nocheck -b
status_two=$?
check "the source package builds in another directory, without its tests" built "$status_two" "$two.log"
check "nocheck neither builds nor runs the tests" \
    bash -c "[ $status_two -eq 0 ] && ! grep -E 'Built target tst_|tests passed' '$two.log'"

deb="$tmp/one/codifica-hamming_${version}_$arch.deb"
check "the program's package is built" test -f "$deb"
check "its -dbgsym package is built" test -f "$tmp/one/codifica-hamming-dbgsym_${version}_$arch.deb"
debs_one=$(cd "$tmp/one" && ls ./*.deb)
debs_two=$(cd "${two%/*}" && ls ./*.deb)
check "both builds make the same packages" test -n "$debs_one" -a "$debs_one" = "$debs_two"
for name in $debs_one; do
    check "${name#./} is byte-identical from both builds" cmp "$tmp/one/$name" "${two%/*}/$name"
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
    test -f "$program" || return 1
    grep -qx ' Control flow integrity: yes' <<<"$hardening" && return 0
    local start notes
    start=$(gcc -print-file-name=Scrt1.o)
    notes=$(readelf -n "$start")
    ! grep -q 'x86 feature: IBT, SHSTK' <<<"$notes" || { echo "$start has the marks"; return 1; }
}
check "hardening: Control flow integrity" cet
check "no RUNPATH or RPATH" bash -c "readelf -d '$program' >'$tmp/dynamic' && ! grep -E '\((RUNPATH|RPATH)\)' '$tmp/dynamic'"
check "no .comment section" bash -c "readelf -S '$program' >'$tmp/sections' && ! grep -F '.comment' '$tmp/sections'"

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
    bash -c "test -f '$metainfo' && ! grep -E '^[EWIP]:' <<<\"\$1\" | grep -v '^P: $id:[0-9]*: cid-contains-uppercase-letter'" _ "$appstream"
check "metainfo release is the version" has "$metainfo" "<release version=\"$version\""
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
# Each page in the locales of its readers, with the example digit "٣": as
# itself where the charset has it, as its code point in ASCII (the C locale),
# and nothing for man to warn about.
mkdir -p "$tmp/locales"
localedef -i it_IT -f UTF-8 "$tmp/locales/it_IT.UTF-8" 2>"$tmp/localedef.log"
renders() { # page, locale, text the page shows
    local shown
    shown=$(LOCPATH="$tmp/locales" LC_ALL="$2" MANWIDTH=80 man --warnings -l "$1" 2>"$tmp/man.err") &&
        [ ! -s "$tmp/man.err" ] && grep -qF -- "$3" <<<"$shown" ||
        { cat "$tmp/localedef.log" "$tmp/man.err"; return 1; }
}
for page in "$man/man1/codifica-hamming.1.gz" "$man/it/man1/codifica-hamming.1.gz"; do
    check "${page#"$man"/} in the C locale shows the digit's code point" renders "$page" C 'U+0663'
    for locale in C.UTF-8 it_IT.UTF-8; do
        check "${page#"$man"/} in $locale shows the digit" renders "$page" "$locale" '٣'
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
# A native package has one changelog, debian/changelog.
check "changelog names this version" \
    bash -c "zcat '$doc/changelog.gz' | head -n1 | grep -qF 'codifica-hamming ($version)'"

# The dependencies: what the program cannot start without, and what it is
# better with.
field "$deb" Depends >"$tmp/depends"
field "$deb" Recommends >"$tmp/recommends"
for dependency in libqt6widgets6 fonts-dejavu-core; do
    check "package depends on $dependency" grep -qE "^$dependency( |$)" "$tmp/depends"
done
check "package does not depend on libqt6svg6" bash -c "! grep -qE '^libqt6svg6( |$)' '$tmp/depends'"
for recommended in qt6-translations-l10n qt6-wayland; do
    check "package recommends $recommended" grep -qx "$recommended" "$tmp/recommends"
    check "package does not depend on $recommended" bash -c "! grep -qE '^$recommended( |$)' '$tmp/depends'"
done
# Its VNC and TUIO plugins are nothing the program uses: libqt6gui6 holds the
# X11 plugin.
check "package does not depend on qt6-qpa-plugins" bash -c "! grep -qE '^qt6-qpa-plugins( |$)' '$tmp/depends'"
# What run.sh installs is enough to build the package, with debhelper; what
# only the tests need (<!nocheck>) is among test.sh's packages.
build_depends() { # profile restriction: none, or <!nocheck>
    local wanted have
    wanted=$(sed -n '/^Build-Depends:/,/^[^ #]/p' "$src/debian/control" | sed 's/^Build-Depends://' |
        grep -v '^[A-Z#]' | tr ',' '\n' | sed 's/^ *//; s/ *$//' | grep .)
    if [ -z "${1:-}" ]; then
        wanted=$(grep -v '<' <<<"$wanted" | sed 's/[ (].*//')
        have=$(bash -c 'source "$1/scripts/setup.sh"; printf "%s\n" "${packages[@]}" debhelper-compat' _ "$src")
    else
        wanted=$(grep -F "$1" <<<"$wanted" | sed 's/[ (].*//')
        have=$(bash -c 'source "$1/scripts/setup.sh"; printf "%s\n" "${packages[@]}" "${test_packages[@]}"' _ "$src")
    fi
    echo "$wanted"
    [ -n "$wanted" ] && ! grep -vxF -f <(printf '%s\n' "$have") <<<"$wanted"
}
check "Build-Depends are run.sh's packages and debhelper" build_depends
check "Build-Depends of the tests alone are test.sh's packages" build_depends '<!nocheck>'

# licensecheck finds the licence of every source file of the source package:
# the one debian/copyright gives it (GPL-3.0-or-later, which licensecheck 3.3
# names GPL-3 when it reads the SPDX line; CC0-1.0 for the AppStream
# metadata). Files that are not source carry none: documentation, the
# licence and the copyright file, pictures, JSON (which has no comments),
# the fuzzers' seeds (a line would change what they feed), and the two files
# of debian/ whose format has no comments.
not_source='LICENSE|README\.md|CONTRIBUTING\.md|bench/README\.md|docs/[^/]*\.png|CMakePresets\.json'
not_source+='|fuzz/corpus/.*|debian/(changelog|copyright|source/format)'
mkdir "$tmp/source"
tar -C "$tmp/source" --strip-components=1 -xJf "$tarball"
grep -vxE "$not_source" "$tmp/tarball.files" >"$tmp/source.files"
(cd "$tmp/source" && xargs -d '\n' licensecheck --check=. --shortname-scheme=spdx) <"$tmp/source.files" \
    >"$tmp/licences"
echo "licensecheck, files by licence:"
awk -F': ' '{ print $NF }' "$tmp/licences" | sort | uniq -c
licences() {
    diff "$tmp/source.files" <(sed 's/: .*//' "$tmp/licences" | sort) &&
        ! grep -vE '^data/[^/]*\.metainfo\.xml\.in: .*[* ]CC0-1\.0$' "$tmp/licences" |
            grep -vE ': .*[* ]GPL-3$'
}
check "licensecheck finds the licence of every source file" licences

# lintian on the upload: the source package and the binary ones.
lintian --pedantic -I -E "$changes" 2>&1 | grep -v 'running with root privileges' >"$tmp/lintian"
echo "lintian --pedantic -I -E:"
if [ -s "$tmp/lintian" ]; then cat "$tmp/lintian"; else echo "(nothing to report)"; fi
check "lintian reports nothing" test ! -s "$tmp/lintian"

# The autopkgtest, run by autopkgtest on the built package in a throwaway
# copy of this system: an overlay over / whose writes (the package installed,
# the test's files) stay in memory, with a /dev of its own, in mount, PID and
# network namespaces of its own that end with it, so this system is left as
# it was and the test's X server meets no other. Nothing mounted there may
# show outside: in a chroot, where / is no mount point and cannot be made
# private, that holds only if no mount is shared.
throwaway_root() { # work directory, autopkgtest arguments...
    local root="$1/root" layer="$1/layer" node name major minor
    shift
    if ! mount --make-rprivate / 2>/dev/null && grep -q ' shared:' /proc/self/mountinfo; then
        echo "this chroot's mounts are shared: the throwaway root would show outside it"
        return 1
    fi
    mkdir -p "$root" "$layer" &&
        mount -t tmpfs tmpfs "$layer" && mkdir "$layer/upper" "$layer/work" &&
        mount -t overlay overlay -o "lowerdir=/,upperdir=$layer/upper,workdir=$layer/work" "$root" &&
        mount -t proc proc "$root/proc" && mount -t tmpfs tmpfs "$root/tmp" &&
        mount -t tmpfs tmpfs "$root/run" && mount -t tmpfs -o mode=755 tmpfs "$root/dev" || return 1
    for node in null:1:3 zero:1:5 full:1:7 random:1:8 urandom:1:9 tty:5:0; do
        IFS=: read -r name major minor <<<"$node"
        mknod -m 666 "$root/dev/$name" c "$major" "$minor" || return 1
    done
    mkdir "$root/dev/pts" "$root/dev/shm" &&
        mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts" &&
        ln -s pts/ptmx "$root/dev/ptmx" && ln -s /proc/self/fd "$root/dev/fd" &&
        mount -t tmpfs tmpfs "$root/dev/shm" || return 1
    autopkgtest "$@" -- chroot "$root"
}
if [ "$(id -u)" -eq 0 ]; then
    unshare --mount --propagation unchanged --pid --fork --net \
        bash -c "$(declare -f throwaway_root); throwaway_root \"\$@\"" _ "$tmp/testbed" \
        --output-dir "$tmp/autopkgtest" "$deb" "$dsc" >"$tmp/autopkgtest.out" 2>&1
    autopkgtest_status=$?
else
    echo "autopkgtest: its throwaway root needs root" >"$tmp/autopkgtest.out"
    autopkgtest_status=1
fi
echo "autopkgtest, its tests:"
sed -n '/: test [^ ]*: \[-/,/: test [^ ]*: -*\]/p' "$tmp/autopkgtest/log" 2>/dev/null
summary="$tmp/autopkgtest/summary"
autopkgtest_passed() {
    [ "$autopkgtest_status" -eq 0 ] ||
        { echo "status $autopkgtest_status"; tail -n 30 "$tmp/autopkgtest.out" "$tmp/autopkgtest/log"; return 1; }
    cat "$summary"
    grep -qx 'window *PASS' "$summary" && ! grep -vE ' PASS$' "$summary"
}
check "the autopkgtest passes" autopkgtest_passed

dpkg-deb -c "$deb"
dpkg-deb -f "$deb" Package Version Depends Recommends
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
