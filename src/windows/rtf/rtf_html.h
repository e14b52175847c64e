#pragma once
// Our RTF reader: it turns the help documents, or any RTF document, into the HTML
// that Qt's rich-text view shows (paragraphs with their alignment, indents and
// spacing, bold, italic, underline, font sizes and colours, bullets, tabs and line
// breaks). Plain C++, no Qt.

#include <string>
#include <string_view>

namespace tarvine {

// Reads an RTF document (code page 1252, with \'hh and \uN escapes) and writes its
// HTML, in UTF-8, into html. Returns false, with html empty, when the text is not an
// RTF document: after spaces or a byte-order mark it must begin with "{\rtf". Any
// RTF document, even truncated, unbalanced or otherwise broken, gives true and the
// HTML of whatever could be read; the time taken grows with the length of the text
// and nothing more.
bool rtfverhtml(std::string_view rtf, std::string& html);

}  // namespace tarvine
