#!/usr/bin/env bash
# Makes the Windows program here, with nothing but Debian's packages: builds (once) SDL2, Qt
# and GoogleTest for MinGW-w64 into a cache outside the tree, cross-builds Vimbrel and its
# tests (build/windows), and packs the zip and the installer there:
#   build/windows/vimbrel-VERSION-windows-x64.zip  and  ...-windows-x64.exe
# The build runs its generators under Wine, which needs an X display: without one it brings
# its own. It installs what is missing of its packages first (scripts/deps.sh:
# vimbrel_windows_packages).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
source scripts/lib.sh
vimbrel_install_deps "${vimbrel_windows_packages[@]}"
for locale in "${vimbrel_windows_locales[@]}"; do vimbrel_generate_locale "$locale"; done
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24 $vimbrel_xvfb_options" "$0" "$@"
fi
start=$SECONDS
VIMBREL_WINDOWS_PREFIX="$(scripts/windows-deps.sh)"
export VIMBREL_WINDOWS_PREFIX
echo "windows: libraries ready in $((SECONDS - start)) s ($VIMBREL_WINDOWS_PREFIX)"
start=$SECONDS
cmake --preset windows "$@" >/dev/null
cmake --build --preset windows
(cd build/windows && cpack -G "ZIP;NSIS" >/dev/null)
echo "windows: program, tests and packages built in $((SECONDS - start)) s"
ls -l build/windows/vimbrel-*-windows-x64.zip build/windows/vimbrel-*-windows-x64.exe
