#!/bin/sh
# Installs the program into a scratch prefix (with a blank in it) and checks
# the tree as the desktop reads it: every file where the desktop looks and
# nothing else (no toolset simulator), both validators pass, the desktop
# entry starts the installed launcher, and the launcher starts the program
# from the user's home folder, telling it that the menu started it.
#   installed_tree_test.sh BUILD_DIR
set -eu
build="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix with blank"
id=org.tintra.TintraCMS

fail() {
    echo "FAIL: $*"
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

expected="bin/tintracms
libexec/tintracms/tintracms-from-menu
share/applications/$id.desktop
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/metainfo/$id.metainfo.xml"
installed="$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)"
[ "$installed" = "$(printf '%s\n' "$expected" | LC_ALL=C sort)" ] ||
    fail "installed files differ from the expected list:
$installed"

[ -x "$prefix/bin/tintracms" ] || fail "the program is not executable"
[ -x "$prefix/libexec/tintracms/tintracms-from-menu" ] || fail "the launcher is not executable"
file -b "$prefix/share/icons/hicolor/48x48/apps/$id.png" | grep -q '^PNG image data, 48 x 48,' ||
    fail "the 48 icon is not a 48 by 48 PNG"
file -b "$prefix/share/icons/hicolor/128x128/apps/$id.png" | grep -q '^PNG image data, 128 x 128,' ||
    fail "the 128 icon is not a 128 by 128 PNG"
file -b "$prefix/share/icons/hicolor/scalable/apps/$id.svg" | grep -q 'SVG' || fail "the scalable icon is not SVG"

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"

entry="$prefix/share/applications/$id.desktop"
grep -qx "Exec=\"$prefix/libexec/tintracms/tintracms-from-menu\"" "$entry" ||
    fail "the desktop entry does not start the installed launcher: $(grep '^Exec=' "$entry")"
grep -qx "Icon=$id" "$entry" || fail "the desktop entry names another icon"

# The launcher, beside a stand-in program that tells where it was started.
mkdir -p "$scratch/fake/bin" "$scratch/fake/libexec/tintracms" "$scratch/home dir" "$scratch/elsewhere"
cp "$prefix/libexec/tintracms/tintracms-from-menu" "$scratch/fake/libexec/tintracms/"
printf '#!/bin/sh\npwd\nprintf "%%s\\n" "$@"\n' >"$scratch/fake/bin/tintracms"
chmod +x "$scratch/fake/bin/tintracms"
started="$(cd "$scratch/elsewhere" && HOME="$scratch/home dir" "$scratch/fake/libexec/tintracms/tintracms-from-menu" "one arg")"
[ "$started" = "$scratch/home dir
--from-menu
one arg" ] || fail "the launcher did not start the program from the home folder as started from the menu: $started"

echo "installed tree: files in place, desktop entry and metadata valid"
