#!/usr/bin/env bash
# Builds the Windows libraries Vimbrel links, SDL2 and Qt's qtbase, with MinGW-w64 from Debian's
# own source packages, of the same versions as the Linux build's (a Qt cross build runs the
# host's moc, rcc and uic), and GoogleTest from Debian's googletest package. Installs them into a cache folder keyed by those versions and
# prints that folder; reuses it when it is complete. One build at a time takes the cache's lock;
# a build installs into a staging folder beside the cache and renames it into place only when
# complete, so a failed or killed build never harms a working cache.
#   VIMBREL_WINDOWS_CACHE  the cache's root (default ~/.cache/vimbrel-windows)
#   VIMBREL_JOBS           parallel compile jobs (default: every core)
# The machine's apt configuration is left as it is: the source packages come through a private
# sources list, lists folder and cache, with the archives of the machine's own "deb" entries.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${VIMBREL_JOBS:-$(nproc)}"

version_of() { dpkg-query -W -f='${source:Version}' "$1"; }
sdl_version="$(version_of libsdl2-dev)"
qt_version="$(version_of qt6-base-dev)"
gtest_version="$(version_of googletest)"
root="${VIMBREL_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vimbrel-windows}"
prefix="$root/${sdl_version}-${qt_version}-${gtest_version}"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi
log() { echo "windows-deps: $*" >&2; }
mkdir -p "$root"
exec 9>"$root/.lock"
if ! flock -n 9; then
    log "waiting for another build of the libraries (lock $root/.lock)"
    flock 9
fi
# Another run may have finished it while this one waited.
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi
work="$root/work-${sdl_version}-${qt_version}"
# The libraries are built for their final folder and installed under this one (DESTDIR).
stage="$work/stage"
rm -rf "$work"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src" "$stage$prefix"
export DESTDIR="$stage"

# The "deb" entries of the machine's sources, as "deb-src" lines of our own.
{
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list
    fi
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        # One stanza per blank-line-separated block: Types, URIs, Suites, Components, Signed-By.
        awk '
            function flush() {
                if (types ~ /(^| )deb( |$)/)
                    for (u = 1; u <= nu; u++) for (s = 1; s <= ns; s++)
                        print "deb-src" (key ? " [signed-by=" key "]" : "") " " uri[u] " " suite[s] " " comps
                types = ""; nu = 0; ns = 0; comps = ""; key = ""
            }
            /^[[:space:]]*#/ { next }
            /^[[:space:]]*$/ { flush(); next }
            { field = tolower($1); sub(/:$/, "", field); $1 = "" ; sub(/^ +/, "") }
            field == "types" { types = $0 }
            field == "uris" { nu = split($0, uri, " ") }
            field == "suites" { ns = split($0, suite, " ") }
            field == "components" { comps = $0 }
            field == "signed-by" { key = $0 }
            END { flush() }' "$f"
    done
    for f in /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f"
    done
} > "$work/apt/sources.list"
[ -s "$work/apt/sources.list" ] || { log "no deb entries in the machine's apt sources"; exit 1; }
apt_private=(-o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
    -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache"
    -o APT::Sandbox::User=root)
log "fetching the sources of libsdl2 $sdl_version and qt6-base $qt_version"
apt-get "${apt_private[@]}" -qq update
(cd "$work/src" && apt-get "${apt_private[@]}" -qq source "libsdl2=$sdl_version" "qt6-base=$qt_version" >/dev/null)

toolchain="$here/cmake/mingw-w64-x86_64.cmake"
sdl_src="$(find "$work/src" -maxdepth 1 -type d -name 'libsdl2-*' | head -1)"
qt_src="$(find "$work/src" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)"

log "building SDL2"
start=$SECONDS
cmake -G Ninja -S "$sdl_src" -B "$work/sdl" -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON >"$work/sdl.log" 2>&1 ||
    { tail -30 "$work/sdl.log"; exit 1; }
cmake --build "$work/sdl" -j "$jobs" >>"$work/sdl.log" 2>&1 || { grep -m5 -A10 'FAILED' "$work/sdl.log" | cut -c1-400; exit 1; }
cmake --install "$work/sdl" >>"$work/sdl.log" 2>&1
install -D -m 644 "$sdl_src/LICENSE.txt" "$stage$prefix/licenses/SDL2.txt"
log "SDL2 built in $((SECONDS - start)) s"

log "building qtbase: Core, Gui, Widgets, OpenGL, Test and the Windows platform plugin"
start=$SECONDS
cmake -G Ninja -S "$qt_src" -B "$work/qt" -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DINPUT_opengl=desktop -DFEATURE_opengl_desktop=ON -DFEATURE_opengl_dynamic=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF \
    -DFEATURE_glib=OFF -DFEATURE_tabletevent=OFF -DFEATURE_testlib_selfcover=OFF \
    -DFEATURE_sql_sqlite=OFF -DFEATURE_openssl=OFF >"$work/qt.log" 2>&1 ||
    { tail -40 "$work/qt.log"; exit 1; }
cmake --build "$work/qt" -j "$jobs" >>"$work/qt.log" 2>&1 || { grep -m5 -A10 'FAILED' "$work/qt.log" | cut -c1-400; exit 1; }
cmake --install "$work/qt" >>"$work/qt.log" 2>&1
install -D -m 644 "$qt_src/LICENSES/LGPL-3.0-only.txt" "$stage$prefix/licenses/Qt-LGPL-3.0.txt"
install -D -m 644 "$qt_src/LICENSES/GPL-3.0-only.txt" "$stage$prefix/licenses/Qt-GPL-3.0.txt"
log "qtbase built in $((SECONDS - start)) s"

log "building GoogleTest"
cmake -G Ninja -S /usr/src/googletest -B "$work/gtest" -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_GMOCK=OFF >"$work/gtest.log" 2>&1 || { tail -30 "$work/gtest.log"; exit 1; }
cmake --build "$work/gtest" -j "$jobs" >>"$work/gtest.log" 2>&1 || { tail -30 "$work/gtest.log"; exit 1; }
cmake --install "$work/gtest" >>"$work/gtest.log" 2>&1

touch "$stage$prefix/.complete"
# An incomplete folder of an older script or a killed rename goes; then one rename.
rm -rf "$prefix"
mv "$stage$prefix" "$prefix"
rm -rf "$work"
echo "$prefix"
