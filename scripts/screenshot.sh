#!/bin/bash
# Renders the pictures that the README shows, at 150 %: the window as it opens into docs/screenshot.png, and
# under a dark colour scheme after a check with one wrong count into docs/screenshot-dark.png. Run from
# anywhere after a build in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target window_screenshot
export QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1.5
build/tests/window/window_screenshot docs/screenshot.png
build/tests/window/window_screenshot --dark --check six 4 sixteen docs/screenshot-dark.png
