#include "ModalSeam.h"

#include "TextInput_lom2.h"

using namespace FX;

// The toolkit's own pictures of its message boxes (GIF data the library
// exports; its header of them is not installed).
namespace FX {
extern const FXuchar erroricon[];
extern const FXuchar warningicon[];
extern const FXuchar questionicon[];
extern const FXuchar infoicon[];
}  // namespace FX

namespace {
ModalSeam::Responder& responder() {
  static ModalSeam::Responder r;
  return r;
}
std::vector<ModalSeam::Request>& requests() {
  static std::vector<ModalSeam::Request> v;
  return v;
}
FXuint answered(ModalSeam::Request& req, FXuint (*settle)(FXuint answer, FXuint buttons, FXuint keeping) = nullptr,
                FXuint keeping = 0) {
  req.answer = responder()(req);
  if (settle) req.answer = settle(req.answer, req.buttons, keeping);
  req.dialog = nullptr;
  req.popup = nullptr;
  requests().push_back(req);
  return req.answer;
}

// The buttons of a message box, by the answer each gives.
const FXuint BUTTON_SET = 0xF0000000u;
bool hasCancelButton(FXuint buttons) {
  switch (buttons & BUTTON_SET) {
    case MBOX_OK_CANCEL:
    case MBOX_YES_NO_CANCEL:
    case MBOX_QUIT_CANCEL:
    case MBOX_QUIT_SAVE_CANCEL:
    case MBOX_SKIP_SKIPALL_CANCEL:
    case MBOX_SAVE_CANCEL_DONTSAVE:
      return true;
    default:
      return false;
  }
}

// The button the toolkit makes the default of each set.
FXuint toolkitDefault(FXuint buttons) {
  switch (buttons & BUTTON_SET) {
    case MBOX_YES_NO:
    case MBOX_YES_NO_CANCEL:
      return MBOX_CLICKED_YES;
    case MBOX_QUIT_CANCEL:
      return MBOX_CLICKED_QUIT;
    case MBOX_QUIT_SAVE_CANCEL:
    case MBOX_SAVE_CANCEL_DONTSAVE:
      return MBOX_CLICKED_SAVE;
    case MBOX_SKIP_SKIPALL_CANCEL:
      return MBOX_CLICKED_SKIP;
    default:
      return MBOX_CLICKED_OK;
  }
}

// Escape gives Cancel and the title bar's close gives 0 (the toolkit's
// box answers no button then): both are Cancel where the box has a Cancel
// button, and in a box without one, the answer that keeps the work.
FXuint keptOnEscape(FXuint answer, FXuint buttons, FXuint keeping) {
  if (answer != 0 && answer != MBOX_CLICKED_CANCEL) return answer;
  return hasCancelButton(buttons) ? FXuint(MBOX_CLICKED_CANCEL) : keeping;
}

const FXuchar* stockIcon(ModalSeam::Kind kind) {
  switch (kind) {
    case ModalSeam::WARNING_BOX: return warningicon;
    case ModalSeam::INFORMATION_BOX: return infoicon;
    case ModalSeam::QUESTION_BOX: return questionicon;
    default: return erroricon;
  }
}

// Makes the button that answers `answer` the box's default, with the focus.
void makeDefault(FXWindow* w, FXuint answer) {
  const FXSelector id = FXMessageBox::ID_CLICKED_YES + (answer - MBOX_CLICKED_YES);
  for (FXWindow* c = w->getFirst(); c; c = c->getNext()) {
    if (FXButton* b = dynamic_cast<FXButton*>(c)) {
      const bool mine = b->getSelector() == id;
      b->setInitial(mine);
      b->setDefault(mine ? TRUE : FALSE);
      if (mine) b->setFocus();
    }
    makeDefault(c, answer);
  }
}

// Shows a message box (with the toolkit's picture of its kind unless it is
// given one) and returns the answer; `keeping`, when not 0, is the default.
FXuint showBox(ModalSeam::Kind kind, FXWindow* owner, FXuint opts, const FXString& caption, const FXString& text,
               FXIcon* icon, FXuint keeping) {
  FXGIFIcon stock(owner->getApp(), stockIcon(kind));
  FXMessageBox box(owner, caption, text, icon ? icon : &stock, opts | DECOR_TITLE | DECOR_BORDER);
  if (keeping) makeDefault(&box, keeping);
  return box.execute(PLACEMENT_OWNER);
}

ModalSeam::Request boxRequest(ModalSeam::Kind kind, FXuint opts, const FXString& caption, const FXString& text,
                              FXIcon* icon) {
  ModalSeam::Request req;
  req.kind = kind;
  req.caption = caption;
  req.text = text;
  req.buttons = opts;
  req.ownIcon = icon != nullptr;
  req.defaultAnswer = toolkitDefault(opts);
  req.escapeAnswer = MBOX_CLICKED_CANCEL;
  return req;
}
}  // namespace

void ModalSeam::setResponder(Responder r) { responder() = std::move(r); }
bool ModalSeam::hasResponder() { return static_cast<bool>(responder()); }
const std::vector<ModalSeam::Request>& ModalSeam::log() { return requests(); }
void ModalSeam::clearLog() { requests().clear(); }

FXuint ModalSeam::message(Kind kind, FXWindow* owner, FXuint opts, const FXString& caption, const FXString& text,
                          FXIcon* icon) {
  if (hasResponder()) {
    Request req = boxRequest(kind, opts, caption, text, icon);
    return answered(req);
  }
  return showBox(kind, owner, opts, caption, text, icon, 0);
}

FXuint ModalSeam::askKeepingWork(Kind kind, FXWindow* owner, FXuint buttons, FXuint keeping, const FXString& caption,
                                 const FXString& text, FXIcon* icon) {
  if (hasResponder()) {
    Request req = boxRequest(kind, buttons, caption, text, icon);
    req.defaultAnswer = keeping;
    req.escapeAnswer = keptOnEscape(MBOX_CLICKED_CANCEL, buttons, keeping);
    return answered(req, keptOnEscape, keeping);
  }
  return keptOnEscape(showBox(kind, owner, buttons, caption, text, icon, keeping), buttons, keeping);
}

bool ModalSeam::confirmDiscard(FXWindow* owner, const FXString& caption, const FXString& text, FXIcon* icon) {
  return askKeepingWork(QUESTION_BOX, owner, MBOX_YES_NO, MBOX_CLICKED_NO, caption, text, icon) == MBOX_CLICKED_YES;
}

FXuint ModalSeam::error(FXWindow* owner, FXuint opts, const FXString& caption, const FXString& text,
                        FXIcon* icon) {
  return message(ERROR_BOX, owner, opts, caption, text, icon);
}
FXuint ModalSeam::warning(FXWindow* owner, FXuint opts, const FXString& caption, const FXString& text,
                        FXIcon* icon) {
  return message(WARNING_BOX, owner, opts, caption, text, icon);
}
FXuint ModalSeam::information(FXWindow* owner, FXuint opts, const FXString& caption, const FXString& text,
                        FXIcon* icon) {
  return message(INFORMATION_BOX, owner, opts, caption, text, icon);
}
FXuint ModalSeam::question(FXWindow* owner, FXuint opts, const FXString& caption, const FXString& text,
                        FXIcon* icon) {
  return message(QUESTION_BOX, owner, opts, caption, text, icon);
}

FXuint ModalSeam::execute(FXDialogBox* dialog, FXuint placement) {
  // The text fields the toolkit made in the dialog (a file dialog's name
  // field) take no text too long to show, as the program's own do.
  TextInputGuard guard(dialog);
  if (hasResponder()) {
    Request req;
    req.kind = DIALOG;
    req.caption = dialog->getTitle();
    req.dialogClass = dialog->getClassName();
    req.dialog = dialog;
    if (dialog->getApp()->getDisplay() && !dialog->id()) dialog->create();
    return answered(req);
  }
  return dialog->execute(placement);
}

FXuint ModalSeam::popup(FXPopup* pane, FXint x, FXint y) {
  if (hasResponder()) {
    Request req;
    req.kind = POPUP_MENU;
    req.dialogClass = pane->getClassName();
    req.popup = pane;
    req.x = x;
    req.y = y;
    return answered(req);
  }
  pane->popup(nullptr, x, y);
  pane->getApp()->runModalWhileShown(pane);
  return 0;
}
