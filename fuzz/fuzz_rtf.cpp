// Any text given to the RTF reader, as a help document a player replaced or
// damaged would be: no crash, no hang, and HTML in well-formed UTF-8.

#include <cstdint>
#include <string>
#include <string_view>

#include "echec.h"
#include "windows/rtf/rtf_html.h"

namespace {

// The length of the UTF-8 sequence at i, or 0 when it is not well formed
// (overlong forms, surrogates and code points past U+10FFFF included).
size_t sequence(const std::string& s, size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) return 1;
  size_t n;
  uint32_t cp;
  if ((c & 0xE0) == 0xC0) {
    n = 2, cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    n = 3, cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    n = 4, cp = c & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    const auto d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (d & 0x3F);
  }
  static const uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < minimum[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view rtf(reinterpret_cast<const char*>(data), size);
  std::string html = "left over";
  const bool lu = tarvine::rtfverhtml(rtf, html);
  if (!lu) EXIGE(html.empty(), "a refused text gave %zu bytes of HTML", html.size());
  for (size_t i = 0; i < html.size();) {
    const size_t n = sequence(html, i);
    EXIGE(n != 0, "bad UTF-8 at byte %zu of the HTML", i);
    i += n;
  }
  return 0;
}
