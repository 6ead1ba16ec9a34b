#!/usr/bin/env bash
# Runs a command on an X server of its own, under the openbox window manager, as on a desktop
# whose window manager decorates and places the windows.
#   with-openbox.sh COMMAND [ARGS...]
# VIMBREL_SCREEN (WxHxD, 1280x1024x24 unless set) sizes the screen; VIMBREL_XFT_DPI sets the
# Xft.dpi a desktop's font settings write for a dense screen.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
vimbrel_private_folder
tmp=$vimbrel_tmp
wm="" vimbrel_xvfb=""
stop_servers() {
    vimbrel_stop "$wm"
    vimbrel_stop "$vimbrel_xvfb"
}

# Starts a server and the window manager on it; false when either does not come up.
start() {
    stop_servers
    wm="" vimbrel_xvfb=""
    vimbrel_start_xvfb || return 1
    openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
    wm=$!
    vimbrel_wait 5 vimbrel_wm_claimed || return 1
    # After the window manager, which starts the screen's resources afresh.
    if [ -n "${VIMBREL_XFT_DPI:-}" ]; then
        echo "Xft.dpi: $VIMBREL_XFT_DPI" | timeout 5 xrdb -nocpp -merge &&
            timeout 5 xrdb -query | grep -q "^Xft.dpi:[[:space:]]*$VIMBREL_XFT_DPI\$" || return 1
    fi
}

vimbrel_start_or_fail with-openbox "X server with openbox" start "$tmp/xvfb.log" "$tmp/openbox.log"
"$@"
