#!/bin/bash
# SPDX-License-Identifier: MIT
# Packs the release's source tarball from this checkout, as it goes on the home page and as every
# distribution builds from it:
#   scripts/release-tarball.sh OUTPUT_DIR
# writes OUTPUT_DIR/quillory-VERSION.tar.xz and prints its path. VERSION is the newest release's in
# desktop/quillory.metainfo.xml.in, and every file in the tarball carries that release's date (midnight UTC),
# root's ownership and modes that do not follow the packer's umask, so that the same sources give the same
# bytes. It holds neither debian/, which is Debian's own, nor build folders, node's packages or git's files;
# it needs no git, which a new machine may not have, and none of dpkg's tools.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: scripts/release-tarball.sh OUTPUT_DIR" >&2; exit 2; }
mkdir -p "$1"
output=$(realpath "$1")
cd "$(dirname "$0")/.."
newest_release=$(grep -m 1 -o '<release version="[0-9.]*" date="[0-9-]*"' desktop/quillory.metainfo.xml.in) ||
    { echo "desktop/quillory.metainfo.xml.in names no release" >&2; exit 1; }
version=$(sed 's/.*version="\([0-9.]*\)".*/\1/' <<<"$newest_release")
date=$(sed 's/.*date="\([0-9-]*\)".*/\1/' <<<"$newest_release")

tarball="$output/quillory-$version.tar.xz"
tar --exclude=./debian --exclude=./build --exclude='./build-*' --exclude=./out --exclude=./node_modules \
    --exclude=./.git --exclude=./.cache --exclude=./CMakeUserPresets.json --exclude=./compile_commands.json \
    --sort=name --mtime="$date 00:00:00 UTC" --owner=0 --group=0 --numeric-owner --mode=u+rwX,go+rX,go-w \
    --pax-option=exthdr.name=%d/PaxHeaders/%f,delete=atime,delete=ctime \
    --transform="s,^\\.,quillory-$version," -cf - . | xz -9 -T1 >"$tarball.partial"
mv "$tarball.partial" "$tarball"
echo "$tarball"
