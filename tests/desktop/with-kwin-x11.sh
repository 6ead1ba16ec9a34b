#!/usr/bin/env bash
# Runs a command on an X server of its own under KWin as an X11 window manager, as in a KDE
# Plasma X11 session, with a session bus of its own.
#   with-kwin-x11.sh COMMAND [ARGS...]
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
vimbrel_private_folder
tmp=$vimbrel_tmp
wm="" vimbrel_xvfb="" vimbrel_bus=""
stop_servers() {
    vimbrel_stop "$wm"
    vimbrel_stop "$vimbrel_bus"
    vimbrel_stop "$vimbrel_xvfb"
}

# Starts a server, a session bus and KWin on it; false when one does not come up.
start() {
    stop_servers
    wm="" vimbrel_xvfb="" vimbrel_bus=""
    vimbrel_start_xvfb || return 1
    vimbrel_private_session
    kwin_x11 --replace >"$tmp/kwin.log" 2>&1 &
    wm=$!
    vimbrel_wait 15 vimbrel_wm_claimed
}

vimbrel_start_or_fail with-kwin-x11 "X server with KWin" start "$tmp/xvfb.log" "$tmp/kwin.log"
"$@"
