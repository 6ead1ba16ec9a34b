# shellcheck shell=bash
# The shell library of the scripts and the test wrappers, sourced: an X display of their own,
# bounded waits for a condition or a window, and a private folder that goes at exit with the
# servers started in it.

# What every X server of ours is started with. No TCP. No reset: a server with no -noreset
# starts over each time its last client leaves, and drops a client that connects meanwhile
# (it sees "could not connect"); on a loaded machine that is one connection in ten right
# after another client left, as a check that the server answers is.
vimbrel_xvfb_options="-nolisten tcp -noreset"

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
    local first last n
    read -r first last < <(vimbrel_display_range) || exit 2
    # xvfb-run goes on from there past the numbers whose lock it finds.
    n=$((first + $$ % (last - first + 1)))
    while vimbrel_display_held "$n" && [ "$n" -lt "$last" ]; do n=$((n + 1)); done
    exec env -u WAYLAND_DISPLAY VIMBREL_XVFB=1 xvfb-run -a -n "$n" \
        -s "-screen 0 $screen $vimbrel_xvfb_options" "$@"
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

# The X display numbers a run may take: VIMBREL_DISPLAYS, FIRST-LAST (a range no other user of
# a shared machine takes), 100-999 unless set. Prints "FIRST LAST".
vimbrel_display_range() {
    local range=${VIMBREL_DISPLAYS:-100-999}
    if ! [[ $range =~ ^([0-9]+)-([0-9]+)$ ]] || [ "${BASH_REMATCH[1]}" -gt "${BASH_REMATCH[2]}" ]; then
        echo "VIMBREL_DISPLAYS: '$range' is no range of display numbers such as 700-799" >&2
        return 1
    fi
    echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
}

# Whether another program holds display N: a lock whose process lives (whoever's it is), or
# a server that answers there, lock or not.
vimbrel_display_held() {
    local pid
    pid=$(tr -d ' ' 2>/dev/null <"/tmp/.X$1-lock") || pid=""
    if [ -n "$pid" ] && [ -d "/proc/$pid" ]; then return 0; fi
    [ -e "/tmp/.X$1-lock" ] && [ -z "$pid" ] && return 0 # being written
    timeout 2 xdpyinfo -display ":$1" >/dev/null 2>&1
}
vimbrel_lock_names() {
    [ "$(tr -d ' ' 2>/dev/null <"/tmp/.X$1-lock")" = "$2" ]
}

# An X server of its own: Xvfb on a display of the allowed ones that no other program holds,
# the screen VIMBREL_SCREEN (WxHxD, 1280x1024x24 unless set), DISPLAY set to it once its lock
# names it and it answers; false when none did in ten tries (another program may take a
# number between the look and the start). Its process id is $vimbrel_xvfb, its words in
# $vimbrel_tmp/xvfb.log.
vimbrel_start_xvfb() {
    local first last n span tries probe
    read -r first last < <(vimbrel_display_range) || return 1
    span=$((last - first + 1))
    # Side by side, runs start from different numbers.
    n=$((first + ($$ + RANDOM) % span))
    for ((tries = 0; tries < 10; tries++)); do
        for ((probe = 0; probe < span; probe++)); do
            vimbrel_display_held "$n" || break
            n=$((n + 1 > last ? first : n + 1))
        done
        [ "$probe" -lt "$span" ] || { echo "every display of $first-$last is held" >&2; return 1; }
        # shellcheck disable=SC2086 # the options are words
        Xvfb ":$n" -screen 0 "${VIMBREL_SCREEN:-1280x1024x24}" $vimbrel_xvfb_options \
            2>"$vimbrel_tmp/xvfb.log" &
        vimbrel_xvfb=$!
        # Bounded: a client of a server that accepts and never answers would wait for ever.
        # Still ours once it answers: a server that could not listen there ends.
        if vimbrel_wait 10 vimbrel_lock_names "$n" "$vimbrel_xvfb" &&
            vimbrel_wait 10 timeout 5 xdpyinfo -display ":$n" &&
            vimbrel_lock_names "$n" "$vimbrel_xvfb" && ! vimbrel_gone "$vimbrel_xvfb"; then
            export DISPLAY=":$n"
            return 0
        fi
        vimbrel_stop "$vimbrel_xvfb"
        vimbrel_xvfb=""
        n=$((n + 1 > last ? first : n + 1))
    done
    echo "no X server came up on a display of $first-$last in ten tries" >&2
    return 1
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

# The program's languages beside English, from i18n/LINGUAS, one a line (found from where
# this file is, whatever folder the caller has gone to since).
vimbrel_linguas="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/i18n/LINGUAS"
vimbrel_languages() {
    grep -v '^#' "$vimbrel_linguas"
}

# A locale of a language of the list: its country's (de_DE.UTF-8), or the one it names
# (pt_BR.UTF-8).
vimbrel_locale_of() {
    case $1 in
    *_*) echo "$1.UTF-8" ;;
    *) echo "${1}_${1^^}.UTF-8" ;;
    esac
}

# A pattern for xdotool that matches the whole of window title TITLE: its special characters
# as themselves, and any letter beyond ASCII as one or more of anything (Wine gives X11 its
# titles in Latin-1, Qt in UTF-8).
vimbrel_title_pattern() {
    printf '^%s$' "$(printf '%s' "$1" | LC_ALL=C sed -e 's/[][\\.*^$()+?{}|]/\\&/g' \
        -e 's/[^ -~]\{1,\}/.+/g')"
}
