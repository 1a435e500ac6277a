#!/bin/bash
# SPDX-License-Identifier: MIT
# Builds the Debian package with Debian's own tools (scripts/build-deb.sh: dpkg-buildpackage and debhelper)
# and checks it as Debian, a sponsor, a security reviewer and a user would, without touching this system's
# packages. QUILLORY_SUITES names what to build on, "host" by default:
#   QUILLORY_SUITES="host bookworm bookworm:i386 trixie sid" scripts/check-deb.sh
# First it names every command it needs that is missing, with its package, and stops before any build.
# host: this system, with the build dependencies it has installed (scripts/dev.sh package):
# - a second build, from a copy of the sources at another path, under another umask, time zone and locale,
#   gives the very same bytes, for the program and for its -dbgsym package; the first runs the count of a
#   2 GiB text too (QUILLORY_TWO_GIB_TEXT=1);
# - lintian --pedantic --display-info --display-experimental reports nothing on the .changes, which holds
#   the source package, the program's package and the -dbgsym package; the manual page passes mandoc -T lint;
# - hardening-check finds PIE, a stack protector, RELRO and immediate binding, and the program has no RUNPATH;
# - this system's Debian release's own piuparts, inside a pristine root of it, installs, upgrades nothing
#   over, removes and purges it cleanly in another;
# - in another pristine root, without Recommends, the program that the launcher entry names opens its window
#   and stays up on X11 (Xvfb); with the Recommends, on a Wayland-only session too (weston);
# - its autopkgtests pass in a third pristine root (autopkgtest's null runner there).
# SUITE or SUITE:ARCH (sid, trixie, bookworm:i386, ...): a build as Debian's build daemons make one, in a
# chroot of the suite that holds build-essential and the package's Build-Depends alone: from the .dsc, by an
# unprivileged user with no HOME, with no network but loopback, with the tests; that suite's lintian, as
# above, on what it built; and its autopkgtests and piuparts in pristine roots of the suite.
# The pristine roots and build chroots are made by mmdebstrap from the mirror that this system's apt uses,
# once, and kept as tarballs in ~/.cache/quillory-deb. Runs as root, or with sudo for mmdebstrap, unshare and
# the roots (chroot needs root).
set -euo pipefail
cd "$(dirname "$0")/.."

# First, before anything is built: every command that the checks run, each with the package that gives it
# (scripts/debian-packages-package.txt, which scripts/dev.sh package installs).
missing=()
while read -r package commands; do
    for command in ${commands#"#"}; do
        command -v "$command" >/dev/null || [ -x "/usr/sbin/$command" ] || missing+=("$command ($package)")
    done
done < <(sed -n 's/^\([a-z0-9.+-]\{1,\}\) *\(# .*\)$/\1 \2/p' scripts/debian-packages-package.txt)
if [ ${#missing[@]} -gt 0 ]; then
    echo "scripts/check-deb.sh: missing commands (with their Debian packages): ${missing[*]}" >&2
    echo "scripts/dev.sh package installs them" >&2
    exit 1
fi

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
suites=${QUILLORY_SUITES:-host}
host_arch=$(dpkg-architecture -q DEB_HOST_ARCH)
version=$(dpkg-parsechangelog -S Version)
# The binary packages' names carry the version without its epoch.
file_version=${version#*:}

scratch=$(mktemp -d)
mounts=()
server=
program_pid=
cleanup() {
    [ -z "$program_pid" ] || { "${sudo[@]}" kill "$program_pid" 2>/dev/null || true; }
    [ -z "$server" ] || { kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; }
    local index
    for ((index = ${#mounts[@]} - 1; index >= 0; index--)); do
        "${sudo[@]}" umount "${mounts[index]}" 2>/dev/null || "${sudo[@]}" umount -l "${mounts[index]}" 2>/dev/null ||
            true
    done
    # Never delete through a mount that is still attached.
    if grep -q " $scratch/" /proc/mounts; then
        echo "left $scratch in place: something is still mounted there"
    else
        "${sudo[@]}" rm -rf "$scratch"
    fi
}
trap cleanup EXIT

# The sources, without build folders, node's packages or git, into the folder DESTINATION.
copy_sources() {
    tar --exclude='./build' --exclude='./build-*' --exclude='./node_modules' --exclude='./.git' -cf - . |
        "${sudo[@]}" tar -C "$1" -xf -
}

# The mirror that this system's apt uses, from either of its source files.
mirror=
[ ! -f /etc/apt/sources.list.d/debian.sources ] ||
    mirror=$(sed -n 's/^URIs: //p' /etc/apt/sources.list.d/debian.sources | head -1)
[ -n "$mirror" ] || [ ! -f /etc/apt/sources.list ] ||
    mirror=$(awk '$1 == "deb" && $2 ~ /^https?:/ && $3 !~ /-security$/ {print $2; exit}' /etc/apt/sources.list)
[ -n "$mirror" ] || mirror=http://deb.debian.org/debian
cache="${XDG_CACHE_HOME:-$HOME/.cache}/quillory-deb"

# Prints the cached tarball of a root of VARIANT (minbase, or buildd with build-essential) for SUITE and ARCH,
# made by mmdebstrap on first use. A mirror may be a snapshot of the archive whose Release files have passed
# their Valid-Until: the roots accept them, as they build from a fixed state of the archive.
cached_root() {
    local variant=$1 suite=$2 arch=$3
    local tarball="$cache/$variant-$suite-$arch.tar"
    if [ ! -f "$tarball" ]; then
        mkdir -p "$cache"
        "${sudo[@]}" mmdebstrap --variant="$variant" --architectures="$arch" --format=tar \
            --aptopt='Acquire::Check-Valid-Until "false"' "$suite" - "$mirror" \
            >"$tarball.partial" 2>"$scratch/mmdebstrap.log" ||
            { tail -20 "$scratch/mmdebstrap.log" >&2; echo "mmdebstrap of $suite ($arch) failed" >&2; return 1; }
        mv "$tarball.partial" "$tarball"
    fi
    echo "$tarball"
}

# Unpacks TARBALL into the new folder ROOT, with this system's name servers, /proc, /dev and a /dev/shm.
enter_root() {
    local tarball=$1 root=$2
    mkdir "$root"
    "${sudo[@]}" tar -C "$root" -xf "$tarball"
    "${sudo[@]}" cp /etc/resolv.conf "$root/etc/resolv.conf"
    "${sudo[@]}" mount -t proc proc "$root/proc" && mounts+=("$root/proc")
    "${sudo[@]}" mount --bind /dev "$root/dev" && mounts+=("$root/dev")
    "${sudo[@]}" mount -t tmpfs shm "$root/dev/shm" && mounts+=("$root/dev/shm")
}
leave_root() {
    local root=$1 index
    for ((index = ${#mounts[@]} - 1; index >= 0; index--)); do
        case ${mounts[index]} in
            "$root"/*)
                "${sudo[@]}" umount "${mounts[index]}"
                unset 'mounts[index]'
                ;;
        esac
    done
    mounts=("${mounts[@]}")
    "${sudo[@]}" rm -rf "$root"
}
# Runs a command in ROOT as root, with a clean environment.
in_root() {
    local root=$1
    shift
    "${sudo[@]}" chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games LANG=C.UTF-8 "$@"
}
apt_in_root() {
    local root=$1
    shift
    in_root "$root" env DEBIAN_FRONTEND=noninteractive apt-get -y -q "$@" >>"$scratch/apt.log" 2>&1 ||
        { tail -30 "$scratch/apt.log"; echo "apt-get $* failed"; return 1; }
}

# lintian --pedantic on FILES (a .changes, or a binary .changes and its .dsc, apart by spaces), run through the
# command prefix that follows (none, or in_root ROOT), must report no tag but those that the package cannot
# avoid, each for its reason. Which of them a lintian reports follows from that lintian, not from the suite it
# runs on, so that a testing or unstable host passes too: from whether its version's own data
# (data/debian-policy/releases.json) knows the Debian Policy release that debian/control follows.
# - From every lintian, initial-upload-closes-no-bugs: the first upload to Debian closes its ITP bug, whose
#   number the changelog gets when the bug is filed.
# - From a lintian that knows it (unstable's 2.143), package-uses-old-debhelper-compat-version,
#   redundant-priority-optional-field and redundant-rules-requires-root-no-field: Debian 12, where the
#   package builds too, has no debhelper compat 14, its dpkg gives a binary package no Priority that the
#   source does not name, and builds as root by default.
# - From an older one (Debian 12's 2.116, Debian 13's 2.122), newer-standards-version,
#   missing-debian-watch-file-standard and the watch file's signature override left unused: the package
#   follows unstable's Debian Policy (4.7.4) and watch file format (5), which it does not know.
# SUITE names the lintian in the report.
lintian_finds_nothing() {
    local files suite=$2
    read -ra files <<<"$1"
    shift 2
    local tolerated=("initial-upload-closes-no-bugs") tags tag version policy
    version=$("$@" lintian --print-version)
    policy=$(sed -n 's/^Standards-Version: //p' debian/control)
    if "$@" grep -Eq "\"version\" *: *\"${policy//./\\.}[.\"]" /usr/share/lintian/data/debian-policy/releases.json
    then
        tolerated+=("package-uses-old-debhelper-compat-version 13" "redundant-priority-optional-field"
            "redundant-rules-requires-root-no-field")
    else
        tolerated+=("newer-standards-version" "missing-debian-watch-file-standard"
            "unused-override debian-watch-does-not-check-openpgp-signature")
    fi
    tags=$("$@" lintian --pedantic --display-info --display-experimental "${files[@]}" 2>&1 |
        grep -v -e 'running with root privileges' -e '^N: [0-9]* hints overridden' || true)
    for tag in "${tolerated[@]}"; do
        if grep -qF ": $tag" <<<"$tags"; then
            echo "lintian $version, as expected on $suite: $(grep -F ": $tag" <<<"$tags")"
            tags=$(grep -vF ": $tag" <<<"$tags" || true)
        fi
    done
    [ -z "$tags" ] || { echo "lintian:"; echo "$tags"; return 1; }
    echo "lintian --pedantic --display-info --display-experimental on ${files[*]##*/}: no other tag"
}

# The package's autopkgtest, by autopkgtest's null runner inside a pristine minbase root of SUITE for ARCH,
# on DEB, with the source tree beside it.
autopkgtest_passes() {
    local suite=$1 arch=$2 deb=$3
    local root="$scratch/autopkgtest-$suite-$arch" tarball
    tarball=$(cached_root minbase "$suite" "$arch")
    enter_root "$tarball" "$root"
    "${sudo[@]}" mkdir "$root/tmp/sources"
    copy_sources "$root/tmp/sources"
    "${sudo[@]}" cp "$deb" "$root/tmp/"
    apt_in_root "$root" update
    apt_in_root "$root" install --no-install-recommends autopkgtest
    in_root "$root" autopkgtest "/tmp/$(basename "$deb")" /tmp/sources -- null \
        >"$scratch/autopkgtest-$suite-$arch.log" 2>&1 ||
        { tail -40 "$scratch/autopkgtest-$suite-$arch.log"; echo "autopkgtest failed on $suite ($arch)"; return 1; }
    sed -n '/@@@@ summary/,$p' "$scratch/autopkgtest-$suite-$arch.log" | grep -E '^[a-z-]+ +(PASS|FAIL|SKIP)' |
        sed "s/^/autopkgtest on $suite ($arch): /"
    leave_root "$root"
}

# piuparts from SUITE itself, inside a pristine minbase root of SUITE for ARCH: it installs DEB in a pristine
# root of the same suite, upgrades nothing over it, removes and purges it, and finds nothing left behind.
# (Another release's piuparts knows not what the suite's own packages leave, such as Debian 12's piuparts on
# unstable's debconf.) piuparts takes a gzipped tarball of the pristine root.
piuparts_passes() {
    local suite=$1 arch=$2 deb=$3
    local root="$scratch/piuparts-$suite-$arch" tarball base
    tarball=$(cached_root minbase "$suite" "$arch")
    base="$cache/minbase-$suite-$arch.tgz"
    [ -f "$base" ] || { gzip -c "$tarball" >"$base.partial" && mv "$base.partial" "$base"; }
    enter_root "$tarball" "$root"
    "${sudo[@]}" cp "$base" "$root/tmp/base.tgz"
    "${sudo[@]}" cp "$deb" "$root/tmp/"
    apt_in_root "$root" update
    apt_in_root "$root" install --no-install-recommends piuparts
    in_root "$root" piuparts --distribution="$suite" --mirror="$mirror main" --basetgz=/tmp/base.tgz \
        "/tmp/$(basename "$deb")" >"$scratch/piuparts-$suite-$arch.log" 2>&1 ||
        { tail -40 "$scratch/piuparts-$suite-$arch.log"; echo "piuparts failed on $suite ($arch)"; return 1; }
    echo "piuparts on $suite ($arch): $(grep -oE 'PASS: All tests.*' "$scratch/piuparts-$suite-$arch.log")"
    leave_root "$root"
}

# The source package (.dsc, orig tarball and debian.tar.xz), built once from this checkout, into
# $scratch/source.
source_package=
build_source_package() {
    [ -z "$source_package" ] || return 0
    scripts/build-deb.sh "$scratch/source" -S -d >"$scratch/source.log" 2>&1 ||
        { tail -30 "$scratch/source.log"; echo "the source package build failed"; return 1; }
    source_package="$scratch/source/quillory_$file_version.dsc"
}

# A build as a build daemon makes one, in a chroot of SUITE for ARCH with build-essential and the
# Build-Depends alone (read as the suite's build daemons read them, Debian 12's through its build profile):
# from the source package, unpacked by dpkg-source -x, by an unprivileged user whose HOME does not exist, in a
# network namespace of its own that has only loopback, so that the build reaches no network and no display
# of this system's (X's abstract sockets are the namespace's); binary packages only, as a build daemon makes
# them. Then that suite's lintian on them and on the source package, its autopkgtest and its piuparts.
check_on_suite() {
    local suite=$1 arch=$2
    local root="$scratch/buildd-$suite-$arch" log="$scratch/build-$suite-$arch.log"
    local tree="/build/quillory-${file_version%-*}" profiles file tarball
    build_source_package
    tarball=$(cached_root buildd "$suite" "$arch")
    enter_root "$tarball" "$root"
    in_root "$root" useradd --no-create-home --home-dir /sbuild-nonexistent builder
    in_root "$root" install -d -o builder -g builder /build
    for file in "$scratch/source/quillory_${file_version%-*}.orig.tar.xz" "$source_package" \
        "$scratch/source/quillory_${file_version}.debian.tar.xz"; do
        "${sudo[@]}" install -m 644 -o 0 -g 0 "$file" "$root/build/"
    done
    "${sudo[@]}" chroot --userspec=builder:builder "$root" /usr/bin/env -i PATH=/usr/bin:/bin LC_ALL=C.UTF-8 \
        dpkg-source -x "/build/$(basename "$source_package")" "$tree" >"$log" 2>&1 ||
        { cat "$log"; echo "dpkg-source -x failed on $suite ($arch)"; return 1; }
    profiles=$(in_root "$root" sh -c ". $tree/scripts/debian-build-profiles.sh && echo \"\${DEB_BUILD_PROFILES:-}\"")
    apt_in_root "$root" update
    apt_in_root "$root" build-dep ${profiles:+--build-profiles="$profiles"} "$tree"
    "${sudo[@]}" unshare --net sh -c 'ip link set lo up && exec "$@"' unshare \
        chroot --userspec=builder:builder "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/sbuild-nonexistent \
        LC_ALL=C.UTF-8 DEB_BUILD_OPTIONS="parallel=${QUILLORY_JOBS:-6}" ${profiles:+DEB_BUILD_PROFILES="$profiles"} \
        sh -c "cd $tree && dpkg-buildpackage -us -uc -b" >>"$log" 2>&1 ||
        { tail -50 "$log"; echo "the package build failed on $suite ($arch)"; return 1; }
    echo "built on $suite ($arch) from the .dsc: $(grep -E '^[0-9]+% tests passed' "$log")"
    awk '/^The following tests did not run:/ {list = 1; print; next} list && /^\t/ {print; next} {list = 0}' "$log"
    apt_in_root "$root" install --no-install-recommends lintian
    echo "$suite's $(in_root "$root" lintian --version)"
    lintian_finds_nothing "/build/quillory_${file_version}_${arch}.changes /build/$(basename "$source_package")" \
        "$suite" in_root "$root"
    local deb="$scratch/quillory_${file_version}_${arch}-$suite.deb"
    cp "$root/build/quillory_${file_version}_${arch}.deb" "$deb"
    leave_root "$root"
    autopkgtest_passes "$suite" "$arch" "$deb"
    piuparts_passes "$suite" "$arch" "$deb"
}

# Runs PROGRAM in ROOT until SHOWN (a command) succeeds, then checks that it is still running a second later,
# and ends it, by its process id. The remaining arguments are the program's environment.
expect_window() {
    local root=$1 program=$2 session=$3 shown=$4
    shift 4
    in_root "$root" env "$@" "$program" >"$scratch/$session.log" 2>&1 &
    program_pid=$!
    local up=1
    for _ in $(seq 100); do
        if "$shown"; then
            sleep 1
            kill -0 "$program_pid" 2>/dev/null && up=0
            break
        fi
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    # chroot and env hand their process on to the program, and sudo passes the signal to it.
    "${sudo[@]}" kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=
    if [ "$up" -eq 0 ]; then
        echo "$session: the installed quillory opened its window and stayed up"
        return 0
    fi
    echo "$session: the installed quillory showed no window that stayed up; it printed:"
    cat "$scratch/$session.log"
    return 1
}

# Starts a display server in the background and waits up to 10 s for READY (a command).
start_server() {
    local ready=$1
    shift
    "$@" >"$scratch/server.log" 2>&1 &
    server=$!
    for _ in $(seq 100); do
        "$ready" && return 0
        sleep 0.1
    done
    echo "$* did not start; it printed:"
    cat "$scratch/server.log"
    return 1
}
stop_server() {
    kill "$server"
    wait "$server" 2>/dev/null || true
    server=
}

check_on_host() {
    local host_suite
    host_suite=$(sed -n "s/^VERSION_CODENAME=//p" /etc/os-release)
    # Two builds: here, under umask 077 in UTC; and from a copy elsewhere, under umask 022, in another time
    # zone and locale, with no tests, which change nothing that is packed.
    # The first runs the count of a text of 2 GiB too.
    (umask 077 && TZ=UTC LC_ALL=C.UTF-8 QUILLORY_TWO_GIB_TEXT=1 DEB_BUILD_OPTIONS="parallel=${QUILLORY_JOBS:-6}" \
        scripts/build-deb.sh "$scratch/first") \
        >"$scratch/first.log" 2>&1 ||
        { tail -50 "$scratch/first.log"; echo "the package build failed"; return 1; }
    local copy="$scratch/elsewhere/sources"
    mkdir -p "$copy"
    copy_sources "$copy"
    (umask 022 && cd "$copy" && TZ=Pacific/Auckland LC_ALL=C DEB_BUILD_OPTIONS="nocheck parallel=${QUILLORY_JOBS:-6}" \
        scripts/build-deb.sh "$scratch/second") >"$scratch/second.log" 2>&1 ||
        { tail -50 "$scratch/second.log"; echo "the second package build failed"; return 1; }
    echo "built on this system ($host_suite, $host_arch): $(grep -E '^[0-9]+% tests passed' "$scratch/first.log")"
    local deb="$scratch/first/quillory_${file_version}_${host_arch}.deb"
    local dbgsym="$scratch/first/quillory-dbgsym_${file_version}_${host_arch}.deb"
    local changes="$scratch/first/quillory_${file_version}_${host_arch}.changes"
    local package
    for package in "$deb" "$dbgsym"; do
        cmp "$package" "$scratch/second/$(basename "$package")" ||
            { echo "$(basename "$package") differs when built elsewhere"; return 1; }
        echo "reproducible: $(basename "$package") $(sha256sum <"$package" | cut -c1-64)"
    done
    dpkg-deb --field "$deb" Package Version Maintainer Homepage Depends Recommends

    lintian_finds_nothing "$changes" "$host_suite"

    local unpacked="$scratch/unpacked"
    dpkg-deb --extract "$deb" "$unpacked"
    # Fortify finds no call to protect: the program's only candidates are the memcpy and memmove inside the
    # standard library's containers, whose sizes are known only at run time. Control-flow protection needs a
    # CPU feature that Debian 12's default flags do not turn on. Branch protection, which Debian 13's
    # hardening-check also asks for, is built in (-fcf-protection), but on amd64 Debian's own C start files
    # (Scrt1.o, crti.o, crtn.o) carry no IBT and SHSTK properties, so the linker leaves them off every
    # program (ld -z cet-report=warning names those three files alone).
    local unchecked=(--nofortify --nocfprotection)
    if [[ $(hardening-check --help 2>&1) == *--nobranchprotection* ]]; then
        unchecked+=(--nobranchprotection)
    fi
    hardening-check "${unchecked[@]}" "$unpacked/usr/games/quillory"
    if readelf --dynamic "$unpacked/usr/games/quillory" | grep -E 'RUNPATH|RPATH'; then
        echo "the program carries a library search path"
        return 1
    fi
    mandoc -T lint -W warning "$unpacked/usr/share/man/man6/quillory.6.gz"
    echo "no RUNPATH or RPATH; the manual page passes mandoc -T lint"

    piuparts_passes "$host_suite" "$host_arch" "$deb"

    # The package in a pristine root, without its Recommends.
    local root="$scratch/root" tarball
    tarball=$(cached_root minbase "$host_suite" "$host_arch")
    enter_root "$tarball" "$root"
    "${sudo[@]}" cp "$deb" "$root/tmp/"
    apt_in_root "$root" update
    apt_in_root "$root" install --no-install-recommends "/tmp/$(basename "$deb")" ||
        { echo "the package does not install"; return 1; }
    echo "installed in a pristine $host_suite without Recommends"

    # The program that the launcher entry names, looked up on the PATH that Debian gives a user's session.
    local desktop_entry user_path program
    desktop_entry=$(dpkg-deb --contents "$deb" | grep -o '/usr/share/applications/.*\.desktop$')
    user_path=$(sed -n 's/^ENV_PATH[[:space:]]*PATH=//p' "$root/etc/login.defs")
    program=$(in_root "$root" sh -c "PATH=$user_path command -v \"\$(sed -n 's/^Exec=//p' $desktop_entry)\"")
    [ "$program" = /usr/games/quillory ] || { echo "the launcher entry starts '$program'"; return 1; }

    # X11: this system's Xvfb, its socket shared with the root; the display lists a window with the program's
    # title.
    display_known() { [ -s "$scratch/display" ]; }
    x11_window_shown() { DISPLAY=":$(cat "$scratch/display")" xwininfo -root -tree | grep -q '"Quillory"'; }
    start_server display_known Xvfb -displayfd 3 -nolisten tcp 3>"$scratch/display"
    "${sudo[@]}" mkdir -p "$root/tmp/.X11-unix"
    "${sudo[@]}" mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" && mounts+=("$root/tmp/.X11-unix")
    expect_window "$root" "$program" X11 x11_window_shown DISPLAY=":$(cat "$scratch/display")"
    stop_server

    # Wayland with no X server, once the Recommends (Qt's Wayland plugin among them) are in: this system's
    # weston, its socket shared with the root; the protocol log shows the program giving its surface its title
    # (an object is "xdg_toplevel@16" in Debian 12's libwayland log, "xdg_toplevel#16" from Debian 13's on).
    # apt-get satisfy takes the field as it is, alternatives and all.
    apt_in_root "$root" satisfy --no-install-recommends "$(dpkg-deb --field "$deb" Recommends)" ||
        { echo "the Recommends do not install"; return 1; }
    local runtime="$scratch/runtime"
    mkdir -m 700 "$runtime"
    socket_made() { [ -S "$runtime/wayland-check" ]; }
    wayland_window_shown() { grep -q 'xdg_toplevel[@#][0-9]*\.set_title("Quillory")' "$scratch/Wayland.log"; }
    start_server socket_made env XDG_RUNTIME_DIR="$runtime" \
        weston --backend=headless-backend.so --socket=wayland-check --idle-time=0
    "${sudo[@]}" mkdir -p -m 700 "$root/run/wayland"
    "${sudo[@]}" mount --bind "$runtime" "$root/run/wayland" && mounts+=("$root/run/wayland")
    expect_window "$root" "$program" Wayland wayland_window_shown \
        XDG_RUNTIME_DIR=/run/wayland WAYLAND_DISPLAY=wayland-check XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=1
    stop_server
    leave_root "$root"

    autopkgtest_passes "$host_suite" "$host_arch" "$deb"
}

for target in $suites; do
    case $target in
        host) check_on_host ;;
        *:*) check_on_suite "${target%%:*}" "${target#*:}" ;;
        *) check_on_suite "$target" "$host_arch" ;;
    esac
done
