#!/bin/bash
# Sets up a Debian 12 machine for Quillory and builds it, then:
#   scripts/dev.sh run    opens the program
#   scripts/dev.sh test   runs the whole test suite
# Installs the missing packages of scripts/debian-packages.txt first (through sudo when not root).
# With CI set, warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { echo "usage: scripts/dev.sh run|test" >&2; exit 2; }
[ $# -eq 1 ] || usage
case "$1" in run | test) ;; *) usage ;; esac

install_packages() {
    local wanted missing=()
    wanted=$(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' scripts/debian-packages.txt)
    for package in $wanted; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

install_packages
preset=default
[ -z "${CI:-}" ] || preset=ci
cmake --preset "$preset"
cmake --build --preset "$preset"

case "$1" in
    run) exec build/window/quillory ;;
    test) ctest --preset "$preset" ;;
esac
