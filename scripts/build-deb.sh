#!/bin/bash
# Builds Quillory's Debian source and binary packages from this checkout, away from it:
#   scripts/build-deb.sh OUTPUT_DIR [dpkg-buildpackage option...]
# The sources, without build folders and without git (which a new machine may not have), are copied to
# OUTPUT_DIR/quillory-VERSION with modes that do not follow the builder's umask; their upstream part, all but
# debian/, is packed as the orig tarball with the time of the newest changelog entry; and dpkg-buildpackage
# -us -uc runs there. The .dsc, .changes, .buildinfo, the .deb and its -dbgsym .deb land in OUTPUT_DIR.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: scripts/build-deb.sh OUTPUT_DIR [dpkg-buildpackage option...]" >&2; exit 2; }
output=$1
shift
cd "$(dirname "$0")/.."
version=$(dpkg-parsechangelog -S Version)
upstream=${version#*:}
upstream=${upstream%-*}
epoch=$(dpkg-parsechangelog -S Timestamp)

mkdir -p "$output"
output=$(realpath "$output")
tree="$output/quillory-$upstream"
rm -rf "$tree"
mkdir "$tree"
tar --exclude='./build' --exclude='./build-*' --exclude='./node_modules' --exclude='./.git' -cf - . |
    tar -C "$tree" -xf -
chmod -R u+rwX,go+rX,go-w "$tree"
tar -C "$tree" --exclude=./debian --sort=name --mtime="@$epoch" --owner=0 --group=0 --numeric-owner \
    --pax-option=exthdr.name=%d/PaxHeaders/%f,delete=atime,delete=ctime \
    --transform="s,^\\.,quillory-$upstream," -cf - . | xz -9 -T1 >"$output/quillory_$upstream.orig.tar.xz"
(cd "$tree" && dpkg-buildpackage -us -uc "$@")
