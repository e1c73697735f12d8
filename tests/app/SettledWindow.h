// Waiting for the main window as a user first sees it, for the tests and
// the benchmarks that drive it (no GoogleTest here).
#ifndef QUILLGRID_TESTS_SETTLEDWINDOW_H
#define QUILLGRID_TESTS_SETTLEDWINDOW_H

#include "EventLoop.h"
#include "Quillgrid.h"

namespace qgtest {

// True once the window's start-up timers have run: it is placed on the
// screen and knows where its image view starts.
inline bool startedUp(Quillgrid* w) {
  FX::FXApp* app = w->getApp();
  return !app->hasTimeout(w, Quillgrid::ID_WINDOW_POSITION_TIMER) &&
         !app->hasTimeout(w, Quillgrid::ID_IMAGE_VIEW_TOP_TIMER);
}

// Runs the event loop until the window has started up and the display and
// the loop have caught up with it (laid out, painted): where its widgets
// stand then is where a user's clicks find them.
inline bool settleWindow(Quillgrid* w, int maxMs = WAIT_MS) {
  FX::FXApp* app = w->getApp();
  return runEventsUntil(app, [w] { return startedUp(w); }, maxMs) && settle(app, maxMs);
}

}  // namespace qgtest

#endif
