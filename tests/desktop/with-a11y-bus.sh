#!/usr/bin/env bash
# Runs a command in a session of its own whose accessibility bus is on, as a desktop has it
# once the user turns a screen reader on: a D-Bus session bus, the AT-SPI bus it starts, and
# the bus's "enabled" switch set, which Qt reads to expose its windows. Run it on an X server
# with a window manager (with-openbox.sh).
#   with-a11y-bus.sh COMMAND [ARGS...]
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
vimbrel_private_folder
vimbrel_bus=""
stop_servers() {
    # The AT-SPI bus and its registry go with the session bus they were started on.
    vimbrel_stop "$vimbrel_bus"
}
vimbrel_private_session
# Settings in memory: nothing of the caller's desktop is read or written.
export GSETTINGS_BACKEND=memory
enable() {
    timeout 5 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
        variant:boolean:true
}
vimbrel_wait 10 enable || { echo "with-a11y-bus: no accessibility bus came up" >&2; exit 1; }
"$@"
