#!/usr/bin/env bash
# Installs what is missing, builds Vimbrel (Release) into build/ and starts it there,
# where bounce.wav lies.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
vimbrel_install_deps
cmake --preset release
cmake --build --preset release --target vimbrel
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "vimbrel: no display found (DISPLAY is not set); run it on a desktop or under xvfb-run." >&2
    exit 1
fi
cd build
exec ./vimbrel
