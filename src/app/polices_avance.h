#pragma once
// The system's font list, read on a thread of its own while the program
// starts.
//
// Before the first text is measured, fontconfig reads its configuration and
// its cache of the installed fonts: a few milliseconds that the window's
// first frame otherwise waits for. Started first thing, the reading runs
// while Qt connects to the display and the table is built; whoever asks
// fontconfig afterwards finds it ready (or, earlier, reads it in parallel:
// fontconfig keeps one of the two and drops the other).

#include <thread>

namespace tarvine {

class PolicesEnAvance {
 public:
  PolicesEnAvance();
  // Waits for the reading, which is over long before.
  ~PolicesEnAvance() = default;

 private:
  std::jthread lecture_;
};

}  // namespace tarvine
