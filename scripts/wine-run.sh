#!/usr/bin/env bash
# Runs a Windows program under Wine: the cross build's emulator, for its generators and tests.
#   wine-run.sh DLL_FOLDER WINE_PREFIX PROGRAM [ARGUMENTS...]
# DLL_FOLDER holds the Qt and SDL DLLs (MinGW's runtime DLLs are found from the compiler);
# WINE_PREFIX is made on first use, once, with a bound.
# Wine's own debug output is off, and no Mono or Gecko is offered. Prints the program's output
# once it has ended, and exits with its status.
set -euo pipefail
dlls="$1" prefix="$2"
shift 2
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}mscoree,mshtml=;winemenubuilder.exe=d"
runtime=()
for dll in libstdc++-6.dll libwinpthread-1.dll; do
    runtime+=("$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)")")
done
path=""
for d in "$dlls" "${runtime[@]}"; do path+="Z:${d//\//\\};"; done
export WINEPATH="$path"
mkdir -p "$prefix"
(
    flock -w 300 9 || { echo "wine-run: the Wine prefix $prefix stayed locked" >&2; exit 1; }
    if [ ! -f "$prefix/.ready" ]; then
        timeout 180 wine wineboot --init >/dev/null 2>&1 ||
            { echo "wine-run: wineboot --init in $prefix failed or took over 180 s" >&2; exit 1; }
        touch "$prefix/.ready"
    fi
) 9>"$prefix.lock"
# The program's output goes through a file: Wine's own processes that the program's start
# brings up (its services, the desktop) inherit its output and outlive it, until the last
# program of the prefix ends, and whoever reads the output (ctest) would wait for them.
out=$(mktemp)
status=0
wine "$@" </dev/null >"$out" 2>&1 || status=$?
cat "$out"
rm -f "$out"
exit $status
