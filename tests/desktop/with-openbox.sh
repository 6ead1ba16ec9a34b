#!/usr/bin/env bash
# Runs a command on an X server of its own, under the openbox window manager, as on a desktop
# whose window manager decorates and places the windows.
#   with-openbox.sh COMMAND [ARGS...]
set -euo pipefail
tmp=$(mktemp -d)
wm="" xvfb=""

source "$(dirname "$0")/stop.sh"
cleanup() {
    stop "$wm"
    stop "$xvfb"
    rm -rf "$tmp"
}
trap cleanup EXIT

answers() { xprop -root "$@" >/dev/null 2>&1; }

# Starts a server and the window manager on it; false when either does not come up.
start() {
    stop "$wm"
    stop "$xvfb"
    wm="" xvfb=""
    : >"$tmp/display"
    # -displayfd picks a free display itself, so several of these can run side by side.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
    xvfb=$!
    for _ in $(seq 250); do [ -s "$tmp/display" ] && break; sleep 0.02; done
    [ -s "$tmp/display" ] || return 1
    export DISPLAY=":$(head -n 1 "$tmp/display")"
    for _ in $(seq 250); do answers && break; sleep 0.02; done
    answers || return 1
    openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
    wm=$!
    # Ready once it has claimed the screen.
    for _ in $(seq 250); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        kill -0 "$wm" 2>/dev/null || return 1
        sleep 0.02
    done
    return 1
}

started=false
for _ in 1 2 3; do
    if start; then started=true; break; fi
done
if ! $started; then
    cat "$tmp/xvfb.log" "$tmp/openbox.log" >&2 2>/dev/null || true
    echo "with-openbox: no X server with openbox came up" >&2
    exit 1
fi

"$@"
