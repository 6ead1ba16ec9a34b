#!/usr/bin/env bash
# Runs a command on an X server of its own under KWin as an X11 window manager, as in a KDE
# Plasma X11 session, with a session bus of its own.
#   with-kwin-x11.sh COMMAND [ARGS...]
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
vimbrel_private_folder
tmp=$vimbrel_tmp
wm="" xvfb="" vimbrel_bus=""
stop_servers() {
    vimbrel_stop "$wm"
    vimbrel_stop "$vimbrel_bus"
    vimbrel_stop "$xvfb"
}
# Bounded: a client of a server that accepts and never answers would wait for ever.
claimed() { timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# Starts a server, a session bus and KWin on it; false when one does not come up.
start() {
    stop_servers
    wm="" xvfb="" vimbrel_bus=""
    : >"$tmp/display"
    Xvfb -displayfd 3 -screen 0 "${VIMBREL_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
    xvfb=$!
    vimbrel_wait 5 test -s "$tmp/display" || return 1
    export DISPLAY=":$(head -n 1 "$tmp/display")"
    vimbrel_wait 5 timeout 5 xprop -root || return 1
    vimbrel_private_session
    kwin_x11 --replace >"$tmp/kwin.log" 2>&1 &
    wm=$!
    vimbrel_wait 15 claimed
}

started=false
for _ in 1 2 3; do
    if start; then started=true; break; fi
done
if ! $started; then
    cat "$tmp/xvfb.log" "$tmp/kwin.log" >&2 2>/dev/null || true
    echo "with-kwin-x11: no X server with KWin came up" >&2
    exit 1
fi
"$@"
