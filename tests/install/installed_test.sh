#!/bin/sh
# What an installation holds: programs, assets without the player's files,
# desktop entries, metainfo, icons and man pages under one id.
#   installed_test.sh <prefix> <project version> <with assets: 1|0>
set -eu

prefixe=$1
version=$2
avec_assets=$3
id=org.tarvine.Tarvine

echecs=0
echec() {
  printf 'FAIL: %s\n' "$*" >&2
  echecs=$((echecs + 1))
}
present() {
  for f in "$@"; do
    [ -f "$prefixe/$f" ] || echec "$f is not installed"
  done
}

[ -x "$prefixe/bin/tarvine-launcher" ] || echec "bin/tarvine-launcher is not installed"
present share/tarvine/tarvine.rtf share/tarvine/tarvine2.rtf \
  share/tarvine/etarvine.rtf share/tarvine/etarvine2.rtf
if [ "$avec_assets" = 1 ]; then
  present share/tarvine/1C.jpg share/tarvine/8T.jpg share/tarvine/4CE.jpg share/tarvine/6TE.jpg \
    share/tarvine/0.jpg share/tarvine/3.jpg share/tarvine/fondjeu1.jpg share/tarvine/fondjeu5.jpg \
    share/tarvine/bugs.WAV share/tarvine/musique1.mid share/tarvine/musique4.mid share/tarvine/tarvine.png
  [ -n "$(find "$prefixe" -path '*/tarvine/tarvine-audio.so' -type f)" ] ||
    echec "the audio module is not installed"
  for module in tarvine-effets tarvine-historien tarvine-historique tarvine-revue; do
    [ -n "$(find "$prefixe" -path "*/tarvine/$module.so" -type f)" ] ||
      echec "the module $module.so is not installed"
  done
  for taille in 16 32 48 64 128 256; do
    present "share/icons/hicolor/${taille}x$taille/apps/$id.png"
  done
fi
for f in tarvine.icf fondjeu6.jpg musique5.wav; do
  [ ! -e "$prefixe/share/tarvine/$f" ] || echec "the player's file $f is installed"
done
caches=$(find "$prefixe/share/tarvine" -name '.*' | head -n 1)
[ -z "$caches" ] || echec "hidden file installed: $caches"

present "share/applications/$id.desktop" "share/applications/$id.en.desktop" \
  "share/metainfo/$id.metainfo.xml"
[ "$(sed -n 's/^Exec=//p' "$prefixe/share/applications/$id.desktop")" = tarvine-launcher ] ||
  echec "the French entry does not start tarvine-launcher"
[ "$(sed -n 's/^Exec=//p' "$prefixe/share/applications/$id.en.desktop")" = "tarvine-launcher --english" ] ||
  echec "the English entry does not start tarvine-launcher --english"
for entree in "$id.desktop" "$id.en.desktop"; do
  grep -qx "Icon=$id" "$prefixe/share/applications/$entree" || echec "$entree does not use the icon $id"
  grep -q "<launchable type=\"desktop-id\">$entree</launchable>" "$prefixe/share/metainfo/$id.metainfo.xml" ||
    echec "the metainfo does not name $entree"
done
# The newest release in the metainfo is the project's version.
derniere=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$prefixe/share/metainfo/$id.metainfo.xml" | head -n 1)
[ "$derniere" = "$version" ] || echec "the metainfo's newest release is $derniere, the project is at $version"

for page in tarvine-launcher tarvine etarvine; do
  [ -f "$prefixe/share/man/man6/$page.6.gz" ] || [ -f "$prefixe/share/man/man6/$page.6" ] ||
    echec "no man page for $page"
done
if command -v man >/dev/null && [ -f "$prefixe/share/man/man6/tarvine-launcher.6.gz" ]; then
  avertissements=$(MANWIDTH=80 man --warnings -l "$prefixe/share/man/man6/tarvine-launcher.6.gz" 2>&1 >/dev/null || true)
  [ -z "$avertissements" ] || echec "man page warnings: $avertissements"
fi
present share/doc/tarvine/copyright share/doc/tarvine/LICENSE

[ "$echecs" -eq 0 ] || exit 1
echo "installation: all checks passed"
