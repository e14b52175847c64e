#!/bin/sh
# The Debian package made by cpack from this build: its control fields, its
# dependencies (the libraries found by dpkg-shlibdeps and the run-time ones
# named by hand), and its contents, checked like an installation.
#   package_test.sh <build dir> <project version> <installed_test.sh>
set -eu

construction=$1
version=$2
verifie_installation=$3

for outil in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$outil" >/dev/null || { echo "no $outil: skipped"; exit 77; }
done

dossier=$(mktemp -d)
trap 'rm -rf -- "$dossier"' EXIT
cpack -G DEB --config "$construction/CPackConfig.cmake" -B "$dossier" >"$dossier/cpack.log" 2>&1 || {
  cat "$dossier/cpack.log" >&2
  exit 1
}
set -- "$dossier"/tarvine_*.deb
[ -f "$1" ] || { echo "FAIL: no package made" >&2; cat "$dossier/cpack.log" >&2; exit 1; }
paquet=$1
if ! dpkg-deb -c "$paquet" | grep -q '\./usr/bin/tarvine$'; then
  echo "the programs are not built: skipped"
  exit 77
fi

echecs=0
echec() {
  printf 'FAIL: %s\n' "$*" >&2
  echecs=$((echecs + 1))
}
champ() { dpkg-deb -f "$paquet" "$1"; }

[ "$(champ Package)" = tarvine ] || echec "Package: $(champ Package)"
[ "$(champ Section)" = games ] || echec "Section: $(champ Section)"
case "$(champ Version)" in
  "$version" | "$version"-*) ;;
  *) echec "Version $(champ Version), the project is at $version" ;;
esac
case "$(champ Maintainer)" in
  *?"<"*@*">") ;;
  *) echec "Maintainer: $(champ Maintainer)" ;;
esac
dependances=$(champ Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for d in qt6-qpa-plugins timgm6mb-soundfont libqt6widgets6 libqt6gui6 libsdl2-mixer-2.0-0; do
  printf '%s\n' "$dependances" | grep -qx -- "$d" || echec "does not depend on $d: $(champ Depends)"
done
recommandes=$(champ Recommends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
printf '%s\n' "$recommandes" | grep -qx -- qt6-wayland ||
  echec "does not recommend qt6-wayland: $(champ Recommends)"

# Unpacked, the package is an installation under /usr like any other.
dpkg-deb -x "$paquet" "$dossier/racine"
sh "$verifie_installation" "$dossier/racine/usr" "$version" 1 || echecs=$((echecs + 1))

[ "$echecs" -eq 0 ] || exit 1
echo "package $(basename "$paquet"): all checks passed"
