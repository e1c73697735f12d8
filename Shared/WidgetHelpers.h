// Small helpers over the toolkit's widgets that the main window's files
// share: each takes a widget that may not exist (null) and then does
// nothing, or answers as for a widget that is off.
#ifndef QUILLGRID_WIDGETHELPERS_H
#define QUILLGRID_WIDGETHELPERS_H

#include <fx.h>

namespace WidgetHelpers {

// A check button, radio button, menu check or menu radio that exists and
// is checked.
template <class Check>
bool isChecked(const Check* check) {
  return check && check->getCheck() == TRUE;
}

// Enables or disables a widget.
inline void setEnabled(FX::FXWindow* w, bool enabled) {
  if (!w) return;
  if (enabled)
    w->enable();
  else
    w->disable();
}

// Shows or hides a widget and asks for a new layout.
inline void setShown(FX::FXWindow* w, bool shown) {
  if (!w) return;
  if (shown)
    w->show();
  else
    w->hide();
  w->recalc();
}

// The text of a field; empty without one.
inline FX::FXString fieldText(FX::FXTextField* field) { return field ? field->getText() : FX::FXString::null; }

// Index of a sender in an array of widgets, -1 when it is not there.
template <class Widget>
int indexOfSender(FX::FXObject* sender, Widget* const* widgets, int count) {
  for (int i = 0; i < count; ++i)
    if (widgets && widgets[i] && static_cast<FX::FXObject*>(widgets[i]) == sender) return i;
  return -1;
}

// Releases a resource from the display, deletes it and clears the pointer.
template <class Resource>
void releaseAndDelete(Resource*& resource) {
  if (resource) {
    resource->destroy();
    delete resource;
    resource = nullptr;
  }
}

// Where a mouse message happened in the window w's own coordinates: the
// event's position, or the pointer's where the message came without one
// (sent by the program rather than the display).
inline void pointerIn(FX::FXWindow* w, const FX::FXEvent* ev, FX::FXint& x, FX::FXint& y) {
  if (ev) {
    x = ev->win_x;
    y = ev->win_y;
  } else {
    FX::FXuint buttons = 0;
    w->getCursorPosition(x, y, buttons);
  }
}

// The same on the screen (root window coordinates), where pop-up menus go.
inline void pointerOnScreen(FX::FXWindow* w, const FX::FXEvent* ev, FX::FXint& x, FX::FXint& y) {
  if (ev) {
    x = ev->root_x;
    y = ev->root_y;
  } else {
    FX::FXuint buttons = 0;
    w->getRoot()->getCursorPosition(x, y, buttons);
  }
}

}  // namespace WidgetHelpers

#endif
