#!/bin/sh
# Builds the two programs and runs them on a virtual display, in a D-Bus
# session of their own; prints what the window logs. Needs libgtk-3-dev,
# libatspi2.0-dev, at-spi2-core, dbus and xvfb.
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
cc "$here/menu_window.c" -o "$out/menu_window" $(pkg-config --cflags --libs gtk+-3.0)
cc "$here/activate_item.c" -o "$out/activate_item" $(pkg-config --cflags --libs atspi-2 gobject-2.0)
xvfb-run -a dbus-run-session -- sh -c "
    '$out/menu_window' 2>'$out/window.log' & window=\$!
    sleep 1
    '$out/activate_item'
    sleep 1
    kill \$window
    echo '--- what the window logged:'
    cat '$out/window.log'
" 2>/dev/null
