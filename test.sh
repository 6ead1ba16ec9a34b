#!/usr/bin/env bash
# Installs what is missing, builds Vimbrel and every test into build/, and runs them all
# headless (its own Xvfb when there is no display). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
vimbrel_install_deps
werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DVIMBREL_WERROR="$werror"
cmake --build build
cd build
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$PWD/runtime"
    mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
fi
jobs=$(nproc)
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" ctest --output-on-failure -j "$jobs"
fi
exec ctest --output-on-failure -j "$jobs"
