#!/bin/sh
# The launcher on a fresh home, with a fake installation: a few assets and
# programs that print the folder they run in and their arguments.
#   launcher_test.sh <configured tarvine-launcher>
set -eu

lanceur_source=$1
racine=$(mktemp -d)
trap 'rm -rf -- "$racine"' EXIT
# Spaces in every path the launcher handles.
racine=$racine/"un dossier"
mkdir -p -- "$racine"

echecs=0
echec() {
  printf 'FAIL: %s\n' "$*" >&2
  echecs=$((echecs + 1))
}
attend_lien() { # <link> <target>
  if [ ! -L "$1" ]; then
    echec "$1 is not a link"
  elif [ "$(readlink -- "$1")" != "$2" ]; then
    echec "$1 points to $(readlink -- "$1"), not $2"
  fi
}
attend_fichier() { # <file> <content>
  if [ -L "$1" ] || [ ! -f "$1" ]; then
    echec "$1 is no longer a plain file"
  elif [ "$(cat -- "$1")" != "$2" ]; then
    echec "$1 changed"
  fi
}
attend_absent() {
  if [ -e "$1" ] || [ -L "$1" ]; then echec "$1 should not be there"; fi
}
etat() { # every entry of the game directory: name, type, link target, size, time
  find "$1" -printf '%P %y %l %s %T@\n' | LC_ALL=C sort
}

# An installation under <prefix>: the launcher, fake programs, and assets.
installe() { # <prefix> <asset>...
  prefixe=$1
  shift
  mkdir -p -- "$prefixe/bin"
  cp -- "$lanceur_source" "$prefixe/bin/tarvine-launcher"
  chmod +x "$prefixe/bin/tarvine-launcher"
  for p in tarvine etarvine; do
    # shellcheck disable=SC2016 # expanded by the fake program
    printf '#!/bin/sh\necho "%s $(pwd -P) $*"\n' "$p" >"$prefixe/bin/$p"
    chmod +x "$prefixe/bin/$p"
  done
  rel=$(sed -n "s/^share_rel='\\(.*\\)'\$/\\1/p" "$lanceur_source")
  case "$rel" in
    /*) echec "the launcher looks for its assets at an absolute path"; exit 1 ;;
  esac
  mkdir -p -- "$prefixe/bin/$rel"
  partage=$(cd -- "$prefixe/bin/$rel" && pwd -P)
  for a in "$@"; do
    printf 'asset %s\n' "$a" >"$partage/$a"
  done
}

installe "$racine/usr" 1C.jpg fondjeu1.jpg bugs.WAV tarvine.rtf musique1.mid tarvine.icf
ancien=$partage
mkdir -p -- "$ancien/echelles/6"  # the larger pictures, a folder

# A player who already has a game directory with their own files in it.
export HOME="$racine/maison"
unset XDG_DATA_HOME
jeu=$HOME/.local/share/tarvine
mkdir -p -- "$jeu" "$racine/mes fichiers"
printf 'mes réglages' >"$jeu/tarvine.icf"
printf 'mon habillage' >"$jeu/fondjeu6.jpg"
printf 'ma musique' >"$jeu/musique5.wav"
printf 'mon tapis' >"$jeu/fondjeu1.jpg"
printf 'mon bruit' >"$racine/mes fichiers/bugs.WAV"
ln -s -- "$racine/mes fichiers/bugs.WAV" "$jeu/bugs.WAV"
ln -s -- "$racine/mes fichiers/absent.mid" "$jeu/musique1.mid"

# First run: links made, the player's files and links kept.
sortie=$("$racine/usr/bin/tarvine-launcher")
jeu_reel=$(cd -- "$jeu" && pwd -P)
[ "$sortie" = "tarvine $jeu_reel " ] || echec "first run printed: $sortie"
attend_lien "$jeu/1C.jpg" "$ancien/1C.jpg"
attend_lien "$jeu/tarvine.rtf" "$ancien/tarvine.rtf"
attend_lien "$jeu/echelles" "$ancien/echelles"
attend_fichier "$jeu/tarvine.icf" 'mes réglages'
attend_fichier "$jeu/fondjeu6.jpg" 'mon habillage'
attend_fichier "$jeu/musique5.wav" 'ma musique'
attend_fichier "$jeu/fondjeu1.jpg" 'mon tapis'
attend_lien "$jeu/bugs.WAV" "$racine/mes fichiers/bugs.WAV"
attend_lien "$jeu/musique1.mid" "$racine/mes fichiers/absent.mid"
attend_fichier "$racine/mes fichiers/bugs.WAV" 'mon bruit'

# A second run changes nothing; --english starts the other edition.
avant=$(etat "$jeu")
sleep 1
sortie=$("$racine/usr/bin/tarvine-launcher" --english -- --un-argument)
[ "$sortie" = "etarvine $jeu_reel --un-argument" ] || echec "--english printed: $sortie"
[ "$(etat "$jeu")" = "$avant" ] || echec "a second run changed the game directory"

# Through a link to the launcher, as from /usr/local/bin.
mkdir -p -- "$racine/ailleurs"
ln -s -- "$racine/usr/bin/tarvine-launcher" "$racine/ailleurs/tarvine-launcher"
sortie=$("$racine/ailleurs/tarvine-launcher")
[ "$sortie" = "tarvine $jeu_reel " ] || echec "through a link: $sortie"
[ "$(etat "$jeu")" = "$avant" ] || echec "a run through a link changed the game directory"

# An upgrade in place: an asset removed, one added, one replaced by the
# player's own file of the same name in the meantime.
rm -- "$ancien/tarvine.rtf"
printf 'asset tarvine2.rtf\n' >"$ancien/tarvine2.rtf"
"$racine/usr/bin/tarvine-launcher" >/dev/null
attend_absent "$jeu/tarvine.rtf"
attend_lien "$jeu/tarvine2.rtf" "$ancien/tarvine2.rtf"
attend_lien "$jeu/1C.jpg" "$ancien/1C.jpg"

# An upgrade that moves the assets to another prefix: our links follow, the
# one to an asset the new installation lacks goes, the player's stay.
printf 'mon as' >"$racine/mes fichiers/1C.jpg"
installe "$racine/opt" 1C.jpg fondjeu1.jpg tarvine.rtf musique1.mid 0.jpg tarvine.icf fondjeu6.jpg
nouveau=$partage
"$racine/opt/bin/tarvine-launcher" >/dev/null
attend_lien "$jeu/1C.jpg" "$nouveau/1C.jpg"
attend_lien "$jeu/tarvine.rtf" "$nouveau/tarvine.rtf"
attend_lien "$jeu/0.jpg" "$nouveau/0.jpg"
attend_absent "$jeu/tarvine2.rtf"
attend_fichier "$jeu/fondjeu1.jpg" 'mon tapis'
attend_lien "$jeu/bugs.WAV" "$racine/mes fichiers/bugs.WAV"
attend_lien "$jeu/musique1.mid" "$racine/mes fichiers/absent.mid"
attend_fichier "$jeu/tarvine.icf" 'mes réglages'
attend_fichier "$jeu/fondjeu6.jpg" 'mon habillage'
attend_fichier "$jeu/musique5.wav" 'ma musique'
avant=$(etat "$jeu")
"$racine/opt/bin/tarvine-launcher" >/dev/null
[ "$(etat "$jeu")" = "$avant" ] || echec "a second run after the upgrade changed the game directory"

# A player's link that happens to point at an asset's name elsewhere is theirs.
rm -- "$jeu/0.jpg"
ln -s -- "$racine/mes fichiers/0.jpg" "$jeu/0.jpg"
"$racine/opt/bin/tarvine-launcher" >/dev/null
attend_lien "$jeu/0.jpg" "$racine/mes fichiers/0.jpg"

# XDG_DATA_HOME places the game directory; a relative one is ignored.
sortie=$(XDG_DATA_HOME="$racine/donnees" "$racine/opt/bin/tarvine-launcher")
[ "$sortie" = "tarvine $(cd -- "$racine/donnees/tarvine" && pwd -P) " ] ||
  echec "with XDG_DATA_HOME: $sortie"
attend_lien "$racine/donnees/tarvine/1C.jpg" "$nouveau/1C.jpg"
# The player's files are never links into the installation, even in a new
# game directory: the game writes its settings through a link.
attend_absent "$racine/donnees/tarvine/tarvine.icf"
attend_absent "$racine/donnees/tarvine/fondjeu6.jpg"
sortie=$(cd -- "$racine" && XDG_DATA_HOME=relatif "$racine/opt/bin/tarvine-launcher")
[ "$sortie" = "tarvine $jeu_reel " ] || echec "with a relative XDG_DATA_HOME: $sortie"
attend_absent "$racine/relatif"

# No assets installed: a clear failure, nothing started.
rm -rf -- "$nouveau"
if sortie=$("$racine/opt/bin/tarvine-launcher" 2>&1); then
  echec "started without assets: $sortie"
fi
case "$sortie" in
  *"not installed"*) ;;
  *) echec "without assets the launcher said: $sortie" ;;
esac

[ "$echecs" -eq 0 ] || exit 1
echo "launcher: all checks passed"
