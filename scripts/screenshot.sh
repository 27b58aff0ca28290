#!/usr/bin/env bash
# Takes docs/screenshot.png: the window on Xvfb with openbox, as a user sees it
# after sending "A" and checking the received word.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/tests/tst_x11 ] || { echo "build first: ./test.sh" >&2; exit 1; }
XVFB_SCREEN=820x660x24 HAMMING_SCREENSHOT="$PWD/docs/screenshot.png" \
    tests/with_desktop.sh build/tests/tst_x11 deliveredBitShowsRedOnYellow
