# shellcheck shell=bash
# The shell library of the scripts and the test wrappers, sourced: an X display of their own,
# bounded waits for a condition or a window, and a private folder that goes at exit with the
# servers started in it.

# Runs the calling script again, with its arguments, under an Xvfb of its own when there is
# no display, or always with --always; the run under it sees VIMBREL_XVFB and goes on. A
# desktop's Wayland compositor is not that display, so the run does not see it.
#   vimbrel_rerun_under_xvfb [--always] [--screen WxHxD] "$0" "$@"
vimbrel_rerun_under_xvfb() {
    local always=false screen=1280x1024x24
    while [ $# -gt 0 ]; do
        case "$1" in
        --always) always=true; shift ;;
        --screen) screen=$2; shift 2 ;;
        *) break ;;
        esac
    done
    vimbrel_in_own_xvfb && return 0
    if ! $always && [ -n "${DISPLAY:-}" ]; then return 0; fi
    exec env -u WAYLAND_DISPLAY VIMBREL_XVFB=1 xvfb-run -a -s "-screen 0 $screen -nolisten tcp" "$@"
}
# Whether this is that run.
vimbrel_in_own_xvfb() {
    [ -n "${VIMBREL_XVFB:-}" ]
}

# Tries COMMAND every 20 ms, its output discarded, until it succeeds; fails when it has not
# within SECONDS.
#   vimbrel_wait SECONDS COMMAND [ARGS...]
vimbrel_wait() {
    local tries=$(($1 * 50))
    shift
    until "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.02
    done
}

# Whether a window whose title matches PATTERN (a regular expression, as xdotool takes it)
# is shown.
vimbrel_window_shown() {
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}

# Waits up to SECONDS (10) for such a window and prints the id of the first one; says which
# and fails when none came.
#   vimbrel_wait_for_window PATTERN [SECONDS]
vimbrel_wait_for_window() {
    vimbrel_wait "${2:-10}" vimbrel_window_shown "$1" || { echo "window not shown: $1" >&2; return 1; }
    xdotool search --onlyvisible --name "$1" | head -1
}

# Ends process PID, forcibly if it has not gone within two seconds, so a script never waits
# on a server that will not end. No PID, or one already gone: nothing to do.
vimbrel_stop() {
    [ -n "${1:-}" ] || return 0
    kill "$1" 2>/dev/null || return 0
    vimbrel_wait 2 vimbrel_gone "$1" || kill -9 "$1" 2>/dev/null || true
}
vimbrel_gone() {
    ! kill -0 "$1" 2>/dev/null
}

# Makes a private folder (mode 0700), $vimbrel_tmp. At exit the caller's stop_servers runs,
# where it has one, and then the folder goes.
vimbrel_private_folder() {
    vimbrel_tmp=$(mktemp -d)
    chmod 0700 "$vimbrel_tmp"
    trap vimbrel_clean_up EXIT
}
vimbrel_clean_up() {
    if declare -F stop_servers >/dev/null; then stop_servers; fi
    rm -rf "$vimbrel_tmp"
}

# A session of its own in the private folder: it is the runtime folder and the home, with a
# D-Bus session bus there, as a desktop session gives them to its compositor and programs.
# The bus's process id is $vimbrel_bus, for the caller's stop_servers.
vimbrel_private_session() {
    export XDG_RUNTIME_DIR="$vimbrel_tmp" HOME="$vimbrel_tmp"
    dbus-daemon --session --nofork --address="unix:path=$vimbrel_tmp/bus" >/dev/null 2>&1 &
    vimbrel_bus=$!
    vimbrel_wait 5 test -S "$vimbrel_tmp/bus" || true
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$vimbrel_tmp/bus"
}

# An X server of its own for a desktop wrapper: Xvfb on a free display (-displayfd, so several
# can run side by side), the screen VIMBREL_SCREEN (WxHxD, 1280x1024x24 unless set), DISPLAY
# set to it once it answers; false when it does not. Its process id is $vimbrel_xvfb, its
# words in $vimbrel_tmp/xvfb.log.
vimbrel_start_xvfb() {
    : >"$vimbrel_tmp/display"
    Xvfb -displayfd 3 -screen 0 "${VIMBREL_SCREEN:-1280x1024x24}" -nolisten tcp \
        3>"$vimbrel_tmp/display" 2>"$vimbrel_tmp/xvfb.log" &
    vimbrel_xvfb=$!
    vimbrel_wait 5 test -s "$vimbrel_tmp/display" || return 1
    export DISPLAY=":$(head -n 1 "$vimbrel_tmp/display")"
    # Bounded: a client of a server that accepts and never answers would wait for ever.
    vimbrel_wait 5 timeout 5 xprop -root
}

# A window manager has claimed the screen.
vimbrel_wm_claimed() {
    timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# Runs the function START up to three times, until it succeeds (a server that came up wrong
# on a loaded machine gets another try); when none does, prints the logs and fails with
# "NAME: no WHAT came up".
#   vimbrel_start_or_fail NAME WHAT START LOG...
vimbrel_start_or_fail() {
    local name=$1 what=$2 start=$3
    shift 3
    for _ in 1 2 3; do
        "$start" && return 0
    done
    cat "$@" >&2 2>/dev/null || true
    echo "$name: no $what came up" >&2
    exit 1
}
