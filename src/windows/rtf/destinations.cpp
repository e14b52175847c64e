/*
 * Tells whether a control word opens a group whose content must be skipped, by a binary search
 * among names sorted at compile time.
 */
#include "windows/rtf/destinations.h"

#include <algorithm>
#include <array>

namespace tarvine::rtf {

namespace {

// Sorted, for a binary search.
constexpr std::array<std::string_view, 52> IGNOREES = {
    "annotation",        "atnauthor",  "atnid",      "author",
    "bkmkend",           "bkmkstart",  "buptim",     "comment",
    "company",           "creatim",    "datastore",  "docvar",
    "doccomm",           "fldinst",    "filetbl",    "footer",
    "footerf",           "footerl",    "footerr",    "footnote",
    "generator",         "header",     "headerf",    "headerl",
    "headerr",           "info",       "keywords",   "latentstyles",
    "listoverridetable", "listtable",  "nonshppict", "object",
    "operator",          "pgdsctbl",   "pict",       "printim",
    "private",           "revtbl",     "revtim",     "rsidtbl",
    "shpinst",           "stylesheet", "subject",    "tc",
    "template",          "themedata",  "title",      "txe",
    "userprops",         "xe",         "xmlnstbl",   "colorschememapping"};

// The search needs strict order, and the list as written has colorschememapping last, so a sorted
// copy is what gets searched. A new name may go anywhere in the list.
constexpr auto TRIEES = [] {
  auto noms = IGNOREES;
  std::sort(noms.begin(), noms.end());
  return noms;
}();

}  // namespace

// The match is exact and case-sensitive.
bool destinationignoree(std::string_view mot) {
  return std::binary_search(TRIEES.begin(), TRIEES.end(), mot);
}

}  // namespace tarvine::rtf
