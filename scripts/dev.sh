#!/bin/bash
# SPDX-License-Identifier: MIT
# Sets up a Debian 12 or 13 machine for Quillory and builds it, then:
#   scripts/dev.sh run    opens the program (build/window/quillory); installs only what building and running
#                         need (scripts/debian-packages-run.txt) and builds no tests
#   scripts/dev.sh test   runs the whole test suite, the window's (build/) and then the web page's (build-web/);
#                         installs scripts/debian-packages-web.txt, scripts/debian-packages-test.txt and
#                         scripts/debian-packages-package.txt too
#   scripts/dev.sh web    builds the web page (build-web/web/quillory.html) and opens it in the default
#                         browser; installs scripts/debian-packages-web.txt and builds no tests
#   scripts/dev.sh package
#                         builds the Debian package with dpkg-buildpackage (scripts/build-deb.sh) into
#                         build-deb/; installs the build dependencies that debian/control names and the
#                         tools of scripts/check-deb.sh (scripts/debian-packages-package.txt)
# Missing packages are installed through sudo when not root; without sudo the script names them and says how
# to install them, and exits 1. apt's output is kept out of sight unless it fails; a line at least every 20 s
# says how far the install has come. With no browser to open the page, web says so and where the page is, and
# exits 4. test ends with a line for each suite, passed, failed or not run and why, and exits 1 unless both
# passed; where npm cannot fetch the page's tests' one package, it says how to let it. With no display (neither
# DISPLAY nor WAYLAND_DISPLAY, and for run no QT_QPA_PLATFORM either), run and web build, say so and where the
# program or the page is, and exit 3. With CI set, warnings are errors and the build goes to build-ci/
# instead of build/.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { echo "usage: scripts/dev.sh run|test|web|package" >&2; exit 2; }
[ $# -eq 1 ] || usage
action=$1
case "$action" in
    run) lists=(scripts/debian-packages-run.txt) testing=OFF ;;
    test) lists=(scripts/debian-packages-run.txt scripts/debian-packages-web.txt scripts/debian-packages-test.txt
        scripts/debian-packages-package.txt) testing=ON ;;
    web) lists=(scripts/debian-packages-web.txt) ;;
    package) lists=(scripts/debian-packages-package.txt) ;;
    *) usage ;;
esac
built_nothing_to_show_on=3
built_no_browser=4
progress_seconds=20

sudo=()
# Installing needs root: sudo where it is, or else a word on what to run as root, and the end.
need_root() {
    [ "$(id -u)" -ne 0 ] || return 0
    if command -v sudo >/dev/null; then
        sudo=(sudo)
        return
    fi
    echo "scripts/dev.sh: $1; as root (there is no sudo here), run: su -c '$2'" >&2
    echo "then run scripts/dev.sh $action again" >&2
    exit 1
}

# apt-get with its output in a log: on success only its warnings, on failure all of it but the progress lines
# (lists read, downloads, unpacking, setting up), which leaves every error in full. While it runs, a line every
# progress_seconds says what it is doing: its last step and, installing, how many packages it has set up.
apt_get() {
    local log status=0 apt waited=0 total done_count step
    log=$(mktemp)
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -q -y "$@" >"$log" 2>&1 &
    apt=$!
    while kill -0 "$apt" 2>/dev/null; do
        sleep 1
        waited=$((waited + 1))
        [ $((waited % progress_seconds)) -eq 0 ] && kill -0 "$apt" 2>/dev/null || continue
        step=$(grep -E '^(Get:|Hit:|Unpacking |Setting up )' "$log" | tail -1 | cut -c1-80 || true)
        if [ "$1" = install ]; then
            total=$(grep -oE '[0-9]+ newly installed' "$log" | grep -oE '^[0-9]+' || true)
            done_count=$(grep -c '^Setting up ' "$log" || true)
            echo "scripts/dev.sh: apt-get install, ${waited} s: ${done_count} of ${total:-?} packages set up${step:+ (${step})}"
        else
            echo "scripts/dev.sh: apt-get $1, ${waited} s${step:+: ${step}}"
        fi
    done
    wait "$apt" || status=$?
    if [ "$status" -eq 0 ]; then
        grep -E '^W: ' "$log" >&2 || true
        rm -f "$log"
        return
    fi
    grep -vE '^(Get:|Hit:|Ign:|Fetched |Reading |Building dependency|Selecting previously|Preparing to unpack|Unpacking |Setting up |Processing triggers |\(Reading database)' \
        "$log" >&2 || true
    echo "scripts/dev.sh: apt-get $1 failed (status $status); its whole output is in $log" >&2
    return "$status"
}

# A list's entry is a package, or packages that one release or another names differently, as
# "qt6-svg-plugins|libqt6svg6": the first of them that apt knows, or the first where it knows none.
package_for() {
    [[ $1 == *"|"* ]] || { echo "$1"; return; }
    local name
    for name in ${1//|/ }; do
        apt-cache show --no-all-versions "$name" >/dev/null 2>&1 && { echo "$name"; return; }
    done
    echo "${1%%|*}"
}

install_packages() {
    [ $# -gt 0 ] || return 0
    local entry package missing=()
    for entry in $(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$@"); do
        # A Node.js from outside Debian brings its own npm, which Debian's npm package would conflict with.
        [ "$entry" = npm ] && command -v npm >/dev/null && continue
        # The lists share some packages, such as cmake.
        [[ " ${missing[*]} " != *" $entry "* ]] || continue
        package=$(package_for "$entry")
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$entry")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    local packages=()
    for entry in "${missing[@]}"; do packages+=("$(package_for "$entry")"); done
    need_root "these Debian packages are missing: ${packages[*]}" \
        "apt-get update && apt-get install --no-install-recommends ${packages[*]}"
    echo "Reading Debian's package lists (apt-get update) for ${#packages[@]} missing packages"
    apt_get update
    # Which name an entry takes is known only from the lists, which a new machine may not have had before.
    packages=()
    for entry in "${missing[@]}"; do packages+=("$(package_for "$entry")"); done
    echo "Installing ${#packages[@]} Debian packages: ${packages[*]}"
    apt_get install --no-install-recommends "${packages[@]}"
}

# Whether the program, or the browser that opens the page, has a display to show on.
has_display() { [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; }

install_packages "${lists[@]}"
if [ "$action" = package ]; then
    . scripts/debian-build-profiles.sh
    if ! dpkg-checkbuilddeps >/dev/null 2>&1; then
        need_root "the build dependencies that debian/control names are missing" "apt-get build-dep $PWD"
        echo "Installing the build dependencies that debian/control names"
        apt_get update
        apt_get build-dep ./
    fi
    scripts/build-deb.sh build-deb
    exit
fi
if [ "$action" = web ]; then
    cmake --preset web -DBUILD_TESTING=OFF
    cmake --build --preset web
    page=$PWD/build-web/web/quillory.html
    if ! has_display; then
        echo "scripts/dev.sh: no display (DISPLAY and WAYLAND_DISPLAY are unset) to open the page on; it is $page"
        exit $built_nothing_to_show_on
    fi
    echo "Opening $page"
    # xdg-open with no browser to hand says so in many lines of its own, and exits 3 as a missing display does.
    if ! xdg-open "$page" >/dev/null 2>&1; then
        echo "scripts/dev.sh: no browser opened the page; it is $page; install one (apt-get install chromium, or firefox-esr) or open it in yours"
        exit $built_no_browser
    fi
    exit
fi
preset=default binary_dir=build
[ -z "${CI:-}" ] || preset=ci binary_dir=build-ci
cmake --preset "$preset" -DBUILD_TESTING=$testing
cmake --build --preset "$preset"

case "$action" in
    run)
        program=$PWD/$binary_dir/window/quillory
        # A platform named in QT_QPA_PLATFORM, such as offscreen or vnc, needs no display of this machine's.
        if ! has_display && [ -z "${QT_QPA_PLATFORM:-}" ]; then
            echo "scripts/dev.sh: no display (DISPLAY and WAYLAND_DISPLAY are unset) to open the program on; it is $program"
            exit $built_nothing_to_show_on
        fi
        exec "$program"
        ;;
    test)
        window_suite=passed page_suite=passed
        ctest --preset "$preset" || window_suite=failed
        cmake --preset web -DBUILD_TESTING=ON
        # The page's tests take one package from the npm registry, playwright-core; a proxy that inspects TLS
        # (as many a company's does) makes npm refuse the registry's certificate.
        if ! cmake --build --preset web --target web_test_packages; then
            echo "scripts/dev.sh: npm could not install playwright-core from the npm registry, which the page's tests need; behind a proxy with a certificate authority of its own, give npm that authority's certificate (export NODE_EXTRA_CA_CERTS=/path/to/ca.pem, or npm config set cafile /path/to/ca.pem) and run scripts/dev.sh test again" >&2
            page_suite="not run: npm could not install playwright-core (see above)"
        elif ! cmake --build --preset web; then
            page_suite="not run: its build failed (see above)"
        else
            ctest --preset web || page_suite=failed
        fi
        echo "scripts/dev.sh: the window's suite ($binary_dir/): $window_suite"
        echo "scripts/dev.sh: the page's suite (build-web/): $page_suite"
        [ "$window_suite" = passed ] && [ "$page_suite" = passed ]
        ;;
esac
