#!/bin/bash
# Builds the Debian package with Debian's own tools (scripts/build-deb.sh: dpkg-buildpackage and debhelper)
# and checks it as Debian, a security reviewer and a user would, without touching this system's packages:
# - a second build, from a copy of the sources at another path, under another umask, time zone and locale,
#   gives the very same bytes, for the program and for its -dbgsym package;
# - lintian --pedantic --display-info --display-experimental reports nothing on the .changes, which holds
#   the source package, the program's package and the -dbgsym package; the manual page passes mandoc -T lint;
# - hardening-check finds PIE, a stack protector, RELRO and immediate binding, and the program has no RUNPATH;
# - piuparts installs, upgrades nothing over, removes and purges it cleanly in a pristine Debian 12;
# - in another pristine minbase Debian 12, without Recommends, the program that the launcher entry names opens
#   its window and stays up on X11 (Xvfb); with the Recommends, on a Wayland-only session too (weston).
# The pristine root is debootstrapped once and kept as a tarball in ~/.cache/quillory-deb. Runs as root, or
# with sudo for piuparts and the pristine root (chroot needs root).
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

scratch=$(mktemp -d)
root=
server=
cleanup() {
    [ -z "$server" ] || { kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; }
    if [ -n "$root" ]; then
        for mount in "$root/tmp/.X11-unix" "$root/run/wayland" "$root/dev/shm" "$root/dev" "$root/proc"; do
            "${sudo[@]}" umount "$mount" 2>/dev/null || "${sudo[@]}" umount -l "$mount" 2>/dev/null || true
        done
    fi
    # Never delete through a mount that is still attached.
    if grep -q " $scratch/" /proc/mounts; then
        echo "left $scratch in place: something is still mounted there"
    else
        "${sudo[@]}" rm -rf "$scratch"
    fi
}
trap cleanup EXIT

# Two builds: here, under umask 077 in UTC; and from a copy elsewhere, under umask 022, in another time zone
# and locale, with no tests, which change nothing that is packed.
(umask 077 && TZ=UTC LC_ALL=C.UTF-8 scripts/build-deb.sh "$scratch/first") >"$scratch/first.log" 2>&1 ||
    { tail -50 "$scratch/first.log"; echo "the package build failed"; exit 1; }
copy="$scratch/elsewhere/sources"
mkdir -p "$copy"
tar --exclude='./build' --exclude='./build-*' --exclude='./node_modules' --exclude='./.git' -cf - . |
    tar -C "$copy" -xf -
(umask 022 && cd "$copy" && TZ=Pacific/Auckland LC_ALL=C DEB_BUILD_OPTIONS=nocheck \
    scripts/build-deb.sh "$scratch/second") >"$scratch/second.log" 2>&1 ||
    { tail -50 "$scratch/second.log"; echo "the second package build failed"; exit 1; }
grep -E '^[0-9]+% tests passed' "$scratch/first.log"
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
deb="$scratch/first/quillory_${version}_${arch}.deb"
dbgsym="$scratch/first/quillory-dbgsym_${version}_${arch}.deb"
changes="$scratch/first/quillory_${version}_${arch}.changes"
for package in "$deb" "$dbgsym"; do
    cmp "$package" "$scratch/second/$(basename "$package")" ||
        { echo "$(basename "$package") differs when built elsewhere"; exit 1; }
    echo "reproducible: $(basename "$package") $(sha256sum <"$package" | cut -c1-64)"
done
dpkg-deb --field "$deb" Package Version Maintainer Homepage Depends Recommends

lintian_tags=$(lintian --pedantic --display-info --display-experimental "$changes" 2>&1 | grep -v 'running with root privileges' || true)
[ -z "$lintian_tags" ] || { echo "lintian:"; echo "$lintian_tags"; exit 1; }
echo "lintian --pedantic --display-info --display-experimental on the .changes: no tag"

unpacked="$scratch/unpacked"
dpkg-deb --extract "$deb" "$unpacked"
# Fortify finds no call to protect: the program's only candidates are the memcpy and memmove inside the standard
# library's containers, whose sizes are known only at run time. Control-flow protection needs a CPU feature
# that Debian 12's default flags do not turn on.
hardening-check --nofortify --nocfprotection "$unpacked/usr/games/quillory"
if readelf --dynamic "$unpacked/usr/games/quillory" | grep -E 'RUNPATH|RPATH'; then
    echo "the program carries a library search path"
    exit 1
fi
mandoc -T lint -W warning "$unpacked/usr/share/man/man6/quillory.6.gz"
echo "no RUNPATH or RPATH; the manual page passes mandoc -T lint"

# A pristine minbase Debian 12, from the mirror this system's apt uses, debootstrapped once.
cache="${XDG_CACHE_HOME:-$HOME/.cache}/quillory-deb"
base="$cache/bookworm-minbase.tgz"
mirror=
[ ! -f /etc/apt/sources.list.d/debian.sources ] ||
    mirror=$(sed -n 's/^URIs: //p' /etc/apt/sources.list.d/debian.sources | head -1)
[ -n "$mirror" ] || [ ! -f /etc/apt/sources.list ] ||
    mirror=$(awk '$1 == "deb" && $3 == "bookworm" {print $2; exit}' /etc/apt/sources.list)
[ -n "$mirror" ] || mirror=http://deb.debian.org/debian
if [ ! -f "$base" ]; then
    mkdir -p "$cache"
    "${sudo[@]}" debootstrap --variant=minbase bookworm "$scratch/debootstrap" "$mirror" >"$scratch/debootstrap.log" 2>&1 ||
        { tail -20 "$scratch/debootstrap.log"; echo "debootstrap failed"; exit 1; }
    "${sudo[@]}" tar -C "$scratch/debootstrap" -czf "$scratch/base.tgz" .
    "${sudo[@]}" rm -rf "$scratch/debootstrap"
    mv "$scratch/base.tgz" "$base"
fi

"${sudo[@]}" piuparts --distribution=bookworm --mirror="$mirror main" --basetgz="$base" \
    --tmpdir="$scratch" "$deb" >"$scratch/piuparts.log" 2>&1 ||
    { tail -40 "$scratch/piuparts.log"; echo "piuparts failed"; exit 1; }
grep -E 'PASS: All tests' "$scratch/piuparts.log"
tail -1 "$scratch/piuparts.log"

# The package in a pristine root, without its Recommends, with this system's mirror settings.
root="$scratch/root"
mkdir "$root"
"${sudo[@]}" tar -C "$root" -xzf "$base"
"${sudo[@]}" cp /etc/resolv.conf "$root/etc/resolv.conf"
"${sudo[@]}" mount -t proc proc "$root/proc"
"${sudo[@]}" mount --bind /dev "$root/dev"
"${sudo[@]}" mount -t tmpfs shm "$root/dev/shm"
"${sudo[@]}" cp "$deb" "$root/tmp/"
in_root() { "${sudo[@]}" chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games LANG=C.UTF-8 "$@"; }
in_root apt-get update -q >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log"; exit 1; }
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "/tmp/$(basename "$deb")" \
    >>"$scratch/apt.log" 2>&1 || { tail -30 "$scratch/apt.log"; echo "the package does not install"; exit 1; }
echo "installed in a pristine Debian 12 without Recommends"

# The program that the launcher entry names, looked up on the PATH that Debian gives a user's session.
desktop_entry=$(dpkg-deb --contents "$deb" | grep -o '/usr/share/applications/.*\.desktop$')
user_path=$(sed -n 's/^ENV_PATH[[:space:]]*PATH=//p' "$root/etc/login.defs")
program=$(in_root sh -c "PATH=$user_path command -v \"\$(sed -n 's/^Exec=//p' $desktop_entry)\"")
[ "$program" = /usr/games/quillory ] || { echo "the launcher entry starts '$program'"; exit 1; }

# Runs the program in the root until SHOWN (a command) succeeds, then checks that it is still running a second
# later. The remaining arguments are the program's environment.
expect_window() {
    local session=$1 shown=$2
    shift 2
    in_root env "$@" "$program" >"$scratch/$session.log" 2>&1 &
    local pid=$!
    for _ in $(seq 100); do
        if "$shown"; then
            sleep 1
            if kill -0 "$pid" 2>/dev/null; then
                echo "$session: the installed quillory opened its window and stayed up"
                "${sudo[@]}" pkill -f -x "$program" || true
                wait "$pid" 2>/dev/null || true
                return 0
            fi
            break
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    "${sudo[@]}" pkill -f -x "$program" || true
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

# X11: this system's Xvfb, its socket shared with the root; the display lists a window with the program's title.
display_known() { [ -s "$scratch/display" ]; }
x11_window_shown() { DISPLAY=":$(cat "$scratch/display")" xwininfo -root -tree | grep -q '"Quillory"'; }
start_server display_known Xvfb -displayfd 3 -nolisten tcp 3>"$scratch/display"
"${sudo[@]}" mkdir -p "$root/tmp/.X11-unix"
"${sudo[@]}" mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
expect_window X11 x11_window_shown DISPLAY=":$(cat "$scratch/display")"
stop_server

# Wayland with no X server, once the Recommends (Qt's Wayland plugin among them) are in: this system's
# weston, its socket shared with the root; the protocol log shows the program giving its surface its title.
recommends=$(dpkg-deb --field "$deb" Recommends | tr -d ',')
# shellcheck disable=SC2086 # one word a package
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $recommends \
    >>"$scratch/apt.log" 2>&1 || { tail -30 "$scratch/apt.log"; echo "the Recommends do not install"; exit 1; }
runtime="$scratch/runtime"
mkdir -m 700 "$runtime"
socket_made() { [ -S "$runtime/wayland-check" ]; }
wayland_window_shown() { grep -q 'xdg_toplevel@[0-9]*\.set_title("Quillory")' "$scratch/Wayland.log"; }
start_server socket_made env XDG_RUNTIME_DIR="$runtime" \
    weston --backend=headless-backend.so --socket=wayland-check --idle-time=0
"${sudo[@]}" mkdir -p -m 700 "$root/run/wayland"
"${sudo[@]}" mount --bind "$runtime" "$root/run/wayland"
expect_window Wayland wayland_window_shown \
    XDG_RUNTIME_DIR=/run/wayland WAYLAND_DISPLAY=wayland-check XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=1
stop_server
