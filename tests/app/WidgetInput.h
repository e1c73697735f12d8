// Mouse clicks and keys given to a widget as the toolkit hands them over
// from the display: a press and a release, a key press and its release.
#ifndef QUILLGRID_TESTS_WIDGETINPUT_H
#define QUILLGRID_TESTS_WIDGETINPUT_H

#include <fx.h>

#include <string>

namespace qgtest {

// The mouse pressed and released on a widget (left or right button).
inline void clickOn(FX::FXWindow* widget, FX::FXuint button = FX::LEFTBUTTON) {
  const bool left = button == FX::LEFTBUTTON;
  FX::FXEvent ev;
  ev.code = button;
  ev.win_x = ev.win_y = 3;
  ev.root_x = ev.root_y = 20;
  ev.moved = FALSE;
  ev.type = left ? FX::SEL_LEFTBUTTONPRESS : FX::SEL_RIGHTBUTTONPRESS;
  widget->handle(widget, FXSEL(ev.type, 0), &ev);
  ev.type = left ? FX::SEL_LEFTBUTTONRELEASE : FX::SEL_RIGHTBUTTONRELEASE;
  widget->handle(widget, FXSEL(ev.type, 0), &ev);
}

// A key typed into a field (or any widget) that has the focus.
inline void typeKey(FX::FXWindow* field, FX::FXuint code, const char* text) {
  FX::FXEvent ev;
  ev.type = FX::SEL_KEYPRESS;
  ev.code = code;
  ev.state = 0;
  ev.text = text;
  field->handle(field, FXSEL(FX::SEL_KEYPRESS, 0), &ev);
  ev.type = FX::SEL_KEYRELEASE;
  field->handle(field, FXSEL(FX::SEL_KEYRELEASE, 0), &ev);
}

// Printable characters typed one by one (their key codes are their
// character codes).
inline void typeText(FX::FXWindow* field, const char* text) {
  for (const char* c = text; *c; ++c) typeKey(field, (FX::FXuchar)*c, std::string(1, *c).c_str());
}

}  // namespace qgtest

#endif
