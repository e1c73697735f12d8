// Mouse clicks and keys given to a widget as the toolkit hands them over
// from the display: a press and a release, a key press and its release.
#ifndef QUILLGRID_TESTS_WIDGETINPUT_H
#define QUILLGRID_TESTS_WIDGETINPUT_H

#include <fx.h>

#include <string>
#include <vector>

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

// A key typed into a field (or any widget) that has the focus, with the
// modifier keys of `state` held (CONTROLMASK, ...); the answer to the
// press.
inline long typeKey(FX::FXWindow* field, FX::FXuint code, const char* text, FX::FXuint state = 0) {
  FX::FXEvent ev;
  ev.type = FX::SEL_KEYPRESS;
  ev.code = code;
  ev.state = state;
  ev.text = text;
  const long handled = field->handle(field, FXSEL(FX::SEL_KEYPRESS, 0), &ev);
  ev.type = FX::SEL_KEYRELEASE;
  field->handle(field, FXSEL(FX::SEL_KEYRELEASE, 0), &ev);
  return handled;
}

// A key pressed (and not let go) with the modifier keys of `state` held,
// handed to `target` as `sender` passes it on with the message id `id`;
// the answer to the press.
inline long pressKey(FX::FXObject* target, FX::FXObject* sender, FX::FXSelector id, FX::FXuint code,
                     FX::FXuint state = 0, const char* text = "") {
  FX::FXEvent ev;
  ev.type = FX::SEL_KEYPRESS;
  ev.code = code;
  ev.state = state;
  ev.text = text;
  return target->handle(sender, FXSEL(FX::SEL_KEYPRESS, id), &ev);
}

// Printable characters typed one by one (their key codes are their
// character codes).
inline void typeText(FX::FXWindow* field, const char* text) {
  for (const char* c = text; *c; ++c) typeKey(field, (FX::FXuchar)*c, std::string(1, *c).c_str());
}

// The button in a window tree that sends the message id (for buttons the
// window keeps no member of).
inline FX::FXButton* buttonSending(FX::FXWindow* root, FX::FXSelector id) {
  for (FX::FXWindow* c = root->getFirst(); c; c = c->getNext()) {
    FX::FXButton* b = dynamic_cast<FX::FXButton*>(c);
    if (b && b->getSelector() == id) return b;
    if (FX::FXButton* found = buttonSending(c, id)) return found;
  }
  return nullptr;
}

// The command entries of a pop-up menu (and of any frames in it), in
// order; none without a menu.
inline void collectMenuCommands(FX::FXWindow* parent, std::vector<FX::FXMenuCommand*>& out) {
  for (FX::FXWindow* c = parent ? parent->getFirst() : nullptr; c; c = c->getNext()) {
    if (FX::FXMenuCommand* m = dynamic_cast<FX::FXMenuCommand*>(c)) out.push_back(m);
    collectMenuCommands(c, out);
  }
}
inline std::vector<FX::FXMenuCommand*> menuCommands(FX::FXWindow* popup) {
  std::vector<FX::FXMenuCommand*> out;
  collectMenuCommands(popup, out);
  return out;
}

// How an entry's text is matched: the whole text, or its start (for
// entries that show more after their name, such as a factor's value).
enum class MenuText { Whole, Start };

// The first entry of a pop-up menu whose text is (or starts with) `entry`
// chosen, as a click on it sends its command; false if there is none.
inline bool chooseMenuEntry(FX::FXWindow* popup, const char* entry, MenuText match = MenuText::Whole) {
  for (FX::FXMenuCommand* m : menuCommands(popup)) {
    const FX::FXString text = m->getText();
    const bool matches = match == MenuText::Whole ? text == entry : text.find(entry) == 0;
    if (matches && m->getTarget()) {
      m->getTarget()->handle(m, FXSEL(FX::SEL_COMMAND, m->getSelector()), nullptr);
      return true;
    }
  }
  return false;
}

}  // namespace qgtest

#endif
