#!/usr/bin/env bash
# Runs a window test once in English and in each language of i18n/LINGUAS at each scale (1,
# 1.25, 2), in the one desktop it is started in; fails when any run fails, naming it.
#   each-language-and-scale.sh COMMAND [ARGS...]
set -uo pipefail
source "$(dirname "$0")/../../scripts/lib.sh" # vimbrel_languages
failed=()
for language in en $(vimbrel_languages); do
    for scale in 1 1.25 2; do
        echo "== LANGUAGE=$language QT_SCALE_FACTOR=$scale"
        env -u LC_ALL -u LC_MESSAGES LANGUAGE=$language LANG=C.UTF-8 QT_SCALE_FACTOR=$scale \
            VIMBREL_EXPECT_LANGUAGE=$language "$@" || failed+=("$language at $scale")
    done
done
if [ ${#failed[@]} -gt 0 ]; then
    printf 'failed: %s\n' "${failed[@]}" >&2
    exit 1
fi
