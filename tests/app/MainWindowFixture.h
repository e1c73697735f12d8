// Fixtures for tests of the main window: they need the display, run in a
// fresh working directory (settings and marker files are read from there),
// and make windows that are realised on the display.
#ifndef QUILLGRID_TESTS_MAINWINDOWFIXTURE_H
#define QUILLGRID_TESTS_MAINWINDOWFIXTURE_H

#include <vector>

#include "Quillgrid.h"
#include "SettledWindow.h"
#include "TestHarness.h"

namespace qgtest {

// Runs the event loop until the display and the loop have caught up, then
// lays the window out as the loop does when it is idle (which the test loop
// never is).
inline void settleAndLayOut(FX::FXWindow* window) {
  ASSERT_TRUE(settle());
  window->layout();
}

}  // namespace qgtest

class MainWindowFixture : public ::testing::Test {
protected:
  void SetUp() override {
    if (!qgtest::haveDisplay()) GTEST_SKIP() << "no X display";
  }
  Quillgrid* make() {
    Quillgrid* w = new Quillgrid(qgtest::app());
    w->create();
    return w;
  }
  // A window made as make() makes it, deleted when the test ends.
  Quillgrid* window() {
    windows.push_back(make());
    return windows.back();
  }
  // The window w of a test that works on one window, made as make() makes
  // it (OneWindowFixture makes it before each test) and deleted when the
  // test ends.
  Quillgrid* makeWindow() {
    w = make();
    return w;
  }
  // A command sent to the window w as a widget sends it.
  long command(FX::FXObject* sender, FX::FXSelector id) {
    return w->handle(sender, FXSEL(FX::SEL_COMMAND, id), nullptr);
  }
  // The "Fit data" button of w pressed.
  long pressFitData() { return command(w->fitData_Btn, Quillgrid::ID_FIT_DATA); }
  // The left button pressed on pixel (ix, iy) of w's picture, with the
  // pointer there and the modifier keys of `state` held, as the image view
  // hands the press to the window.
  long pressOnImage(int ix, int iy, FX::FXuint state = 0) {
    w->setCursorPosition(ix + w->extraPixels[0], iy + w->extraPixels[1]);
    FX::FXEvent ev;
    ev.type = FX::SEL_LEFTBUTTONPRESS;
    ev.code = FX::LEFTBUTTON;
    ev.state = state;
    return w->handle(w->imageView, FXSEL(FX::SEL_LEFTBUTTONPRESS, Quillgrid::ID_IMAGE_VIEW), &ev);
  }
  void TearDown() override {
    delete w;
    w = nullptr;
    for (Quillgrid* made : windows) delete made;
    windows.clear();
  }
  // The bar between the panes of a splitter dragged with the mouse: pressed
  // at row `from` of the splitter, moved to row `to` and let go there.
  static void dragSplitterBar(FX::FXSplitter* splitter, int from, int to) {
    FX::FXEvent ev;
    ev.code = FX::LEFTBUTTON;
    ev.win_x = ev.root_x = splitter->getWidth() / 2;
    const FX::FXuint types[] = {FX::SEL_LEFTBUTTONPRESS, FX::SEL_MOTION, FX::SEL_MOTION, FX::SEL_LEFTBUTTONRELEASE};
    const int rows[] = {from, (from + to) / 2, to, to};
    for (int k = 0; k < 4; ++k) {
      ev.type = types[k];
      ev.win_y = ev.root_y = rows[k];
      ev.state = k == 0 ? 0 : FX::LEFTBUTTONMASK;
      splitter->handle(splitter, FXSEL(types[k], 0), &ev);
    }
  }
  qgtest::TempDir dir;
  std::vector<Quillgrid*> windows;
  Quillgrid* w = nullptr;
};

// A fixture whose window w is made before each test.
class OneWindowFixture : public MainWindowFixture {
protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    if (IsSkipped()) return;
    makeWindow();
  }
};

#endif
