#!/bin/bash
# SPDX-License-Identifier: MIT
# scripts/dev.sh as a newcomer meets it: with and without a display, root or sudo, and apt-get's success and
# failure. Each case runs the script from a scratch copy of the checkout, with stand-ins for id, dpkg-query,
# apt-get, apt-cache, sudo, cmake, ctest, xdg-open and the built program on a PATH of their own, and checks the script's
# status, what it said and what it ran.
#   tests/scripts/dev_sh_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

checkout=$scratch/checkout
mkdir -p "$checkout/scripts" "$checkout/build/window" "$checkout/build-web/web" "$scratch/bin" "$scratch/sudo"
cp "$source_dir"/scripts/dev.sh "$source_dir"/scripts/debian-packages-*.txt "$source_dir"/scripts/debian-build-profiles.sh \
    "$checkout/scripts/"
for tool in bash cat cut dirname grep head mktemp rm sed seq sleep tail wc; do
    ln -s "$(command -v "$tool")" "$scratch/bin/$tool"
done
calls=$scratch/calls
stand_in() {
    local path=$1
    shift
    printf '#!/bin/bash\n%s\n' "$@" >"$path"
    chmod +x "$path"
}
stand_in "$scratch/bin/id" 'echo "$FAKE_UID"'
stand_in "$scratch/bin/dpkg-query" '[ -n "${FAKE_INSTALLED:-}" ] && echo "install ok installed"'
# apt knows every package but those in FAKE_UNKNOWN, as a release that lacks them; with FAKE_NO_LISTS, as on a
# new machine, it knows none until apt-get update has run.
stand_in "$scratch/bin/apt-cache" '[ -z "${FAKE_NO_LISTS:-}" ] || grep -q "^apt-get .*update" "$CALLS" || exit 100' \
    '[[ " ${FAKE_UNKNOWN:-} " != *" ${*: -1} "* ]]'
# apt-get talks as much as the real one does over a fresh install, and fails on FAKE_APT_FAILS.
stand_in "$scratch/bin/apt-get" 'echo "apt-get $*" >>"$CALLS"' \
    'for n in $(seq 2000); do echo "Get:$n http://deb.debian.org/debian trixie/main pkg$n"; echo "Unpacking pkg$n ..."; done' \
    'if [ -n "${FAKE_APT_FAILS:-}" ] && [[ " $* " == *" install "* ]]; then echo "E: Unable to locate package clang-14"; exit 100; fi'
stand_in "$scratch/sudo/sudo" 'echo "sudo $*" >>"$CALLS"' 'exec "$@"'
# npm's install, a target of the web build, fails with FAKE_NPM_FAILS as it does behind a proxy that inspects TLS.
stand_in "$scratch/bin/cmake" 'echo "cmake $*" >>"$CALLS"' \
    'if [ -n "${FAKE_NPM_FAILS:-}" ] && [[ " $* " == *" web_test_packages "* ]]; then echo "npm error code SELF_SIGNED_CERT_IN_CHAIN"; exit 1; fi'
stand_in "$scratch/bin/ctest" 'echo "ctest $*" >>"$CALLS"'
# With FAKE_NO_BROWSER, xdg-open finds no browser and says so as the real one does.
stand_in "$scratch/bin/xdg-open" 'echo "xdg-open $*" >>"$CALLS"' \
    'if [ -n "${FAKE_NO_BROWSER:-}" ]; then echo "xdg-mime: mimetype argument missing"; for n in $(seq 16); do echo "/usr/bin/xdg-open: 882: browser$n: not found"; done; echo "xdg-open: no method available for opening"; exit 3; fi'
# The build dependencies are missing until apt-get build-dep has run.
stand_in "$scratch/bin/dpkg-checkbuilddeps" 'grep -q "build-dep" "$CALLS"'
stand_in "$checkout/scripts/build-deb.sh" 'echo "build-deb.sh $*" >>"$CALLS"'
stand_in "$checkout/build/window/quillory" 'echo "quillory" >>"$CALLS"'

program=$checkout/build/window/quillory
page=$checkout/build-web/web/quillory.html
no_display='^scripts/dev\.sh: no display .*; it is '
failures=0
# Each case: name | action | settings (the environment; SUDO=1 puts sudo on the PATH) | status |
# a line that the output holds | a pattern that no output line matches | a call made | a pattern no call matches
# ("." for no call at all) | the most lines of output. The patterns are grep -E's, without "|".
while IFS='|' read -r name action settings status said unsaid called uncalled most_lines; do
    [ -n "$name" ] || continue
    : >"$calls"
    path=$scratch/bin
    [[ " $settings " != *" SUDO=1 "* ]] || path=$scratch/sudo:$path
    got_status=0
    # shellcheck disable=SC2086 # the settings are words of their own
    output=$(env -i PATH="$path" TMPDIR="$scratch" CALLS="$calls" FAKE_UID=0 FAKE_INSTALLED=1 $settings \
        bash "$checkout/scripts/dev.sh" "$action" 2>&1) || got_status=$?
    problems=()
    [ "$got_status" = "$status" ] || problems+=("exited $got_status, not $status")
    [ -z "$said" ] || grep -qE -- "$said" <<<"$output" || problems+=("said no line matching: $said")
    [ -z "$unsaid" ] || ! grep -qE -- "$unsaid" <<<"$output" || problems+=("said a line matching: $unsaid")
    [ -z "$called" ] || grep -qE -- "$called" "$calls" || problems+=("ran nothing matching: $called")
    [ -z "$uncalled" ] || ! grep -qE -- "$uncalled" "$calls" || problems+=("ran: $(grep -E -- "$uncalled" "$calls" | head -1)")
    lines=0
    [ -z "$output" ] || lines=$(wc -l <<<"$output")
    [ "$lines" -le "$most_lines" ] || problems+=("said $lines lines, more than $most_lines")
    if [ ${#problems[@]} -gt 0 ]; then
        failures=$((failures + 1))
        echo "FAIL $name: ${problems[*]}"
        head -5 <<<"$output" | sed 's/^/    | /'
    else
        echo "ok   $name"
    fi
done <<EOF
run with no display|run||3|${no_display}${program}\$||^cmake --build|^quillory|1
run on X11|run|DISPLAY=:9|0|||^quillory||0
run on a platform of Qt's choosing|run|QT_QPA_PLATFORM=offscreen|0|||^quillory||0
web with no display|web||3|${no_display}${page}\$||^cmake --build --preset web|^xdg-open|1
web on Wayland|web|WAYLAND_DISPLAY=wayland-0|0|^Opening ${page}\$||^xdg-open ${page}\$||1
a user without sudo|run|FAKE_UID=1000 FAKE_INSTALLED=|1|apt-get install --no-install-recommends cmake g\+\+ |||.|2
web with no browser|web|WAYLAND_DISPLAY=wayland-0 FAKE_NO_BROWSER=1|4|^scripts/dev\.sh: no browser opened the page; it is ${page}; install one |not found|^xdg-open ${page}\$||2
a user with sudo|run|FAKE_UID=1000 FAKE_INSTALLED= SUDO=1|3|^Installing [0-9]+ Debian packages: cmake ||^sudo apt-get .*install ||3
root, a quiet install|run|FAKE_INSTALLED=|3|^Installing [0-9]+ Debian packages: cmake |^Unpacking |^apt-get .*install --no-install-recommends cmake .* qt6-svg-plugins\$|^sudo|3
a release without an entry's first name|run|FAKE_INSTALLED= FAKE_UNKNOWN=qt6-svg-plugins|3|||^apt-get .*install .* libqt6svg6\$|qt6-svg-plugins|3
no package lists yet, on a release without an entry's first name|run|FAKE_INSTALLED= FAKE_NO_LISTS=1 FAKE_UNKNOWN=qt6-svg-plugins|3|^Installing [0-9]+ Debian packages: cmake .* libqt6svg6\$|qt6-svg-plugins|^apt-get .*install .* libqt6svg6\$|qt6-svg-plugins|3
the three lists of test, each package once|test|FAKE_INSTALLED=|0|^Installing [0-9]+ Debian packages: cmake | cmake .* cmake |^ctest --preset web\$||4
test, a line for each suite at its end|test||0|^scripts/dev\.sh: the page's suite \(build-web/\): passed\$||||2
npm failing with a certificate error|test|FAKE_NPM_FAILS=1|1|NODE_EXTRA_CA_CERTS=.* npm config set cafile ||^cmake --build --preset web --target web_test_packages\$|^ctest --preset web\$|4
package, the check's tools first|package|FAKE_INSTALLED=|0|^Installing [0-9]+ Debian packages: dpkg-dev .*lintian .*mmdebstrap ||^apt-get .*install --no-install-recommends dpkg-dev .*lintian .*weston\$|^cmake|3
package, then the build dependencies|package|FAKE_INSTALLED=|0|^Installing the build dependencies that debian/control names\$||^build-deb\.sh build-deb\$|^ctest|3
root, a failing install|run|FAKE_INSTALLED= FAKE_APT_FAILS=1|100|^E: Unable to locate package clang-14\$|^Unpacking |^apt-get .*install|^cmake|5
EOF
[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
