#!/usr/bin/env bash
# The lines the program says before its windows open, in the desktop's language:
# - on a Wayland-only session whose Qt has no Wayland plugin (a copy of the program beside a
#   qt.conf whose plugin folder is empty), what is missing and which package brings it;
# - with no display at all, that there is none.
# Each in one line and with status 1, not a core dump.
#   missing-platform-plugin.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
vimbrel_private_folder
dir=$vimbrel_tmp
cp "$1" "$dir/vimbrel"
mkdir "$dir/plugins"
printf '[Paths]\nPlugins=plugins\n' >"$dir/qt.conf"
failed=0
# case <session: wayland | none> <language environment> <expected line>
case_() {
    local session=$1 language=$2 expected=$3 status=0
    local -a display=(WAYLAND_DISPLAY=vimbrel-none)
    [ "$session" = none ] && display=()
    # shellcheck disable=SC2086 # the language environment is words of NAME=value
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_PLUGIN_PATH \
        -u QT_QPA_PLATFORM_PLUGIN_PATH -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG \
        "${display[@]}" $language XDG_RUNTIME_DIR="$dir" "$dir/vimbrel" >/dev/null \
        2>"$dir/said" || status=$?
    local said
    said=$(cat "$dir/said")
    echo "$session, $language: status $status: $said"
    if [ "$status" -ne 1 ] || [ "$said" != "$expected" ]; then
        echo "  expected status 1 and: $expected"
        failed=1
    fi
}
case_ wayland "LANGUAGE=en" \
    "vimbrel: Qt's \"wayland\" platform plugin is missing; install the package qt6-wayland."
# The lines in a language, as its .ts file words them.
words() { python3 "$(dirname "$0")/../i18n/translation.py" "$1" vimbrel::Startup "${@:2}"; }
plugin="vimbrel: Qt's \"%1\" platform plugin is missing; install the package %2."
noDisplay='vimbrel: no display found (DISPLAY is not set); start it on a desktop or under xvfb-run.'
case_ wayland "LANGUAGE=de" "$(words de "$plugin" wayland qt6-wayland)"
case_ wayland "LANG=fr_FR.UTF-8" "$(words fr "$plugin" wayland qt6-wayland)"
case_ none "LANG=C.UTF-8" \
    "vimbrel: no display found (DISPLAY is not set); start it on a desktop or under xvfb-run."
case_ none "LANGUAGE=de:en" "$(words de "$noDisplay")"
exit $failed
