# Installs the Debian packages the build and the tests need, skipping those already there.
# Sourced by run.sh and test.sh.
vimbrel_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev libglu1-mesa-dev libgl1-mesa-dri
    libsdl2-dev
    libgtest-dev libbenchmark-dev
    xvfb xauth fonts-liberation fonts-dejavu-core
    desktop-file-utils appstream xdotool dpkg-dev file clang libclang-rt-14-dev
)

# What the tests add: a window manager, a Wayland compositor with Qt's Wayland plugin, the X
# tools that read window places, the locales, a sound server and its recorder, Debian's
# package checker.
vimbrel_test_packages=(
    clang libclang-rt-14-dev
    openbox x11-utils weston qt6-wayland locales
    pulseaudio pulseaudio-utils lintian
)

vimbrel_install_deps() {
    local missing=()
    for p in "${vimbrel_packages[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

# Generates a locale the tests run in (a decimal comma: de_DE.UTF-8) unless it is there.
vimbrel_generate_locale() {
    locale -a 2>/dev/null | grep -qix "$(echo "$1" | sed 's/UTF-8/utf8/')" && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Generating the locale $1"
    "${sudo[@]}" localedef -i "${1%%.*}" -f "${1##*.}" "$1"
}
