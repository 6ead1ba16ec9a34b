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
wm="" xvfb=""
stop_servers() {
    vimbrel_stop "$wm"
    vimbrel_stop "$xvfb"
}

# The window manager has claimed the screen.
# Bounded: a client of a server that accepts and never answers would wait for ever.
claimed() { timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# Starts a server and the window manager on it; false when either does not come up.
start() {
    stop_servers
    wm="" xvfb=""
    : >"$tmp/display"
    # -displayfd picks a free display itself, so several of these can run side by side.
    Xvfb -displayfd 3 -screen 0 "${VIMBREL_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
    xvfb=$!
    vimbrel_wait 5 test -s "$tmp/display" || return 1
    export DISPLAY=":$(head -n 1 "$tmp/display")"
    vimbrel_wait 5 timeout 5 xprop -root || return 1
    openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
    wm=$!
    vimbrel_wait 5 claimed || return 1
    # After the window manager, which starts the screen's resources afresh.
    if [ -n "${VIMBREL_XFT_DPI:-}" ]; then
        echo "Xft.dpi: $VIMBREL_XFT_DPI" | timeout 5 xrdb -nocpp -merge &&
            timeout 5 xrdb -query | grep -q "^Xft.dpi:[[:space:]]*$VIMBREL_XFT_DPI\$" || return 1
    fi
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
