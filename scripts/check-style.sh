#!/usr/bin/env bash
# The style checks of our C++ files: each laid out as .clang-format says, and no clang-tidy
# finding (.clang-tidy). Says where, and fails, on either.
#   check-style.sh format        clang-format over every C++ file git knows (a second or two)
#   check-style.sh tidy BUILD    clang-tidy over BUILD/compile_commands.json
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
format)
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror
    echo "clang-format: every file as .clang-format lays it out"
    ;;
tidy)
    build=$(cd "$2" && pwd)
    log=$(mktemp)
    trap 'rm -f "$log"' EXIT
    # Our files, not those the build generates; findings in our headers count too. GCC's own
    # warning options in the build's flags are no finding.
    run-clang-tidy-14 -p "$build" -j "$(nproc)" -quiet -extra-arg=-Wno-unknown-warning-option \
        -header-filter="^$PWD/(assets|bench|control|core|gl|help|i18n|sound|tests|view|widgets)/" \
        "^$PWD/(?!build)" >"$log" 2>&1 &
    runner=$!
    # Ended early (test.sh does that when a suite fails first), it starts no more files.
    trap 'kill "$runner" 2>/dev/null; exit 1' TERM
    if ! wait "$runner"; then
        # Each finding once, though every file that includes its header reports it.
        sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '(error|warning):' | sort -u >&2 || cat "$log" >&2
        echo "clang-tidy: the findings above (its checks are in .clang-tidy)" >&2
        exit 1
    fi
    echo "clang-tidy: no finding"
    ;;
*)
    echo "usage: check-style.sh format | tidy BUILD" >&2
    exit 2
    ;;
esac
