#!/usr/bin/env bash
# Runs a command in a GNOME-like session of its own: mutter headless as the Wayland
# compositor, with XWayland, on a session bus of its own.
#   with-mutter.sh COMMAND [ARGS...]
# The command sees WAYLAND_DISPLAY, DISPLAY, XAUTHORITY and XDG_RUNTIME_DIR, as a GNOME session
# gives them. Under XWayland the root window cannot be read: grab windows with import -window.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
vimbrel_private_folder
runtime=$vimbrel_tmp
vimbrel_bus="" session=""
stop_servers() {
    vimbrel_stop "$session"
    vimbrel_stop "$vimbrel_bus"
}
vimbrel_private_session
# mutter picks a free X display for XWayland and names it in its log.
mutter --headless --wayland --virtual-monitor 1920x1080 \
    --wayland-display=vimbrel-test >"$runtime/mutter.log" 2>&1 &
session=$!
x11_display() { sed -n 's/.*Using public X11 display \(:[0-9]*\),.*/\1/p' "$runtime/mutter.log"; }
up() { [ -n "$(x11_display)" ] && [ -S "$runtime/vimbrel-test" ]; }
vimbrel_wait 10 up || true
display=$(x11_display)
if [ -z "$display" ] || [ ! -S "$runtime/vimbrel-test" ]; then
    cat "$runtime/mutter.log" >&2
    echo "with-mutter: mutter did not start" >&2
    exit 1
fi
export WAYLAND_DISPLAY=vimbrel-test DISPLAY="$display"
export XAUTHORITY=$(ls "$runtime"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)
# XWayland starts on the first client; ready once the window manager is on it.
# Bounded: a client of a server that accepts and never answers would wait for ever.
claimed() { timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
vimbrel_wait 10 claimed ||
    { cat "$runtime/mutter.log" >&2; echo "with-mutter: XWayland did not come up" >&2; exit 1; }
"$@"
