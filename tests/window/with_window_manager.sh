#!/bin/bash
# SPDX-License-Identifier: MIT
# Runs a command on an X server of its own (Xvfb) under openbox, a window manager that frames the windows it
# manages only once they are shown:
#   tests/window/with_window_manager.sh WIDTHxHEIGHT COMMAND [ARGUMENT...]
# and exits as the command does.
set -euo pipefail
size=$1
shift
scratch=$(mktemp -d)
server=
manager=
# Xvfb servers that start or stop at the same time can take each other's sockets: one that finds a display
# number taken may remove the socket of the server that has it, and one that ends may remove the socket of
# a new server on its number. Each start and stop holds a lock that the tests share, so that they take
# turns.
lock=${TMPDIR:-/tmp}/quillory-xvfb.lock
finish() {
    [ -z "$manager" ] || kill "$manager" 2>/dev/null || true
    if [ -n "$server" ]; then
        exec 9>>"$lock"
        flock 9
        kill "$server" 2>/dev/null
        wait "$server" 2>/dev/null || true
        exec 9>&-
    fi
    rm -rf "$scratch"
}
trap finish EXIT

# Xvfb writes its display's number and a newline once it takes connections: only a whole line is the
# number, where a part of one ("1" of "15") would name another server's display.
exec 9>>"$lock"
flock 9
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" 9>&- &
server=$!
display=
for _ in $(seq 100); do
    IFS= read -r display 2>/dev/null <"$scratch/display" && break
    display=
    sleep 0.1
done
flock -u 9
exec 9>&-
[ -n "$display" ] || { echo "Xvfb did not start:"; cat "$scratch/xvfb.log"; exit 1; }
export DISPLAY=":$display"
unset WAYLAND_DISPLAY

# The manager's settings stay in the scratch folder.
XDG_CONFIG_HOME=$scratch XDG_CACHE_HOME=$scratch openbox --sm-disable 2>"$scratch/openbox.log" &
manager=$!
# A window manager that runs says so on the root window (EWMH's _NET_SUPPORTING_WM_CHECK).
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "openbox did not start:"; cat "$scratch/openbox.log"; exit 1; }

"$@"
