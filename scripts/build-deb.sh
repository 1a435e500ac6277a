#!/bin/bash
# SPDX-License-Identifier: MIT
# Builds Quillory's Debian source and binary packages from this checkout, away from it:
#   scripts/build-deb.sh OUTPUT_DIR [dpkg-buildpackage option...]
# The release tarball (scripts/release-tarball.sh) becomes the orig tarball of debian/changelog's upstream
# version; it is unpacked to OUTPUT_DIR/quillory-VERSION with this checkout's debian/ beside it, in modes that
# do not follow the builder's umask, and dpkg-buildpackage -us -uc runs there. The .dsc, .changes, .buildinfo,
# the .deb and its -dbgsym .deb land in OUTPUT_DIR.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: scripts/build-deb.sh OUTPUT_DIR [dpkg-buildpackage option...]" >&2; exit 2; }
mkdir -p "$1"
output=$(realpath "$1")
shift
cd "$(dirname "$0")/.."
. scripts/debian-build-profiles.sh
version=$(dpkg-parsechangelog -S Version)
upstream=${version#*:}
upstream=${upstream%-*}

tarball=$(scripts/release-tarball.sh "$output")
orig="$output/quillory_$upstream.orig.tar.xz"
cp "$tarball" "$orig"
tree="$output/quillory-$upstream"
rm -rf "$tree"
mkdir "$tree"
tar -C "$tree" --strip-components=1 -xf "$orig"
tar -cf - debian | tar -C "$tree" -xf -
chmod -R u+rwX,go+rX,go-w "$tree/debian"
(cd "$tree" && dpkg-buildpackage -us -uc "$@")
