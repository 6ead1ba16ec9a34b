#!/usr/bin/env bash
# Validates the desktop entry and the AppStream metadata, builds the .deb, checks it with
# lintian and what it holds, unpacks it into a temporary folder and starts that copy on the
# current display; then installs into a temporary prefix and checks that the installed
# program, started from an unrelated folder, plays its own sound.
set -euo pipefail
build=$(cd "$1" && pwd)
id=org.vimbrel.Vimbrel

echo "== desktop-file-validate"
desktop-file-validate "$build/$id.desktop"
echo "== appstreamcli validate"
appstreamcli validate --no-net --explain "$build/$id.metainfo.xml"

echo "== cpack"
(cd "$build" && cpack -G DEB -B "$build/package" >/dev/null)
deb=$(ls "$build"/package/vimbrel_*.deb)
echo "== lintian"
lintian --fail-on error,warning --tag-display-limit 0 "$deb"
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/vimbrel ./usr/share/vimbrel/bounce.wav "./usr/share/applications/$id.desktop" \
    "./usr/share/metainfo/$id.metainfo.xml" "./usr/share/icons/hicolor/32x32/apps/$id.png" \
    "./usr/share/icons/hicolor/48x48/apps/$id.png" "./usr/share/icons/hicolor/scalable/apps/$id.svg"; do
    grep -q " $f\$" <<<"$contents" || { echo "missing from the package: $f"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libsdl2 libglu1 "fonts-liberation2 | fonts-liberation"; do
    grep -q "$lib" <<<"$depends" || { echo "dependency not found by dpkg-shlibdeps: $lib"; exit 1; }
done

echo "== the unpacked copy starts"
root=$(mktemp -d)
pid=""
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
(cd "$root/usr/share/vimbrel" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null exec "$root/usr/bin/vimbrel") &
pid=$!
seen() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
for _ in $(seq 100); do seen "Vimbrel in variable gravity" && seen "^Graphics$" && break; sleep 0.1; done
control=$(xdotool search --onlyvisible --name "Vimbrel in variable gravity" | head -1)
xdotool windowfocus --sync "$control" key F1
for _ in $(seq 50); do seen "Vimbrel  Help" && break; sleep 0.1; done
for title in "Vimbrel in variable gravity" "^Graphics$" "Vimbrel  Help"; do
    seen "$title" || { echo "window not shown: $title"; exit 1; }
done
kill -0 "$pid"
echo "three windows shown by the packaged program"
kill "$pid"
wait "$pid" 2>/dev/null || true

echo "== the installed program, started elsewhere, plays its own sound"
cmake --install "$build" --prefix "$root/prefix" >/dev/null
mkdir "$root/elsewhere"
(cd "$root/elsewhere" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$root/played.raw" \
    exec "$root/prefix/bin/vimbrel") &
pid=$!
for _ in $(seq 100); do seen "Vimbrel in variable gravity" && break; sleep 0.1; done
sleep 0.3
control=$(xdotool search --onlyvisible --name "Vimbrel in variable gravity" | head -1)
# From Go, five tab stops to Sound: the camera group, gravity, height, bounce, Sound.
xdotool windowfocus --sync "$control" key Tab Tab Tab Tab Tab space F5
sleep 2
if seen "^Vimbrel$"; then echo "an error box opened: the sound was not found"; exit 1; fi
played=$(tr -d '\000' <"$root/played.raw" | wc -c)
echo "non-silent bytes played: $played"
[ "$played" -gt 10000 ] || { echo "the bounce sound did not play"; exit 1; }
