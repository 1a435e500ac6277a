#!/bin/bash
# Sets up a Debian 12 machine for Quillory and builds it, then:
#   scripts/dev.sh run    opens the program; installs only what building and running need
#                         (scripts/debian-packages-run.txt) and builds no tests
#   scripts/dev.sh test   runs the whole test suite, the window's (build/) and then the web page's (build-web/);
#                         installs scripts/debian-packages-web.txt and scripts/debian-packages-test.txt too
#   scripts/dev.sh web    builds the web page (build-web/web/quillory.html) and opens it in the default
#                         browser; installs scripts/debian-packages-web.txt and builds no tests
#   scripts/dev.sh package
#                         builds the Debian package with dpkg-buildpackage (scripts/build-deb.sh) into
#                         build-deb/; installs the build dependencies that debian/control names
# Missing packages are installed through sudo when not root. With CI set, warnings are errors and the
# build goes to build-ci/ instead of build/.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { echo "usage: scripts/dev.sh run|test|web|package" >&2; exit 2; }
[ $# -eq 1 ] || usage
case "$1" in
    run) lists=(scripts/debian-packages-run.txt) testing=OFF ;;
    test) lists=(scripts/debian-packages-run.txt scripts/debian-packages-web.txt scripts/debian-packages-test.txt)
        testing=ON ;;
    web) lists=(scripts/debian-packages-web.txt) ;;
    package) lists=() ;;
    *) usage ;;
esac

install_packages() {
    [ $# -gt 0 ] || return 0
    local wanted missing=()
    wanted=$(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$@")
    for package in $wanted; do
        # A Node.js from outside Debian brings its own npm, which Debian's npm package would conflict with.
        [ "$package" = npm ] && command -v npm >/dev/null && continue
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

install_packages "${lists[@]}"
if [ "$1" = package ]; then
    if ! dpkg-checkbuilddeps >/dev/null 2>&1; then
        sudo=()
        [ "$(id -u)" -eq 0 ] || sudo=(sudo)
        "${sudo[@]}" apt-get update -q
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get build-dep -y -q ./
    fi
    scripts/build-deb.sh build-deb
    exit
fi
if [ "$1" = web ]; then
    cmake --preset web -DBUILD_TESTING=OFF
    cmake --build --preset web
    exec xdg-open build-web/web/quillory.html
fi
preset=default binary_dir=build
[ -z "${CI:-}" ] || preset=ci binary_dir=build-ci
cmake --preset "$preset" -DBUILD_TESTING=$testing
cmake --build --preset "$preset"

case "$1" in
    run) exec "$binary_dir/window/quillory" ;;
    test)
        ctest --preset "$preset"
        cmake --preset web -DBUILD_TESTING=ON
        cmake --build --preset web
        ctest --preset web
        ;;
esac
