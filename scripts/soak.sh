#!/usr/bin/env bash
# The long random-use soak of the real windows: SECONDS (default 300) of random keys, picks,
# typing, slider, units, sound, closing windows and error boxes, under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
source scripts/lib.sh
vimbrel_install_deps
vimbrel_rerun_under_xvfb "$0" "$@"
cmake --preset release >/dev/null
cmake --build --preset release --target gui_Soak
cd build
export SOAK_SECONDS=${1:-300} SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
# QtTest ends a test function after five minutes unless told otherwise; the soak is one
# function of SOAK_SECONDS and its checks after [ms].
export QTEST_FUNCTION_TIMEOUT=$(((SOAK_SECONDS + 300) * 1000))
exec ./gui_Soak
