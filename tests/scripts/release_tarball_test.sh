#!/bin/bash
# SPDX-License-Identifier: MIT
# The release tarball as another distribution meets it: packed by scripts/release-tarball.sh, unpacked on a
# system without dpkg, configured, built and tested with the tests that need no display server:
#   tests/scripts/release_tarball_test.sh SOURCE_DIR JOBS
# The system without dpkg is this one seen through a PATH of its own, which holds every command of the
# system's bin and sbin folders but dpkg's, debhelper's, apt's and the other Debian tools; CMake is told to
# look for programs there alone (CMAKE_IGNORE_PATH), not in /usr/bin behind it.
set -euo pipefail
source_dir=$1
jobs=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

tarball=$("$source_dir/scripts/release-tarball.sh" "$scratch/release")
top=$(basename "$tarball" .tar.xz)
if tar -tJf "$tarball" | grep -E "^$top/debian(/|$)"; then
    echo "the release tarball holds debian/"
    exit 1
fi

system_folders=(/usr/local/bin /usr/local/sbin /usr/bin /usr/sbin /bin /sbin)
commands=$scratch/commands
mkdir "$commands"
for folder in "${system_folders[@]}"; do
    for program in "$folder"/*; do
        name=${program##*/}
        case $name in
            dpkg | dpkg-* | dh | dh_* | apt | apt-* | debuild | dch | debchange | lintian* | debian-*) continue ;;
        esac
        [ -x "$program" ] && [ ! -d "$program" ] && [ ! -e "$commands/$name" ] && ln -s "$program" "$commands/$name"
    done
done

ignored=$(IFS=';' && echo "${system_folders[*]}")
mkdir "$scratch/home"
env -i PATH="$commands" HOME="$scratch/home" LANG=C.UTF-8 TARBALL="$tarball" TOP="$top" JOBS="$jobs" \
    IGNORED="$ignored" bash -euo pipefail -c '
    if command -v dpkg-parsechangelog dpkg-architecture dpkg; then
        echo "dpkg is on the PATH"
        exit 1
    fi
    cd "$HOME"
    tar -xJf "$TARBALL"
    cmake -G Ninja -S "$TOP" -B build "-DCMAKE_IGNORE_PATH=$IGNORED"
    cmake --build build -j "$JOBS"
    ctest --test-dir build --label-regex "^(unit|offscreen)$" --parallel "$JOBS" --output-on-failure
'
