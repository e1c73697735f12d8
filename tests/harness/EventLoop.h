// Waiting on the event loop, for the tests and for the benchmarks that
// drive the main window: without GoogleTest, so a benchmark compiles it in.
//
// The rule for every wait: wait for the condition that is needed, with a
// deadline long enough for a machine busy with other work. A wait ends as
// soon as its condition holds, so the long deadline costs nothing when all
// is well. Only a check that something does NOT happen runs for a fixed
// time.
#ifndef QUILLGRID_EVENTLOOP_H
#define QUILLGRID_EVENTLOOP_H

#include <functional>

namespace FX {
class FXApp;
}

namespace qgtest {

// The deadline of a wait, in milliseconds: 30 s, twice that in a build
// with the address sanitizer, which runs several times slower.
#if defined(__SANITIZE_ADDRESS__)
#define QG_SLOWER_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QG_SLOWER_BUILD 1
#endif
#endif
#ifdef QG_SLOWER_BUILD
constexpr int WAIT_MS = 60000;
#else
constexpr int WAIT_MS = 30000;
#endif

// Runs the event loop of app (null: none, the time just passes) until
// pred() is true or maxMs milliseconds passed; returns pred().
bool runEventsUntil(FX::FXApp* app, const std::function<bool()>& pred, int maxMs = WAIT_MS);

// True when the display has done every request sent to it so far and the
// loop has nothing left of it: every event it sent has been dispatched,
// every exposed area painted, no top-level window waits for its layout.
// Each call paints, syncs with the display and dispatches what came.
bool caughtUpWithTheDisplay(FX::FXApp* app);

// Runs the event loop until caughtUpWithTheDisplay (at most maxMs).
bool settle(FX::FXApp* app, int maxMs = WAIT_MS);

}  // namespace qgtest

#endif
