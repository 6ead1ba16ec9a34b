#!/usr/bin/env bash
# Start-up under Wine, as a Windows user gets the program: vimbrel.exe in the folder its zip
# unpacks to, beside a trivial Windows program (one plain window), each started with `wine`
# in its folder until its window shows (build/wine_startup), in rounds. In a Wine prefix of
# its own, booted first: a prefix's first boot is not a program's start-up. Twice: with
# Wine's server already running, as Windows' own services are when a program starts; and
# with the server brought up by each start, as each Windows test under scripts/wine-run.sh
# has it. Prints the rows of the benchmark's table. Needs an X display with the Windows build
# made (scripts/windows.sh) and the release preset configured; bench.sh runs it.
#   bench/wine-startup.sh [RUNS]   (15)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
win=build/windows
cmake --build "$win" --target trivial_window >/dev/null
cmake --build --preset release --target wine_startup >/dev/null

here=$(mktemp -d)
cleanup() {
    WINEPREFIX="$here/wine" timeout 30 wineserver -k 2>/dev/null || true
    WINEPREFIX="$here/wine" timeout 30 wineserver -w 2>/dev/null || true
    rm -rf "$here"
}
trap cleanup EXIT
unzip -q "$win"/vimbrel-*-windows-x64.zip -d "$here"
app=$(echo "$here"/vimbrel-*-windows-x64)
cp "$win/trivial_window.exe" "$here/"
# The prefix: a copy of the build's booted one, made by the emulator as for a test.
VIMBREL_WINE_PREFIX="$here/wine" scripts/wine-run.sh "$app" "$win/wine" cmd /c exit >/dev/null

export WINEPREFIX="$here/wine" WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# English titles whatever the caller's language; the program finds its DLLs beside it.
export LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=
unset WINEPATH
both=("start-up under Wine: the control window shown" "Vimbrel in variable gravity" "$app" vimbrel.exe
    "a trivial program under Wine: its window shown" "A trivial window" "$here" trivial_window.exe)
wineserver -p # stays until ended
build/wine_startup "$runs" "${both[@]}"
both[0]="${both[0]}, Wine's server started by it"
both[4]="${both[4]}, Wine's server started by it"
build/wine_startup "$runs" --before 'wineserver -k 2>/dev/null; wineserver -w' "${both[@]}"
