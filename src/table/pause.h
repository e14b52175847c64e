#pragma once
// The pause before a trick is resolved: the window keeps painting and the
// timers run, but every mouse and keyboard input made meanwhile is dropped.
// Measured on a monotonic clock.

namespace tarvine {

void pausebloquante(double secondes);

// True while such a pause runs.
bool pauseencours();

}  // namespace tarvine
