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

# What the tests add to those above: a window manager, Wayland compositors with Qt's Wayland
# plugin (weston; GNOME's mutter with XWayland), the X tools that read window places and
# pixels, the locales, a sound server and its recorder, Debian's package checker, python3
# (the package-install step's test holds apt's lock with it), and clang's formatter and
# linter for the style check.
vimbrel_test_packages=(
    openbox x11-utils imagemagick weston mutter xwayland dbus qt6-wayland qt6-gtk-platformtheme
    locales
    pulseaudio pulseaudio-utils lintian python3
    clang-format-14 clang-tidy-14
)
# Installed without what they recommend (a whole packaging tool chest): hardening-check.
vimbrel_test_packages_bare=(devscripts)

# The Windows build: the MinGW-w64 cross compiler, Wine (64-bit alone: no i386 architecture
# needed), NSIS for the installer, zip, GoogleTest's sources, apt-get source's unpacker, the
# host's Qt tools that a Qt cross build runs, and the screenshot tool.
vimbrel_windows_packages=(
    g++-mingw-w64-x86-64-posix wine wine64 nsis zip googletest dpkg-dev qt6-base-dev-tools
    imagemagick
)

# The page (web/, scripts/web.sh): emscripten, which compiles the core to WebAssembly (its
# JavaScript tools run on node), GoogleTest's sources for the core's tests under node, and
# Chromium for the page's tests (their driver, puppeteer-core, comes from npm).
vimbrel_web_packages=(emscripten googletest chromium nodejs)

# Which of the packages are not installed. One whose triggers are still to run (another
# apt's, say) is installed: its files are all there.
vimbrel_missing_packages() {
    local p
    for p in "$@"; do
        case "$(dpkg-query -W -f='${db:Status-Abbrev}' "$p" 2>/dev/null)" in
        # The second letter is the state: installed, triggers-pending, triggers-awaited.
        ?[itW]*) ;;
        *) echo "$p" ;;
        esac
    done
}

# apt-get as root, waiting up to VIMBREL_APT_WAIT seconds (300) while another apt or dpkg,
# such as a desktop's unattended upgrades, holds the package manager's lock.
vimbrel_apt_get() {
    local sudo=() waited=0 bound=${VIMBREL_APT_WAIT:-300} log
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    log=$(mktemp)
    while ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>"$log"; do
        if ! grep -q "Could not get lock\|Unable to lock\|Unable to acquire" "$log"; then
            cat "$log" >&2
            rm -f "$log"
            return 1
        fi
        if [ "$waited" -ge "$bound" ]; then
            cat "$log" >&2
            echo "Gave up after ${bound} s: another program still holds the package manager's lock." >&2
            rm -f "$log"
            return 1
        fi
        echo "Waiting for the package manager: another program holds its lock (${waited} s of ${bound} s)" >&2
        sleep 5
        waited=$((waited + 5))
    done
    cat "$log" >&2
    rm -f "$log"
}

vimbrel_apt_updated=false
# Installs those of the build's packages and of the given ones that are missing; with
# --no-install-recommends first, only the given ones, without what they recommend.
vimbrel_install_deps() {
    local missing options=()
    if [ "${1:-}" = --no-install-recommends ]; then
        options=("$1")
        shift
        mapfile -t missing < <(vimbrel_missing_packages "$@")
    else
        mapfile -t missing < <(vimbrel_missing_packages "${vimbrel_packages[@]}" "$@")
    fi
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    $vimbrel_apt_updated || vimbrel_apt_get update -qq
    vimbrel_apt_updated=true
    vimbrel_apt_get install -y -qq "${options[@]}" "${missing[@]}"
}

# Generates a locale the tests run in (a decimal comma: de_DE.UTF-8) unless it is there.
vimbrel_generate_locale() {
    locale -a 2>/dev/null | grep -qix "$(echo "$1" | sed 's/UTF-8/utf8/')" && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Generating the locale $1"
    "${sudo[@]}" localedef -i "${1%%.*}" -f "${1##*.}" "$1"
}
