#!/bin/sh
# Starts an installed edition the way the desktop menu does: the Exec line of
# its desktop entry, with the installation's bin folder on PATH, a fresh home
# and the offscreen platform (or the Wayland compositor of the tests, when run
# by tests/wayland/sous_wayland.sh). The game has no way to quit by itself, so it is
# stopped once it has written its settings and loaded the installation's sound
# effects module for its first sound (or after $TARVINE_START_SECONDS, 120 by default,
# on a machine too busy for that); it must still be running then (or have
# ended cleanly), and have played in the new game directory.
#   start_test.sh <prefix> <desktop entry file name>
set -eu

prefixe=$1
entree=$prefixe/share/applications/$2
secondes=${TARVINE_START_SECONDS:-120}

if [ ! -x "$prefixe/bin/tarvine" ] || [ ! -x "$prefixe/bin/etarvine" ]; then
  echo "the programs are not installed (not built yet): skipped"
  exit 77
fi
command -v timeout >/dev/null || { echo "no timeout command: skipped"; exit 77; }

ligne=$(sed -n 's/^Exec=//p' "$entree")
[ -n "$ligne" ] || { echo "FAIL: no Exec line in $entree" >&2; exit 1; }
case "$ligne" in
  *%*) echo "FAIL: unexpected field code in Exec=$ligne" >&2; exit 1 ;;
esac

maison=$(mktemp -d)
trap 'rm -rf -- "$maison"' EXIT
export HOME="$maison"
unset XDG_DATA_HOME
export PATH="$prefixe/bin:$PATH"
if [ "${TARVINE_SOUS_WAYLAND:-}" != 1 ]; then
  export QT_QPA_PLATFORM=offscreen
fi
export SDL_AUDIODRIVER=dummy

set -f
# shellcheck disable=SC2086 # the Exec line is split into words, as a desktop does
set -- $ligne
set +f
jeu=$HOME/.local/share/tarvine
modules_charges() {
  cat "$maison"/chargement.* 2>/dev/null | sed -n 's/.*calling init: \(.*tarvine-effets\.so\)$/\1/p' | sort -u
}
LD_DEBUG=files LD_DEBUG_OUTPUT="$maison/chargement" \
  timeout -s TERM "$secondes" "$@" >"$maison/sortie" 2>&1 &
programme=$!
# Wait for what the start must do, not for a fixed time: the settings file
# and the effects module, then stop the game.
while kill -0 "$programme" 2>/dev/null; do
  if [ -s "$jeu/tarvine.icf" ] && [ -n "$(modules_charges)" ]; then
    kill -TERM "$programme" 2>/dev/null || true
    break
  fi
  sleep 0.2
done
code=0
wait "$programme" || code=$?
case "$code" in
  143) code=124 ;;
esac
case "$code" in
  0 | 124) ;;
  *)
    echo "FAIL: Exec=$ligne ended with status $code" >&2
    cat "$maison/sortie" >&2
    exit 1
    ;;
esac

partage=$(cd -- "$prefixe/share/tarvine" && pwd -P)
echecs=0
for asset in 1C.jpg fondjeu1.jpg musique1.mid bugs.WAV tarvine.rtf etarvine.rtf; do
  if [ "$(readlink -- "$jeu/$asset" 2>/dev/null || true)" != "$partage/$asset" ]; then
    echo "FAIL: $jeu/$asset is not a link to the installed asset" >&2
    echecs=$((echecs + 1))
  fi
done
if [ -L "$jeu/tarvine.icf" ] || [ ! -s "$jeu/tarvine.icf" ]; then
  echo "FAIL: the game wrote no settings file in its game directory" >&2
  echecs=$((echecs + 1))
fi
modules=$(modules_charges)
case "$modules" in
  "$prefixe"/*/tarvine/tarvine-effets.so) ;;
  *)
    echo "FAIL: the installation's effects module was not loaded (loaded: ${modules:-none})" >&2
    echecs=$((echecs + 1))
    ;;
esac
if [ "$echecs" -ne 0 ]; then
  cat "$maison/sortie" >&2
  exit 1
fi
echo "Exec=$ligne: started in $jeu"
