// The arithmetic of the mouse wheel over a scroll area: the step of a
// notch, where a view goes, which wheel messages are turns of the wheel.
#include <gtest/gtest.h>

#include "WheelScroll.h"

using namespace WheelScroll;

TEST(WheelScrollRules, ANotchIsATenthOfTheViewAtLeastThirtyPixelsAndAtMostTheView) {
  struct Case {
    int page, step;
  } cases[] = {{1000, 100}, {999, 99}, {803, 80}, {300, 30}, {299, 30}, {120, 30}, {30, 30}, {20, 20}, {0, 30}};
  for (const Case& c : cases) EXPECT_EQ(notchStep(c.page), c.step) << c.page;
}

TEST(WheelScrollRules, AViewGoesANotchAtATimeWithinItsRange) {
  // range 1000, page 300: positions 0 .. 700.
  EXPECT_EQ(positionAfter(0, 1000, 300, -120, 30), 30);     // one notch towards the user: down
  EXPECT_EQ(positionAfter(30, 1000, 300, 120, 30), 0);      // one notch away: back up
  EXPECT_EQ(positionAfter(0, 1000, 300, -360, 30), 90);     // three notches gathered in one message
  EXPECT_EQ(positionAfter(0, 1000, 300, 120, 30), 0);       // up at the top stays at the top
  EXPECT_EQ(positionAfter(690, 1000, 300, -120, 30), 700);  // stops at the end
  EXPECT_EQ(positionAfter(700, 1000, 300, -120, 30), 700);
  EXPECT_EQ(positionAfter(10, 200, 300, -120, 30), 0);  // nothing to scroll
}

TEST(WheelScrollRules, OnlyWholeNotchesUpToAThousandAreTurnsOfTheWheel) {
  EXPECT_TRUE(isTurn(120));
  EXPECT_TRUE(isTurn(-120));
  EXPECT_TRUE(isTurn(-240));
  EXPECT_TRUE(isTurn(120 * 1000));
  // The release of the wheel's button, taken by the window under the
  // pointer, and passed up from a window inside (its amount made from an X
  // window's number, 0x4001B5 here).
  EXPECT_FALSE(isTurn(0));
  EXPECT_FALSE(isTurn(-120 * 0x4001B5));
  EXPECT_FALSE(isTurn(120 * 1001));
  EXPECT_FALSE(isTurn(-16));
}

TEST(WheelScrollRules, AScrollBarsArrowStepMakesItsNotchAboutANotchOfTheView) {
  // The toolkit moves a notch over a bar by its wheel lines (10) times the
  // arrow step.
  EXPECT_EQ(arrowStepForNotch(800, 10), 8);
  EXPECT_EQ(arrowStepForNotch(500, 10), 5);
  EXPECT_EQ(arrowStepForNotch(500, 3), 16);
  EXPECT_EQ(arrowStepForNotch(5, 10), 1);
  EXPECT_EQ(arrowStepForNotch(500, 0), 50);
}
