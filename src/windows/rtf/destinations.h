#pragma once
// The destinations of an RTF document whose content is not text to show: tables,
// document information, pictures, headers and footers, fields' instructions...
// Destinations marked with \* are skipped whatever their name.

#include <string_view>

namespace tarvine::rtf {

bool destinationignoree(std::string_view mot);

}  // namespace tarvine::rtf
