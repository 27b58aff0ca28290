#!/usr/bin/env bash
# Installs the program into a temporary prefix and builds the Debian package:
# the desktop files validate and the package brings in the Qt runtime.
#   tst_install.sh BUILD_DIR
set -uo pipefail
build="$1"
id=it.quorvane.CodificaHamming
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
check "install" cmake --install "$build" --prefix "$tmp/prefix"
check "program installed" test -x "$tmp/prefix/bin/codifica-hamming"
check "desktop entry validates" desktop-file-validate "$tmp/prefix/share/applications/$id.desktop"
check "desktop entry is Education" grep -q '^Categories=Education;' "$tmp/prefix/share/applications/$id.desktop"
check "metainfo validates" appstreamcli validate --no-net "$tmp/prefix/share/metainfo/$id.metainfo.xml"
check "package builds" cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/deb"
deb=$(ls "$tmp"/deb/codifica-hamming_*.deb 2>/dev/null | head -n1)
check "package lists the program" bash -c "dpkg-deb -c '$deb' | grep -q './usr/bin/codifica-hamming'"
check "package lists the desktop entry" bash -c "dpkg-deb -c '$deb' | grep -q './usr/share/applications/$id.desktop'"
check "package lists the metainfo" bash -c "dpkg-deb -c '$deb' | grep -q './usr/share/metainfo/$id.metainfo.xml'"
check "package depends on the Qt runtime" bash -c "dpkg-deb -f '$deb' Depends | grep -q 'libqt6widgets6'"
check "package depends on the platform plugins" bash -c "dpkg-deb -f '$deb' Depends | grep -q 'qt6-qpa-plugins'"
dpkg-deb -c "$deb" 2>/dev/null
dpkg-deb -f "$deb" Package Version Depends 2>/dev/null
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
