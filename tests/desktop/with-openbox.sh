#!/usr/bin/env bash
# Runs a command on an X server of its own, under the openbox window manager, as on a desktop
# whose window manager decorates and places the windows.
#   with-openbox.sh COMMAND [ARGS...]
set -euo pipefail
tmp=$(mktemp -d)
wm="" xvfb=""
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

# -displayfd picks a free display itself, so several of these can run side by side.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
for _ in $(seq 250); do [ -s "$tmp/display" ] && break; sleep 0.02; done
[ -s "$tmp/display" ] || { cat "$tmp/xvfb.log" >&2; echo "with-openbox: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$tmp/display")"

openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
wm=$!
# Ready once it has claimed the screen.
for _ in $(seq 250); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.02
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    { cat "$tmp/openbox.log" >&2; echo "with-openbox: openbox did not start" >&2; exit 1; }

"$@"
