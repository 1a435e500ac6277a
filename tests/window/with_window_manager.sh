#!/bin/bash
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
finish() {
    [ -z "$manager" ] || kill "$manager" 2>/dev/null || true
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
    rm -rf "$scratch"
}
trap finish EXIT

Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
server=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
[ -s "$scratch/display" ] || { echo "Xvfb did not start:"; cat "$scratch/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$scratch/display")"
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
