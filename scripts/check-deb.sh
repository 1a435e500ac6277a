#!/bin/bash
# Builds the Debian package with the package preset and checks it as Debian and a user would: lintian finds
# nothing to report above information, apt installs exactly the file just built, and the program that the
# desktop entry starts opens its window and stays up on X11 (Xvfb) and on a Wayland-only session (weston's
# headless back end). A copy of quillory that was installed before is put back afterwards; otherwise the
# package is purged again.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

rm -f build-package/quillory_*.deb
cmake --preset package
cmake --build --preset package
cpack --preset package
debs=(build-package/quillory_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one package, found: ${debs[*]}"; exit 1; }
deb=$(realpath "${debs[0]}")
dpkg-deb --field "$deb" Package Version Depends Recommends

# Errors and warnings fail; information tags are shown.
lintian --display-info --fail-on error,warning "$deb"
echo "lintian: no error and no warning"

scratch=$(mktemp -d)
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
