// What a trace tells the user, the way a user gets there: the axes and two
// curve points clicked on an opened picture, then the "Auto-find curve"
// button pressed. A trace that leaves the picked curve asks whether to put
// the table back (the default, with Return and with Escape, does); one
// that finds nothing says so with the search length and colour difference
// in use; one that ends where it should asks nothing.
#include <fxkeys.h>

#include <cmath>
#include <string>
#include <vector>

#include "CrossingCurves.h"
#include "Globals.h"
#include "PickedGraphFixture.h"
#include "fox16.h"

using namespace FX;

namespace {
const FXColor WHITE = FXRGB(255, 255, 255);

std::string str(const FXString& s) { return s.text(); }
bool has(const FXString& text, const std::string& part) { return str(text).find(part) != std::string::npos; }

class TraceOutcomeTest : public PickedGraphFixture {
protected:
  static constexpr int END_COLUMN = 480;  // the column of the picked end point

  // Opens a crossing::WIDTH x HEIGHT picture and clicks the axes: the
  // origin near its bottom-left corner, X = column - 1, Y = 398 - row.
  void open(const std::vector<FXColor>& pixels, const char* name = "curves.png") {
    {
      FXFileStream s;
      ASSERT_TRUE(s.open(name, FXStreamSave));
      ASSERT_TRUE(fxsavePNG(s, pixels.data(), crossing::WIDTH, crossing::HEIGHT));
    }
    ASSERT_TRUE(w->loadImage(name));
    // The view shows at least the columns clicked (on a screen of 1280 x
    // 1024 the window has no room for the picture's whole width).
    ASSERT_TRUE(qgtest::runUntil([&] { return w->imageView->getWidth() > END_COLUMN + 5; }));
    ASSERT_TRUE(qgtest::settle());
    w->getExtraPixels();
    click(1, 398);
    click(END_COLUMN + 1, 398);
    click(1, 1);
    const char* values[2][2] = {{"0", "480"}, {"0", "397"}};
    for (int a = 0; a < 2; ++a)
      for (int r = 0; r < 2; ++r) w->axisDataPoints_TBL[a]->setItemText(r, 0, values[a][r]);
    w->setCurveColorBox(crossing::lineA());
    w->getPlotRGBColors();
    // Curve points snap Up to the line from a click under it.
    w->autoFindPoint_Chk->setCheck(TRUE, FALSE);
    w->setAutoFindButtons();
    w->searchDirection = 0;
    w->setSearchDirection();
  }
  // Clicks the two curve points under line A, at columns x1 and x2, and
  // keeps the table's rows as they are then.
  void pickOnA(int x1 = 100, int x2 = END_COLUMN) {
    qgtest::clickOn(w->clearData_Btn);
    click(x1, crossing::rowOfA(x1) + 10);
    click(x2, crossing::rowOfA(x2) + 10);
    ASSERT_EQ(w->getLastRowWithData(), 1);
    picked[0] = str(w->curveRowText(0));
    picked[1] = str(w->curveRowText(1));
  }
  void trace() { qgtest::clickOn(w->autoFindCurve_Btn); }
  // The table is as it was before the trace: the two picked points and
  // nothing after them.
  void expectPickedPointsBack() {
    EXPECT_EQ(str(w->curveRowText(0)), picked[0]);
    EXPECT_EQ(str(w->curveRowText(1)), picked[1]);
    EXPECT_EQ(str(t->getItemText(2, 3)), "");
    EXPECT_EQ(str(t->getItemText(2, 0)), "");
    EXPECT_EQ(str(w->lastAutoFindRows[0]), "") << "the same pair can be traced again";
  }
  // The picture as the display shows it at image pixel (x, y), read from a
  // copy: the working image's own pixels stay those the scans look at.
  FXColor shown(int x, int y) {
    FXImage copy(qgtest::app(), nullptr, IMAGE_KEEP, 1, 1);
    copy.create();
    {
      FXDCWindow dc(&copy);
      dc.drawArea(w->image, x, y, 1, 1, 0, 0);
    }
    copy.restore();
    const FXColor c = copy.getPixel(0, 0);
    return FXRGB(FXREDVAL(c), FXGREENVAL(c), FXBLUEVAL(c));
  }
  // Image pixel of a row's point. Its mark reaches 4 pixels under it,
  // where the picture is white without the mark.
  std::pair<int, int> imagePixel(int row) {
    return {t->toInt(row, 3) - w->extraPixels[0], t->toInt(row, 4) - w->extraPixels[1]};
  }

  std::string picked[2];
};
}  // namespace

// Crossing lines of nearly the same blue: after the crossing the trace
// runs along line B and ends far from the end point picked on line A. The
// box gives the numbers and the likely cause; Yes (the default) and
// Cancel (Escape) put the table back as it was, No keeps the trace.
TEST_F(TraceOutcomeTest, ATraceThatLeavesThePickedCurveAsksBeforeItIsKept) {
  open(crossing::crossingLines());
  const int ex = w->extraPixels[0], ey = w->extraPixels[1];
  const struct {
    FXuint answer;
    bool kept;
  } answers[] = {{MBOX_CLICKED_YES, false}, {MBOX_CLICKED_CANCEL, false}, {MBOX_CLICKED_NO, true}};
  for (const auto& a : answers) {
    pickOnA();
    qgtest::ModalScript script;
    int traced = 0;
    std::pair<int, int> onB{0, 0};
    script.then([&](ModalSeam::Request&) {
      // While the box is up the table and the picture show the trace.
      traced = w->getLastRowWithData() + 1;
      onB = imagePixel(traced - 3);
      EXPECT_NE(shown(onB.first, onB.second + 4), WHITE) << "the traced point is marked";
      return a.answer;
    });
    trace();
    ASSERT_EQ(script.count(), 1u) << a.answer;
    const ModalSeam::Request& box = script.last();
    EXPECT_EQ(box.kind, ModalSeam::QUESTION_BOX);
    EXPECT_EQ(box.buttons, FXuint(MBOX_YES_NO));
    EXPECT_EQ(str(box.caption), "Check the traced points");
    EXPECT_EQ(box.defaultAnswer, FXuint(MBOX_CLICKED_YES)) << "the default puts the table back";
    // Where the user clicked: the snapped end point on line A.
    EXPECT_TRUE(has(box.text, str(FXStringFormat("the end point you picked at x px %d, y px %d", ex + END_COLUMN,
                                                 ey + crossing::rowOfA(END_COLUMN)))))
        << str(box.text);
    // Where the trace ended: on line B, in the same column.
    EXPECT_TRUE(has(box.text, str(FXStringFormat("The trace ended at x px %d, y px ", ex + END_COLUMN)))) << str(box.text);
    EXPECT_TRUE(has(box.text, "another curve, a legend or a grid line\nof a similar colour")) << str(box.text);
    EXPECT_TRUE(has(box.text, "search length (30 pixels)")) << str(box.text);
    EXPECT_TRUE(has(box.text, "(X = 479")) << str(box.text);
    EXPECT_GT(traced, 20);
    EXPECT_NEAR(onB.second, crossing::rowOfB(onB.first), 1) << "the trace ran along line B";

    if (a.kept) {
      EXPECT_EQ(w->getLastRowWithData(), traced - 1);
      EXPECT_EQ(t->toInt(traced - 1, 3), ex + END_COLUMN);
      EXPECT_NEAR(t->toInt(traced - 1, 4) - ey, crossing::rowOfB(END_COLUMN), 1);
      EXPECT_NE(shown(onB.first, onB.second + 4), WHITE);
      EXPECT_NE(str(w->lastAutoFindRows[1]), "");
    } else {
      expectPickedPointsBack();
      EXPECT_EQ(shown(onB.first, onB.second + 4), WHITE) << "the traced points' marks are gone";
    }
  }
}

// The real box: Return takes its default button and Escape cancels it;
// both put the table back.
TEST_F(TraceOutcomeTest, ReturnAndEscapeOnTheQuestionPutTheTableBack) {
  open(crossing::crossingLines());
  for (FXuint key : {FXuint(KEY_Return), FXuint(KEY_Escape)}) {
    pickOnA();
    qgtest::RealModals real;
    real.key(key);
    trace();
    EXPECT_EQ(real.titles, std::vector<std::string>{"Check the traced points"});
    EXPECT_TRUE(real.unanswered.empty()) << "the key closed the box";
    expectPickedPointsBack();
  }
}

// Along line A alone, or across the crossing with a search that cannot
// reach line B, the trace ends at the picked end point: no box, the
// points stay.
TEST_F(TraceOutcomeTest, ATraceThatEndsAtThePickedEndPointAsksNothing) {
  open(crossing::lineAOnly());
  pickOnA();
  qgtest::ModalScript script;
  trace();
  EXPECT_EQ(script.count(), 0u) << str(script.last().text);
  const int last = w->getLastRowWithData();
  EXPECT_GT(last, 20);
  EXPECT_EQ(t->toInt(last, 3) - w->extraPixels[0], END_COLUMN);
  EXPECT_NEAR(t->toInt(last, 4) - w->extraPixels[1], crossing::rowOfA(END_COLUMN), 1);
  EXPECT_NE(str(w->lastAutoFindRows[1]), "");
}

// A legend's sample line of the curve's colour just under the curve takes
// the trace, which loses everything where the sample line ends: the box
// says the trace stopped, and where.
TEST_F(TraceOutcomeTest, ATraceCaughtByALegendLineSaysWhereItStopped) {
  open(crossing::lineWithLegend());
  pickOnA();
  qgtest::ModalScript script;
  script.press(MBOX_CLICKED_YES);
  trace();
  ASSERT_EQ(script.count(), 1u);
  const FXString& text = script.last().text;
  const int ex = w->extraPixels[0], ey = w->extraPixels[1];
  EXPECT_TRUE(has(text, "The trace stopped at x px ")) << str(text);
  EXPECT_TRUE(has(text, str(FXStringFormat(", y px %d", ey + crossing::LEGEND_ROW)))) << str(text);
  EXPECT_TRUE(has(text, str(FXStringFormat("you picked at x px %d, y px %d", ex + END_COLUMN, ey + crossing::rowOfA(END_COLUMN)))))
      << str(text);
  EXPECT_TRUE(has(text, "a legend")) << str(text);
  expectPickedPointsBack();
}

// With few points asked for, the trace records a point only every 38
// columns, and the end of the legend line falls between two of them: the
// box gives where the trace was lost (the last pixel it found), not the
// last point it recorded before that.
TEST_F(TraceOutcomeTest, TheBoxGivesTheLastPixelFoundThoughItWasNotRecorded) {
  open(crossing::lineWithLegend());
  w->numAutoFindPoints_LB_LB->setCurrentItem(0, FALSE);  // 10 points
  pickOnA();
  qgtest::ModalScript script;
  script.press(MBOX_CLICKED_NO);
  trace();
  ASSERT_EQ(script.count(), 1u);
  const FXString& text = script.last().text;
  const int ex = w->extraPixels[0], ey = w->extraPixels[1];
  const int lastRecorded = t->toInt(w->getLastRowWithData(), 3) - ex;
  ASSERT_LT(lastRecorded, crossing::LEGEND_LAST) << "the end of the legend line was recorded";
  EXPECT_TRUE(has(text, str(FXStringFormat("The trace stopped at x px %d, y px %d,", ex + crossing::LEGEND_LAST,
                                           ey + crossing::LEGEND_ROW))))
      << str(text);
  EXPECT_TRUE(has(text, str(FXStringFormat("\n%d pixels from the end point",
                                           int(std::lround(std::hypot(END_COLUMN - crossing::LEGEND_LAST,
                                                                      crossing::rowOfA(END_COLUMN) - crossing::LEGEND_ROW)))))))
      << str(text);
}

// A trace that finds nothing (a picture too low for the search length, or
// a curve colour that is not the curve's) says so and names the search
// length and colour difference; the picked points stay.
TEST_F(TraceOutcomeTest, ATraceThatFindsNothingSaysWhatItSearchedWith) {
  // Line A on a picture 90 rows high: with a search length of 50 no row is
  // far enough from the top and bottom edges for the trace to look at.
  std::vector<FXColor> low(size_t(crossing::WIDTH) * crossing::HEIGHT, WHITE);
  for (int x = 100; x <= 500; ++x)
    for (int y = 44; y <= 46; ++y) low[size_t(y) * crossing::WIDTH + x] = crossing::lineA();
  for (int y = 90; y < crossing::HEIGHT; ++y)
    for (int x = 0; x < crossing::WIDTH; ++x) low[size_t(y) * crossing::WIDTH + x] = FXRGB(0, 0, 0);
  open(low);
  w->autoFindPoint_Chk->setCheck(FALSE, FALSE);
  qgtest::clickOn(w->clearData_Btn);
  click(150, 45);
  click(450, 45);
  picked[0] = str(w->curveRowText(0));
  picked[1] = str(w->curveRowText(1));
  w->autoFindPoint_Chk->setCheck(TRUE, FALSE);
  w->setAutoFindButtons();
  qgtest::clickOn(w->searchLength_Btn[3]);  // 50
  {
    qgtest::ModalScript script;
    trace();
    ASSERT_EQ(script.count(), 1u);
    EXPECT_EQ(script.last().kind, ModalSeam::ERROR_BOX);
    EXPECT_EQ(str(script.last().caption), "Auto-find error");
    EXPECT_TRUE(has(script.last().text, "No curve pixels of the chosen colour were found between the two points."))
        << str(script.last().text);
    EXPECT_TRUE(has(script.last().text, "Search length: 50 pixels")) << str(script.last().text);
    EXPECT_TRUE(has(script.last().text, "Colour difference: 50")) << str(script.last().text);
    expectPickedPointsBack();
  }

  // The full picture with a red curve colour and the low difference.
  open(crossing::lineAOnly(), "again.png");
  pickOnA();
  w->setCurveColorBox(FXRGB(220, 30, 30));
  w->getPlotRGBColors();
  qgtest::clickOn(w->colorDiff_Btn[0]);  // 25
  qgtest::clickOn(w->searchLength_Btn[2]);  // 30
  qgtest::ModalScript script;
  trace();
  ASSERT_EQ(script.count(), 1u);
  EXPECT_EQ(str(script.last().caption), "Auto-find error");
  EXPECT_TRUE(has(script.last().text, "No curve pixels")) << str(script.last().text);
  EXPECT_TRUE(has(script.last().text, "Search length: 30 pixels")) << str(script.last().text);
  EXPECT_TRUE(has(script.last().text, "Colour difference: 25, from the curve colour 220 30 30."))
      << str(script.last().text);
  expectPickedPointsBack();
}
