#pragma once
// Characters: the Windows-1252 code page of our RTF documents, and UTF-8.

#include <string>

namespace tarvine::rtf {

// The character of a Windows-1252 byte; U+FFFD for the five bytes the code page
// leaves undefined.
char32_t depuis1252(unsigned char octet);

// Appends the UTF-8 form of a character; surrogates and values past U+10FFFF
// become U+FFFD.
void ajouteutf8(std::string& texte, char32_t c);

}  // namespace tarvine::rtf
