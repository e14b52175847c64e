// tarvine-sim review: the review of a deal of a history file, and the
// reading of a deal kept whole for play --replay-from.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

#include "commandes.h"
#include "json.h"
#include "locale/langue.h"
#include "review/rejeu.h"
#include "review/revue.h"

#ifdef TARVINE_HISTORIQUE
#include <QCoreApplication>

#include "history/lecture_historique.h"
#endif

namespace tarvine::sim {

namespace {

// Two decimals are kept, so 0.666 becomes "0.67"; snprintf cuts anything beyond 31 characters
// rather than overrun the buffer.
std::string nombre2(double x) {
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", x);
  return b;
}

// Indexed by the numeric value of Refus, so the order here must follow that enum.
const char* const REFUS[] = {"",
                             "it was played before deals were kept whole",
                             "it was written by a newer version of the game",
                             "its record cannot be read",
                             "its record is cut short",
                             "its pack holds a card twice",
                             "it does not replay as recorded"};

}  // namespace

// Reads deal num from historique.sqlite in dir, then has verifiederoulement check the text and
// fill d. Each failure writes its own message and returns false. langue is set before that check,
// so it may have changed even when the result is false. A build without TARVINE_HISTORIQUE always
// fails and leaves d and langue alone.
bool lisdonnehistorique(const std::string& dir, long num, Deroulement& d, int& langue,
                        std::ostream& err) {
#ifdef TARVINE_HISTORIQUE
  // Qt's database drivers are plugins, loaded through the application object.
  static int argc = 1;
  // Static because QCoreApplication keeps referring to argc and argv for as long as it lives.
  static char nom[] = "tarvine-sim";
  static char* argv[] = {nom, nullptr};
  // Kept to the end of the process: Qt's own statics go before it otherwise.
  static QCoreApplication* application = nullptr;
  // Qt allows one application object per process, so an existing one is reused and later calls
  // create nothing.
  if (!QCoreApplication::instance()) application = new QCoreApplication(argc, argv);
  (void)application;
  const std::filesystem::path chemin = std::filesystem::path(dir) / "historique.sqlite";
  // Tested apart, so that a directory with no history gets a different message from a file that
  // cannot be read.
  if (!std::filesystem::is_regular_file(chemin)) {
    err << "tarvine-sim: no history in " << dir << "\n";
    return false;
  }
  const DonneEntiere e = lisdonneentiere(QString::fromStdString(chemin.string()), num);
  if (!e.lisible) {
    err << "tarvine-sim: the history " << chemin.string() << " cannot be read\n";
    return false;
  }
  if (!e.trouvee) {
    err << "tarvine-sim: the history has no deal " << num << "\n";
    return false;
  }
  langue = e.langue;
  const Verdict v = verifiederoulement(e.texte, d);
  if (!v) {
    // A refusal beyond the table falls back to the last text: 9 gives entry 6. The cast to size_t
    // makes a negative value large, so it falls back too.
    err << "tarvine-sim: deal " << num << " cannot be replayed: "
        << REFUS[static_cast<size_t>(v.refus) < 7 ? static_cast<size_t>(v.refus) : 6];
    if (v.refus == Refus::Incoherent) err << " (trick " << v.pli << ")";
    err << "\n";
    return false;
  }
  return true;
#else
  (void)dir, (void)num, (void)d, (void)langue;
  err << "tarvine-sim: this build keeps no history\n";
  return false;
#endif
}

// Returns 0 when the review is complete and 2 otherwise. The lambda writes its lines while revoit
// runs, before the verdict is known, so decision lines may already stand in out when the review
// fails; only the final "resume" line shows that it went through.
int review(const std::string& dir, long num, std::ostream& out, std::ostream& err) {
  Deroulement d;
  int langue = 0;
  if (!lisdonnehistorique(dir, num, d, langue, err)) return 2;
  Textes textes;
  // The language recorded with the deal decides the wording of each "raison".
  chargelangue(textes, static_cast<int16_t>(langue));
  const Revue r = revoit(d, [&](const DecisionRevue& x) {
    out << "{\"ev\":\"decision\",\"pli\":" << x.pli << ",\"carte\":" << carte(x.jouee)
        << ",\"preferee\":" << carte(x.preferee) << ",\"perdus\":" << x.perdus
        << ",\"chance\":{\"jouee\":" << nombre2(x.chancejouee)
        << ",\"preferee\":" << nombre2(x.chancepreferee)
        << "},\"raison\":" << chaine(raisonerreur(textes.revue, textes.nomscouleurs, x)) << "}\n";
  });
  if (!r.verdict) {
    err << "tarvine-sim: deal " << num << " cannot be reviewed\n";
    return 2;
  }
  out << "{\"ev\":\"resume\",\"donne\":" << num << ",\"decisions\":" << r.decisions.size()
      << ",\"erreurs\":" << r.erreurs << ",\"perdus\":" << r.perdus << "}\n";
  out.flush();
  return 0;
}

}  // namespace tarvine::sim
