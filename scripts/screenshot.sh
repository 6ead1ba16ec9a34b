#!/usr/bin/env bash
# Makes docs/screenshot.png: the three windows under Xvfb, mid-run from the Ride it! camera,
# with the help page moved beside the view.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
if ! vimbrel_in_own_xvfb; then
    source scripts/deps.sh
    vimbrel_install_deps imagemagick
    cmake --preset release >/dev/null
    cmake --build --preset release --target vimbrel >/dev/null
    vimbrel_rerun_under_xvfb --always --screen 1600x1000x24 "$0"
fi
cd build
SDL_AUDIODRIVER=dummy ./vimbrel &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
vimbrel_wait_for_window "^Graphics$" >/dev/null
control=$(vimbrel_wait_for_window "Vimbrel in variable gravity")
xdotool windowfocus --sync "$control" key F1
help=$(vimbrel_wait_for_window "Vimbrel  Help")
xdotool windowmove "$help" 810 0
xdotool windowfocus --sync "$control" key F8 key F5
sleep 0.45
import -window root -crop 1600x640+0+0 ../docs/screenshot.png
echo "wrote docs/screenshot.png"
