// The watcher of bench/startup: prints, stamped on arrival, when a top-level
// window is mapped and when something is first drawn into it.
//
//   <microseconds since the epoch> carte <window>   the window was mapped
//   <microseconds since the epoch> image <window>   its first pixels were drawn
//
// Drawing is seen through the X Damage extension: a damage object is made for
// each top-level window as soon as it is created, before it can be mapped or
// drawn, so its first report is the program's first painted frame. Menus and
// tooltips (override-redirect windows) are left out. Runs until killed.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <cstdio>
#include <ctime>
#include <set>

namespace {

long long maintenant() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// A window may be gone before its damage object is made: not an error here.
int ignore(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main() {
  Display* ecran = XOpenDisplay(nullptr);
  if (!ecran) {
    std::fprintf(stderr, "guetteur: no display\n");
    return 1;
  }
  int evenement_damage = 0;
  int erreur_damage = 0;
  if (!XDamageQueryExtension(ecran, &evenement_damage, &erreur_damage)) {
    std::fprintf(stderr, "guetteur: the display has no Damage extension\n");
    return 1;
  }
  XSetErrorHandler(ignore);
  const Window racine = DefaultRootWindow(ecran);
  XSelectInput(ecran, racine, SubstructureNotifyMask);
  XSync(ecran, False);
  std::printf("%lld pret 0\n", maintenant());
  std::fflush(stdout);

  std::set<Window> guettees;  // windows whose first frame is still awaited
  for (;;) {
    XEvent e;
    XNextEvent(ecran, &e);
    const long long t = maintenant();
    if (e.type == CreateNotify) {
      if (e.xcreatewindow.parent == racine && !e.xcreatewindow.override_redirect) {
        XDamageCreate(ecran, e.xcreatewindow.window, XDamageReportNonEmpty);
        guettees.insert(e.xcreatewindow.window);
      }
    } else if (e.type == MapNotify) {
      if (e.xmap.event == racine && !e.xmap.override_redirect)
        std::printf("%lld carte 0x%lx\n", t, e.xmap.window);
    } else if (e.type == DestroyNotify) {
      guettees.erase(e.xdestroywindow.window);
    } else if (e.type == evenement_damage + XDamageNotify) {
      const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
      if (guettees.erase(d.drawable)) std::printf("%lld image 0x%lx\n", t, d.drawable);
    } else {
      continue;
    }
    std::fflush(stdout);
  }
}
