/*
 * Implements the shared test support: accessors for process-wide state, file and directory
 * helpers, guards that change the working directory, the file size limit or PATH and restore them
 * on destruction, and waits that hand off to EventLoop. Message boxes and dialogs can be answered
 * in two ways. ModalScript installs a responder in ModalSeam that answers requests from a queue.
 * RealModals clears the responder so the real windows run, then polls the modal window on a timer
 * and applies queued actions to it. Both destructors put back detail::defaultAnswer.
 */
#include "TestHarness.h"

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdlib.h>

#include <fxkeys.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>

using namespace FX;

namespace qgtest {

namespace detail {
// Nothing in this file writes these; the accessors below only read them.
FXApp* theApp = nullptr;
bool display = false;
std::string startDir;
std::string workDir;
}  // namespace detail

FXApp* app() { return detail::theApp; }
bool haveDisplay() { return detail::display; }
const std::string& startDirectory() { return detail::startDir; }
const std::string& workDirectory() { return detail::workDir; }

std::string testdata(const std::string& relative) {
  // The path is built whether or not the file exists; tests guard with QG_REQUIRE_TESTDATA.
  return std::string(QG_TESTDATA_DIR) + "/" + relative;
}

bool haveTestdata() {
  struct stat st;
  return stat(QG_TESTDATA_DIR, &st) == 0 && S_ISDIR(st.st_mode);
}

bool testdataRequired() {
  const char* required = getenv("QG_REQUIRE_TESTDATA");
  // A value such as "1" requires the data; an unset variable, an empty one or "0" does not.
  return required && *required && std::string(required) != "0";
}

std::string writeFile(const std::string& name, const std::string& bytes) {
  // Write failures are not reported; the path is returned either way.
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return name;
}

// A file that cannot be opened yields an empty string.
std::string readFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool fileExists(const std::string& name) { return access(name.c_str(), F_OK) == 0; }

int filesStartingWith(const std::string& prefix) {
  // Reads the current working directory, which a TempDir may have changed.
  DIR* d = opendir(".");
  if (!d) return 0;
  int n = 0;
  while (const struct dirent* entry = readdir(d))
    if (std::string(entry->d_name).compare(0, prefix.size(), prefix) == 0) ++n;
  closedir(d);
  return n;
}

FileSizeLimit::FileSizeLimit(long bytes) {
  struct rlimit r;
  getrlimit(RLIMIT_FSIZE, &r);
  // Both limits are saved, though only the soft one is changed.
  previousLimit_[0] = r.rlim_cur;
  previousLimit_[1] = r.rlim_max;
  // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the process.
  previousHandler_ = signal(SIGXFSZ, SIG_IGN);
  r.rlim_cur = (rlim_t)bytes;
  setrlimit(RLIMIT_FSIZE, &r);
}

FileSizeLimit::~FileSizeLimit() {
  struct rlimit r;
  r.rlim_cur = (rlim_t)previousLimit_[0];
  r.rlim_max = (rlim_t)previousLimit_[1];
  setrlimit(RLIMIT_FSIZE, &r);
  signal(SIGXFSZ, previousHandler_);
}

TempDir::TempDir() {
  char cwd[4096];
  // The destructor returns to this directory; "." is used when getcwd fails.
  previous_ = getcwd(cwd, sizeof cwd) ? cwd : ".";
  static int counter = 0;
  std::string base = detail::workDir.empty() ? std::string("/tmp") : detail::workDir;
  char buf[4096];
  // The counter plus mkdtemp's six random characters give names such as "/tmp/dir-3-Ab12Cd", made
  // under the work directory when one is set.
  snprintf(buf, sizeof buf, "%s/dir-%d-XXXXXX", base.c_str(), ++counter);
  if (mkdtemp(buf)) {
    path_ = buf;
    // When chdir fails the path is cleared, so path() is empty and the destructor removes nothing.
    if (chdir(path_.c_str()) != 0) path_.clear();
  }
}

TempDir::~TempDir() {
  // The process leaves the directory before it is removed.
  if (chdir(previous_.c_str()) != 0) { /* the previous directory is gone */ }
  if (!path_.empty()) {
    std::string cmd = "rm -rf '" + path_ + "'";
    if (system(cmd.c_str()) != 0) { /* left behind in the process's own temporary directory */ }
  }
}

// dir_ reads tempDir_.path(), which works because tempDir_ is declared before dir_ and so is
// constructed first.
FakeBrowser::FakeBrowser() : dir_(tempDir_.path()) {
  mkdir((dir_ + "/bin").c_str(), 0755);
  // The wait loop runs WAIT_MS / 100 rounds of 0.1 s each, about WAIT_MS in all: 300 rounds, or 30
  // s, in a normal build.
  const std::string script =
      "#!/bin/sh\n"
      "d='" + dir_ + "'\n"
      // One write a run: runs at the same time do not mix their lines.
      "r=$(printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done)\n"
      "printf '%s\\n' \"$r\" >> \"$d/calls.log\"\n"
      ": > \"$d/started\"\n"
      "i=0; while [ ! -e \"$d/release\" ] && [ $i -lt " + std::to_string(WAIT_MS / 100) + " ]; do sleep 0.1; i=$((i+1)); done\n"
      ": > \"$d/finished\"\n";
  writeFile(dir_ + "/bin/xdg-open", script);
  chmod((dir_ + "/bin/xdg-open").c_str(), 0755);
  const char* old = getenv("PATH");
  oldPath_ = old ? old : "";
  // Prepending makes the fake shadow any real xdg-open on PATH.
  setenv("PATH", (dir_ + "/bin:" + oldPath_).c_str(), 1);
}

FakeBrowser::~FakeBrowser() {
  release();
  const std::string finished = dir_ + "/finished";
  // A run that started is waited for until it finishes, so it is not still writing when tempDir_
  // removes the directory after this body. With no run, there is no wait.
  if (fileExists(dir_ + "/started")) runUntil([&] { return fileExists(finished); });
  // An unset PATH comes back as an empty PATH.
  setenv("PATH", oldPath_.c_str(), 1);
}

void FakeBrowser::release() { writeFile(dir_ + "/release", ""); }

std::string FakeBrowser::calls() const { return readFile(dir_ + "/calls.log"); }

bool runUntil(const std::function<bool()>& pred, int maxMs) {
  // Without a display, a null app lets the time pass without running events.
  return runEventsUntil(haveDisplay() ? app() : nullptr, pred, maxMs);
}

bool settle() { return haveDisplay() ? settle(app()) : true; }

void runFor(int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  // The predicate is the clock itself; ms + WAIT_MS only bounds the wait.
  runUntil([&] { return std::chrono::steady_clock::now() >= end; }, ms + WAIT_MS);
}

std::string clipboardText(FXWindow* reader, FXDragType type) {
  FXString s;
  // "<nothing>" stands apart from an empty clipboard text, which returns "".
  if (!reader->getDNDData(FROM_CLIPBOARD, type, s)) return "<nothing>";
  return s.text();
}

FXDEFMAP(DelayedMessage) DelayedMessageMap[] = {
    FXMAPFUNC(SEL_TIMEOUT, DelayedMessage::ID_FIRE, DelayedMessage::onFire)};
FXIMPLEMENT(DelayedMessage, FXObject, DelayedMessageMap, ARRAYNUMBER(DelayedMessageMap))

DelayedMessage::DelayedMessage(FXObject* target, FXSelector sel, int ms) : target_(target), sel_(sel) {
  app()->addTimeout(this, ID_FIRE, ms);
}

// Removing the timer keeps it from firing at a destroyed object.
DelayedMessage::~DelayedMessage() { app()->removeTimeout(this, ID_FIRE); }

long DelayedMessage::onFire(FXObject*, FXSelector, void*) {
  fired_ = true;
  target_->handle(this, sel_, nullptr);
  return 1;
}

FXDEFMAP(LoopWatchdog) LoopWatchdogMap[] = {FXMAPFUNC(SEL_TIMEOUT, LoopWatchdog::ID_EXPIRE, LoopWatchdog::onExpire)};
FXIMPLEMENT(LoopWatchdog, FXObject, LoopWatchdogMap, ARRAYNUMBER(LoopWatchdogMap))

LoopWatchdog::LoopWatchdog() { app()->addTimeout(this, ID_EXPIRE, WAIT_MS); }

LoopWatchdog::~LoopWatchdog() { app()->removeTimeout(this, ID_EXPIRE); }

long LoopWatchdog::onExpire(FXObject*, FXSelector, void*) {
  // The exit code STILL_RUNNING lets the test tell a loop ended by the watchdog from one that
  // ended normally.
  app()->exit(STILL_RUNNING);
  return 1;
}

// ---- real boxes and dialogs

namespace detail {
FXuint defaultAnswer(ModalSeam::Request& req);
}

FXDEFMAP(RealModals) RealModalsMap[] = {FXMAPFUNC(SEL_TIMEOUT, RealModals::ID_LOOK, RealModals::onLook)};
FXIMPLEMENT(RealModals, FXObject, RealModalsMap, ARRAYNUMBER(RealModalsMap))

namespace {
const int LOOK_MS = 10;

FXButton* buttonAnswering(FXWindow* w, FXuint answer) {
  for (FXWindow* c = w->getFirst(); c; c = c->getNext()) {
    FXButton* b = dynamic_cast<FXButton*>(c);
    // A box's button selectors run parallel to the MBOX_CLICKED_* answers, offset from
    // ID_CLICKED_YES. The search goes depth first, because buttons sit inside frames.
    if (b && b->getSelector() == FXMessageBox::ID_CLICKED_YES + (answer - MBOX_CLICKED_YES)) return b;
    if (FXButton* inner = buttonAnswering(c, answer)) return inner;
  }
  return nullptr;
}

FXuint defaultButtonAnswer(FXWindow* w) {
  for (FXWindow* c = w->getFirst(); c; c = c->getNext()) {
    FXButton* b = dynamic_cast<FXButton*>(c);
    // The inverse of buttonAnswering's mapping; 0 when no default button is found.
    if (b && b->isDefault()) return b->getSelector() - FXMessageBox::ID_CLICKED_YES + MBOX_CLICKED_YES;
    if (FXuint inner = defaultButtonAnswer(c)) return inner;
  }
  return 0;
}

// Sends the same command a dialog's Cancel button sends.
void cancel(FXTopWindow* t) { t->handle(t, FXSEL(SEL_COMMAND, FXDialogBox::ID_CANCEL), nullptr); }
}  // namespace

RealModals::RealModals() {
  // With no responder, the real boxes and dialogs run in their own modal loops.
  ModalSeam::setResponder(nullptr);
  app()->addTimeout(this, ID_LOOK, LOOK_MS);
}

RealModals::~RealModals() {
  app()->removeTimeout(this, ID_LOOK);
  ModalSeam::setResponder(detail::defaultAnswer);
}

RealModals& RealModals::key(FXuint code) {
  actions_.push_back([code](FXTopWindow* t) {
    FXEvent ev;
    ev.type = SEL_KEYPRESS;
    ev.code = code;
    ev.state = 0;
    // The text is filled as a typed key would carry it: "\r" for Return, ESC for Escape, empty
    // otherwise.
    ev.text = code == KEY_Return ? "\r" : code == KEY_Escape ? "\033" : "";
    t->handle(t, FXSEL(SEL_KEYPRESS, 0), &ev);
    ev.type = SEL_KEYRELEASE;
    t->handle(t, FXSEL(SEL_KEYRELEASE, 0), &ev);
  });
  return *this;
}

RealModals& RealModals::click(FXuint answer) {
  actions_.push_back([answer](FXTopWindow* t) {
    FXButton* b = buttonAnswering(t, answer);
    // A box without that button is left open until the WAIT_MS check in onLook cancels it.
    if (!b) return;
    FXEvent ev;
    ev.type = SEL_LEFTBUTTONPRESS;
    ev.code = LEFTBUTTON;
    b->handle(b, FXSEL(SEL_LEFTBUTTONPRESS, 0), &ev);
    ev.type = SEL_LEFTBUTTONRELEASE;
    b->handle(b, FXSEL(SEL_LEFTBUTTONRELEASE, 0), &ev);
  });
  return *this;
}

RealModals& RealModals::close() {
  actions_.push_back([](FXTopWindow* t) { t->handle(t, FXSEL(SEL_CLOSE, 0), nullptr); });
  return *this;
}

RealModals& RealModals::acceptFile(const FXString& filename) {
  actions_.push_back([filename](FXTopWindow* t) {
    FXFileDialog* d = dynamic_cast<FXFileDialog*>(t);
    // A window that is not a file dialog is cancelled instead.
    if (!d) return cancel(t);
    d->setFilename(filename);
    d->handle(d, FXSEL(SEL_COMMAND, FXDialogBox::ID_ACCEPT), nullptr);
  });
  return *this;
}

long RealModals::onLook(FXObject*, FXSelector, void*) {
  FXTopWindow* top = dynamic_cast<FXTopWindow*>(app()->getModalWindow());
  // The id is compared as well as the pointer, because a new window can reuse a closed one's
  // address.
  if (top && (top != handled_ || top->id() != handledId_)) {
    handled_ = top;
    handledId_ = top->id();
    waitedMs_ = 0;
    titles.push_back(top->getTitle().text());
    // Only message boxes add to defaults, so its indexes need not match those of titles.
    if (dynamic_cast<FXMessageBox*>(top)) defaults.push_back(defaultButtonAnswer(top));
    if (actions_.empty()) {
      unanswered.push_back(titles.back());
      cancel(top);
    } else {
      auto action = actions_.front();
      actions_.pop_front();
      action(top);
    }
  } else if (top && (waitedMs_ += LOOK_MS) > WAIT_MS) {
    unanswered.push_back(top->getTitle().text());
    waitedMs_ = 0;
    cancel(top);
  }
  // Timeouts fire once, so the poll is armed again on every call.
  app()->addTimeout(this, ID_LOOK, LOOK_MS);
  return 1;
}

namespace detail {
// What a box or dialog gets when no script answers it: OK, No or Cancel,
// and a dialog is cancelled. No test can block in a modal loop.
FXuint defaultAnswer(ModalSeam::Request& req) {
  // Dialogs and popup menus get 0, the cancel answer.
  if (req.kind == ModalSeam::DIALOG || req.kind == ModalSeam::POPUP_MENU) return 0;
  // The mask keeps only the bits compared against the MBOX_ button sets.
  switch (req.buttons & 0xF0000000u) {
    case MBOX_OK: return MBOX_CLICKED_OK;
    case MBOX_YES_NO: return MBOX_CLICKED_NO;
    default: return MBOX_CLICKED_CANCEL;
  }
}
}  // namespace detail

ModalScript::ModalScript() {
  // The log is cleared so that requests() shows only what came while this script lived.
  ModalSeam::clearLog();
  // The responder captures this; the class cannot be copied, and its destructor replaces the
  // responder before the object goes away.
  ModalSeam::setResponder([this](ModalSeam::Request& req) -> FXuint {
    if (!answers_.empty()) {
      Answer a = answers_.front();
      answers_.pop_front();
      // Answers are taken in order, one per request of any kind, so a press queued for a box is
      // spent on a dialog that opens first.
      return a(req);
    }
    return detail::defaultAnswer(req);
  });
}

ModalScript::~ModalScript() { ModalSeam::setResponder(detail::defaultAnswer); }

ModalScript& ModalScript::press(FXuint button) {
  answers_.push_back([button](ModalSeam::Request&) { return button; });
  return *this;
}

ModalScript& ModalScript::acceptFile(const FXString& filename, FXint pattern) {
  answers_.push_back([filename, pattern](ModalSeam::Request& req) -> FXuint {
    FXFileDialog* d = dynamic_cast<FXFileDialog*>(req.dialog);
    // A request whose dialog is not a file dialog gets 0 and so is cancelled.
    if (!d) return 0;
    if (pattern >= 0) d->setCurrentPattern(pattern);
    d->setFilename(filename);
    return 1;
  });
  return *this;
}

ModalScript& ModalScript::cancel() {
  answers_.push_back([](ModalSeam::Request&) -> FXuint { return 0; });
  return *this;
}

ModalScript& ModalScript::then(Answer a) {
  answers_.push_back(std::move(a));
  return *this;
}

const std::vector<ModalSeam::Request>& ModalScript::requests() const { return ModalSeam::log(); }

const ModalSeam::Request& ModalScript::last() const {
  // A static empty request is returned when nothing has been logged.
  static ModalSeam::Request none;
  return requests().empty() ? none : requests().back();
}

}  // namespace qgtest
