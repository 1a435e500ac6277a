#!/bin/bash
# Builds the Debian package from build/, installs it with apt, checks that the installed program opens
# its window on a virtual display, and removes the package again. Run after scripts/dev.sh test.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

(cd build && cpack -G DEB)
deb=$(ls build/quillory_*_*.deb)
dpkg-deb --field "$deb" Package Version Depends
"${sudo[@]}" apt-get install -y -q "./$deb"
trap '"${sudo[@]}" apt-get remove -y -q quillory' EXIT

[ "$(command -v quillory)" = /usr/bin/quillory ]
# The window is there once the display lists a top-level window with the program's title.
xvfb-run -a bash -c '
    quillory & program=$!
    for _ in $(seq 100); do
        if xwininfo -root -tree | grep -q "\"Quillory\""; then
            echo "the installed quillory opened its window"
            kill $program
            exit 0
        fi
        sleep 0.1
    done
    kill $program
    echo "the installed quillory showed no window within 10 s"
    exit 1'
