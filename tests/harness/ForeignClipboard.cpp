// Kept apart from the GoogleTest headers, which Xlib's macros (None, ...)
// break.
#include "ForeignClipboard.h"

#include "EventLoop.h"

#include <fx.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Takes the clipboard, says so on readyFd, then answers every request for
// the offered types (and for the list of them) until the process ends.
void serve(const std::string& text, int readyFd) {
  // The child opens a display connection of its own. When there is none it returns without
  // writing, _exit closes the pipe, and the parent's read gets 0 bytes, so owning_ stays false.
  Display* d = XOpenDisplay(nullptr);
  if (!d) return;
  const Window win = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
  const Atom clipboard = XInternAtom(d, "CLIPBOARD", False);
  const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
  const Atom targets = XInternAtom(d, "TARGETS", False);
  XSetSelectionOwner(d, clipboard, win, CurrentTime);
  XSync(d, False);
  // The ready byte goes out only after the sync shows this window really owns the clipboard.
  if (XGetSelectionOwner(d, clipboard) != win || write(readyFd, "x", 1) != 1) return;
  for (;;) {
    XEvent e;
    XNextEvent(d, &e);
    if (e.type != SelectionRequest) continue;
    const XSelectionRequestEvent& r = e.xselectionrequest;
    XSelectionEvent s;
    s.type = SelectionNotify;
    s.serial = 0;
    s.send_event = True;
    s.display = d;
    s.requestor = r.requestor;
    s.selection = r.selection;
    s.target = r.target;
    s.time = r.time;
    // A requestor that names no property gets the data in a property named after the target.
    s.property = r.property != None ? r.property : r.target;
    if (r.target == targets) {
      // The TARGETS answer lists three atoms in 32-bit format.
      Atom offered[3] = {targets, utf8, XA_STRING};
      XChangeProperty(d, r.requestor, s.property, XA_ATOM, 32, PropModeReplace,
                      reinterpret_cast<unsigned char*>(offered), 3);
    } else if (r.target == utf8 || r.target == XA_STRING) {
      XChangeProperty(d, r.requestor, s.property, r.target, 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(text.data()), (int)text.size());
    } else {
      // A None property in the notify tells the requestor the target is refused.
      s.property = None;
    }
    // With an event mask of 0, the notify goes to the client that created the requestor window.
    XSendEvent(d, r.requestor, False, 0, reinterpret_cast<XEvent*>(&s));
    XFlush(d);
  }
}

}  // namespace

namespace qgtest {

// Forks a child that takes the clipboard in its own process, so the program under test has to
// fetch the text from a foreign owner over the display. owning_ is true only once the child has
// confirmed ownership within WAIT_MS.
ForeignClipboard::ForeignClipboard(const std::string& text) {
  int ready[2];
  if (pipe(ready) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    close(ready[0]);
    serve(text, ready[1]);
    // _exit ends the child without running the parent's exit handlers or static destructors.
    _exit(0);
  }
  close(ready[1]);
  pollfd p = {ready[0], POLLIN, 0};
  char c = 0;
  owning_ = pid_ > 0 && poll(&p, 1, WAIT_MS) == 1 && read(ready[0], &c, 1) == 1;
  close(ready[0]);
}

ForeignClipboard::~ForeignClipboard() {
  if (pid_ <= 0) return;
  // serve never returns while it owns the clipboard, so it is killed and then reaped.
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

}  // namespace qgtest

namespace qgtest {

void catchUpWithTheDisplay(FX::FXWindow* over) {
  static int step = 0;
  // The x position alternates by one pixel on each call, so every call asks for a pointer position
  // different from the last one.
  over->setCursorPosition(over->getWidth() / 2 + (++step % 2), over->getHeight() / 2);
  settle(over->getApp());
}

}  // namespace qgtest
