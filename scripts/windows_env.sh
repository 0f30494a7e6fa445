# Shared by the Windows scripts (scripts/windows, windows-test,
# windows-compare, windows-package): where things are, what to install, and
# how to run a Windows program under Wine on a virtual display. Sourced, not
# run.

source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
TINTRA_MSW_BUILD="${TINTRA_MSW_BUILD:-$TINTRA_ROOT/build-msw}"
TINTRA_MSW_HOST=x86_64-w64-mingw32
# The cross-built libraries live outside the clone, one folder per set of
# versions (see windows_libraries.sh), so a second build reuses them.
TINTRA_MSW_CACHE="${TINTRA_MSW_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tintracms-mingw}"

tintra_msw_packages=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev cmake make pkg-config dpkg-dev googletest
  wine wine64 xvfb xauth nsis xdotool python3)

tintra_msw_sudo() {
    if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi
}

# The Linux build's installer, with the Windows build's list (dynamic scope).
tintra_msw_install_missing() {
    local tintra_packages=("${tintra_msw_packages[@]}")
    tintra_install_missing
}

# Source packages come from the same Debian suite as the binary ones.
tintra_msw_enable_sources() {
    local list=/etc/apt/sources.list.d/tintracms-deb-src.sources
    if apt-cache showsrc --only-source wxwidgets3.2 2>/dev/null | grep -q '^Version:'; then
        return 0
    fi
    local suite
    suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
    echo "Adding the source packages of Debian $suite ($list)"
    tintra_msw_sudo tee "$list" >/dev/null <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    tintra_msw_sudo apt-get update -q
}

# The version of a source package, as apt would fetch it.
tintra_msw_source_version() {
    apt-cache showsrc --only-source "$1" | awk '/^Version:/ { print $2 }' | sort -V | tail -1
}

# Wine: a prefix of its own under the build folder, made once; no debug
# chatter; no "Mono/Gecko missing" dialogs (the program needs neither).
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export WINEPREFIX="${WINEPREFIX:-$TINTRA_MSW_BUILD/wineprefix}"
tintra_msw_wine=(wine)
command -v wine >/dev/null 2>&1 || tintra_msw_wine=(/usr/lib/wine/wine64)

tintra_msw_wine_prefix() {
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "Making the Wine prefix $WINEPREFIX"
        mkdir -p "$WINEPREFIX"
        "${tintra_msw_wine[@]}" wineboot -i >/dev/null 2>&1
        wineserver -w
    fi
    # No window manager runs on the virtual display, and Wine waits 2 s for
    # one at every hiding of a window it hands to one: it hands it none.
    if ! grep -q '^"Managed"="N"' "$WINEPREFIX/user.reg" 2>/dev/null; then
        "${tintra_msw_wine[@]}" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
        wineserver -w
    fi
}

# One Wine session for a whole run of tests, ended with it. Its server and
# the system's background programs (services, the desktop window) start here,
# with no output of any test's: started by a test, they would keep its
# output open, and ctest would wait for them until the test timed out.
tintra_msw_wine_session() {
    wineserver -p
    trap 'wineserver -k 2>/dev/null || true' EXIT
    "${tintra_msw_wine[@]}" wineboot </dev/null >/dev/null 2>&1
}

# The Windows path (Z: is the root of the Linux file system) of a Linux path.
tintra_msw_path() {
    printf 'Z:%s' "$(realpath -m "$1" | tr / '\\')"
}

# Runs the calling script again on a virtual display of its own, unless it
# has one: Wine draws the programs' windows there.
tintra_msw_on_virtual_display() {
    if [ -z "${TINTRA_MSW_DISPLAY_SET:-}" ]; then
        export TINTRA_MSW_DISPLAY_SET=1
        exec xvfb-run -a -s "-screen 0 1600x1200x24" "$@"
    fi
}

# The project's version, as CMake has it.
tintra_msw_version() {
    sed -n 's/^project(TintraCMSGUI VERSION \([0-9.]*\).*/\1/p' "$TINTRA_ROOT/CMakeLists.txt"
}
