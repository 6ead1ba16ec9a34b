#!/usr/bin/env bash
# The Wayland compositor going away under the program, natively on Wayland: the program's
# own line on standard error, in the user's language, after the toolkit's words, and
# status 1. Each case under a headless weston of its own.
#   lost-compositor.sh PROGRAM
set -euo pipefail
here=$(dirname "$0")
source "$here/../../scripts/lib.sh"

# One case, inside with-weston.sh: LANGUAGE_SETTINGS LANGUAGE_OF_THE_LINE
if [ "${1:-}" = --case ]; then
    program=$2 language=$3
    # The line as the language's translation words it.
    expected=$(python3 "$here/../i18n/translation.py" "$4" vimbrel::Startup \
        "vimbrel: the display went away (its X server or the desktop session ended), so the program ends.")
    vimbrel_private_folder
    said=$vimbrel_tmp/said pid=""
    stop_servers() { vimbrel_stop "$pid"; }
    # The protocol's log shows when the control window is made; it is no line of the program.
    # shellcheck disable=SC2086 # the language settings are words of NAME=value
    env -u DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG $language \
        WAYLAND_DEBUG=client SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null \
        "$program" 2>"$said" &
    pid=$!
    vimbrel_wait 20 grep -q 'xdg_toplevel@[0-9]*\.set_title("Vimbrel ' "$said" ||
        { echo "$language: the program made no window"; tail -n 20 "$said"; exit 1; }
    kill -9 "$VIMBREL_COMPOSITOR_PID"
    vimbrel_wait 20 vimbrel_gone "$pid" || { echo "$language: still running after 20 s"; exit 1; }
    status=0
    wait "$pid" || status=$?
    pid=""
    lines=$(grep -v -E '^\[ *[0-9]+\.[0-9]+\] ' "$said" || true)
    echo "$language: status $status"
    if [ "$status" -ne 1 ] || [ "$(tail -n 1 <<<"$lines")" != "$expected" ] ||
        [ "$(grep -c -F -x "$expected" <<<"$lines")" -ne 1 ]; then
        echo "  wanted status 1 and as its last line, once: $expected"
        echo "  it said:"
        echo "$lines"
        exit 1
    fi
    exit 0
fi

program=$(realpath "$1")
# Each row: the user's language settings, the language of the line.
cases=("LANGUAGE=en|en" "LANGUAGE=de|de" "LANGUAGE=fr LANG=de_DE.UTF-8|fr")
failed=0
for row in "${cases[@]}"; do
    IFS='|' read -r language expected <<<"$row"
    "$here/../desktop/with-weston.sh" bash "$0" --case "$program" "$language" "$expected" || failed=1
done
exit "$failed"
