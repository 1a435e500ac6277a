#!/bin/bash
# Renders the window as it opens at 150 % into docs/screenshot.png, the picture the README shows.
# Run from anywhere after a build in build/ (see the README).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target window_screenshot
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1.5 build/tests/window/window_screenshot docs/screenshot.png
