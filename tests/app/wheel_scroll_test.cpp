// The mouse wheel in every scroll area of the main window: each notch
// moves the view at once by a tenth of it (at least 30 pixels), none is
// lost, Shift moves sideways, an area with nothing to scroll hands the
// notch on, and a notch over a gap or a disabled control of a scroll
// window reaches the scroll window.
#include <fx.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "Quillgrid.h"
#include "Table_lom2.h"
#include "TestHarness.h"
#include "Wheel.h"

using namespace FX;

namespace {

const int NOTCH = 120;  // the wheel's amount for one notch
const int DOWN = -NOTCH, UP = NOTCH;

// A notch moves a tenth of the view, at least 30 pixels, at most the view.
int notchOf(int page) { return std::min(page, std::max(page / 10, 30)); }

int downBy(FXScrollArea* a) { return -a->getYPosition(); }
int acrossBy(FXScrollArea* a) { return -a->getXPosition(); }

template <class T>
T* enclosing(FXWindow* w) {
  for (FXWindow* p = w->getParent(); p; p = p->getParent())
    if (T* t = dynamic_cast<T*>(p)) return t;
  return nullptr;
}

// The innermost window at (x, y) of `top`, and that point in its own
// coordinates.
FXWindow* innermostAt(FXWindow* top, int& x, int& y) {
  FXWindow* w = top;
  for (;;) {
    FXWindow* c = w->getChildAt(x, y);
    if (!c) return w;
    x -= c->getX();
    y -= c->getY();
    w = c;
  }
}

class WheelScrollTest : public OneWindowFixture {
protected:
  void SetUp() override {
    OneWindowFixture::SetUp();
    if (IsSkipped()) return;
    w->show(PLACEMENT_SCREEN);
    // Smaller than every tab's controls, so that each scroll window scrolls.
    ASSERT_TRUE(qgtest::runUntil([&] { return !w->placementFromDefaults; }));
    w->resize(760, 520);
    qgtest::settleAndLayOut(w);
  }

  // A picture much larger than its view.
  void openLargePicture() {
    const int width = 3000, height = 2400;
    std::vector<FXColor> px((size_t)width * height, FXRGB(255, 255, 255));
    for (int x = 0; x < width; ++x) px[(size_t)x + (size_t)width * (height / 2)] = FXRGB(0, 0, 0);
    FXFileStream s;
    ASSERT_TRUE(s.open("large.bmp", FXStreamSave));
    ASSERT_TRUE(fxsaveBMP(s, px.data(), width, height));
    s.close();
    ASSERT_TRUE(w->loadImage("large.bmp"));
    ASSERT_TRUE(qgtest::runUntil([&] { return w->imageView->getContentHeight() == height; }));
    qgtest::settleAndLayOut(w);
  }

  void showTab(int tab) {
    w->tabBook->setCurrent(tab, TRUE);
    qgtest::settleAndLayOut(w);
  }
};

}  // namespace

TEST_F(WheelScrollTest, EachNotchOverThePictureMovesItATenthOfTheViewAtOnceAndNoneIsLost) {
  openLargePicture();
  FXScrollArea* view = w->imageView;
  const int page = view->verticalScrollBar()->getPage();
  ASSERT_GT(view->verticalScrollBar()->getRange(), page);
  const int step = notchOf(page);

  // Seven notches down and seven up, each given at once after the other:
  // every notch moves the picture before the next comes, and the last one
  // brings it back to the top.
  for (int n = 1; n <= 7; ++n) {
    EXPECT_TRUE(qgtest::wheel(view, DOWN));
    EXPECT_EQ(downBy(view), n * step) << "notch " << n << " down";
  }
  for (int n = 1; n <= 7; ++n) {
    EXPECT_TRUE(qgtest::wheel(view, UP));
    EXPECT_EQ(downBy(view), (7 - n) * step) << "notch " << n << " up";
  }
  // Nothing is still on its way: the view stays where the notches left it.
  qgtest::runFor(300);
  EXPECT_EQ(downBy(view), 0);
  EXPECT_EQ(acrossBy(view), 0);

  // Shift turns the wheel sideways, by a tenth of the view's width.
  const int across = notchOf(view->horizontalScrollBar()->getPage());
  EXPECT_TRUE(qgtest::wheel(view, DOWN, SHIFTMASK));
  EXPECT_EQ(acrossBy(view), across);
  EXPECT_EQ(downBy(view), 0);
  EXPECT_TRUE(qgtest::wheel(view, UP, SHIFTMASK));
  EXPECT_EQ(acrossBy(view), 0);

  // At the top a notch up changes nothing, and the next notch down still
  // counts.
  EXPECT_TRUE(qgtest::wheel(view, UP));
  EXPECT_EQ(downBy(view), 0);
  EXPECT_TRUE(qgtest::wheel(view, DOWN));
  EXPECT_EQ(downBy(view), step);

  // Over the scroll bar itself a notch moves the picture at once about as
  // far (a whole number of the bar's arrow steps).
  const int lines = w->getApp()->getWheelLines();
  EXPECT_TRUE(qgtest::wheel(view->verticalScrollBar(), DOWN));
  EXPECT_NEAR(downBy(view), 2 * step, lines);
  EXPECT_TRUE(qgtest::wheel(view->verticalScrollBar(), UP));
  EXPECT_EQ(downBy(view), step);
}

TEST_F(WheelScrollTest, EveryScrollAreaMovesANotchAtOnceAndHandsOnWhatItCannotScroll) {
  w->showLMPStuff(true);
  struct Case {
    const char* what;
    int tab;
    FXScrollArea* area;
    FXWindow* under;  // the window under the pointer
    FXuint state;
  };
  FXScrollArea* smallPlots = enclosing<FXScrollWindow>(w->smallPlotCanvas[0]);
  const std::vector<Case> cases = {
      {"the control column, over a check button", 0, w->controlColumnScroll, w->autoFindPoint_Chk, 0},
      {"the control column, over an axis table with nothing to scroll", 0, w->controlColumnScroll,
       w->axisDataPoints_TBL[0], 0},
      {"the curve-points table", 0, w->curveData_TBL, w->curveData_TBL, 0},
      {"the Xy Values table", 1, w->xyValues_TBL, w->xyValues_TBL, 0},
      {"the Xy Values tab, over a button", 1, enclosing<FXScrollWindow>(w->xyValues_TBL), w->copyXYTable_Btn, 0},
      {"the Xy Values tab sideways, over a button", 1, enclosing<FXScrollWindow>(w->xyValues_TBL),
       w->copyXYTable_Btn, SHIFTMASK},
      {"the Larson-Miller table", 2, w->lmpData_TBL, w->lmpData_TBL, 0},
      {"the Larson-Miller tab, over its check button", 2, enclosing<FXScrollWindow>(w->lmpData_TBL),
       w->autoDeleteRowsWithZero_Chk, 0},
      {"the fitting controls, over a button", 3, w->fittingControlsScroll, w->fitData_Btn, 0},
      {"the small plots, over a plot", 3, smallPlots, w->smallPlotCanvas[0], 0},
      {"a coefficient table sideways", 3, w->coefficients_TBL[0], w->coefficients_TBL[0], SHIFTMASK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.area, nullptr);
    showTab(c.tab);
    const bool sideways = c.state & SHIFTMASK;
    FXScrollBar* bar = sideways ? c.area->horizontalScrollBar() : c.area->verticalScrollBar();
    c.area->setPosition(0, 0);
    ASSERT_GT(bar->getRange(), bar->getPage()) << "the area has something to scroll";
    const int step = notchOf(bar->getPage());
    auto moved = [&] { return sideways ? acrossBy(c.area) : downBy(c.area); };
    EXPECT_TRUE(qgtest::wheel(c.under, DOWN, c.state));
    EXPECT_EQ(moved(), step);
    EXPECT_TRUE(qgtest::wheel(c.under, DOWN, c.state));
    EXPECT_EQ(moved(), std::min(2 * step, bar->getRange() - bar->getPage()));
    EXPECT_TRUE(qgtest::wheel(c.under, UP, c.state));
    EXPECT_TRUE(qgtest::wheel(c.under, UP, c.state));
    EXPECT_EQ(moved(), 0);
    EXPECT_EQ(sideways ? downBy(c.area) : acrossBy(c.area), 0);
  }
}

TEST_F(WheelScrollTest, ANotchFromTheDisplayOverAGapOrADisabledControlReachesItsScrollWindow) {
  showTab(0);
  FXScrollArea* column = w->controlColumnScroll;
  ASSERT_GT(column->verticalScrollBar()->getRange(), column->verticalScrollBar()->getPage());
  const int step = notchOf(column->verticalScrollBar()->getPage());

  // A point of the column where no control lies: the innermost window
  // there is a frame or a group box.
  FXWindow* content = static_cast<FXScrollWindow*>(column)->contentWindow();
  int gapX = -1, gapY = -1;
  for (int y = column->getViewportHeight() / 2; y < column->getViewportHeight() && gapY < 0; y += 3) {
    int x = content->getWidth() - 3, yy = y;
    FXWindow* at = innermostAt(content, x, yy);
    if (dynamic_cast<FXPacker*>(at) && !dynamic_cast<FXScrollArea*>(at)) {
      gapX = content->getWidth() - 3;
      gapY = y;
    }
  }
  ASSERT_GE(gapY, 0) << "the column has a gap between its controls";

  struct Case {
    const char* what;
    FXWindow* over;
    int x, y;
  };
  ASSERT_FALSE(w->copyCurveTable_Btn->isEnabled());
  const std::vector<Case> cases = {
      {"a gap between the controls", content, gapX, gapY},
      {"the disabled \"Copy table\" button", w->copyCurveTable_Btn, w->copyCurveTable_Btn->getWidth() / 2,
       w->copyCurveTable_Btn->getHeight() / 2},
  };
  const int last = column->verticalScrollBar()->getRange() - column->verticalScrollBar()->getPage();
  ASSERT_GE(last, 2 * step);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The point shows near the middle of the view, with room to scroll
    // either way; both notches come at that place of the screen.
    int cx = 0, cy = 0;
    c.over->translateCoordinatesTo(cx, cy, content, c.x, c.y);
    column->setPosition(0, -std::clamp(cy - column->getViewportHeight() / 2, step, last - step));
    qgtest::settleAndLayOut(w);
    const int before = downBy(column);
    const int atY = cy - before;
    ASSERT_TRUE(atY >= 0 && atY < column->getViewportHeight()) << "the point shows";
    // The press moves the column a notch; the release, which comes up
    // from the same window a moment later, moves nothing.
    qgtest::xWheelButton(column, cx, atY, 5, true);
    EXPECT_TRUE(qgtest::runUntil([&] { return downBy(column) != before; }));
    qgtest::xWheelButton(column, cx, atY, 5, false);
    ASSERT_TRUE(qgtest::settle());
    EXPECT_EQ(downBy(column), before + step);
    qgtest::xWheelButton(column, cx, atY, 4, true);
    EXPECT_TRUE(qgtest::runUntil([&] { return downBy(column) == before; }));
    qgtest::xWheelButton(column, cx, atY, 4, false);
    ASSERT_TRUE(qgtest::settle());
    EXPECT_EQ(downBy(column), before);
  }
}
