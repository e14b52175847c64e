#pragma once
// What a reader of the HTML would see, and whether the HTML is sound: the checks the
// RTF tests make on every result.

#include <string>
#include <string_view>

namespace tarvine::test {

// The text as shown: tags removed, a line end after each paragraph and line
// break, entities decoded (a non-breaking space reads as a plain space).
std::string textevisible(std::string_view html);

// Empty when the HTML is sound: valid UTF-8, tags properly nested and closed, no
// stray '<' or '>', every '&' starting a known entity. Otherwise what is wrong.
std::string defauthtml(std::string_view html);

// How many times a piece occurs.
std::size_t occurrences(std::string_view texte, std::string_view morceau);

}  // namespace tarvine::test
