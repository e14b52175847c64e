/*
 * Runs a series of deals in a working directory, given or temporary, and turns the totals into a
 * JSON summary line and an exit code. The directory has to be current before PartieSim is built.
 * The figures are copied out before that object is destroyed, and only then is the old directory
 * restored and a temporary one removed.
 */
#include <stdlib.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <vector>

#include "commandes.h"
#include "partie_sim.h"

namespace tarvine::sim {

namespace fs = std::filesystem;

int play(const OptionsPlay& o, std::ostream& out, std::ostream& err) {
  // The game reads and writes its files in the working directory.
  std::error_code ec;
  const fs::path avant = fs::current_path(ec);
  fs::path dossier;
  bool temporaire = false;
  if (o.dir.empty()) {
    std::string modele = (fs::temp_directory_path(ec) / "tarvine-sim-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so modele must be writable and holds the real path
    // afterwards.
    if (!mkdtemp(modele.data())) {
      err << "tarvine-sim: cannot make a temporary directory\n";
      return 1;
    }
    dossier = modele;
    temporaire = true;
  } else {
    dossier = o.dir;
    fs::create_directories(dossier, ec);
  }
  // This call resets ec, so a failed create_directories is noticed here only if the directory
  // cannot be entered.
  fs::current_path(dossier, ec);
  if (ec) {
    err << "tarvine-sim: cannot work in " << dossier << ": " << ec.message() << "\n";
    return 1;
  }

  const auto debut = std::chrono::steady_clock::now();
  bool ok;
  long donnes, gj, go, gn, pj, po;
  std::vector<double> durees;
  {
    PartieSim partie(o, out);
    ok = partie.joue(err);
    donnes = partie.donnes;
    gj = partie.gagneesjoueur;
    go = partie.gagneesordi;
    gn = partie.nulles;
    pj = partie.pointsjoueur;
    po = partie.pointsordi;
    durees = std::move(partie.dureesexpert);
  }
  const double secondes =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();

  fs::current_path(avant, ec);
  if (temporaire) fs::remove_all(dossier, ec);

  if (!o.trace) {
    out << "{\"ev\":\"resume\",\"deals\":" << donnes << ",\"gagnees\":{\"joueur\":" << gj
        << ",\"ordi\":" << go << ",\"nul\":" << gn << "},\"points\":{\"joueur\":" << pj
        << ",\"ordi\":" << po << "},\"secondes\":" << secondes;
    if (o.expert || o.level == 4) {
      std::sort(durees.begin(), durees.end());
      // Nearest rank in the sorted times: with 20 of them, q = 0.95 gives 0.95 * 19 + 0.5 = 18.55,
      // so index 18. The empty case returns first because size() - 1 would wrap round.
      auto rang = [&durees](double q) {
        if (durees.empty()) return 0.0;
        const auto i = static_cast<size_t>(q * static_cast<double>(durees.size() - 1) + 0.5);
        return durees[std::min(i, durees.size() - 1)];
      };
      out << ",\"expert_ms\":{\"p50\":" << rang(0.5) << ",\"p95\":" << rang(0.95)
          << ",\"max\":" << (durees.empty() ? 0.0 : durees.back()) << "}";
    }
    out << "}\n";
  }
  out.flush();
  // A stuck game still gets its summary; only the exit code tells it apart.
  return ok ? 0 : 1;
}

}  // namespace tarvine::sim
