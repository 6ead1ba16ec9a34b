#!/usr/bin/env bash
# Installs what is missing, builds Vimbrel and every test into build/, and runs them all
# headless (its own Xvfb when there is no display). Exits non-zero on any failure.
#   1. the fuzz targets, briefly (build/fuzz, clang's libFuzzer)
#   2. the whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer (build/asan)
#   3. the whole suite of the Release build, with the package checks (build)
# The window tests run on that Xvfb, again under openbox on X servers of their own, and under
# a headless weston; one runs in de_DE.UTF-8.
set -euo pipefail
cd "$(dirname "$0")"
if [ -z "${DISPLAY:-}" ]; then
    source scripts/deps.sh
    vimbrel_install_deps "${vimbrel_test_packages[@]}"
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
fi
source scripts/deps.sh
vimbrel_install_deps "${vimbrel_test_packages[@]}"
vimbrel_generate_locale de_DE.UTF-8
werror=OFF
[ -n "${CI:-}" ] && werror=ON
jobs=$(nproc)
common=(-DVIMBREL_WERROR="$werror")
# The test package needs a maintainer; a packager's own comes from DEBFULLNAME and DEBEMAIL.
if [ -z "${DEBEMAIL:-}" ]; then
    common+=(-DVIMBREL_MAINTAINER="Vimbrel test build <test@vimbrel.invalid>")
fi

# The three configurations of CMakePresets.json.
for preset in release asan fuzz; do
    cmake --preset "$preset" "${common[@]}"
    cmake --build --preset "$preset"
done

if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$PWD/build/runtime"
    mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
fi

echo "== fuzzing"
scripts/fuzz.sh "${FUZZ_SECONDS:-30}"

echo "== the suite under AddressSanitizer and UndefinedBehaviorSanitizer"
(
    cd build/asan
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export LSAN_OPTIONS=suppressions="$PWD/../../tests/sanitizers/lsan.supp":print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ctest --output-on-failure -j "$jobs" -E '^package$'
)

echo "== the suite"
cd build
ctest --output-on-failure -j "$jobs"
