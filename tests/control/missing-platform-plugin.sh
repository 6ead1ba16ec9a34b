#!/usr/bin/env bash
# The program on a Wayland-only session whose Qt has no Wayland plugin: a copy of the program
# beside a qt.conf whose plugin folder is empty. It must say in one line what is missing and
# which package brings it, and exit with status 1, not dump core.
#   missing-platform-plugin.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
vimbrel_private_folder
dir=$vimbrel_tmp
cp "$1" "$dir/vimbrel"
mkdir "$dir/plugins"
printf '[Paths]\nPlugins=plugins\n' >"$dir/qt.conf"
status=0
env -u DISPLAY -u QT_QPA_PLATFORM -u QT_PLUGIN_PATH -u QT_QPA_PLATFORM_PLUGIN_PATH \
    WAYLAND_DISPLAY=vimbrel-none XDG_RUNTIME_DIR="$dir" "$dir/vimbrel" >/dev/null 2>"$dir/said" || status=$?
said=$(cat "$dir/said")
expected="vimbrel: Qt's \"wayland\" platform plugin is missing; install the package qt6-wayland."
echo "status $status: $said"
[ "$status" -eq 1 ] || { echo "exit status $status, not 1"; exit 1; }
[ "$said" = "$expected" ] || { echo "expected: $expected"; exit 1; }
