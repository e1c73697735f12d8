// Details of the Image tab a user meets while working: a new picture
// starts at its top-left corner, the curve-points table shows the row just
// written, the highlight follows a row chosen with the right button,
// unchecking "Extend" takes the cross-hair off the picture at once, and the
// red mark of an axis table goes as soon as its values are valid.
#include <fxkeys.h>

#include <string>
#include <vector>

#include "Globals.h"
#include "PickedGraphFixture.h"
#include "WidgetInput.h"
#include "fox16.h"

using namespace FX;

namespace {
const FXColor WHITE = FXRGB(255, 255, 255);

class ImageTabDetailsTest : public PickedGraphFixture {
protected:
  // The picture's pixel as the display shows it, without the alpha byte.
  FXColor shown(int x, int y) {
    w->image->restore();
    const FXColor c = w->image->getPixel(x, y);
    return FXRGB(FXREDVAL(c), FXGREENVAL(c), FXBLUEVAL(c));
  }
  // A white picture of w x h with a black curve along row `curveRow`.
  std::string writePicture(const char* name, int width, int height, int curveRow = -1) {
    std::vector<FXColor> px((size_t)width * height, WHITE);
    if (curveRow >= 0)
      for (int x = 0; x < width; ++x) px[(size_t)curveRow * width + x] = FXRGB(0, 0, 0);
    FXFileStream s;
    EXPECT_TRUE(s.open(name, FXStreamSave));
    EXPECT_TRUE(fxsaveBMP(s, px.data(), width, height));
    s.close();
    return name;
  }
  // Types a key as the application hands it over: to the main window, and
  // on down its focus chain to the widget that has the focus.
  long typeKey(FXuint code, const char* text = "") { return qgtest::pressKey(w, w, 0, code, 0, text); }
  void typeText(const char* text) {
    for (const char* c = text; *c; ++c) {
      const char one[2] = {*c, 0};
      typeKey((FXuchar)*c, one);
    }
  }
};
}  // namespace

// A new picture starts at its top-left corner, wherever the last one was
// scrolled to.
TEST_F(ImageTabDetailsTest, ANewPictureStartsAtItsTopLeftCorner) {
  ASSERT_TRUE(w->loadImage(writePicture("first.bmp", 3000, 2000).c_str()));
  ASSERT_TRUE(qgtest::settleWindow(w));
  w->layout();
  w->imageView->setPosition(-1500, -900);
  ASSERT_LT(w->imageView->getXPosition(), 0);
  ASSERT_LT(w->imageView->getYPosition(), 0);
  ASSERT_TRUE(w->loadImage(writePicture("second.bmp", 2500, 2200).c_str()));
  ASSERT_TRUE(qgtest::settle());
  w->layout();
  EXPECT_EQ(w->imageView->getXPosition(), 0);
  EXPECT_EQ(w->imageView->getYPosition(), 0);
}

// After a trace the curve-points table shows the row just written; the
// column of controls stays where the user left it, so the next click lands
// on the control that was under the pointer.
TEST_F(ImageTabDetailsTest, AfterATraceOnlyTheTableScrollsToTheRowJustWritten) {
  ASSERT_TRUE(w->loadImage(writePicture("curve.bmp", WIDTH, HEIGHT, 150).c_str()));
  ASSERT_TRUE(qgtest::runUntil([&] { return !w->placementFromDefaults; }));
  ASSERT_TRUE(qgtest::settleWindow(w));
  w->layout();
  w->getExtraPixels();
  // The column of controls is taller than its view, as on a screen of
  // 1280 x 1024.
  FXScrollWindow* column = w->controlColumnScroll;
  ASSERT_GT(column->contentWindow()->getHeight(), column->getViewportHeight());
  defineAxes();
  for (int top : {0, -40}) {
    SCOPED_TRACE(top);
    qgtest::clickOn(w->clearData_Btn);
    click(60, 150);
    click(340, 150);
    ASSERT_EQ(w->getLastRowWithData(), 1);
    column->setPosition(0, top);
    w->layout();
    int bx = 0, by = 0;
    w->autoFindCurve_Btn->translateCoordinatesTo(bx, by, w, 0, 0);
    qgtest::clickOn(w->autoFindCurve_Btn);
    w->layout();
    const int last = w->getLastRowWithData();
    ASSERT_GT(last, 20);
    EXPECT_TRUE(t->isItemVisible(last, 0)) << last << " not shown in the table";
    EXPECT_EQ(column->getYPosition(), top);
    int ax = 0, ay = 0;
    w->autoFindCurve_Btn->translateCoordinatesTo(ax, ay, w, 0, 0);
    EXPECT_EQ(ay, by) << "the button moved under the pointer";
  }
}

// A right click that selects another row moves the highlight there.
TEST_F(ImageTabDetailsTest, TheHighlightFollowsARowChosenWithTheRightButton) {
  defineAxes();
  const int xs[3] = {100, 200, 300};
  for (int x : xs) click(x, 150);
  ASSERT_EQ(w->getLastRowWithData(), 2);
  w->dataPointColor = FXRGB(0, 200, 0);
  // Only a highlight reaches 10 pixels from its point.
  auto highlighted = [&](int k) { return shown(xs[k] + 10, 150) == w->dataPointColor; };

  ASSERT_TRUE(clickRow(t, 0));
  ASSERT_TRUE(highlighted(0));
  ASSERT_FALSE(highlighted(2));
  {
    qgtest::ModalScript script;
    script.then([](ModalSeam::Request&) -> FXuint { return 0; });  // the menu closed unused
    ASSERT_TRUE(rightClickRow(t, 2));
    EXPECT_EQ(script.count(), 1u);
  }
  ASSERT_EQ(t->getSelStartRow(), 2);
  EXPECT_TRUE(highlighted(2));
  EXPECT_FALSE(highlighted(0));
  EXPECT_FALSE(highlighted(1));
}

// Unchecking "Extend" takes the full-size cross-hair off the picture at
// once.
TEST_F(ImageTabDetailsTest, UncheckingExtendRemovesTheCrossHairAtOnce) {
  click(50, 250);  // the origin: the X axis' far point comes next
  qgtest::clickOn(w->extendCursorAll_Chk);
  ASSERT_TRUE(w->extendCursorAll_Chk->getCheck());
  w->lastCursorDrawClock = -1e12;  // the throttle lets the next motion draw
  w->imageView->setCursorPosition(200, 100);
  FXEvent ev;
  ev.type = SEL_MOTION;
  w->handle(w->imageView, FXSEL(SEL_MOTION, Quillgrid::ID_IMAGE_VIEW), &ev);
  // The cross-hair runs through the whole picture.
  ASSERT_EQ(shown(200, 10), w->dataPointColor);
  ASSERT_EQ(shown(390, 100), w->dataPointColor);

  qgtest::clickOn(w->extendCursorAll_Chk);
  ASSERT_FALSE(w->extendCursorAll_Chk->getCheck());
  EXPECT_EQ(shown(200, 10), WHITE);
  EXPECT_EQ(shown(390, 100), WHITE);
  // The origin's mark stays.
  EXPECT_NE(shown(50 + 3, 250), WHITE);
}

// On a log axis the table turns red while a value is not above 0, and the
// red goes as soon as valid values are typed, also in the exp(v) form and
// after "Recal data".
TEST_F(ImageTabDetailsTest, TheAxisTablesRedMarkGoesWhenItsValuesAreValid) {
  defineAxes();
  Table_lom2* X = w->axisDataPoints_TBL[0];
  const FXColor RED = argb(0xFFFF0000);
  // X on a log scale with a minimum of 0.
  w->handle(w->axisLog_RB[0], FXSEL(SEL_COMMAND, Quillgrid::ID_AXIS_SCALE), nullptr);
  {
    qgtest::ModalScript script;
    script.press(MBOX_CLICKED_OK).press(MBOX_CLICKED_OK);
    w->handle(w, FXSEL(SEL_COMMAND, Quillgrid::ID_RECAL_DATA), nullptr);
  }
  ASSERT_EQ(X->getBackColor(), RED);

  const struct {
    const char* typed;
    bool recal;
  } cases[] = {{"1", false}, {"exp(0.5)", false}, {"exp(1.5)", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Back to a missing minimum, then the value typed in the cell.
    X->setItemText(0, 0, "");
    w->checkAxisMinMaxForLog(0);
    ASSERT_EQ(X->getBackColor(), RED);
    X->setFocus();
    X->setCurrentItem(0, 0);
    typeText(c.typed);
    typeKey(KEY_Return, "\r");
    ASSERT_STREQ(X->getItemText(0, 0).text(), c.typed);
    EXPECT_NE(X->getBackColor(), RED);
    EXPECT_NE(X->getCellColor(0, 0), RED);
    if (c.recal) {
      qgtest::ModalScript script;
      script.then([](ModalSeam::Request&) -> FXuint { return MBOX_CLICKED_OK; });
      w->handle(w, FXSEL(SEL_COMMAND, Quillgrid::ID_RECAL_DATA), nullptr);
      EXPECT_NE(X->getBackColor(), RED);
    }
  }
}

// "Recal data" with an X max typed as "-1O" (a letter O): the box names the
// cell and its text, which is marked in its table; no curve point keeps a
// real value of the earlier axes, and each keeps its pixels, so that
// "Recal data" after the value is mended brings every value back.
TEST_F(ImageTabDetailsTest, AFailedRecalculationKeepsNoOldValuesAndNamesTheCell) {
  defineAxes();
  const int xs[5] = {80, 140, 200, 260, 320};
  for (int x : xs) click(x, 150);
  ASSERT_EQ(w->getLastRowWithData(), 4);
  std::vector<std::string> before;
  for (int r = 0; r < 5; ++r) before.push_back(w->curveRowText(r).text());

  Table_lom2* X = w->axisDataPoints_TBL[0];
  auto typeInto = [&](int row, const char* value) {
    X->setFocus();
    X->setCurrentItem(row, 0);
    typeText(value);
    typeKey(KEY_Return, "\r");
    ASSERT_STREQ(X->getItemText(row, 0).text(), value);
  };
  typeInto(1, "-1O");
  {
    qgtest::ModalScript script;
    // While the box is up the table shows no value of the earlier axes.
    script.then([&](ModalSeam::Request&) -> FXuint {
      for (int r = 0; r < 5; ++r) EXPECT_TRUE(t->isEmpty(r, 0) && t->isEmpty(r, 1)) << r;
      return MBOX_CLICKED_OK;
    });
    qgtest::clickOn(w->recalData_Btn);
    ASSERT_EQ(script.count(), 1u);
    EXPECT_EQ(std::string(script.last().caption.text()), "Axis error");
    EXPECT_EQ(std::string(script.last().text.text()),
              "Enter the real values for the axis min and max\n\n"
              "The X-axis \"Max\" real value \"-1O\" is not a number.");
  }
  for (int r = 0; r < 5; ++r) {
    EXPECT_TRUE(t->isEmpty(r, 0)) << r;
    EXPECT_TRUE(t->isEmpty(r, 1)) << r;
    EXPECT_EQ(t->toInt(r, 3) - w->extraPixels[0], xs[r]) << r;
    EXPECT_EQ(int(t->toDouble(r, 4)) - w->extraPixels[1], 150) << r;
  }
  EXPECT_TRUE(X->isItemSelected(1, 0));
  EXPECT_EQ(X->getCurrentRow(), 1);
  EXPECT_EQ(X->getCurrentColumn(), 0);
  EXPECT_FALSE(X->isItemSelected(0, 0));
  for (int r = 0; r < 2; ++r) EXPECT_FALSE(w->axisDataPoints_TBL[1]->isItemSelected(r, 0)) << r;

  typeInto(1, "300");
  qgtest::ModalScript script;
  qgtest::clickOn(w->recalData_Btn);
  EXPECT_EQ(script.count(), 0u);
  for (int r = 0; r < 5; ++r) EXPECT_EQ(std::string(w->curveRowText(r).text()), before[r]) << r;
}
