# Shared by scripts/run and scripts/test: installs what the build needs from
# Debian's packages (only what is missing), then configures and builds.
# Sourced, not run.

TINTRA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TINTRA_BUILD="${TINTRA_BUILD:-$TINTRA_ROOT/build}"

tintra_packages=(g++ cmake make pkg-config python3 libwxgtk3.2-dev libgtest-dev libvte-2.91-dev xvfb xauth clang-format liblcms2-dev
  at-spi2-core libatspi2.0-dev dbus-daemon)

tintra_install_missing() {
    local missing=()
    for package in "${tintra_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

tintra_build() {
    cmake -S "$TINTRA_ROOT" -B "$TINTRA_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$TINTRA_BUILD" -j"$(nproc)"
}

tintra_setup() {
    tintra_install_missing && tintra_build
}

# The installed tree's test validates the desktop entry and the AppStream
# metadata; scripts/fuzz and scripts/package add their own lists.
tintra_packages+=(desktop-file-utils appstream file)
# The desktop menu's first start proposes a folder in the documents folder.
tintra_packages+=(xdg-user-dirs)
# A GUI test still running near its time limit writes its stacks and those of
# the programs it started with gdb; pgrep finds the programs.
tintra_packages+=(gdb procps)
tintra_fuzz_packages=(clang libclang-rt-14-dev)
tintra_package_packages=(dpkg-dev)
