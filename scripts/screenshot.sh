#!/bin/bash
# SPDX-License-Identifier: MIT
# Renders the pictures that the README shows, at 150 %: the window as it opens into docs/screenshot.png, and
# under a dark colour scheme after a check with one wrong count into docs/screenshot-dark.png. Run from
# anywhere after scripts/dev.sh run or scripts/dev.sh test, either of which configures build/.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/CMakeCache.txt ]; then
    echo "screenshot.sh: build/ is not configured; run scripts/dev.sh run (or test) first" >&2
    exit 1
fi
cmake --build build --target window_screenshot
# A screen large enough for the whole design: offscreen's own is 800 x 600.
export QT_QPA_PLATFORM=offscreen:configfile=$PWD/tests/window/screen-2560x1600.json QT_SCALE_FACTOR=1.5
build/tests/window/window_screenshot docs/screenshot.png
build/tests/window/window_screenshot --dark --check six 4 sixteen docs/screenshot-dark.png
