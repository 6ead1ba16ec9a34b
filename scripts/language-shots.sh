#!/usr/bin/env bash
# Makes docs/languages/LANGUAGE-linux.png (and with --wine LANGUAGE-wine.png, from the Windows
# build in build/windows): the three windows of each language of i18n/LINGUAS, or of those
# named, mid-run from the Ride it! camera, with the help page beside the view.
#   scripts/language-shots.sh [--wine] [LANGUAGE...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
if ! vimbrel_in_own_xvfb; then
    vimbrel_rerun_under_xvfb --always --screen 1600x1000x24 "$0" "$@"
fi
wine=false
if [ "${1:-}" = --wine ]; then wine=true; shift; fi
cd build
# Linux under openbox; Wine frames its windows itself, as Windows does.
pid="" wm=""
trap 'kill $pid $wm 2>/dev/null || true; $wine && wineserver -k 2>/dev/null || true' EXIT
if ! $wine; then
    openbox >/dev/null 2>&1 &
    wm=$!
    vimbrel_wait 10 vimbrel_wm_claimed
fi
# A window's title in a language, as its .ts file words it, as a pattern for xdotool.
title() { vimbrel_title_pattern "$(python3 ../tests/i18n/translation.py "$@")"; }
languages=("$@")
[ ${#languages[@]} -gt 0 ] || mapfile -t languages < <(vimbrel_languages)
for language in "${languages[@]}"; do
    if $wine; then
        out=../docs/languages/$language-wine.png
        # The cross build's own way to run a program: its DLLs, its Wine prefix.
        IFS=';' read -r -a emulator < <(sed -n 's/^CMAKE_CROSSCOMPILING_EMULATOR:[A-Z]*=//p' windows/CMakeCache.txt)
        LC_ALL=$(vimbrel_locale_of "$language") SDL_AUDIODRIVER=dummy \
            "${emulator[@]}" windows/vimbrel.exe >/dev/null 2>&1 &
    else
        out=../docs/languages/$language-linux.png
        LANGUAGE=$language SDL_AUDIODRIVER=dummy ./vimbrel &
    fi
    pid=$!
    vimbrel_wait_for_window "$(title "$language" vimbrel::ViewWindow Graphics)" 60 >/dev/null
    control=$(vimbrel_wait_for_window \
        "$(title "$language" vimbrel::ControlWindow "Vimbrel in variable gravity.  Ride or watch!")")
    xdotool windowfocus --sync "$control" key F1
    help=$(vimbrel_wait_for_window "$(title "$language" vimbrel::HelpWindow "Vimbrel  Help")")
    xdotool windowmove "$help" 810 0
    xdotool windowfocus --sync "$control" key F8 key F5
    sleep 0.45 # mid-run
    import -window root -crop 1600x640+0+0 "$out"
    echo "wrote docs/languages/${out##*/}"
    kill "$pid" 2>/dev/null || true
    vimbrel_wait 10 vimbrel_gone "$pid" || true
    wait "$pid" 2>/dev/null || true
    pid=""
done
