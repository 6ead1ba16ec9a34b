#!/usr/bin/env bash
# Builds Release and prints one table: tick logic, frame against a bare OpenGL baseline in
# interleaved rounds, the pace of a timer-driven run, start-up, memory, and the stalls of
# Go/Stop pairs with Sound through a PulseAudio server of its own. Runs under its own Xvfb
# when there is no display.
# Pin it like a small machine with: taskset -c 0,1 ./bench.sh
# BENCH_SOAK sets the seconds of the memory run (60). The Windows program's start-up under
# Wine follows, beside a trivial Windows program (scripts/windows.sh makes the Windows build
# first: a minute with its libraries cached, about 23 the first time); BENCH_WINE=0 leaves it
# out.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
source scripts/lib.sh
vimbrel_install_deps libx11-dev pulseaudio pulseaudio-utils
# Wide enough for the view and the bare program's window side by side, neither covering the other.
vimbrel_rerun_under_xvfb --screen 1920x1080x24 "$0" "$@"
cmake --preset release >/dev/null
cmake --build --preset release --target tick_bench frame_bench baseline_gl >/dev/null
soak=${BENCH_SOAK:-60}

measure() {
    cd build
    ./tick_bench --benchmark_format=csv 2>/dev/null |
        awk -F, '/_(median|p99|max)"/ {
            gsub(/"/, "", $1); sub(/\/repeats:[0-9]+/, "", $1); split($1, n, "_"); stat = n[2];
            v[n[1], stat] = $4; names[n[1]] = 1 }
            END { for (k in names) printf "ROW|tick: %s|%.4g|%.4g||ns\n", k, v[k, "median"], v[k, "p99"] }'
    ./frame_bench --frames 40    # 40 rounds of 100 frames of the view, 40 of the bare program
    ./baseline_gl --soak "$soak" # how much the driver alone grows
    ./frame_bench --pace 5
    ./frame_bench --startup 15
    ./frame_bench --memory "$soak"
    ../tests/desktop/with-pulseaudio.sh ./frame_bench --stalls 100
}

rows=$(measure 2>/dev/null)

echo "Vimbrel benchmark on $(nproc) cores ($(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs))"
echo
echo "| measure | median | p99 | max | unit |"
echo "|---|---|---|---|---|"
echo "$rows" | awk -F'|' '/^ROW\|/ { printf "| %s | %s | %s | %s | %s |\n", $2, $3, $4, $5, $6 }'

if [ "${BENCH_WINE:-1}" != 0 ]; then
    scripts/windows.sh >/dev/null
    echo
    echo "| under Wine, 15 starts each | median | p99 | max | unit |"
    echo "|---|---|---|---|---|"
    bench/wine-startup.sh 15 2>/dev/null |
        awk -F'|' '/^ROW\|/ { printf "| %s | %s | %s | %s | %s |\n", $2, $3, $4, $5, $6 }'
fi

# The page beside the desktop: its pace over the default run and its frame time, in Chromium
# and in Firefox (build/web, the page's tests' browsers). BENCH_PAGE=0 leaves it out.
if [ "${BENCH_PAGE:-1}" != 0 ]; then
    vimbrel_install_deps "${vimbrel_web_packages[@]}"
    command -v npm >/dev/null || vimbrel_install_deps npm
    { cmake --preset web && cmake --build --preset web &&
        (cd tests/web && npm ci --no-audit --no-fund --loglevel=error); } >/dev/null
    echo
    echo "| the page | median | | slowest | unit |"
    echo "|---|---|---|---|---|"
    node tests/web/pace-bench.mjs 5 chromium firefox 2>/dev/null |
        awk -F'|' '/^ROW\|/ { printf "| %s | %s | %s | %s | %s |\n", $2, $3, $4, $5, $6 }'
fi
