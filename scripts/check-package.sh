#!/usr/bin/env bash
# Checks the packaging recipe as docs/DEVELOPING.md gives it: a Release tree built for the
# program alone (as ./run.sh builds it), then `cpack -G DEB -B package` in it, with the maintainer
# given at packaging time. Validates the desktop entry and the AppStream metadata, checks the
# .deb with lintian (hardening included) and what it holds, unpacks it into a temporary
# folder and starts that copy on the current display; then installs into a temporary prefix,
# checks the installed program's hardening, and that, started from an unrelated folder, it
# plays its own sound.
#   check-package.sh BUILD            the checks, in the tree BUILD/package-recipe
#   check-package.sh BUILD --prepare  only configure and build that tree
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
source "$source/scripts/lib.sh"
tree=$(cd "$1" && pwd)/package-recipe
id=org.vimbrel.Vimbrel

(cd "$source" && cmake --preset release -B "$tree" >/dev/null)
cmake --build "$tree" --target vimbrel >/dev/null
[ "${2:-}" = "--prepare" ] && exit 0
build=$tree

echo "== desktop-file-validate"
desktop-file-validate "$build/$id.desktop"
echo "== appstreamcli validate"
appstreamcli validate --no-net --explain "$build/$id.metainfo.xml"

echo "== cpack: the maintainer is the one given when the package is made"
# Each row: what the packager gives, then the Maintainer the package must carry ("" when
# cpack must refuse and name what to set).
cases=(
    "DEBFULLNAME=Vimbrel test build|DEBEMAIL=test@vimbrel.invalid" "Vimbrel test build <test@vimbrel.invalid>"
    "DEBEMAIL=Vimbrel test build <test@vimbrel.invalid>" "Vimbrel test build <test@vimbrel.invalid>"
    "DEBEMAIL=test@vimbrel.invalid" ""
    "DEBFULLNAME=Vimbrel test build|DEBEMAIL=test@vimbrel.invalid|-D|VIMBREL_MAINTAINER=Another <another@vimbrel.invalid>" "Another <another@vimbrel.invalid>"
    "" ""
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
    IFS='|' read -r -a given <<<"${cases[i]}"
    want=${cases[i + 1]}
    envs=() defs=()
    for ((j = 0; j < ${#given[@]}; j++)); do
        if [ "${given[j]}" = -D ]; then defs+=(-D "${given[j + 1]}"); j=$((j + 1)); else envs+=("${given[j]}"); fi
    done
    rm -rf "$build/package"
    if out=$(cd "$build" && env -u DEBFULLNAME -u DEBEMAIL "${envs[@]}" cpack -G DEB -B package "${defs[@]}" 2>&1); then
        got=$(dpkg-deb -f "$build"/package/vimbrel_*.deb Maintainer)
        [ -n "$want" ] || { echo "given [${cases[i]}]: packaged with Maintainer $got, wanted a refusal"; exit 1; }
        [ "$got" = "$want" ] || { echo "given [${cases[i]}]: Maintainer $got, wanted $want"; exit 1; }
    else
        [ -z "$want" ] || { echo "$out"; echo "given [${cases[i]}]: cpack failed"; exit 1; }
        grep -q "set DEBFULLNAME and DEBEMAIL" <<<"$out" ||
            { echo "$out"; echo "given [${cases[i]}]: the refusal does not say what to set"; exit 1; }
    fi
    echo "given [${cases[i]}]: ${want:-refused, naming DEBFULLNAME and DEBEMAIL}"
done
rm -rf "$build/package"
(cd "$build" && DEBFULLNAME="Vimbrel test build" DEBEMAIL=test@vimbrel.invalid cpack -G DEB -B package >/dev/null)
deb=$(ls "$build"/package/vimbrel_*.deb)
echo "built $deb"
echo "== lintian"
lintian --fail-on error,warning --tag-display-limit 0 "$deb"
tags=$(lintian -I --pedantic --tag-display-limit 0 "$deb" || true)
echo "${tags:-lintian -I --pedantic: no tag}"
if grep -E ': (hardening-[a-z-]+|binary-has-unneeded-section)' <<<"$tags"; then
    echo "the package is not hardened as Debian builds its own"
    exit 1
fi
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/vimbrel ./usr/share/vimbrel/bounce.wav "./usr/share/applications/$id.desktop" \
    "./usr/share/metainfo/$id.metainfo.xml" "./usr/share/icons/hicolor/32x32/apps/$id.png" \
    "./usr/share/icons/hicolor/48x48/apps/$id.png" "./usr/share/icons/hicolor/scalable/apps/$id.svg"; do
    grep -q " $f\$" <<<"$contents" || { echo "missing from the package: $f"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libsdl2 libglu1 "fonts-liberation2 | fonts-liberation" qt6-wayland; do
    grep -q "$lib" <<<"$depends" || { echo "dependency not found by dpkg-shlibdeps: $lib"; exit 1; }
done

echo "== the unpacked copy starts"
vimbrel_private_folder
root=$vimbrel_tmp
pid=""
stop_servers() { vimbrel_stop "$pid"; }
dpkg-deb -x "$deb" "$root"
# Every protection Debian's hardening-check knows, but control-flow marking: Debian 12's C
# start files (Scrt1.o, crti.o) carry no IBT/SHSTK property, so no program linked there gets
# it. That the compiler's -fcf-protection reached our code shows in the endbr64 that opens
# each of our functions (none without it).
hardened() {
    echo "== hardening-check $1"
    hardening-check --nocfprotection "$1"
    local marks
    marks=$(objdump -d --no-show-raw-insn "$1" | grep -c endbr64 || true)
    echo " endbr64 instructions: $marks"
    [ "$marks" -gt 100 ] || { echo "$1: built without -fcf-protection"; exit 1; }
}
hardened "$root/usr/bin/vimbrel"
(cd "$root/usr/share/vimbrel" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null exec "$root/usr/bin/vimbrel") &
pid=$!
control=$(vimbrel_wait_for_window "Vimbrel in variable gravity")
vimbrel_wait_for_window "^Graphics$" >/dev/null
xdotool windowfocus --sync "$control" key F1
vimbrel_wait_for_window "Vimbrel  Help" 5 >/dev/null
for title in "Vimbrel in variable gravity" "^Graphics$" "Vimbrel  Help"; do
    vimbrel_window_shown "$title" || { echo "window not shown: $title"; exit 1; }
done
kill -0 "$pid"
echo "three windows shown by the packaged program"
kill "$pid"
wait "$pid" 2>/dev/null || true

echo "== the installed program, started elsewhere, plays its own sound"
cmake --install "$build" --prefix "$root/prefix" >/dev/null
hardened "$root/prefix/bin/vimbrel"
mkdir "$root/elsewhere"
(cd "$root/elsewhere" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$root/played.raw" \
    exec "$root/prefix/bin/vimbrel") &
pid=$!
control=$(vimbrel_wait_for_window "Vimbrel in variable gravity")
vimbrel_wait_for_window "^Graphics$" >/dev/null
# From Go, five tab stops to Sound: the camera group, gravity, height, bounce, Sound.
xdotool windowfocus --sync "$control" key Tab Tab Tab Tab Tab space F5
non_silent() { tr -d '\000' <"$root/played.raw" 2>/dev/null | wc -c; }
bounced() { [ "$(non_silent)" -gt 10000 ] || vimbrel_window_shown "^Vimbrel$"; }
# The first bounce comes about 1.8 s after Go; an error box would come at Go.
vimbrel_wait 20 bounced || true
if vimbrel_window_shown "^Vimbrel$"; then echo "an error box opened: the sound was not found"; exit 1; fi
played=$(non_silent)
echo "non-silent bytes played: $played"
[ "$played" -gt 10000 ] || { echo "the bounce sound did not play"; exit 1; }
