// A fixture for tests of the main window: needs the display, runs in a
// fresh working directory (settings and marker files are read from there),
// and makes windows that are realised on the display.
#ifndef QUILLGRID_TESTS_MAINWINDOWFIXTURE_H
#define QUILLGRID_TESTS_MAINWINDOWFIXTURE_H

#include <vector>

#include "Quillgrid.h"
#include "SettledWindow.h"
#include "TestHarness.h"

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
  void TearDown() override {
    for (Quillgrid* w : windows) delete w;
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
};

#endif
