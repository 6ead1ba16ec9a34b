#!/usr/bin/env bash
# Runs a command on an X server of its own, with no window manager, so Wine runs side by side
# take no turns on a shared display.
#   with-own-display.sh COMMAND [ARGS...]
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
vimbrel_private_folder
vimbrel_xvfb=""
stop_servers() {
    vimbrel_stop "$vimbrel_xvfb"
}
vimbrel_start_or_fail with-own-display "X server" vimbrel_start_xvfb "$vimbrel_tmp/xvfb.log"
status=0
"$@" || status=$?
exit $status
