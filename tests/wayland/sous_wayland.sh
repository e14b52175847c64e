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
# The leak checker passes over what Qt's Wayland plugin never frees. With
# the slow unwinder, so that an allocation made by a library unloaded before
# the leak check (Mesa's EGL, in every window test on some systems) is still
# matched by the frames that called it.
LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname -- "$0")/fuites.supp"
export LSAN_OPTIONS
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
export ASAN_OPTIONS

# Qt 6.4's Wayland client can destroy a window's frame callback twice when a
# window is hidden while the compositor's "frame done" is being handled on
# Qt's event thread: libwayland then aborts on an assertion. The race is in
# Qt (mended in later releases), not in the game; a run that dies of exactly
# that is run again, at most twice. Any other failure is reported at once.
journal=$(mktemp)
trap 'rm -f "$journal"' EXIT
essai=1
while :; do
  rc=0
  "$@" >"$journal" 2>&1 || rc=$?
  cat "$journal"
  if [ "$rc" -ne 0 ] && [ "$essai" -lt 3 ] &&
    grep -q "wl_proxy_unref: Assertion .proxy->refcount > 0' failed" "$journal"; then
    echo "-- Qt's Wayland client aborted on its frame-callback race; run $((essai + 1)) --"
    essai=$((essai + 1))
    continue
  fi
  exit "$rc"
done
