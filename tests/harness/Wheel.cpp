// Kept apart from the GoogleTest headers, which Xlib's macros (None, ...)
// would upset.
#include "Wheel.h"

#include <X11/Xlib.h>

namespace qgtest {

namespace {
bool dispatch(FX::FXWindow* under, FX::FXEvent& ev) {
  for (FX::FXWindow* w = under; w; w = w->getParent())
    if (w->handle(w->getApp(), FXSEL(FX::SEL_MOUSEWHEEL, 0), &ev)) return true;
  return false;
}
}  // namespace

bool wheel(FX::FXWindow* under, int code, FX::FXuint state) {
  FX::FXEvent ev;
  ev.type = FX::SEL_MOUSEWHEEL;
  ev.state = state;
  ev.win_x = under->getWidth() / 2;
  ev.win_y = under->getHeight() / 2;
  under->translateCoordinatesTo(ev.root_x, ev.root_y, under->getRoot(), ev.win_x, ev.win_y);
  ev.code = code;
  const bool taken = dispatch(under, ev);
  ev.code = 0;
  dispatch(under, ev);
  return taken;
}

void xWheelButton(FX::FXWindow* over, int overX, int overY, int button, bool press, unsigned xState) {
  Display* d = static_cast<Display*>(over->getApp()->getDisplay());
  const Window root = DefaultRootWindow(d);
  int rx = 0, ry = 0;
  over->translateCoordinatesTo(rx, ry, over->getRoot(), overX, overY);
  // The innermost window at that point, below the top-level window.
  Window target = (Window)over->getShell()->id(), child = 0;
  int x = 0, y = 0;
  while (XTranslateCoordinates(d, root, target, rx, ry, &x, &y, &child) && child != 0) target = child;
  XTranslateCoordinates(d, root, target, rx, ry, &x, &y, &child);
  XEvent e = {};
  e.xbutton.type = press ? ButtonPress : ButtonRelease;
  e.xbutton.display = d;
  e.xbutton.window = target;
  e.xbutton.root = root;
  // A button passed up names the window it came from, as the server
  // does (the toolkit reads the field of a release as part of its amount).
  e.xbutton.subwindow = target;
  e.xbutton.time = CurrentTime;
  e.xbutton.x = x;
  e.xbutton.y = y;
  e.xbutton.x_root = rx;
  e.xbutton.y_root = ry;
  e.xbutton.state = xState | (press ? 0 : (button == 4 ? Button4Mask : Button5Mask));
  e.xbutton.button = button;
  e.xbutton.same_screen = True;
  XSendEvent(d, target, True, press ? ButtonPressMask : ButtonReleaseMask, &e);
  XFlush(d);
}

}  // namespace qgtest
