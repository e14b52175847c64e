#!/bin/sh
# The programs start without the audio libraries: they are loaded with the
# audio module at the first sound. A program that links them again pays for
# some forty more libraries before its first frame.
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
readelf --dyn-syms -W "$module" | grep -q ' tarvine_lecteur_audio$' || { echo "FAIL: $module does not export its players" >&2; status=1; }
exit $status
