#!/usr/bin/env bash
# Runs a command as a client of a Wayland compositor of its own: weston's headless backend,
# its socket in a private runtime folder.
#   with-weston.sh COMMAND [ARGS...]
# The command sees WAYLAND_DISPLAY and XDG_RUNTIME_DIR, and the compositor's process id in
# VIMBREL_COMPOSITOR_PID (to take it away); DISPLAY is left as it is, so a caller that wants
# a Wayland-only session unsets it.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
vimbrel_private_folder
runtime=$vimbrel_tmp
weston=""
stop_servers() { vimbrel_stop "$weston"; }

export XDG_RUNTIME_DIR="$runtime"
# The pixman renderer can be read back (weston-screenshooter with --debug); the default
# headless renderer draws nothing.
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --use-pixman --socket=vimbrel-test \
    --idle-time=0 --width=1280 --height=1024 ${WESTON_DEBUG:+--debug} >"$runtime/weston.log" 2>&1 &
weston=$!
vimbrel_wait 5 test -S "$runtime/vimbrel-test" ||
    { cat "$runtime/weston.log" >&2; echo "with-weston: weston did not start" >&2; exit 1; }
export WAYLAND_DISPLAY=vimbrel-test VIMBREL_COMPOSITOR_PID=$weston
"$@"
