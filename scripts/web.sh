#!/usr/bin/env bash
# The page: builds build/web (preset web: vimbrel.html and site/), runs the core's tests
# under node, draws the desktop's own frames with build/desktop_frames (the Release tree's),
# and runs the page's tests in headless Chromium and in Firefox, headed, both on an X server
# of their own and through a PulseAudio server of their own.
# test.sh runs it as its web stage; alone it needs ./test.sh's packages and a Release tree.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
source scripts/lib.sh
vimbrel_rerun_under_xvfb --always "$0" "$@"
vimbrel_install_deps "${vimbrel_web_packages[@]}"
# node's package manager comes with node; Debian's own node has it as a package of its own.
command -v npm >/dev/null || vimbrel_install_deps npm

cmake --preset web "$@"
cmake --build --preset web
(cd build/web && ctest --output-on-failure)

rm -rf build/web/reference
mkdir -p build/web/reference
build/desktop_frames build/web/reference
cp build/tests/default-run.json build/web/reference/

(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
for browser in chromium firefox; do
    echo "== the page in $browser"
    VIMBREL_BROWSER=$browser VIMBREL_WEB="$PWD/build/web" VIMBREL_REFERENCE="$PWD/build/web/reference" \
        tests/desktop/with-pulseaudio.sh node --test --test-concurrency=1 --test-reporter=spec tests/web/
done
