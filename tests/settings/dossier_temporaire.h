/*
 * Moves the whole process into a new directory for the lifetime of one object, so tests can use
 * bare relative file names, and reads or writes whole files as raw bytes.
 */
#pragma once
// A fresh temporary directory as the working directory for one test; the
// previous working directory comes back and the directory goes away after.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tarvine::test {

class DossierTemporaire {
 public:
  DossierTemporaire() : avant_(std::filesystem::current_path()) {
    std::string modele = (std::filesystem::temp_directory_path() / "tarvine-test-XXXXXX").string();
    // mkdtemp fills in the six X in place, so it needs a writable buffer.
    chemin_ = mkdtemp(modele.data());
    std::filesystem::current_path(chemin_);
  }
  ~DossierTemporaire() {
    std::error_code ec;
    std::filesystem::current_path(avant_, ec);
    // A test may have taken write permission from the directory; without it remove_all could not
    // delete the entries. The error_code overloads keep the destructor from throwing.
    std::filesystem::permissions(chemin_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(chemin_, ec);
  }
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;

  const std::filesystem::path& chemin() const { return chemin_; }

 private:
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
