#!/bin/sh
# The programs start without Qt SQL, Qt Charts and the OpenGL libraries
# behind Qt Charts: they come with the history's modules, loaded when the
# first deal ends and when the history window is first opened.
#   programmes_sans_historique.sh program... -- writer_module window_module
set -eu
status=0
while [ "$1" != "--" ]; do
  if ldd "$1" | grep -E 'libQt6(Sql|Charts|OpenGL|OpenGLWidgets)\.so'; then
    echo "FAIL: $1 loads the history's libraries at start" >&2
    status=1
  fi
  shift
done
shift
ldd "$1" | grep -q 'libQt6Sql\.so' || { echo "FAIL: $1 does not link Qt SQL" >&2; status=1; }
ldd "$2" | grep -q 'libQt6Charts\.so' || { echo "FAIL: $2 does not link Qt Charts" >&2; status=1; }
readelf --dyn-syms -W "$1" | grep -q ' tarvine_module_historien$' || { echo "FAIL: $1 exports no writer" >&2; status=1; }
readelf --dyn-syms -W "$2" | grep -q ' tarvine_module_fenetre_historique$' || { echo "FAIL: $2 exports no window" >&2; status=1; }
exit $status
