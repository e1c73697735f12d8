// The axis arithmetic: conversions both ways on linear and log axes, the
// exp() form, X rounding and Arrhenius, the live angle, the warnings'
// tests and texts, the cell an error box names, and the cursor moves
// between the axis tables.
#include <gtest/gtest.h>

#include <cmath>

#include "AxisRules.h"

using namespace AxisRules;

// As the cases bear out, Axis lists the scale type (0 linear, 1 log), the min and max pixels, and
// the min and max values.
TEST(AxisConversion, LinearAndLogAxesAtTheReferenceAndBetween) {
  const Axis linear{0, 100, 300, 0, 100};
  const Axis log{1, 100, 300, 1, 1000};
  double v = -1;
  ASSERT_EQ(pixelToReal(linear, 200, &v), Conversion::Ok);
  EXPECT_DOUBLE_EQ(v, 50);
  ASSERT_EQ(pixelToReal(log, 200, &v), Conversion::Ok);
  EXPECT_NEAR(v, 31.6227766016838, 1e-12);
  ASSERT_EQ(pixelToReal(log, 300, &v), Conversion::Ok);
  EXPECT_NEAR(v, 1000, 1e-9);
  // Beyond the reference points the line goes on, also reversed ones.
  const Axis reversed{0, 400, 100, 10, 40};  // a Y axis: pixels grow downward
  ASSERT_EQ(pixelToReal(reversed, 50, &v), Conversion::Ok);
  EXPECT_DOUBLE_EQ(v, 45);
}

TEST(AxisConversion, RefusesWhatHasNoValue) {
  double v = 7;
  // A min or max of zero or less on a log axis is refused before equal pixels are checked, as the
  // last case shows. A refusal never writes v.
  EXPECT_EQ(pixelToReal(Axis{1, 100, 300, 0, 1000}, 200, &v), Conversion::NonPositiveLogValue);
  EXPECT_EQ(pixelToReal(Axis{1, 100, 300, 10, -1}, 200, &v), Conversion::NonPositiveLogValue);
  EXPECT_EQ(pixelToReal(Axis{0, 150, 150, 0, 10}, 200, &v), Conversion::SamePixels);
  EXPECT_EQ(pixelToReal(Axis{1, 150, 150, 0, 10}, 200, &v), Conversion::NonPositiveLogValue);
  EXPECT_EQ(v, 7);
  int px = 5;
  EXPECT_EQ(realToPixel(Axis{1, 100, 300, 1, 1000}, 0, &px), Conversion::NonPositiveLogValue);
  // Equal real values leave no span to invert, so SamePixels is returned and px is kept.
  EXPECT_EQ(realToPixel(Axis{0, 100, 300, 5, 5}, 5, &px), Conversion::SamePixels);
  EXPECT_EQ(px, 5);
}

TEST(AxisConversion, RealToPixelInvertsAndTruncatesTowardZero) {
  const Axis linear{0, 100, 300, 0, 100};
  const Axis log{1, 100, 300, 1, 1000};
  int px = 0;
  ASSERT_EQ(realToPixel(linear, 50, &px), Conversion::Ok);
  EXPECT_EQ(px, 200);
  ASSERT_EQ(realToPixel(linear, 50.9, &px), Conversion::Ok);
  // 100 + 50.9·2 = 201.8.
  EXPECT_EQ(px, 201);  // 201.8
  ASSERT_EQ(realToPixel(log, 31.6227766016838 * 1.0001, &px), Conversion::Ok);
  // A value slightly above 10^1.5 still lands within pixel 200.
  EXPECT_EQ(px, 200);
  ASSERT_EQ(realToPixel(Axis{0, -100, -300, 0, 100}, 50.9, &px), Conversion::Ok);
  EXPECT_EQ(px, -201);  // -201.8 truncated toward zero
}

TEST(AxisValues, ArrheniusAndRounding) {
  // 1000 / 2.5 = 400. Zero is returned unchanged rather than divided into.
  EXPECT_DOUBLE_EQ(arrheniusValue(2.5), 400);
  EXPECT_EQ(arrheniusValue(0), 0);
  const struct { double in, out; } cases[] = {
      {9.99, 9.99}, {-9.99, -9.99}, {10.5, 11}, {-12.5, -13}, {10.4, 10}, {1e12 + 0.5, 1e12 + 1}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(roundedXValue(c.in), c.out) << c.in;
}

TEST(AxisValues, ExpForm) {
  FX::FXString inner, tip;
  ASSERT_TRUE(expForm("  EXP( 2 ) ", &inner, &tip));
  EXPECT_STREQ(inner.text(), "2");
  EXPECT_STREQ(tip.text(), "exp( 2 )");
  // An empty argument is still the exp form, with empty inner text; the window rejects it
  // afterwards.
  ASSERT_TRUE(expForm("exp()", &inner, &tip));
  EXPECT_TRUE(inner.empty());
  EXPECT_FALSE(expForm("2.5", &inner, &tip));
  EXPECT_FALSE(expForm("exp(2", &inner, &tip));
  EXPECT_FALSE(expForm(")exp(2", &inner, &tip));  // ")" before "("
}

TEST(AxisAngle, HorizontalVerticalAndColours) {
  Angle a;
  // The arguments are the axis, the pointer x and y, then the origin x and y. A level pointer and
  // a straight-up pointer both give colour 1.
  ASSERT_TRUE(axisAngle(0, 300, 100, 100, 100, &a));
  EXPECT_EQ(a.degrees, 0);
  EXPECT_EQ(a.colour, 1);
  ASSERT_TRUE(axisAngle(1, 100, 0, 100, 400, &a));
  EXPECT_EQ(a.degrees, 90);
  EXPECT_EQ(a.colour, 1);
  // One pixel of rise over 200 of run: 0.286 degrees, clockwise on screen.
  ASSERT_TRUE(axisAngle(0, 300, 101, 100, 100, &a));
  EXPECT_NEAR(a.degrees, -0.2865, 1e-3);
  EXPECT_EQ(a.colour, 0);
  // Colour follows the size of the deviation: 0.0057° gives 1, 0.115° gives 2 and 0.2865° gives 0.
  ASSERT_TRUE(axisAngle(0, 10100, 101, 100, 100, &a));  // 0.0057 degrees
  EXPECT_EQ(a.colour, 1);
  ASSERT_TRUE(axisAngle(0, 1100, 102, 100, 100, &a));  // 0.115 degrees
  EXPECT_EQ(a.colour, 2);
  // A tiny negative angle reads 0, not -0.00.
  ASSERT_TRUE(axisAngle(0, 100100, 101, 100, 100, &a));
  EXPECT_FALSE(std::signbit(a.degrees));
  // Left of the origin (X) or below it (Y): no angle.
  EXPECT_FALSE(axisAngle(0, 99, 100, 100, 100, &a));
  EXPECT_FALSE(axisAngle(1, 100, 401, 100, 400, &a));
}

TEST(AxisWarnings, SuspiciousScalingAndTexts) {
  // A 1..1000 range is flagged with the first flag set. A range under 100 is flagged with the
  // second flag set. A min of 0 is not flagged.
  EXPECT_TRUE(scalingSuspicious(1, 1000, true, false));
  EXPECT_FALSE(scalingSuspicious(1, 99.9, true, false));
  EXPECT_FALSE(scalingSuspicious(1, 99.9, false, true));  // exactly 99.9: never
  EXPECT_TRUE(scalingSuspicious(1, 50, false, true));
  EXPECT_FALSE(scalingSuspicious(0, 1000, true, false));
  EXPECT_STREQ(scalingWarningText(true, false).text(),
               "Check your X-axis linear/log scaling.\n\n\nThese settings are allowed but might not be what "
               "you intended.\n\nYou can disable this warning in the \"Options\" menu.");
  // The caption names both axes, one axis, or is empty when neither axis is reversed.
  EXPECT_STREQ(reversedCaption(true, true).text(), "X & Y-axis definitions warning");
  EXPECT_STREQ(reversedCaption(false, true).text(), "Y-axis definition warning");
  EXPECT_TRUE(reversedCaption(false, false).empty());
}

TEST(AxisTables, TheCellThatKeepsTheAxesFromConvertingIsNamed) {
  const struct {
    Cell cell;
    const char* text;
    bool nonPositiveLog;
    const char* said;
  } cases[] = {
      {{0, 1, 0}, "-1O", false, "The X-axis \"Max\" real value \"-1O\" is not a number."},
      {{1, 0, 0}, " exp(x) ", false, "The Y-axis \"Min\" real value \"exp(x)\" is not a number."},
      {{0, 0, 0}, "  ", false, "The X-axis \"Min\" real value is empty."},
      {{1, 1, 2}, "", false, "The Y-axis \"Max\" point has not been clicked on the picture."},
      {{0, 1, 1}, "", false, "The X-axis \"Max\" point has not been clicked on the picture."},
      {{1, 0, 0}, "-2", true, "The Y-axis \"Min\" real value \"-2\" is not greater than 0."},
  };
  for (const auto& c : cases) EXPECT_STREQ(cellProblemText(c.cell, c.text, c.nonPositiveLog).text(), c.said);
}

TEST(AxisTables, TabMovesRoundTheFourCells) {
  // (axis, row, backward) -> (axis, row)
  const int cases[][5] = {{0, 0, 0, 0, 1}, {0, 1, 0, 1, 0}, {1, 0, 0, 1, 1}, {1, 1, 0, 0, 0},
                          {0, 0, 1, 1, 1}, {1, 1, 1, 1, 0}, {1, 0, 1, 0, 1}, {0, 1, 1, 0, 0}};
  for (const auto& c : cases) {
    int a = -1, r = -1;
    nextAxisCell(c[0], c[1], c[2] != 0, &a, &r);
    EXPECT_EQ(a, c[3]);
    EXPECT_EQ(r, c[4]);
  }
}
