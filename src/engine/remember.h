#pragma once
// The dedication's hidden word: four letters typed one after the other on
// the table open the little window of memories.

#include <string>
#include <string_view>

namespace tarvine {

constexpr std::string_view MOTSOUVENIR = "AMIS";

class Souvenir {
 public:
  // A key typed on the table: a letter, in either case, adds to the word;
  // anything else starts it again. True when the key completes the word.
  bool touche(char32_t c);

 private:
  std::string tape_;
};

}  // namespace tarvine
