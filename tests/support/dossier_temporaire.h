#pragma once
// A fresh temporary directory as the working directory for one test, with
// links to some of the game directory's files if asked; the previous working
// directory comes back and the directory goes away after.

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>

namespace tarvine::test {

class DossierTemporaire {
 public:
  // liens: endings of the game directory's files to link in (".jpg",
  // ".WAV"...), whatever their case. The game directory is TARVINE_JEU_DIR,
  // or else the working directory.
  explicit DossierTemporaire(std::initializer_list<const char*> liens = {})
      : avant_(std::filesystem::current_path()) {
    std::string modele = (std::filesystem::temp_directory_path() / "tarvine-test-XXXXXX").string();
    if (!mkdtemp(modele.data()))
      throw std::runtime_error("no temporary directory could be made from " + modele);
    chemin_ = modele;
    if (liens.size() > 0) lie(liens);
    std::filesystem::current_path(chemin_);
  }
  ~DossierTemporaire() {
    std::error_code ec;
    std::filesystem::current_path(avant_, ec);
    std::filesystem::permissions(chemin_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(chemin_, ec);
  }
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;

  const std::filesystem::path& chemin() const { return chemin_; }

 private:
  void lie(std::initializer_list<const char*> liens) {
    const char* env = getenv("TARVINE_JEU_DIR");
    const std::filesystem::path jeu = env && *env ? std::filesystem::path(env) : avant_;
    auto minuscules = [](std::string s) {
      std::transform(s.begin(), s.end(), s.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      return s;
    };
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(jeu, ec)) {
      if (!f.is_regular_file(ec)) continue;
      const std::string nom = minuscules(f.path().filename().string());
      for (const char* fin : liens) {
        const std::string suffixe = minuscules(fin);
        if (nom.size() > suffixe.size() && nom.ends_with(suffixe)) {
          std::filesystem::create_symlink(f.path(), chemin_ / f.path().filename(), ec);
          break;
        }
      }
    }
  }

  std::filesystem::path avant_;
  std::filesystem::path chemin_;
};

inline std::string litfichier(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void ecritfichier(const std::filesystem::path& p, const std::string& octets) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << octets;
}

}  // namespace tarvine::test
