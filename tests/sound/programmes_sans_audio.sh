#!/bin/sh
# The programs start without the audio libraries: they are loaded with the
# audio module at the first sound. A program that links them again pays for
# some forty more libraries before its first frame. The effects' module
# (beside the full one) plays on SDL alone, without the mixer and the
# synthesiser.
#   programmes_sans_audio.sh program... module
set -eu
module=$(eval echo "\${$#}")
status=0
for f in "$@"; do
  [ "$f" = "$module" ] && continue
  if readelf -d "$f" | grep -Ei 'NEEDED.*(SDL|fluidsynth|pulse|asound)'; then
    echo "FAIL: $f links the audio libraries itself" >&2
    status=1
  fi
done
readelf -d "$module" | grep -q 'NEEDED.*libSDL2_mixer' || { echo "FAIL: $module does not link SDL2_mixer" >&2; status=1; }
effets=$(dirname "$module")/tarvine-effets.so
if readelf -d "$effets" | grep -Ei 'NEEDED.*(mixer|fluidsynth)'; then
  echo "FAIL: $effets links the mixer or the synthesiser" >&2
  status=1
fi
for m in "$module" "$effets"; do
  readelf --dyn-syms -W "$m" | grep -q ' tarvine_lecteur_audio$' || { echo "FAIL: $m does not export its players" >&2; status=1; }
done
exit $status
