#!/usr/bin/env bash
# The display going away under the program (a logout, an XWayland that crashed, a dropped
# ssh -X): one line on standard error and status 1, never a crash; and the signals a
# session sends at its end still end it as before. Each case on an X server of its own.
# EXIT_WITNESS is the program beside an object whose destructor says it ran.
#   lost-display.sh PROGRAM BOUNCE_WAV EXIT_WITNESS
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
vimbrel=$(realpath "$1") sound=$(realpath "$2") witness=$(realpath "$3")
vimbrel_private_folder
dir=$vimbrel_tmp
vimbrel_xvfb="" pid=""
stop_servers() {
    vimbrel_stop "$pid"
    vimbrel_stop "$vimbrel_xvfb"
}
# An X server of its own for each case, on a display no other program holds, that answers
# before the program starts.
start_x() {
    vimbrel_start_xvfb || { cat "$vimbrel_tmp/xvfb.log"; echo "no X server could be started"; exit 1; }
}
# A text in a language the program has, as its translation words it: the line, and the 3D
# view's title.
words() { python3 "$(dirname "$0")/../i18n/translation.py" "$@"; }
line_in() {
    words "$1" vimbrel::Startup \
        "vimbrel: the display went away (its X server or the desktop session ended), so the program ends."
}

# Each row: the program, what happens, while what, the user's language settings, the
# language of the line, the exit status it must give. LANGUAGE's list comes before the
# locale's name, down to the first language the program has (none in Japanese).
cases=(
    "vimbrel|the X server killed|idle|LANGUAGE=en|en|1"
    "vimbrel|the X server killed|a run with Sound|LANGUAGE=en|en|1"
    "vimbrel|the X server killed|idle|LANGUAGE=de|de|1"
    "vimbrel|the X server killed|idle|LANG=fr_FR.UTF-8|fr|1"
    "vimbrel|the X server killed|idle|LANGUAGE=fr LANG=de_DE.UTF-8|fr|1"
    "vimbrel|the X server killed|idle|LANGUAGE=ja:fr LANG=de_DE.UTF-8|fr|1"
    "witness|the X server killed|idle|LANGUAGE=en|en|1"
    "vimbrel|SIGTERM|idle|LANGUAGE=en|en|143"
    "vimbrel|SIGHUP|idle|LANGUAGE=en|en|129"
    "vimbrel|SIGINT|a run with Sound|LANGUAGE=en|en|130"
)
failed=0
for row in "${cases[@]}"; do
    IFS='|' read -r which what during language in want <<<"$row"
    program=$vimbrel
    [ "$which" = witness ] && program=$witness
    expected_line=$(line_in "$in")
    mkdir -p "$dir/run"
    cp "$sound" "$dir/run/bounce.wav"
    began=$(date +%s%N)
    rm -f "$dir/played.raw"
    start_x
    # shellcheck disable=SC2086 # the language settings are words of NAME=value
    (cd "$dir/run" && exec env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG $language \
        SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$dir/played.raw" QT_QPA_PLATFORM=xcb \
        "$program") 2>"$dir/said" &
    pid=$!
    if ! control=$(vimbrel_wait_for_window "^Vimbrel " 20); then
        echo "$what during $during: the program did not start on $DISPLAY:"
        cat "$dir/said"
        timeout 5 xdpyinfo -display "$DISPLAY" >/dev/null 2>&1 || echo "  the server no longer answers:"
        cat "$dir/xvfb.log"
        stop_servers
        exit 1
    fi
    vimbrel_wait_for_window "$(vimbrel_title_pattern "$(words "$in" vimbrel::ViewWindow Graphics)")" 20 >/dev/null
    if [ "$during" = "a run with Sound" ]; then
        # From Go, five tab stops to Sound: the camera group, gravity, height, bounce, Sound.
        xdotool windowfocus --sync "$control" key Tab Tab Tab Tab Tab space F5
        # Under way once the sound device writes: the first bounce comes about 1.8 s in.
        vimbrel_wait 20 grep -q -P '[^\x00]' "$dir/played.raw" ||
            { echo "$what during $during: no bounce was heard"; exit 1; }
    fi
    started=$(date +%s%N)
    case "$what" in
    "the X server killed") kill -9 "$vimbrel_xvfb" ;;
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
    echo "$which: $what during $during, $language: up in $(((started - began) / 1000000)) ms, status $status after $ms ms"
    if [ "$status" -ne "$want" ]; then
        echo "  wanted status $want"
        cat "$dir/said"
        failed=1
    fi
    # None of the program's destructors ran: the toolkit they would call is half gone.
    if grep -q "a destructor ran" "$dir/said"; then
        echo "  a destructor ran on the way out"
        failed=1
    fi
    if [ "$want" -eq 1 ] && { [ "$last" != "$expected_line" ] || [ "$ours" -ne 1 ]; }; then
        echo "  wanted as its last line, once: $expected_line"
        echo "  it said:"
        cat "$dir/said"
        failed=1
    fi
    vimbrel_stop "$vimbrel_xvfb"
    vimbrel_xvfb=""
done
exit "$failed"
