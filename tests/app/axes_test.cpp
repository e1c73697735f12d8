// The axis definitions of the main window: conversion of curve points to
// real values on linear, log, Arrhenius and rounded axes, the "exp(v)"
// form, the error boxes, the recalculation, the scale and switch commands,
// the two warnings, the live angle display and the cursor moves between
// the two axis tables.
#include <fxkeys.h>

#include <cmath>
#include <string>

#include "Globals.h"
#include "MainWindowFixture.h"
#include "Quillgrid.h"
#include "Table_lom2.h"
#include "TestHarness.h"
#include "WidgetInput.h"
#include "fox16.h"

using namespace FX;

namespace {
// Converts to std::string so EXPECT_EQ compares the text by content and prints it readably when a
// check fails.
std::string text(const FXString& s) { return s.text(); }

// The base fixture supplies the window `w`. SetUp caches the two axis tables and the curve table
// so that each test can fill their cells directly.
class AxesTest : public OneWindowFixture {
protected:
  void SetUp() override {
    OneWindowFixture::SetUp();
    // When the base fixture has skipped the test, `w` is not used, so the caching is skipped too.
    if (IsSkipped()) return;
    X = w->axisDataPoints_TBL[0];
    Y = w->axisDataPoints_TBL[1];
    curve = w->curveData_TBL;
  }

  // One axis: real values v1, v2 at pixels p1, p2 of its own coordinate;
  // the other pixel column gets a fixed value, as clicks leave it.
  void defineAxis(Table_lom2* t, int axis, const char* v1, const char* v2, int p1, int p2) {
    // Column 0 holds the real values, with row 0 as the min and row 1 as the max. Column axis+1
    // holds the clicked pixel on that axis's own coordinate: column 1 is the x pixel and column 2
    // the y pixel.
    t->setItemText(0, 0, v1);
    t->setItemText(1, 0, v2);
    t->setItemText(0, axis + 1, FXStringVal(p1));
    t->setItemText(1, axis + 1, FXStringVal(p2));
    // 2 - axis picks the other pixel column: column 2 for X (axis 0) and column 1 for Y (axis 1).
    t->setItemText(0, 2 - axis, "250");
    t->setItemText(1, 2 - axis, "250");
  }
  // X 0..100 at x pixels 100..300, Y 0..10 at y pixels 400..200.
  void defineBothAxes() {
    // X gives 0.5 units per pixel and Y gives 0.05 units per pixel, rising as the pixel falls. So
    // the pixel (200, 300) converts to (50, 5) and (250, 300) to (75, 5).
    defineAxis(X, 0, "0", "100", 100, 300);
    defineAxis(Y, 1, "0", "10", 400, 200);
  }
  // Columns 3 and 4 of the curve table hold a point's x and y pixels. The recalculation writes the
  // real values into columns 0 and 1.
  void setPoint(int row, int x, double y) {
    curve->setItemText(row, 3, FXStringVal(x));
    curve->setItemText(row, 4, FXStringFormat("%.4lf", y));
  }
  // Returns the window handler's result: 1 when it consumed the key, and 0 when the key is passed
  // on to the table.
  long tableKey(Table_lom2* t, FXuint code, FXuint state) {
    return qgtest::pressKey(w, t, Quillgrid::ID_AXIS_MINMAX_TABLE, code, state);
  }

  Table_lom2* X = nullptr;
  Table_lom2* Y = nullptr;
  Table_lom2* curve = nullptr;
};
}  // namespace

// Worked cases: on a linear 0..100 axis, pixel 200 gives 50. On a log 1..1000 axis, pixel 200 is
// halfway, so 10^1.5 = 31.62…, and pixel 300 gives 1000. With Arrhenius on and X at 0..5, pixel
// 200 gives 2.5, shown as 400; pixel 100 gives 0, which stays 0.
TEST_F(AxesTest, LinearLogAndArrheniusConversions) {
  qgtest::ModalScript script;
  defineBothAxes();
  const struct {
    int scaleX;
    const char *v1, *v2;
    bool arrhenius;
    int px;
    double expected;
  } cases[] = {
      {0, "0", "100", false, 200, 50.0},
      {1, "1", "1000", false, 200, 31.622776601683793},
      {1, "1", "1000", false, 300, 1000.0},
      {0, "0", "5", true, 200, 400.0},  // 2.5 shown as 1000/2.5
      {0, "0", "5", true, 100, 0.0},    // 0 is not inverted
  };
  for (const auto& c : cases) {
    w->axisScaleType_x = c.scaleX;
    X->setItemText(0, 0, c.v1);
    X->setItemText(1, 0, c.v2);
    w->arrhenius_Chk->setCheck(c.arrhenius);
    double x = -1, y = -1;
    // Row -1 with explicit pixels converts a pointer position without any curve row. Y pixel 300
    // lies halfway between 400 and 200, so it gives 5.
    ASSERT_TRUE(w->getRealValues(-1, false, c.px, 300, &x, &y)) << c.v2 << " " << c.px;
    EXPECT_NEAR(x, c.expected, 1e-9) << c.v2 << " " << c.px;
    EXPECT_NEAR(y, 5.0, 1e-12);  // Y is never inverted
    // The readout cell is compared as a number, so formatting differences between the two strings
    // cannot fail the check.
    EXPECT_DOUBLE_EQ(FXDoubleVal(w->currentPosition_TBL->getItemText(0, 0)), FXDoubleVal(w->getFormattedNumberFoxAxis(0, x)));
  }
  // None of the conversions, log or Arrhenius, opened a modal box.
  EXPECT_EQ(script.count(), 0u);
}

TEST_F(AxesTest, RoundXValueRoundsOnlyTheTableFromTen) {
  qgtest::ModalScript script;
  defineBothAxes();
  // With X = (px - 100) / 100, pixel 1099 gives 9.99, 1150 gives 10.5 and -1150 gives -12.5.
  defineAxis(X, 0, "0", "1", 100, 200);  // X = (px - 100) / 100
  const struct {
    int px;
    double value, written;
  } cases[] = {{1099, 9.99, 9.99}, {1150, 10.5, 11.0}, {-1150, -12.5, -13.0}};
  w->roundXvalueToNearestInteger_Chk->setCheck(TRUE);
  for (int r = 0; r < 3; ++r) setPoint(r, cases[r].px, 300);
  // The command recalculates every curve row with the checkbox already on, so the rounding applies
  // to all three rows.
  command(w->roundXvalueToNearestInteger_Chk, Quillgrid::ID_ROUND_X_VALUE);
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(text(curve->getItemText(r, 0)), text(w->getFormattedNumberFoxAxis(0, cases[r].written))) << r;
    EXPECT_NEAR(curve->toDouble(r, 0), cases[r].written, 1e-9) << r;
    EXPECT_NEAR(curve->toDouble(r, 1), 5.0, 1e-9) << r;
    double x, y;
    // Passing row r with true re-reads that row. The value handed back is unrounded even though
    // the table shows the rounded one.
    ASSERT_TRUE(w->getRealValues(r, true, -1, -1, &x, &y));
    EXPECT_NEAR(x, cases[r].value, 1e-9) << "the value handed back is not rounded";
  }
  // A successful recalculation leaves the copy and append buttons enabled.
  EXPECT_TRUE(w->copyTable_Btn->isEnabled());
  EXPECT_TRUE(w->appendImageDataToXY_Btn->isEnabled());
  EXPECT_EQ(script.count(), 0u);
}

TEST_F(AxesTest, ExpFormIsRewrittenWithItsTip) {
  defineBothAxes();
  // Case and surrounding spaces are tolerated. The check replaces the cell with the value of
  // exp(2) and keeps the lower-cased form as the cell's tip.
  X->setItemText(1, 0, " EXP( 2 ) ");
  ASSERT_TRUE(w->areBothAxisDefined());
  EXPECT_EQ(text(X->getItemText(1, 0)), "7.389056e+00");
  EXPECT_EQ(text(X->getItemTipText(1, 0)), "exp( 2 )");

  // An empty argument, a non-numeric argument and exp(1000), which overflows a double, each leave
  // the axes undefined and the cell text unchanged.
  for (const char* bad : {"exp()", "exp(x)", "exp(1000)"}) {
    Y->setItemText(0, 0, bad);
    EXPECT_FALSE(w->areBothAxisDefined()) << bad;
    EXPECT_EQ(text(Y->getItemText(0, 0)), bad);
  }
  Y->setItemText(0, 0, "12a");
  EXPECT_FALSE(w->areBothAxisDefined());
}

TEST_F(AxesTest, ErrorBoxesAndRecalculation) {
  qgtest::ModalScript script;
  setPoint(0, 200, 300);
  setPoint(1, 250, 300);
  // The preset text shows that the recalculation clears a real value written earlier.
  curve->setItemText(1, 0, "old");

  // Undefined axes: one box, for the first row, naming the first cell
  // missing; no row keeps a real value, every row its pixels.
  command(w->recalData_Btn, Quillgrid::ID_RECAL_DATA);
  // A single box is shown for the whole recalculation, although both rows fail.
  ASSERT_EQ(script.count(), 1u);
  EXPECT_EQ(text(script.last().caption), "Axis error");
  EXPECT_EQ(text(script.last().text),
            "Enter the real values for the axis min and max\n\nThe X-axis \"Min\" real value is empty.");
  EXPECT_EQ(script.last().kind, ModalSeam::ERROR_BOX);
  EXPECT_TRUE(curve->isEmpty(0, 0));
  EXPECT_TRUE(curve->isEmpty(1, 0)) << "rows below the failure keep no earlier values";
  // Pixel columns survive a failed recalculation.
  EXPECT_EQ(curve->toInt(1, 3), 250);
  // The readout never shows a box.
  double x, y;
  // The pointer readout path, row -1, fails quietly; the box count stays 1.
  EXPECT_FALSE(w->getRealValues(-1, true, 10, 10, &x, &y));
  EXPECT_EQ(script.count(), 1u);

  // A log Y axis with a value of 0: X is written, Y fails.
  defineBothAxes();
  // defineBothAxes put 0 as the Y min, which a log axis cannot take. Row 0's X is still written as
  // 50, while its Y cell stays empty.
  w->axisScaleType_y = 1;
  EXPECT_FALSE(w->getRealValues(0));
  EXPECT_EQ(text(script.last().text),
            "For a log type axis the value must be greater than 0.\n\n"
            "The Y-axis \"Min\" real value \"0\" is not greater than 0.");
  EXPECT_NEAR(curve->toDouble(0, 0), 50.0, 1e-9);
  EXPECT_TRUE(curve->isEmpty(0, 1));

  // Both reference points of X at one pixel: refused, not divided by zero.
  w->axisScaleType_y = 0;
  // Equal pixels would make the scale divide by a zero pixel span. This case has its own message
  // instead.
  defineAxis(X, 0, "0", "100", 150, 150);
  EXPECT_FALSE(w->getRealValues(0));
  EXPECT_EQ(text(script.last().caption), "Axis error");
  EXPECT_EQ(text(script.last().text),
            "The min and max points of the X-axis are at the same pixel position.\nDefine the X-axis points again.");

  // Defined again: every row with a position is recalculated.
  defineBothAxes();
  // The count is recorded so the next lines can prove that the successful recalculation adds no
  // box.
  const size_t boxes = script.count();
  command(w->recalData_Btn, Quillgrid::ID_RECAL_DATA);
  EXPECT_EQ(script.count(), boxes);
  EXPECT_NEAR(curve->toDouble(0, 0), 50.0, 1e-9);
  EXPECT_NEAR(curve->toDouble(1, 0), 75.0, 1e-9);
  EXPECT_NEAR(curve->toDouble(1, 1), 5.0, 1e-9);
  // Row 2 has no pixel position, so nothing is written to it.
  EXPECT_TRUE(curve->isEmpty(2, 0));
}

TEST_F(AxesTest, ScaleRadiosMarkInvalidLogTablesAndClearTips) {
  qgtest::ModalScript script;
  defineBothAxes();
  X->setItemTipText(0, 0, "exp(1)");
  // Both flags are preset to show that a scale command re-arms both warnings.
  w->logScalingWarned = w->minMaxWarned = true;
  // X becomes log while its min is still "0". This turns the table background and cell (1,1) red
  // and the log radio yellow. The format follows the scale and any exp() tip on the table is
  // cleared.
  command(w->axisLog_RB[0], Quillgrid::ID_AXIS_SCALE);
  EXPECT_EQ(w->axisScaleType_x, 1);
  EXPECT_TRUE(w->axisLog_RB[0]->getCheck());
  EXPECT_FALSE(w->axisLinear_RB[0]->getCheck());
  EXPECT_EQ(w->axisLog_RB[0]->getBackColor(), argb(0xFFFFFF00));
  EXPECT_EQ(w->numberFormatType_x, 1) << "the format follows the scale";
  EXPECT_EQ(X->getBackColor(), argb(0xFFFF0000)) << "a log axis starting at 0";
  EXPECT_EQ(X->getCellColor(1, 1), argb(0xFFFF0000));
  EXPECT_EQ(Y->getBackColor(), w->defaultTextFieldBackColor);
  EXPECT_TRUE(X->getItemTipText(0, 0).empty());
  EXPECT_FALSE(w->logScalingWarned || w->minMaxWarned);

  // With min 1 and a linear scale, the table and the radio return to the window's default colours.
  X->setItemText(0, 0, "1");
  command(w->axisLinear_RB[0], Quillgrid::ID_AXIS_SCALE);
  EXPECT_EQ(w->axisScaleType_x, 0);
  EXPECT_EQ(w->numberFormatType_x, 0);
  EXPECT_EQ(X->getBackColor(), w->defaultTextFieldBackColor);
  EXPECT_EQ(w->axisLog_RB[0]->getBackColor(), w->defaultButtonBackColor);

  w->resetAxis();
  EXPECT_TRUE(X->isEmpty(1, 0) && Y->isEmpty(0, 2));
  // Checked as a sum, so both scale types read 0 after resetAxis.
  EXPECT_EQ(w->axisScaleType_x + w->axisScaleType_y, 0);
  EXPECT_EQ(script.count(), 0u);
}

TEST_F(AxesTest, SwitchAxesExchangesValuesFormatsAndScalesButNotPixels) {
  defineBothAxes();
  // The checkbox is cleared so the format types are swapped as they stand, rather than being
  // recomputed from the scales.
  w->setNumericFormatDependingOnAxisScaling->setCheck(FALSE);
  w->axisScaleType_x = 1;
  w->numberFormatType_x = 0;
  w->numberFormatType_y = 1;
  command(w->switchAxes_Btn, Quillgrid::ID_SWITCH_AXES);
  // The real values and the scale and format types are exchanged, but pixel columns stay in place:
  // X keeps 300 and Y keeps 200.
  EXPECT_EQ(text(X->getItemText(1, 0)), "10");
  EXPECT_EQ(text(Y->getItemText(1, 0)), "100");
  EXPECT_EQ(text(X->getItemText(1, 1)), "300");
  EXPECT_EQ(text(Y->getItemText(1, 2)), "200");
  EXPECT_EQ(w->axisScaleType_x, 0);
  EXPECT_EQ(w->axisScaleType_y, 1);
  EXPECT_EQ(w->numberFormatType_x, 1);
  EXPECT_EQ(w->numberFormatType_y, 0);
  EXPECT_TRUE(w->axisLog_RB[1]->getCheck());
}

TEST_F(AxesTest, ArrheniusFixesTheScalesUntilUnchecked) {
  w->arrhenius_Chk->setCheck(TRUE);
  // Arrhenius forces X to linear and Y to log with matching formats. It also disables the radios
  // that could change those scales, and the switch button.
  command(w->arrhenius_Chk, Quillgrid::ID_ARRHENIUS);
  EXPECT_EQ(w->axisScaleType_x, 0);
  EXPECT_EQ(w->axisScaleType_y, 1);
  EXPECT_EQ(w->numberFormatType_x, 0);
  EXPECT_EQ(w->numberFormatType_y, 1);
  EXPECT_FALSE(w->axisLog_RB[1]->isEnabled() || w->axisLinear_RB[0]->isEnabled() || w->switchAxes_Btn->isEnabled());
  w->arrhenius_Chk->setCheck(FALSE);
  command(w->arrhenius_Chk, Quillgrid::ID_ARRHENIUS);
  EXPECT_TRUE(w->axisLog_RB[1]->isEnabled() && w->axisLinear_RB[0]->isEnabled() && w->switchAxes_Btn->isEnabled());
  EXPECT_EQ(w->axisScaleType_y, 1) << "unchecking leaves the scales";
}

TEST_F(AxesTest, NumberFormatRewritesTheReadout) {
  defineBothAxes();
  double x, y;
  w->numberFormatType_x = w->numberFormatType_y = 1;
  // Both axes start in scientific format. The readout for x = 50 is captured before the format
  // changes.
  ASSERT_TRUE(w->getRealValues(-1, false, 200, 300, &x, &y));
  const std::string scientific = text(w->currentPosition_TBL->getItemText(0, 0));
  // Changing X's format rewrites the readout already shown, without a new pointer move. Y's format
  // type is left alone.
  command(w->numberFormatDecimal_RB[0], Quillgrid::ID_NUMBER_FORMAT_TYPE);
  EXPECT_EQ(w->numberFormatType_x, 0);
  EXPECT_EQ(w->numberFormatType_y, 1);
  EXPECT_EQ(text(w->currentPosition_TBL->getItemText(0, 0)), text(w->getFormattedNumberFoxAxis(0, 50.0)));
  EXPECT_NE(text(w->currentPosition_TBL->getItemText(0, 0)), scientific);
  command(w->numberFormatScientific_RB[0], Quillgrid::ID_NUMBER_FORMAT_TYPE);
  EXPECT_EQ(text(w->currentPosition_TBL->getItemText(0, 0)), scientific);
}

TEST_F(AxesTest, WarningsAreGivenOnceAndStopTheClick) {
  qgtest::ModalScript script;
  // The radio state is applied first, so both axes are linear for the check.
  w->setAxisScale();
  // A range spanning three decades on a linear axis triggers the log-scaling warning.
  defineAxis(X, 0, "1", "1000", 100, 300);  // a decade ratio on a linear axis
  defineAxis(Y, 1, "1", "10", 400, 200);
  EXPECT_FALSE(w->checkAxisLogScalingDefinitions());
  ASSERT_EQ(script.count(), 1u);
  EXPECT_EQ(text(script.last().caption), "Axis scaling options");
  EXPECT_EQ(text(script.last().text).rfind("Check your X-axis linear/log scaling.\n\n\nThese settings", 0), 0u);
  // The second call returns true with no new box, because the warning has been given.
  EXPECT_TRUE(w->checkAxisLogScalingDefinitions()) << "given once";

  // A drag in progress is simulated so the min/max warning can be seen cancelling it: dragMode
  // becomes false and dragRow becomes -1.
  w->dragMode = true;
  w->dragRow = 3;
  w->axisDataType = 3;
  // Y is now reversed, with min 10 above max 1.
  defineAxis(Y, 1, "10", "1", 400, 200);
  EXPECT_TRUE(w->checkAxisMinMaxDefinitions()) << "only for curve points";
  w->axisDataType = 4;
  EXPECT_FALSE(w->checkAxisMinMaxDefinitions());
  EXPECT_EQ(text(script.last().caption), "Y-axis definition warning");
  EXPECT_EQ(text(script.last().text).rfind("Your min value is greater than your max value.", 0), 0u);
  EXPECT_FALSE(w->dragMode);
  EXPECT_EQ(w->dragRow, -1);
  // Once given, the min/max warning stays quiet until minMaxWarned is cleared.
  EXPECT_TRUE(w->checkAxisMinMaxDefinitions());

  // Empty real values are undefined, not reversed.
  w->minMaxWarned = false;
  X->setItemText(0, 0, "");
  Y->setItemText(0, 0, "");
  // Empty mins count as undefined rather than reversed, so no box is shown and the total stays 2.
  EXPECT_TRUE(w->checkAxisMinMaxDefinitions());
  EXPECT_EQ(script.count(), 2u);
}

TEST_F(AxesTest, AngleFollowsThePointerFromTheOrigin) {
  ASSERT_TRUE(qgtest::settleWindow(w));
  w->buttonsEnabled = true;
  // The X-axis min pixel (200, 300) is the origin for both angles.
  X->setItemText(0, 1, "200");
  X->setItemText(0, 2, "300");
  const struct {
    int axis, cx, cy;
    const char* shown;
    FXColor colour;
  } cases[] = {
      {0, 300, 300, "0.00", argb(0xFF00FF00)},
      {1, 200, 200, "90.00", argb(0xFF00FF00)},
      {0, 300, 299, "0.57", argb(0xFFFF0000)},
      {1, 200, 100, "90.00", argb(0xFF00FF00)},
  };
  for (const auto& c : cases) {
    w->setCursorPosition(c.cx, c.cy);
    EXPECT_EQ(text(FXStringFormat("%.2lf", w->getXYAxisCurrentAngle(c.axis))), c.shown);
    EXPECT_EQ(text(w->axisAngle_TF[c.axis]->getText()), c.shown);
    EXPECT_EQ(w->axisAngle_TF[c.axis]->getBackColor(), c.colour);
  }
  // Left of the origin (X) and below it (Y): the fields stay.
  w->setCursorPosition(150, 300);
  EXPECT_EQ(w->getXYAxisCurrentAngle(0), -100);
  w->setCursorPosition(200, 350);
  EXPECT_EQ(w->getXYAxisCurrentAngle(1), -100);
  EXPECT_EQ(text(w->axisAngle_TF[0]->getText()), "0.57");
  EXPECT_EQ(text(w->axisAngle_TF[1]->getText()), "90.00");

  w->resetSelections();
  EXPECT_TRUE(w->axisAngle_TF[0]->getText().empty());
  EXPECT_TRUE(X->isEmpty(0, 1));
  // With the buttons disabled, the angle is not computed and -100 is returned.
  w->buttonsEnabled = false;
  EXPECT_EQ(w->getXYAxisCurrentAngle(0), -100);
}

TEST_F(AxesTest, ResetSelectionsKeepsTypedValues) {
  defineBothAxes();
  w->nextAxisDataType = 7;
  w->axisDataType = 4;
  // Both data-type counters go back to 0. Typed real values in column 0 stay, while the clicked
  // pixels in columns 1 and 2 are cleared.
  w->resetSelections();
  EXPECT_EQ(w->nextAxisDataType, 0);
  EXPECT_EQ(w->axisDataType, 0);
  for (Table_lom2* t : {X, Y})
    for (int r = 0; r < 2; ++r) {
      EXPECT_FALSE(t->isEmpty(r, 0));
      EXPECT_TRUE(t->isEmpty(r, 1) && t->isEmpty(r, 2));
    }
}

TEST_F(AxesTest, RealValuesToPixelsInvertsTheConversion) {
  defineBothAxes();
  int px = -1, py = -1;
  // This inverts defineBothAxes: 100 + 75·2 = 250, and 400 - 2.5·20 = 350.
  w->realValuesToPixels(75, 2.5, &px, &py);
  EXPECT_EQ(px, 250);
  EXPECT_EQ(py, 350);
  w->axisScaleType_x = 1;
  X->setItemText(0, 0, "1");
  X->setItemText(1, 0, "1000");
  // log10(31.62) is just under 1.5, giving 199.99…, which is truncated to 199.
  w->realValuesToPixels(31.62, 5, &px, &py);
  EXPECT_EQ(px, 199) << "truncated toward zero";
  EXPECT_EQ(py, 300);
  X->setItemText(0, 0, "0");
  px = py = -7;
  // With min 0 on a log X axis, both outputs are left untouched, including py.
  w->realValuesToPixels(10, 5, &px, &py);
  EXPECT_EQ(px, -7);
  EXPECT_EQ(py, -7) << "a log axis with a value <= 0 stops the conversion";
}

TEST_F(AxesTest, TabAndShiftTabWalkTheAxisTables) {
  ASSERT_TRUE(qgtest::settleWindow(w));
  const struct {
    Table_lom2* from;
    int row;
    FXuint code, state;
    Table_lom2* to;
    int toRow;
  } cases[] = {
      {X, 0, KEY_Tab, 0, X, 1},
      {X, 1, KEY_Tab, 0, Y, 0},
      {Y, 1, KEY_Return, 0, X, 0},
      {Y, 0, KEY_KP_Enter, 0, Y, 1},
      {X, 0, KEY_Tab, SHIFTMASK, Y, 1},
      {X, 1, KEY_ISO_Left_Tab, SHIFTMASK, X, 0},
      {Y, 0, KEY_Tab, SHIFTMASK, X, 1},
  };
  for (const auto& c : cases) {
    c.from->setCurrentItem(c.row, 0);
    // The target is first placed on the other row so that the move can be seen.
    c.to->setCurrentItem(c.toRow == 0 ? 1 : 0, 0);
    EXPECT_EQ(tableKey(c.from, c.code, c.state), 1);
    EXPECT_EQ(c.to->getCurrentRow(), c.toRow);
    EXPECT_EQ(c.to->getCurrentColumn(), 0);
    EXPECT_TRUE(c.to->isItemSelected(c.toRow, 0));
    if (c.to != c.from) {
      // Leaving a table deselects the cell that had the cursor.
      EXPECT_FALSE(c.from->isItemSelected(c.row, 0));
    }
  }
  // Other keys go to the table; a pixel column is not editable.
  X->setCurrentItem(0, 0);
  // A digit is passed on (result 0) to the editable real-value column.
  EXPECT_EQ(tableKey(X, KEY_5, 0), 0);
  EXPECT_TRUE(X->isEditable());
  X->setCurrentItem(0, 1);
  // In a pixel column, even Tab is passed on and the table is not editable.
  EXPECT_EQ(tableKey(X, KEY_Tab, 0), 0);
  EXPECT_FALSE(X->isEditable());
  // A key from the curve table is not handled. getTable maps the curve table to itself and
  // xyValues_TBL to null.
  EXPECT_EQ(w->handle(curve, FXSEL(SEL_KEYPRESS, Quillgrid::ID_AXIS_MINMAX_TABLE), nullptr), 0);
  EXPECT_EQ(w->getTable(curve), curve);
  EXPECT_EQ(w->getTable(w->xyValues_TBL), nullptr);
}
