/*
 * Builds the texts read for cards, places on the table, labels, lists and score cells, in the
 * language of the texts it is given. For a place, the image's file name is turned into a card and
 * the card into words, which then go into a sentence whose %1, %2 and %3 are filled in. An empty
 * result means there is nothing to read. The game and its texts are only read, never changed.
 */
#include "locale/noms_lecteur.h"

#include <charconv>
#include <string_view>

namespace tarvine {

namespace {

// Replaces the first marker only, and always two characters, so marque must be two long. A model
// without the marker comes back unchanged.
std::string remplace(std::string modele, const std::string& valeur, const char* marque = "%1") {
  if (const auto p = modele.find(marque); p != std::string::npos) modele.replace(p, 2, valeur);
  return modele;
}

// A caption as it is read: the spaces that line it up on screen taken out.
std::string simplifie(const std::string& texte) {
  std::string s;
  for (char c : texte) {
    const bool blanc = c == ' ' || c == '\t' || c == '\r' || c == '\n';
    // Drops a blank at the start or after another one: "  Au   Sept " becomes "Au Sept" once the
    // end is trimmed too.
    if (blanc && (s.empty() || s.back() == ' ')) continue;
    s += blanc ? ' ' : c;
  }
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The stock's count as the label shows it.
int nombre(const std::string& texte) {
  int n = 0;
  // Reads the leading digits and ignores what follows: "12 s" gives 12. An empty text, one that
  // starts with another character or a number too large for an int gives 0.
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), n);
  return erreur == std::errc() ? n : 0;
}

}  // namespace

std::string nomcartelu(const Textes& t, const Carte& c) {
  const int couleur = indexcouleur(c.couleur);
  // Rejects what would index outside the tables; suit names start at 1 in nomscouleurs, hence the
  // + 1 below.
  if (c.rang < 1 || c.rang > 8 || couleur < 0) return "";
  const TextesLecteur& l = t.lecteur;
  return l.rangs[c.rang] + l.de + t.nomscouleurs[couleur + 1];
}

std::string nomimagelu(const Textes& t, const std::string& fichier) {
  std::string_view nom = fichier;
  if (const auto barre = nom.find_last_of("/\\"); barre != std::string_view::npos)
    nom.remove_prefix(barre + 1);
  // Five characters at least: the extension and one more for the name.
  if (nom.size() < 5 || nom.substr(nom.size() - 4) != ".jpg") return "";
  nom.remove_suffix(4);
  // Names of a single digit from 0 to 3 are not cards to decode: they get the hidden card's text.
  if (nom.size() == 1 && nom[0] >= '0' && nom[0] <= '3') return t.lecteur.cachee;
  // A figure's face in English ends with the letter E.
  if (nom.size() == 3 && nom[2] == 'E') nom.remove_suffix(1);
  Carte c;
  return lirecarte(std::string(nom), c) ? nomcartelu(t, c) : "";
}

std::string nomlieulu(const Jeu& jeu, int lieu) {
  if (lieu < 0 || lieu >= NB_LIEUX) return "";
  const TextesLecteur& l = jeu.lecteur;
  const Image& im = jeu.table.images[lieu];
  // A hidden image reads like a place without a card, so the cases below need one test for both.
  const std::string carte = im.visible ? nomimagelu(jeu, im.fichier) : "";
  switch (lieu) {
    case L_Tas:
      return nometiquettelue(jeu, E_Pioche);
    case L_CAtout:
      return carte.empty() ? "" : remplace(l.talon, carte);
    case L_carteordi:
      return carte.empty() ? l.ordivide : remplace(l.carteordi, carte);
    case L_cartejoueur:
      return carte.empty() ? l.joueurvide : remplace(l.cartejoueur, carte);
    default:
      break;
  }
  // Only for the five hand places, while an announcement is being made: a selection entry of -1
  // adds the words of levee to the card.
  if (lieu >= L_Jeu0 && lieu < L_Jeu0 + 5 && !carte.empty() && jeu.modeannonce != 0 &&
      jeu.selectionannonce[lieu - L_Jeu0] == -1)
    return carte + l.levee;
  return carte;
}

std::string nometiquettelue(const Jeu& jeu, int etiquette) {
  if (etiquette < 0 || etiquette >= NB_ETIQUETTES) return "";
  const TextesLecteur& l = jeu.lecteur;
  const std::string& texte = jeu.table.libelles[etiquette].texte;
  switch (etiquette) {
    case E_Pioche: {
      const int n = nombre(texte);
      // Three wordings: none left, exactly one, or the count put into the sentence. A label
      // without a number reads as none left.
      return n <= 0 ? l.piochevide : n == 1 ? l.pioche1 : remplace(l.pioche, std::to_string(n));
    }
    case E_Scorevous:
      return texte.empty() ? "" : remplace(l.scorevous, texte);
    case E_Scorelui:
      return texte.empty() ? "" : remplace(l.scorelui, texte);
    case E_auseptmessage:
      // This text does not depend on what the label holds.
      return l.septalerte;
    case E_ausepttiming: {
      // The seconds left, as the label counts them.
      if (texte.empty()) return "";
      const int n = nombre(texte);
      return n <= 0 ? l.septfini : n == 1 ? l.septreste1 : remplace(l.septreste, std::to_string(n));
    }
    default:
      return texte;
  }
}

std::string nomlistelu(const Textes& t, const std::string& libelle, const std::string& choix) {
  // The caption's closing colon is dropped as well: "Niveau :" gives "Niveau".
  std::string nom = simplifie(libelle);
  while (!nom.empty() && (nom.back() == ':' || nom.back() == ' ')) nom.pop_back();
  return remplace(remplace(t.lecteur.liste, nom), choix, "%2");
}

std::string nomcaselu(const Textes& t, const std::string& rangee, const std::string& colonne,
                      const std::string& valeur) {
  // %1 is the row, %2 the column, %3 the value; only the two captions have their spaces tidied.
  std::string nom = remplace(t.lecteur.casescore, simplifie(rangee));
  nom = remplace(nom, simplifie(colonne), "%2");
  return remplace(nom, valeur, "%3");
}

}  // namespace tarvine
