#!/usr/bin/env bash
# Validates the desktop entry and the AppStream metadata, builds the .deb, checks what it
# holds, unpacks it into a temporary folder and starts that copy on the current display.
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
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/vimbrel ./usr/share/vimbrel/bounce.wav "./usr/share/applications/$id.desktop" \
    "./usr/share/metainfo/$id.metainfo.xml" "./usr/share/icons/hicolor/32x32/apps/$id.png" \
    "./usr/share/icons/hicolor/48x48/apps/$id.png" "./usr/share/icons/hicolor/scalable/apps/$id.svg"; do
    grep -q " $f\$" <<<"$contents" || { echo "missing from the package: $f"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libsdl2 libglu1; do
    grep -q "$lib" <<<"$depends" || { echo "dependency not found by dpkg-shlibdeps: $lib"; exit 1; }
done
grep -q "^Path=/usr/share/vimbrel$" "$build/$id.desktop" || { echo "desktop entry: wrong Path="; exit 1; }

echo "== the unpacked copy starts"
root=$(mktemp -d)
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
