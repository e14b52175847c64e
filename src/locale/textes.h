#pragma once
// The message tables of the current language (indexed from 1, index 0 unused).

#include <array>
#include <cstdint>
#include <string>

namespace tarvine {

struct Textes {
  int16_t langue = 0;  // 0 French, 1 English
  std::array<std::string, 5> nomscouleurs{"", "Carreau", "Coeur", "Pique", "Trèfle"};
  std::array<std::string, 3> messagesplis{};
  std::array<std::string, 4> messagesdepart{"", "A vous de commencer ...", "Je commence ...",
                                            "Qui commence ?"};
  std::array<std::string, 18> messagesannonces{};
  std::array<std::string, 17> messagespartie{};
  std::array<std::string, 5> textesaide{};
  std::string motatout = "Atout";
  std::string erreurregle;
  std::string erreurdos;
  std::string suffixefigure;
};

}  // namespace tarvine
