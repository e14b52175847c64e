#pragma once
// The core's texts are UTF-8 std::strings; Qt's are QStrings.

#include <QString>
#include <string>

namespace tarvine {

inline QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace tarvine
