#include "WheelScroll.h"

#include <X11/Xlib.h>

#include <algorithm>

using namespace FX;

namespace WheelScroll {

// The wheel's amount for one notch.
const int NOTCH_AMOUNT = 120;
// The most notches the toolkit gathers into one event (it adds up the
// notches already queued for the same window).
const int MOST_NOTCHES = 1000;

int notchStep(int page) {
  if (page <= 0) return MIN_NOTCH_PIXELS;
  return std::min(page, std::max(page / 10, MIN_NOTCH_PIXELS));
}

int arrowStepForNotch(int page, int wheelLines) {
  return std::max(1, notchStep(page) / std::max(1, wheelLines));
}

int positionAfter(int position, int range, int page, int code, int jump) {
  const long long last = std::max(0, range - page);
  const long long to = position - (long long)code * jump / NOTCH_AMOUNT;
  return (int)std::clamp(to, 0LL, last);
}

bool isTurn(int code) {
  return code != 0 && code % NOTCH_AMOUNT == 0 && code / NOTCH_AMOUNT >= -MOST_NOTCHES &&
         code / NOTCH_AMOUNT <= MOST_NOTCHES;
}

long scroll(FXScrollArea* area, const FXEvent* ev) {
  const bool sideways = (ev->state & SHIFTMASK) != 0;
  FXScrollBar* bar = sideways ? area->horizontalScrollBar() : area->verticalScrollBar();
  const int range = bar->getRange(), page = bar->getPage();
  if (range <= page) return 0;
  if (!isTurn(ev->code)) return 1;
  // As in the toolkit, a notch while a mouse button is held (a drag under
  // way) leaves the view where it is.
  if (ev->state & (LEFTBUTTONMASK | MIDDLEBUTTONMASK | RIGHTBUTTONMASK)) return 1;
  int jump = notchStep(page);
  if (ev->state & CONTROLMASK)
    jump = page;
  else if (ev->state & ALTMASK)
    jump = bar->getLine();
  const int at = sideways ? -area->getXPosition() : -area->getYPosition();
  const int to = positionAfter(at, range, page, ev->code, jump);
  if (sideways)
    area->setPosition(-to, area->getYPosition());
  else
    area->setPosition(area->getXPosition(), -to);
  return 1;
}

namespace {
void letButtonsThrough(Display* d, const FXWindow* w, long keptMask) {
  for (const FXWindow* c = w->getFirst(); c; c = c->getNext()) {
    if (c->id()) {
      XSetWindowAttributes a;
      a.do_not_propagate_mask = keptMask;
      XChangeWindowAttributes(d, (Window)c->id(), CWDontPropagate, &a);
    }
    letButtonsThrough(d, c, keptMask);
  }
}
}  // namespace

void letWheelThrough(FXScrollArea* area) {
  Display* d = static_cast<Display*>(area->getApp()->getDisplay());
  if (!d || !area->id()) return;
  // Every window the toolkit makes keeps the same events from its parent;
  // of those, the button events go through from now on.
  XWindowAttributes own;
  if (!XGetWindowAttributes(d, (Window)area->id(), &own)) return;
  letButtonsThrough(d, area, own.do_not_propagate_mask & ~(ButtonPressMask | ButtonReleaseMask));
}

}  // namespace WheelScroll
