#pragma once
// The table's busy count: while it is not zero the table's timers and
// gestures wait.

namespace tarvine {

// Counts one call into the game or one modal wait under way for as long as it
// lives, however the call ends.
class Occupe {
 public:
  explicit Occupe(int& compte) : compte_(compte) { ++compte_; }
  ~Occupe() { --compte_; }
  Occupe(const Occupe&) = delete;
  Occupe& operator=(const Occupe&) = delete;

 private:
  int& compte_;
};

}  // namespace tarvine
