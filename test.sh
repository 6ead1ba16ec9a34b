#!/usr/bin/env bash
# Installs what is missing, builds Vimbrel and every test into build/, and runs them all
# headless, on X servers of their own whatever DISPLAY says (VIMBREL_WATCH=1 shows the
# windows on your own display instead). Exits non-zero on any failure.
#   0. every C++ file laid out as .clang-format says, and (beside what follows, on the CPU it
#      leaves idle) no clang-tidy finding in the Release tree
#   1. the fuzz targets, briefly (build/fuzz, clang's libFuzzer)
#   2. the whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer (build/asan)
#   3. the whole suite of the Release build, with the package checks (build)
#   4. the page (build/web): the core and its glue compiled to WebAssembly, the core's tests
#      under node, and the page's tests in headless Chromium against the desktop's own frames
#      (scripts/web.sh)
#   5. the Windows build (build/windows), cross-built with MinGW-w64 and packed as a zip and an
#      installer; the core's, the player's and the window tests under Wine in a fresh Wine
#      prefix, and the installer installed and started there (scripts/windows.sh)
# The window tests run on that Xvfb, again under openbox on X servers of their own, and under
# a headless weston; one runs in de_DE.UTF-8.
# With arguments, checks them, builds Release only, installs what the chosen tests need and
# hands the arguments to ctest:
#   ./test.sh -L nodisplay      one group (labels: nodisplay, window, desktop, package)
#   ./test.sh -R '^gui_Run$'    one test
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
source scripts/lib.sh

usage() {
    echo "test.sh: $1" >&2
    echo "usage: ./test.sh [-L LABEL] [-LE LABEL] [-R REGEX] [-E REGEX] [-j N] [other ctest options]" >&2
    echo "labels: ${vimbrel_test_labels[*]}" >&2
    exit 2
}
# Before anything is installed or built: options ctest takes, and labels that name a group.
check_arguments() {
    while [ $# -gt 0 ]; do
        case "$1" in
        -L | -LE | --label-regex | --label-exclude)
            [ $# -ge 2 ] || usage "$1 needs a label"
            printf '%s\n' "${vimbrel_test_labels[@]}" | grep -Eq -- "$2" ||
                usage "no group of tests has a label that matches '$2'"
            shift 2
            ;;
        -R | -E | --tests-regex | --exclude-regex | -j | --parallel | --repeat | --timeout | -I | --tests-information)
            [ $# -ge 2 ] || usage "$1 needs a value"
            shift 2
            ;;
        -j* | -V | -VV | --verbose | --extra-verbose | --output-on-failure | -N | --show-only | --stop-on-failure | --rerun-failed | -Q | --quiet)
            shift
            ;;
        *) usage "unknown argument '$1'" ;;
        esac
    done
}
# The labels of the tests the arguments choose, once the build tree is configured.
chosen_labels() {
    local label
    for label in "${vimbrel_test_labels[@]}"; do
        (cd build && ctest -N "$@" -L "^$label\$" | grep -q '^Total Tests: [1-9]') && echo "$label"
    done
    return 0
}

werror=OFF
[ -n "${CI:-}" ] && werror=ON
jobs=$(nproc)

if [ $# -gt 0 ]; then
    [ -n "${VIMBREL_XVFB:-}" ] || check_arguments "$@"
    vimbrel_install_deps
    [ -n "${VIMBREL_WATCH:-}" ] || vimbrel_rerun_under_xvfb --always "$0" "$@"
    cmake --preset release -DVIMBREL_WERROR="$werror"
    cmake --build --preset release
    mapfile -t labels < <(chosen_labels "$@")
    [ ${#labels[@]} -eq 0 ] || vimbrel_install_test_deps "${labels[@]}"
else
    vimbrel_install_deps "${vimbrel_full_run_packages[@]}" "${vimbrel_windows_packages[@]}" \
        "${vimbrel_web_packages[@]}"
    vimbrel_install_test_deps "${vimbrel_test_labels[@]}"
    [ -n "${VIMBREL_WATCH:-}" ] || vimbrel_rerun_under_xvfb --always "$0" "$@"
fi
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$PWD/build/runtime"
    mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
fi
if [ $# -gt 0 ]; then
    cd build
    exec ctest --output-on-failure -j "$jobs" "$@"
fi

echo "== clang-format"
scripts/check-style.sh format

echo "== building: Release, the sanitizers' and the fuzzers' trees, the package's tree"
# The three configurations of CMakePresets.json, and the packaging recipe's own tree.
for preset in release asan fuzz; do
    cmake --preset "$preset" -DVIMBREL_WERROR="$werror"
    cmake --build --preset "$preset"
done
scripts/check-package.sh build --prepare

# clang-tidy takes minutes of CPU: niced, beside the fuzzing and the suites, it uses what they
# leave idle (measured on two cores: no time added). Its verdict comes last.
nice -n 19 scripts/check-style.sh tidy build >build/tidy.log 2>&1 &
tidy=$!
trap 'kill "$tidy" 2>/dev/null || true' EXIT # should a suite fail first

echo "== fuzzing"
scripts/fuzz.sh "${FUZZ_SECONDS:-30}"

echo "== the suite under AddressSanitizer and UndefinedBehaviorSanitizer"
(
    cd build/asan
    # intercept_tls_get_addr=0: the sanitizer runtime of GCC 12 and LLVM 14 takes a dynamic
    # TLS block that happens to begin 16 bytes into a page for glibc 2.19's layout, reads a
    # wrong size before it, and the leak checker's tracer then faults at exit ("Tracer caught
    # signal 11"), at random, most often in the window tests. Without the interception the
    # leak check holds: it still scans static TLS and every thread's stack.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
    export LSAN_OPTIONS=suppressions="$PWD/../../tests/sanitizers/lsan.supp":print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ctest --output-on-failure -j "$jobs" -LE '^package$'
)

echo "== the suite"
(cd build && ctest --output-on-failure -j "$jobs")

echo "== the web page"
scripts/web.sh -DVIMBREL_WERROR="$werror"

echo "== the Windows build under Wine"
scripts/windows.sh -DVIMBREL_WERROR="$werror"
(
    cd build/windows
    # the tests' own fresh Wine prefixes, made by their first programs
    rm -rf wine wine.lock wine-tests
    trap 'WINEPREFIX="$PWD/wine" timeout 30 wineserver -k 2>/dev/null || true' EXIT
    ctest --output-on-failure -j "$jobs"
)

echo "== clang-tidy"
wait "$tidy" || { cat build/tidy.log; exit 1; }
cat build/tidy.log
