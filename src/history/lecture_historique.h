#pragma once
// Reading the player's history for the history window and the export: the
// figures of the charts, already reduced, and the last deals.

#include <QPointF>
#include <QString>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace tarvine {

struct AnnonceLue {
  QString camp, type;
  int points = 0;
};

struct DonneLue {
  qint64 id = 0;
  QString fin;  // UTC, ISO 8601
  int niveau = 0;
  QString premier;
  int pointsjoueur = 0, pointsordi = 0;
  QString gagnant;  // "joueur", "ordi" or "nul"
  std::vector<AnnonceLue> annonces;
  QString sept;  // empty: no exchange
  int plis = 0;
  qint64 match = 0;
  QString gagnantmatch;  // empty while the match goes on
  bool entiere = false;  // kept whole: it can be reviewed and played again
  bool rejeu = false;    // it was a deal played again
};

// Width of the classes of the points chart.
constexpr int CLASSE_POINTS = 10;
// Deals of the rolling average of the won share.
constexpr int FENETRE_MOYENNE = 20;

struct ResumeHistorique {
  bool lisible = true;  // false when the file exists but cannot be read, or not wholly
  long total = 0;
  // By level: (deals played, share won in % over the level's last 20 deals),
  // at most `points` of them, the last one always kept.
  std::map<int, std::vector<QPointF>> gagnees;
  // By class of CLASSE_POINTS points: how many deals each side ended with.
  std::map<int, int> pointsjoueur, pointsordi;
  // By announcement type ("mariage"...), the count of each side.
  std::map<QString, std::array<int, 2>> annonces;
  std::vector<DonneLue> dernieres;  // the last deals, newest first
};

// Reads the file without changing it; a missing file is an empty history.
ResumeHistorique lishistorique(const QString& chemin, int points = 400, int dernieres = 100);

// One deal kept whole, as review/deroulement.h reads it.
struct DonneEntiere {
  bool lisible = true;   // false when the file cannot be read
  bool trouvee = false;  // the file has this deal
  std::string texte;     // empty when the deal was not kept whole
  int langue = 0;        // 0 French, 1 English
};
DonneEntiere lisdonneentiere(const QString& chemin, qint64 id);

// Writes the whole history as CSV (UTF-8, a header row); false on failure.
bool exportecsv(const QString& chemin, const QString& fichiercsv);

}  // namespace tarvine
