#!/usr/bin/env bash
# Runs a Windows program under Wine: the cross build's emulator, for its generators and tests.
#   wine-run.sh DLL_FOLDER WINE_PREFIX PROGRAM [ARGUMENTS...]
# DLL_FOLDER holds the Qt and SDL DLLs (MinGW's runtime DLLs are found from the compiler);
# WINE_PREFIX is made on first use, once, with a bound.
#   VIMBREL_WINE_PREFIX  a prefix of the run's own instead, made on first use as a copy of
#                        WINE_PREFIX (hard links: a prefix is 700 MB, and Wine replaces the
#                        files it changes), so runs side by side share no Wine server; its
#                        Wine server ends with the program
# Wine's own debug output is off, and no Mono or Gecko is offered. Prints the program's output
# once it has ended, and exits with its status.
set -euo pipefail
dlls="$1" prefix="$2"
shift 2
export WINEDEBUG=-all WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}mscoree,mshtml=;winemenubuilder.exe=d"
runtime=()
for dll in libstdc++-6.dll libwinpthread-1.dll; do
    runtime+=("$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)")")
done
path=""
for d in "$dlls" "${runtime[@]}"; do path+="Z:${d//\//\\};"; done
export WINEPATH="$path"

# Makes prefix $1 with the command after it, once, under a lock, with a bound.
made_once() {
    local made=$1
    shift
    mkdir -p "$(dirname "$made")"
    (
        flock -w 300 9 || { echo "wine-run: the Wine prefix $made stayed locked" >&2; exit 1; }
        if [ ! -f "$made/.ready" ]; then
            rm -rf "$made"
            "$@" || exit 1
            touch "$made/.ready"
        fi
    ) 9>"$made.lock"
}
boot() {
    mkdir -p "$prefix"
    WINEPREFIX="$prefix" timeout 180 wine wineboot --init >/dev/null 2>&1 ||
        { echo "wine-run: wineboot --init in $prefix failed or took over 180 s" >&2; return 1; }
    # No window manager runs here: Wine frames and places the windows itself, as Windows
    # does, instead of waiting 2 s at each hidden window for a window manager to answer.
    WINEPREFIX="$prefix" timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f \
        >/dev/null 2>&1 || { echo "wine-run: the prefix $prefix took no setting" >&2; return 1; }
    # Written to disk before the prefix is copied.
    WINEPREFIX="$prefix" timeout 60 wineserver -w
}
copy() {
    cp -al "$prefix" "$VIMBREL_WINE_PREFIX" || return 1
    rm -f "$VIMBREL_WINE_PREFIX/.ready"
    # Own copies of what Wine may write in place.
    local f
    for f in "$prefix"/*.reg "$prefix"/.update-timestamp; do
        if [ -f "$f" ]; then cp --remove-destination "$f" "$VIMBREL_WINE_PREFIX/" || return 1; fi
    done
}
made_once "$prefix" boot
if [ -n "${VIMBREL_WINE_PREFIX:-}" ]; then
    made_once "$VIMBREL_WINE_PREFIX" copy
    prefix=$VIMBREL_WINE_PREFIX
fi
export WINEPREFIX="$prefix"

if [ -n "${VIMBREL_WINE_PREFIX:-}" ]; then
    trap 'timeout 30 wineserver -k 2>/dev/null || true' EXIT
fi

# The program's output goes through a file: Wine's own processes that the program's start
# brings up (its services, the desktop) inherit its output and outlive it, until the last
# program of the prefix ends, and whoever reads the output (ctest) would wait for them.
out=$(mktemp)
status=0
wine "$@" </dev/null >"$out" 2>&1 || status=$?
cat "$out"
rm -f "$out"
exit $status
