#pragma once
// The game's clocks: the main window's three timers, in milliseconds, and
// what their ticks count.

namespace tarvine {

// Timer1: every ten seconds, a piece of music that has ended starts again.
inline constexpr int INTERVALLE_TIMER1 = 10000;
// Timer2: one step of the collected trick's slide. The steps were made for a
// tick of about 16 ms, whatever the timer asked for.
inline constexpr int INTERVALLE_TIMER2 = 16;
// Timer3: one tick of the "Au Sept !" countdown, a hundred to the second.
inline constexpr int INTERVALLE_TIMER3 = 10;
inline constexpr int TICS_SEPT_PAR_SECONDE = 1000 / INTERVALLE_TIMER3;

// The help window's moving title takes a step at the pace of the trick's slide.
inline constexpr int INTERVALLE_TITRE_AIDE = INTERVALLE_TIMER2;

}  // namespace tarvine
