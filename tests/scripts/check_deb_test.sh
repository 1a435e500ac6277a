#!/bin/bash
# SPDX-License-Identifier: MIT
# scripts/check-deb.sh on a machine that lacks some of its tools: it names each missing command with the
# package that gives it, says how to install them, and stops before it builds or runs anything. It runs from a
# scratch copy of the checkout on a PATH of its own, where every command of
# scripts/debian-packages-package.txt is a stand-in that records its call, but for those left out.
#   tests/scripts/check_deb_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

checkout=$scratch/checkout
mkdir -p "$checkout/scripts" "$scratch/bin"
cp "$source_dir/scripts/check-deb.sh" "$source_dir/scripts/debian-packages-package.txt" "$checkout/scripts/"
for tool in bash dirname id sed; do
    ln -s "$(command -v "$tool")" "$scratch/bin/$tool"
done
# Commands that no system folder holds either, so that only their absence from the PATH makes them missing.
left_out=(lintian mmdebstrap weston)
calls=$scratch/calls
: >"$calls"
for command in $(sed -n 's/^[a-z0-9.+-]\{1,\} *# //p' "$checkout/scripts/debian-packages-package.txt"); do
    [[ " ${left_out[*]} " != *" $command "* ]] || continue
    printf '#!/bin/bash\necho "%s $*" >>"%s"\n' "$command" "$calls" >"$scratch/bin/$command"
    chmod +x "$scratch/bin/$command"
done

status=0
output=$(PATH=$scratch/bin "$checkout/scripts/check-deb.sh" 2>&1) || status=$?
problems=()
[ "$status" -eq 1 ] || problems+=("exited $status, not 1")
for named in "lintian (lintian)" "mmdebstrap (mmdebstrap)" "weston (weston)"; do
    [[ $output == *"$named"* ]] || problems+=("did not name $named")
done
[[ $output != *"dpkg-buildpackage ("* ]] || problems+=("named dpkg-buildpackage, which is there")
grep -q '^scripts/dev.sh package installs them$' <<<"$output" || problems+=("did not say what installs them")
[ ! -s "$calls" ] || problems+=("ran $(head -1 "$calls")")
if [ ${#problems[@]} -gt 0 ]; then
    echo "FAIL: ${problems[*]}"
    sed 's/^/    | /' <<<"$output"
    exit 1
fi
echo "ok   names lintian, mmdebstrap and weston with their packages, and runs nothing"
