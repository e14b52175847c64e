#pragma once
// The signals that ask a program to end (SIGTERM at the session's end,
// SIGHUP, SIGINT from a terminal) end it the way the menu does, so that
// the deals handed to the history are written first.

#include <functional>

namespace tarvine {

// fin is called from the event loop (any, a modal window's included) when
// one of those signals arrives.
void finsursignal(std::function<void()> fin);

}  // namespace tarvine
