#!/bin/bash
# Renders the window as it opens at 150 % into docs/screenshot.png, and under a dark colour scheme into
# docs/screenshot-dark.png: the pictures the README shows. Run from anywhere after a build in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target window_screenshot
export QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1.5
build/tests/window/window_screenshot docs/screenshot.png
build/tests/window/window_screenshot --dark docs/screenshot-dark.png
