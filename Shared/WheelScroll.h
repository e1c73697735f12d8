// The mouse wheel over every scroll area of the program: each notch moves
// the view at once, in its direction, by a useful step (a tenth of the
// view, at least 30 pixels, never more than the view); Shift turns it
// sideways, Control moves a whole view and Alt one arrow step, as the
// toolkit does. No notch is lost.
//
// FOX 1.6 slides its views towards a target in 5 ms steps, ten arrow steps
// (one pixel in an image view) a notch, and forgets notches that come while
// it slides (and one whose target is the top). Its windows also keep button
// events from their parents, so a notch over a frame, a gap between
// controls or a disabled control inside a scroll window reached nobody.
//
// A scroll area gets all of it by being made as WheelScrolled<its class>:
//   new WheelScrolled<FXScrollWindow>(parent, opts)
//   class MyTable : public WheelScrolled<FXTable> { FXDECLARE(MyTable) ... };
//   FXIMPLEMENT(MyTable, WheelScrolled<FXTable>, MyTableMap, ...)
// A notch over an area that has nothing to scroll that way goes on to the
// scroll area around it.
#ifndef QUILLGRID_WHEELSCROLL_H
#define QUILLGRID_WHEELSCROLL_H

#include <fx.h>

#include <initializer_list>
#include <type_traits>

namespace WheelScroll {

// The smallest step of a notch, in pixels.
const int MIN_NOTCH_PIXELS = 30;

// Pixels one notch moves a view `page` pixels long: a tenth of it, at
// least MIN_NOTCH_PIXELS, at most the view.
int notchStep(int page);

// The position (0 .. range - page) a view at `position` goes to for a
// wheel amount `code` (120 a notch, positive away from the user, which
// moves towards the start), moving `jump` pixels a notch.
int positionAfter(int position, int range, int page, int code, int jump);

// The arrow step of a scroll bar over a view `page` long whose notch (the
// toolkit's `wheelLines` arrow steps) moves about as far as notchStep.
int arrowStepForNotch(int page, int wheelLines);

// True when a wheel message's amount is a turn of the wheel. The toolkit
// also sends a wheel message for the release of the wheel's button: with
// the amount 0 when the window under the pointer takes the release itself,
// and with an amount made of an X window's number when the release came up
// from a window inside (a frame, a disabled control); neither is a whole
// number of notches, up to a thousand of them.
bool isTurn(int code);

// One wheel event over the area: scrolls it and returns 1, or returns 0
// when the area has nothing to scroll in that direction (the event then
// goes on to the windows around it).
long scroll(FX::FXScrollArea* area, const FX::FXEvent* ev);

// Once the area exists on the display: every window inside it lets the
// wheel's button events through to the nearest window that takes them, so
// that a notch over a frame or a disabled control reaches the area.
void letWheelThrough(FX::FXScrollArea* area);

}  // namespace WheelScroll

template <class Area>
class WheelScrolled : public Area {
  static_assert(std::is_base_of<FX::FXScrollArea, Area>::value, "WheelScrolled takes a scroll area");

public:
  using Area::Area;

  long handle(FX::FXObject* sender, FX::FXSelector sel, void* ptr) override {
    if (FXSELTYPE(sel) == FX::SEL_MOUSEWHEEL && FXSELID(sel) == 0 && ptr)
      return WheelScroll::scroll(this, static_cast<const FX::FXEvent*>(ptr));
    return Area::handle(sender, sel, ptr);
  }

  void layout() override {
    Area::layout();
    // A picture's arrow step is the toolkit's one pixel; it becomes the
    // step that makes a notch over the scroll bar move the picture as far
    // as a notch over the picture.
    if (std::is_base_of<FX::FXImageView, Area>::value)
      for (FX::FXScrollBar* bar : {this->horizontalScrollBar(), this->verticalScrollBar()})
        bar->setLine(WheelScroll::arrowStepForNotch(bar->getPage(), this->getApp()->getWheelLines()));
  }

  void create() override {
    // The wheel over a scroll bar itself jumps at once too (by the bar's
    // own step: the toolkit's wheel lines times its arrow step).
    for (FX::FXScrollBar* bar : {this->horizontalScrollBar(), this->verticalScrollBar()})
      bar->setScrollBarStyle(bar->getScrollBarStyle() | FX::SCROLLBAR_WHEELJUMP);
    // A scroll window is a plain container, which the toolkit leaves out of
    // the pointer's events; it takes the wheel over what it holds.
    if (std::is_base_of<FX::FXScrollWindow, Area>::value) this->enable();
    Area::create();
    WheelScroll::letWheelThrough(this);
  }

protected:
  WheelScrolled() {}
};

#endif
