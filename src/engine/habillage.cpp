#include "engine/habillage.h"

#include <vector>

#include "engine/affichage.h"

namespace tarvine {

void appliquefondcarte(Jeu& jeu) {
  if (jeu.fondcarte < 1 || jeu.fondcarte > 4) return;
  const std::string dos = fichierdos(jeu);
  std::vector<int> lieux;
  if (jeu.donneencours == 0) {
    lieux.push_back(L_CAtout);
    for (int i = 0; i < 5; ++i) lieux.push_back(lieujeu(i));
  }
  for (int lieu : {int(L_Tas), int(L_aquilepli0), int(L_aquilepli1)}) lieux.push_back(lieu);
  for (std::size_t i = 0; i < lieux.size(); ++i) {
    if (jeu.ihm.chargeimage(lieux[i], dos)) {
      jeu.table.images[lieux[i]].fichier = dos;
      continue;
    }
    // The loading stops here and the pictures already shown stay; a place
    // that shows nothing yet gets the back all the same, drawn plain.
    for (std::size_t j = i; j < lieux.size(); ++j)
      if (jeu.table.images[lieux[j]].fichier.empty()) jeu.table.images[lieux[j]].fichier = dos;
    jeu.ihm.boitemessage(jeu.erreurdos, style::OK, jeu.messagesannonces[ANNONCE_TITREERREUR]);
    return;
  }
}

Couleurs couleurshabillage(int n) {
  Couleurs c;
  // Per skin: Shape2 and Line1, at, Label3, Pioche, Label2, the scores,
  // cartejoueur, carteordi, annonc background, annonc text, the new-match frame.
  struct Schema {
    uint32_t cadre, at, label3, pioche, label2, scores, cartejoueur, carteordi, annoncfond,
        annonctexte, cadredebut;
  };
  static constexpr Schema schemas[5] = {
      {0x00FF00, 0xFFFF80, 0xFFFF80, 0xFF0000, 0xFFFF80, 0xFF0000, 0x00C000, 0x004000, 0x004000,
       0xFFFF80, 0x00C000},  // Standard
      {0xC00000, 0xFFFF80, 0xFFFF80, 0xFF8000, 0xFFFF80, 0xFFE0C0, 0xFF8000, 0xC04000, 0xFFC080,
       0xC04000, 0xFFC080},  // Bois
      {0x00FF00, 0xFFFF80, 0xFFFF80, 0xFF0000, 0xFFFF80, 0xFF0000, 0x00C000, 0x004000, 0x004000,
       0xFFFF80, 0x00C000},  // Gazon
      {0x000000, 0x404040, 0xE0E0E0, 0xFF0000, 0xE0E0E0, 0xFF0000, 0xC0C0C0, 0x808080, 0x404040,
       0xFFFFFF, 0x404040},  // Plage
      {0xC0FFC0, 0xFFFF80, 0xFFFF80, 0xFF0000, 0xFFFFC0, 0xFF0000, 0x008000, 0x004000, 0xFFFFC0,
       0x004000, 0x008000},  // Bridge
  };
  if (n < 1 || n > 5) return c;
  const Schema& s = schemas[n - 1];
  c.Shape2 = c.Line1 = s.cadre;
  c.at = s.at;
  c.Label3 = s.label3;
  c.Pioche = s.pioche;
  c.Label2 = s.label2;
  c.Scorevous = c.Scorelui = s.scores;
  c.cartejoueur = s.cartejoueur;
  c.carteordi = s.carteordi;
  c.annonc1fond = c.annonc2fond = s.annoncfond;
  c.annonc1texte = c.annonc2texte = s.annonctexte;
  c.cadredebut = s.cadredebut;
  return c;
}

void appliquehabillage(Jeu& jeu, int16_t n) {
  appliquefondcarte(jeu);
  jeu.erreurhabillage = 0;
  if (n < 1 || n > 6) return;
  const std::string fond = "fondjeu" + std::to_string(n) + ".jpg";
  if (!jeu.ihm.chargefond(fond)) {
    jeu.ihm.boitemessage(jeu.messagesannonces[ANNONCE_HABILLAGEABSENT], style::OK | style::CRITIQUE,
                         jeu.messagesannonces[ANNONCE_TITREERREUR]);
    jeu.erreurhabillage = -1;
    return;
  }
  jeu.table.habillage.fond = fond;
  if (n != 6) {
    // The filling of the score panel is not part of a scheme.
    const uint32_t remplissage = jeu.table.habillage.couleurs.Shape2fond;
    jeu.table.habillage.couleurs = couleurshabillage(n);
    jeu.table.habillage.couleurs.Shape2fond = remplissage;
  }
}

}  // namespace tarvine
