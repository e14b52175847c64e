#!/bin/sh
# Runs a program on the compositor compositeur.sh started, with Qt's Wayland
# platform and nothing else to fall back on.
#   sous_wayland.sh <state folder> <program> [arguments...]
set -eu

etat=$1
shift
[ -f "$etat/runtime" ] || { echo "no Wayland compositor started in $etat" >&2; exit 1; }
XDG_RUNTIME_DIR=$(cat "$etat/runtime")
WAYLAND_DISPLAY=$(cat "$etat/socket")
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || { echo "the compositor has gone" >&2; exit 1; }
export XDG_RUNTIME_DIR WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland TARVINE_SOUS_WAYLAND=1
unset DISPLAY
# The compositor has no keyboard, which Qt's Wayland input method takes for
# granted (a key typed into a text field crashes it): Qt's own compose
# method instead.
export QT_IM_MODULE=compose
# The leak checker passes over what Qt's Wayland plugin never frees.
LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname -- "$0")/fuites.supp"
export LSAN_OPTIONS
exec "$@"
