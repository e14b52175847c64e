#pragma once
// The computer thinks on a worker thread while the window goes on: it
// paints, its timers tick and its menus open. Returns when the work is done.

#include <functional>

namespace tarvine {

void reflexion(const std::function<void()>& travail);

}  // namespace tarvine
