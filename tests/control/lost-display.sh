#!/usr/bin/env bash
# The display going away under the program (a logout, an XWayland that crashed, a dropped
# ssh -X): one line on standard error and status 1, never a crash; and the signals a
# session sends at its end still end it as before. Each case on an X server of its own.
#   lost-display.sh PROGRAM BOUNCE_WAV
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
program=$(realpath "$1") sound=$(realpath "$2")
vimbrel_private_folder
dir=$vimbrel_tmp
xvfb="" pid=""
stop_servers() {
    vimbrel_stop "$pid"
    vimbrel_stop "$xvfb"
}
# An X server of its own. Displays from 700 on: a server killed outright leaves its lock and
# socket behind, and the servers that pick the first free display (-displayfd, xvfb-run -a)
# must not race for them. The next free number after the last one used; it is ours once
# its lock names our server and the server answers.
next_display=$((700 + $$ % 200))
ours() { [ "$(tr -d ' ' <"/tmp/.X$1-lock" 2>/dev/null)" = "$xvfb" ]; }
start_x() {
    local n tries
    for ((tries = 0; tries < 50; tries++)); do
        n=$next_display
        next_display=$((next_display + 1))
        # A lock whose server is gone is taken over by the next server; a live one is not ours.
        if [ -e "/tmp/.X$n-lock" ] && kill -0 "$(tr -d ' ' <"/tmp/.X$n-lock")" 2>/dev/null; then continue; fi
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null &
        xvfb=$!
        # Ours: its lock names our server, which answers.
        if vimbrel_wait 10 ours "$n" && vimbrel_wait 10 xdpyinfo -display ":$n"; then
            export DISPLAY=":$n"
            return 0
        fi
        vimbrel_stop "$xvfb"
    done
    echo "no X server could be started"
    exit 1
}
expected_line="vimbrel: the display went away (its X server or the desktop session ended), so the program ends."

# Each row: what happens, while what, the exit status it must give.
cases=(
    "the X server killed|idle|1"
    "the X server killed|a run with Sound|1"
    "SIGTERM|idle|143"
    "SIGHUP|idle|129"
    "SIGINT|a run with Sound|130"
)
failed=0
for row in "${cases[@]}"; do
    IFS='|' read -r what during want <<<"$row"
    mkdir -p "$dir/run"
    cp "$sound" "$dir/run/bounce.wav"
    # Where other tests start and kill X servers side by side, a program can now and then
    # not reach a server that just answered; that is no part of this test: once more, said.
    for attempt in 1 2; do
        rm -f "$dir/played.raw"
        start_x
        (cd "$dir/run" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$dir/played.raw" \
            QT_QPA_PLATFORM=xcb exec "$program") 2>"$dir/said" &
        pid=$!
        if control=$(vimbrel_wait_for_window "Vimbrel in variable gravity" 20); then break; fi
        echo "$what during $during: the program did not start on $DISPLAY (attempt $attempt):"
        cat "$dir/said"
        vimbrel_stop "$pid"
        vimbrel_stop "$xvfb"
        [ "$attempt" -eq 1 ] || exit 1
    done
    vimbrel_wait_for_window "^Graphics$" 20 >/dev/null
    if [ "$during" = "a run with Sound" ]; then
        # From Go, five tab stops to Sound: the camera group, gravity, height, bounce, Sound.
        xdotool windowfocus --sync "$control" key Tab Tab Tab Tab Tab space F5
        # Under way once the sound device writes: the first bounce comes about 1.8 s in.
        vimbrel_wait 20 grep -q -P '[^\x00]' "$dir/played.raw" ||
            { echo "$what during $during: no bounce was heard"; exit 1; }
    fi
    started=$(date +%s%N)
    case "$what" in
    "the X server killed") kill -9 "$xvfb" ;;
    SIG*) kill -s "${what#SIG}" "$pid" ;;
    esac
    vimbrel_wait 20 vimbrel_gone "$pid" || { echo "$what during $during: still running after 20 s"; exit 1; }
    status=0
    wait "$pid" || status=$?
    pid=""
    ms=$((($(date +%s%N) - started) / 1000000))
    # The toolkit and Xlib say their own words first; ours is the last line, once.
    last=$(tail -n 1 "$dir/said")
    ours=$(grep -c -F -x "$expected_line" "$dir/said" || true)
    echo "$what during $during: status $status after $ms ms"
    if [ "$status" -ne "$want" ]; then
        echo "  wanted status $want"
        cat "$dir/said"
        failed=1
    fi
    if [ "$want" -eq 1 ] && { [ "$last" != "$expected_line" ] || [ "$ours" -ne 1 ]; }; then
        echo "  wanted as its last line, once: $expected_line"
        echo "  it said:"
        cat "$dir/said"
        failed=1
    fi
    vimbrel_stop "$xvfb"
    xvfb=""
done
exit "$failed"
