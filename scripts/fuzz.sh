#!/usr/bin/env bash
# Runs each fuzz target for SECONDS (default 30) on a corpus grown from our seeds, and says
# how many inputs it ran. Expects build/fuzz built by test.sh; for a long run:
#   scripts/fuzz.sh 3600
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
# System libraries' own leaks (D-Bus, opened by SDL) are not ours; see the file.
export LSAN_OPTIONS=suppressions="$PWD/tests/sanitizers/lsan.supp":print_suppressions=0
for target in fuzz_run fuzz_wave; do
    corpus=build/fuzz/corpus-$target
    mkdir -p "$corpus"
    cp -n tests/fuzz/corpus/${target#fuzz_}/* "$corpus"/
    log=build/fuzz/$target.log
    if ! (cd build/fuzz && ./$target -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix=./$target- "corpus-$target" >"$target.log" 2>&1); then
        tail -n 40 "$log"
        echo "$target: FAILED; the input that failed is in build/fuzz/"
        exit 1
    fi
    echo "$target: $(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" | tail -1), no crash, no hang," \
        "$(ls "$corpus" | wc -l) inputs in its corpus"
done
