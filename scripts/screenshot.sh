#!/usr/bin/env bash
# Makes docs/screenshot.png: the three windows under Xvfb, mid-run from the Ride it! camera,
# with the help page moved beside the view.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${SCREENSHOT_DISPLAY:-}" ]; then
    source scripts/deps.sh
    vimbrel_install_deps imagemagick
    cmake --preset release >/dev/null
    cmake --build --preset release --target vimbrel >/dev/null
    exec env SCREENSHOT_DISPLAY=1 xvfb-run -a -s "-screen 0 1600x1000x24" "$0"
fi
cd build
SDL_AUDIODRIVER=dummy ./vimbrel &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdotool search --onlyvisible --name "^Graphics$" >/dev/null 2>&1 && break; sleep 0.1; done
control=$(xdotool search --onlyvisible --name "Vimbrel in variable gravity" | head -1)
xdotool windowfocus --sync "$control" key F1
sleep 0.5
help=$(xdotool search --onlyvisible --name "Vimbrel  Help" | head -1)
xdotool windowmove "$help" 810 0
xdotool windowfocus --sync "$control" key F8 key F5
sleep 0.45
import -window root -crop 1600x640+0+0 ../docs/screenshot.png
echo "wrote docs/screenshot.png"
