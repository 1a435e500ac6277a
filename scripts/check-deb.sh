#!/bin/bash
# Builds the Debian package with the package preset and checks it as Debian, a security reviewer and a user
# would:
# - it is built under umask 077, and still its directories are 0755, its files 0644 and the program 0755;
# - a second build, from a copy of the sources at another path, under umask 022 and a little later, gives
#   the very same bytes;
# - lintian --pedantic --display-info reports nothing at all; the manual page passes mandoc -T lint;
# - hardening-check finds PIE, a stack protector, RELRO and immediate binding, and the program has no
#   RUNPATH or RPATH;
# - the home page and the contact are the CMake settings, wherever the package names them;
# - apt installs exactly the file just built, and the program that the desktop entry starts opens its window
#   and stays up on X11 (Xvfb) and on a Wayland-only session (weston's headless back end).
# A copy of quillory that was installed before is put back afterwards; otherwise the package is purged again.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Builds the package from the sources in SOURCE (a fresh build folder) and prints its path.
build_package() {
    local source=$1
    rm -rf "$source/build-package"
    (
        cd "$source"
        cmake --preset package >/dev/null
        cmake --build --preset package >/dev/null
        cpack --preset package >/dev/null
    )
    local debs=("$source"/build-package/quillory_*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one package, found: ${debs[*]}" >&2; exit 1; }
    realpath "${debs[0]}"
}
deb=$(umask 077 && build_package "$PWD")
dpkg-deb --field "$deb" Package Version Maintainer Homepage Depends Recommends

modes=$(dpkg-deb --contents "$deb" | awk '{print substr($1, 1, 1) " " $1 " " $6}')
unexpected=$(echo "$modes" | grep -v -e '^d drwxr-xr-x ' -e '^- -rw-r--r-- ' -e '^- -rwxr-xr-x \./usr/games/quillory$' || true)
[ -z "$unexpected" ] || { echo "modes that follow the builder's umask:"; echo "$unexpected"; exit 1; }
echo "modes: directories 0755, files 0644, the program 0755, though built under umask 077"

copy="$scratch/elsewhere/quillory"
mkdir -p "$copy"
# The sources without their build folders, and without git, which a new machine may not have.
tar --exclude='./build' --exclude='./build-*' --exclude='./node_modules' --exclude='./.git' -cf - . |
    tar -C "$copy" -xf -
sleep 1
rebuilt=$(umask 022 && build_package "$copy")
cmp "$deb" "$rebuilt" || { echo "a second build from $copy differs"; exit 1; }
echo "reproducible: a build at another path, under another umask and later, is bit-identical ($(sha256sum <"$deb" | cut -c1-16))"

lintian_tags=$(lintian --pedantic --display-info --display-experimental "$deb" 2>&1 | grep -v 'running with root privileges' || true)
[ -z "$lintian_tags" ] || { echo "lintian:"; echo "$lintian_tags"; exit 1; }
echo "lintian --pedantic --display-info: no tag"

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

homepage=$(sed -n 's/^QUILLORY_HOMEPAGE:STRING=//p' build-package/CMakeCache.txt)
contact=$(sed -n 's/^QUILLORY_CONTACT:STRING=//p' build-package/CMakeCache.txt)
[ "$(dpkg-deb --field "$deb" Homepage)" = "$homepage" ]
[ "$(dpkg-deb --field "$deb" Maintainer)" = "$contact" ]
grep -qxF "Upstream-Contact: $contact" "$unpacked/usr/share/doc/quillory/copyright"
grep -qxF "Source: $homepage" "$unpacked/usr/share/doc/quillory/copyright"
zcat "$unpacked/usr/share/doc/quillory/changelog.gz" | grep -q "^ -- $contact  "
grep -qF "<url type=\"homepage\">$homepage</url>" "$unpacked"/usr/share/metainfo/*.metainfo.xml
echo "home page and contact: the CMake settings throughout"
backup=
if [ "$(dpkg-query -W -f='${db:Status-Status}' quillory 2>/dev/null)" = installed ]; then
    backup="$scratch/backup"
    mkdir "$backup"
    (cd "$backup" && "${sudo[@]}" dpkg-repack quillory >/dev/null)
    echo "put aside the installed quillory $(dpkg-query -W -f='${Version}' quillory)"
fi
server=
restore() {
    [ -z "$server" ] || stop_server
    if [ -n "$backup" ]; then
        "${sudo[@]}" dpkg -i "$backup"/quillory_*.deb >/dev/null
        echo "put back the quillory that was installed before"
    else
        "${sudo[@]}" apt-get purge -y -q quillory >/dev/null
    fi
    rm -rf "$scratch"
}
trap restore EXIT

"${sudo[@]}" apt-get install -y -q "$deb"
cmp <(dpkg-deb --info "$deb" md5sums) /var/lib/dpkg/info/quillory.md5sums
echo "installed exactly $deb"

# The program that the launcher entry names, looked up on the PATH that Debian gives a user's session.
desktop_entry=$(dpkg -L quillory | grep '/applications/.*\.desktop$')
user_path=$(sed -n 's/^ENV_PATH[[:space:]]*PATH=//p' /etc/login.defs)
program=$(PATH=$user_path command -v "$(sed -n 's/^Exec=//p' "$desktop_entry")")
[ "$program" = /usr/games/quillory ]

# Runs the program in the background until SHOWN (a command) succeeds, then checks that it is still running
# a second later.
expect_window() {
    local session=$1 shown=$2
    "$program" 2>"$scratch/$session.log" &
    local pid=$!
    for _ in $(seq 100); do
        if "$shown"; then
            sleep 1
            if kill -0 "$pid" 2>/dev/null; then
                echo "$session: the installed quillory opened its window and stayed up"
                kill "$pid"
                return 0
            fi
            break
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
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

# X11: the display lists a top-level window with the program's title.
display_known() { [ -s "$scratch/display" ]; }
x11_window_shown() { xwininfo -root -tree | grep -q '"Quillory"'; }
start_server display_known Xvfb -displayfd 3 -nolisten tcp 3>"$scratch/display"
(
    export DISPLAY=":$(cat "$scratch/display")"
    unset WAYLAND_DISPLAY
    expect_window X11 x11_window_shown
)
stop_server

# Wayland with no X server: the protocol log shows the program giving its top-level surface its title.
runtime="$scratch/runtime"
mkdir -m 700 "$runtime"
socket_made() { [ -S "$runtime/wayland-check" ]; }
wayland_window_shown() { grep -q 'xdg_toplevel@[0-9]*\.set_title("Quillory")' "$scratch/Wayland.log"; }
start_server socket_made env XDG_RUNTIME_DIR="$runtime" \
    weston --backend=headless-backend.so --socket=wayland-check --idle-time=0
(
    unset DISPLAY
    export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-check XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=1
    expect_window Wayland wayland_window_shown
)
stop_server
