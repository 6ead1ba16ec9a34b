#!/usr/bin/env bash
# The X servers of the scripts and wrappers (vimbrel_start_xvfb): only display numbers of
# VIMBREL_DISPLAYS, never one another program holds (a live lock, or a server that answers
# without one), a stale lock taken over, a server that does not start over when its last
# client leaves, and a plain refusal of a range that is no range.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
vimbrel_private_folder
holder="" mine="" stale=""
stop_servers() {
    vimbrel_stop "$holder"
    vimbrel_stop "$mine"
    [ -z "$stale" ] || rm -f "/tmp/.X$stale-lock"
}
# Two neighbouring numbers no one uses, high up.
n=""
for ((c = 9000 + $$ % 900; c < 9990; c++)); do
    if ! vimbrel_display_held "$c" && ! vimbrel_display_held $((c + 1)) &&
        [ ! -e "/tmp/.X11-unix/X$c" ] && [ ! -e "/tmp/.X11-unix/X$((c + 1))" ]; then
        n=$c
        break
    fi
done
[ -n "$n" ] || { echo "no two free displays to test with"; exit 1; }
next=$((n + 1))
failed=0
fail() { echo "  $1"; failed=1; }

# Starts a server with VIMBREL_DISPLAYS=$1 (in a subshell, so DISPLAY stays ours); prints
# the display it got, or "none".
start_in() {
    (
        export VIMBREL_DISPLAYS=$1
        if vimbrel_start_xvfb 2>"$vimbrel_tmp/said"; then
            echo "$DISPLAY $vimbrel_xvfb"
        else
            echo "none"
        fi
    )
}

# Each row: how display $n is held, the range, the display wanted (none: no server, and
# said so).
rows=(
    "a server with its lock|$n-$n|none"
    "a server without a lock|$n-$n|none"
    "a lock whose process is gone|$n-$n|:$n"
    "nothing|$n-$n|:$n"
    "a server with its lock|$n-$next|:$next"
)
for row in "${rows[@]}"; do
    IFS='|' read -r how range want <<<"$row"
    case "$how" in
    # No reset either: the checks below connect to the holder one after another.
    # shellcheck disable=SC2086 # the options are words
    "a server with its lock") Xvfb ":$n" $vimbrel_xvfb_options 2>/dev/null & holder=$! ;;
    # shellcheck disable=SC2086
    "a server without a lock") Xvfb ":$n" -nolock $vimbrel_xvfb_options 2>/dev/null & holder=$! ;;
    "a lock whose process is gone")
        sh -c 'exit 0' & gone=$!
        wait "$gone"
        printf '%10d\n' "$gone" >"/tmp/.X$n-lock"
        stale=$n
        ;;
    esac
    [ -z "$holder" ] || vimbrel_wait 10 timeout 5 xdpyinfo -display ":$n" ||
        { echo "$how: the holder did not come up"; exit 1; }
    read -r got mine < <(start_in "$range")
    echo "display $n held by $how, range $range: got ${got}"
    [ "$got" = "$want" ] || fail "wanted $want"
    if [ -n "$holder" ]; then
        timeout 5 xdpyinfo -display ":$n" >/dev/null 2>&1 || fail "the holder's server is gone"
    fi
    [ "$want" != none ] || grep -q "every display of $range is held" "$vimbrel_tmp/said" ||
        fail "said: $(cat "$vimbrel_tmp/said")"
    vimbrel_stop "$mine"
    vimbrel_stop "$holder"
    mine="" holder=""
    [ -z "$stale" ] || { rm -f "/tmp/.X$stale-lock"; stale=""; }
done

# No reset once the last client left (a client that connects during one is dropped): what
# one client left on the root window is there for the next.
read -r got mine < <(start_in "$n-$n")
xprop -display "$got" -root -f VIMBREL_PROBE 8s -set VIMBREL_PROBE kept
if timeout 5 xprop -display "$got" -root VIMBREL_PROBE | grep -q '"kept"'; then
    echo "a property set by the last client: kept"
else
    fail "the server started over when its last client left"
fi
vimbrel_stop "$mine"
mine=""

# A range that is no range.
for range in "7-" "9-8" "700"; do
    if VIMBREL_DISPLAYS=$range vimbrel_display_range >/dev/null 2>"$vimbrel_tmp/said" ||
        ! grep -q "is no range" "$vimbrel_tmp/said"; then
        fail "VIMBREL_DISPLAYS=$range was taken"
    fi
    echo "VIMBREL_DISPLAYS=$range: refused"
done
exit "$failed"
