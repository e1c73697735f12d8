// Kept apart from GoogleTest's headers, which Xlib's macros (None, Bool,
// ...) break.
#include "EventLoop.h"

#include <fx.h>

#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>

using namespace FX;

namespace qgtest {

namespace {
// How often a condition that nothing announces (a child process, a thread,
// a file) is looked at again.
constexpr int LOOK_AGAIN_MS = 1;

// Waits until the display sends something or it is time to look at the
// condition again, whichever comes first; without a display, until then.
void waitForAChange(FXApp* app) {
  Display* d = app ? static_cast<Display*>(app->getDisplay()) : nullptr;
  pollfd display = {d ? ConnectionNumber(d) : -1, POLLIN, 0};
  poll(&display, d ? 1 : 0, LOOK_AGAIN_MS);
}

bool layoutPending(FXApp* app) {
  for (FXWindow* top = app->getRootWindow()->getFirst(); top; top = top->getNext())
    if (app->hasChore(top, FXShell::ID_LAYOUT)) return true;
  return false;
}
}  // namespace

bool runEventsUntil(FXApp* app, const std::function<bool()>& pred, int maxMs) {
  const auto start = std::chrono::steady_clock::now();
  while (!pred()) {
    if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(maxMs)) return pred();
    if (app) app->runWhileEvents();
    waitForAChange(app);
  }
  return true;
}

bool caughtUpWithTheDisplay(FXApp* app) {
  Display* d = static_cast<Display*>(app->getDisplay());
  if (!d) return true;
  app->repaint();
  // Once the display has answered, every event it made for the requests
  // before is queued here.
  XSync(d, False);
  if (XPending(d) == 0 && !layoutPending(app)) return true;
  // The toolkit's non-blocking step ends at each expose it only queues
  // for painting; every event queued is dispatched here.
  for (int n = 0; n < 100000 && XPending(d) > 0; ++n) app->runOneEvent(false);
  return false;
}

bool settle(FXApp* app, int maxMs) {
  if (!app || !app->getDisplay()) return true;
  return runEventsUntil(app, [app] { return caughtUpWithTheDisplay(app); }, maxMs);
}

}  // namespace qgtest
