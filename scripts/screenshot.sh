#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's pictures on Xvfb with openbox, as a user sees the window
# after sending "A" and checking the received word: docs/screenshot.png at
# 1:1, docs/screenshot-zoom.png zoomed as far as a 1920x1080 screen allows,
# and docs/screenshot-guide.png with the guide open beside the layout.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/tests/screen/tst_x11 ] || { echo "build first: ./test.sh" >&2; exit 1; }
XVFB_SCREEN=820x660x24 HAMMING_SCREENSHOT="$PWD/docs/screenshot.png" \
    tests/harness/with_desktop.sh build/tests/screen/tst_x11 deliveredBitShowsRedOnYellow
XVFB_SCREEN=1920x1080x24 HAMMING_SCREENSHOT_ZOOMED="$PWD/docs/screenshot-zoom.png" \
    tests/harness/with_desktop.sh build/tests/screen/tst_x11 deliveredBitShowsRedOnYellow zoomedForAProjector
XVFB_SCREEN=1280x800x24 HAMMING_SCREENSHOT_GUIDE="$PWD/docs/screenshot-guide.png" \
    tests/harness/with_desktop.sh build/tests/screen/tst_contorno guideOpensBesideTheLayout
