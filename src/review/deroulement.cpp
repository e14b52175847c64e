/*
 * Turns a recorded deal into lines of text and back, and prepares its pack for being dealt again.
 * Writing goes through textederoulement, which calls texteevenement for each event; reading goes
 * through lisderoulement, which takes the heading lines in a fixed order and then hands each event
 * line to lisevenement. The two directions share one layout, so a field added, moved or given a
 * wider range on one side has to change on the other as well. Reading stops at the first fault and
 * reports it as a Refus.
 */
#include "review/deroulement.h"

#include <sstream>

namespace tarvine {

namespace {

// The number is read into a long and checked before v is touched, so v keeps its value on failure.
// A number too big for a long makes the stream fail and is refused too.
bool litentier(std::istringstream& in, int& v, int min, int max) {
  long x = 0;
  if (!(in >> x) || x < min || x > max) return false;
  v = static_cast<int>(x);
  return true;
}

bool litcarte(std::istringstream& in, Carte& c) {
  std::string nom;
  return static_cast<bool>(in >> nom) && lirecarte(nom, c);
}

// True when only blanks are left. It also catches what litentier leaves behind: from "12abc" that
// one takes 12, and "abc" is found here.
bool finligne(std::istringstream& in) {
  std::string reste;
  return !(in >> reste);
}

bool typeconnu(const std::string& t) {
  return t == "mariage" || t == "tierce" || t == "quarteron" || t == "quinte" || t == "tarvine";
}

bool lisevenement(const std::string& ligne, Evenement& e) {
  std::istringstream in(ligne);
  std::string s;
  if (!(in >> s) || s.size() != 1) return false;
  // Fields that a kind of event does not use must hold their defaults, as the == in refusrepete
  // compares all of them.
  e = Evenement{};
  switch (s[0]) {
    case Evenement::Pioche:
    case Evenement::Joue:
      e.sorte = static_cast<Evenement::Sorte>(s[0]);
      // n goes up to 32 because a Pioche uses it for the row, where 32 is the turned-up card.
      return litentier(in, e.camp, 0, 1) && litcarte(in, e.carte) && litentier(in, e.slot, 0, 4) &&
             litentier(in, e.n, 0, 32) && finligne(in);
    case Evenement::Refuse:
      e.sorte = Evenement::Refuse;
      return litentier(in, e.camp, 0, 1) && litcarte(in, e.carte) && litentier(in, e.slot, 0, 4) &&
             finligne(in);
    case Evenement::Echange:
      e.sorte = Evenement::Echange;
      return litentier(in, e.camp, 0, 1) && litcarte(in, e.carte) && litcarte(in, e.autre) &&
             finligne(in);
    case Evenement::Annonce: {
      e.sorte = Evenement::Annonce;
      if (!litentier(in, e.camp, 0, 1) || !(in >> e.type) || !typeconnu(e.type) ||
          !litentier(in, e.points, 0, 1000))
        return false;
      Carte c;
      while (litcarte(in, c)) e.cartes.push_back(c);
      // An announcement needs one to five cards; with none, or with six, the line is refused.
      return in.eof() && !e.cartes.empty() && e.cartes.size() <= 5;
    }
    case Evenement::Pli:
      e.sorte = Evenement::Pli;
      return litentier(in, e.n, 1, 16) && litentier(in, e.camp, 0, 1) && finligne(in);
    default:
      return false;
  }
}

}  // namespace

// Walks back only over the unbroken run of refusals at the end. After refusals A and B, a second A
// is a repeat; once a card has been played in between, A counts as new.
bool refusrepete(const std::vector<Evenement>& avant, const Evenement& e) {
  if (e.sorte != Evenement::Refuse) return false;
  for (auto i = avant.rbegin(); i != avant.rend() && i->sorte == Evenement::Refuse; ++i)
    if (*i == e) return true;
  return false;
}

// Fields come in the order lisevenement reads them. For a Pli the trick comes before the side:
// trick 3 won by side 1 gives "l 3 1". The line break is left to the caller.
std::string texteevenement(const Evenement& e) {
  std::string l(1, static_cast<char>(e.sorte));
  auto ajoute = [&l](const std::string& s) { l += ' ' + s; };
  switch (e.sorte) {
    case Evenement::Pioche:
    case Evenement::Joue:
      ajoute(std::to_string(e.camp));
      ajoute(nomcarte(e.carte));
      ajoute(std::to_string(e.slot));
      ajoute(std::to_string(e.n));
      break;
    case Evenement::Refuse:
      ajoute(std::to_string(e.camp));
      ajoute(nomcarte(e.carte));
      ajoute(std::to_string(e.slot));
      break;
    case Evenement::Echange:
      ajoute(std::to_string(e.camp));
      ajoute(nomcarte(e.carte));
      ajoute(nomcarte(e.autre));
      break;
    case Evenement::Annonce:
      ajoute(std::to_string(e.camp));
      ajoute(e.type);
      ajoute(std::to_string(e.points));
      for (const Carte& c : e.cartes) ajoute(nomcarte(c));
      break;
    case Evenement::Pli:
      ajoute(std::to_string(e.n));
      ajoute(std::to_string(e.camp));
      break;
  }
  return l;
}

std::string textederoulement(const Deroulement& d) {
  std::string t = "deroulement " + std::to_string(VERSION_DEROULEMENT) + "\npaquet";
  for (const Carte& c : d.paquet) t += ' ' + nomcarte(c);
  const OptionsDeroulement& o = d.options;
  // Seven values in the order the reader expects; the defaults give "options 3 0 0 10 0 0 0".
  t += "\npremier " + std::to_string(d.premier) + "\noptions " + std::to_string(o.niveau) + ' ' +
       std::to_string(o.triauto) + ' ' + std::to_string(o.optionausept) + ' ' +
       std::to_string(o.attentesept) + ' ' + std::to_string(o.optcinquante) + ' ' +
       std::to_string(o.langue) + ' ' + (o.rejeu ? '1' : '0') + '\n';
  for (const Evenement& e : d.evenements) t += texteevenement(e) + '\n';
  // The "fin" line is written only for a finished deal, and without it lisderoulement answers
  // Tronque.
  if (d.fini)
    t += "fin " + std::to_string(d.pointsjoueur) + ' ' + std::to_string(d.pointsordi) + '\n';
  return t;
}

// d is emptied first and filled as the lines are read, so after a refusal it may hold part of a
// deal; use it only when the verdict is true.
Verdict lisderoulement(const std::string& texte, Deroulement& d) {
  d = Deroulement{};
  if (texte.empty()) return {Refus::Absent};
  std::istringstream lignes(texte);
  std::string ligne;
  auto suivante = [&]() -> bool { return static_cast<bool>(std::getline(lignes, ligne)); };

  std::string mot;
  int version = 0;
  {
    if (!suivante()) return {Refus::Illisible};
    std::istringstream in(ligne);
    if (!(in >> mot) || mot != "deroulement" || !litentier(in, version, 1, 1 << 30))
      return {Refus::Illisible};
    // Tested before any other line is read, so that a newer layout is reported as Recent and not
    // as unreadable.
    if (version > VERSION_DEROULEMENT) return {Refus::Recent};
  }
  {
    if (!suivante()) return {Refus::Tronque};
    std::istringstream in(ligne);
    if (!(in >> mot) || mot != "paquet") return {Refus::Illisible};
    // One bit for each card identity: identity 5 sets bit 5, and meeting it again finds the bit
    // set. As 32 cards are read with no double, the pack is then complete.
    uint32_t vues = 0;
    for (Carte& c : d.paquet) {
      if (!litcarte(in, c)) return {Refus::Tronque};
      const uint32_t b = 1u << identitecarte(c);
      if (vues & b) return {Refus::CarteDouble};
      vues |= b;
    }
    if (!finligne(in)) return {Refus::Illisible};
  }
  {
    if (!suivante()) return {Refus::Tronque};
    std::istringstream in(ligne);
    if (!(in >> mot) || mot != "premier" || !litentier(in, d.premier, 0, 1) || !finligne(in))
      return {Refus::Illisible};
  }
  {
    if (!suivante()) return {Refus::Tronque};
    std::istringstream in(ligne);
    OptionsDeroulement& o = d.options;
    int niveau, tri, ausept, attente, cinquante, langue, rejeu;
    if (!(in >> mot) || mot != "options" || !litentier(in, niveau, 1, 4) ||
        !litentier(in, tri, 0, 1) || !litentier(in, ausept, -1, 1) ||
        !litentier(in, attente, 0, 1000) || !litentier(in, cinquante, 0, 1) ||
        !litentier(in, langue, 0, 1) || !litentier(in, rejeu, 0, 1) || !finligne(in))
      return {Refus::Illisible};
    o.niveau = static_cast<int16_t>(niveau);
    o.triauto = static_cast<int16_t>(tri);
    o.optionausept = static_cast<int16_t>(ausept);
    o.attentesept = static_cast<int16_t>(attente);
    o.optcinquante = static_cast<int16_t>(cinquante);
    o.langue = static_cast<int16_t>(langue);
    o.rejeu = rejeu != 0;
  }
  while (suivante()) {
    if (ligne.empty()) continue;
    // This has to come before lisevenement, which refuses a first word longer than one letter.
    if (ligne.rfind("fin ", 0) == 0) {
      std::istringstream in(ligne.substr(4));
      if (!litentier(in, d.pointsjoueur, 0, 1000) || !litentier(in, d.pointsordi, 0, 1000) ||
          !finligne(in))
        return {Refus::Illisible};
      d.fini = true;
      // Nothing follows the end.
      while (suivante())
        if (!ligne.empty()) return {Refus::Illisible};
      break;
    }
    Evenement e;
    if (!lisevenement(ligne, e)) return {Refus::Illisible};
    // Repeats are dropped before the limit of 400 is tested, so a record full of repeated refusals
    // does not reach it through them.
    if (refusrepete(d.evenements, e)) continue;
    if (d.evenements.size() >= 400) return {Refus::Illisible};
    d.evenements.push_back(std::move(e));
  }
  if (!d.fini) return {Refus::Tronque};
  return {};
}

std::array<int8_t, 32> identitespaquet(const Deroulement& d) {
  std::array<int8_t, 32> r{};
  for (int i = 0; i < 32; ++i)
    r[static_cast<size_t>(i)] =
        static_cast<int8_t>(identitecarte(d.paquet[static_cast<size_t>(i)]));
  return r;
}

DonneRejouee donnerejouee(const Deroulement& d, bool echange) {
  DonneRejouee r;
  r.paquet = identitespaquet(d);
  // The side is flipped, 0 to 1 or 1 to 0, while the pack keeps its order.
  r.premier = echange ? 1 - d.premier : d.premier;
  r.niveau = d.options.niveau;
  return r;
}

}  // namespace tarvine
