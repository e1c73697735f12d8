// Start-up rules that need no display.
#include <stdlib.h>

#include <fxkeys.h>
#include <pwd.h>
#include <unistd.h>

#include "Globals.h"
#include "Quillgrid.h"
#include "StartUp.h"
#include "TestHarness.h"
#include "fox16.h"

using namespace FX;

namespace {
// Builds a placement field by field so each table row below can state x, y, width and height in
// one call.
StartUp::WindowPlacement wp(int x, int y, int w, int h) {
  StartUp::WindowPlacement p;
  p.x = x;
  p.y = y;
  p.w = w;
  p.h = h;
  return p;
}

// Compares the four fields one by one, so a failure names the field that differs instead of
// reporting only that two placements differ.
void expectPlacement(const StartUp::WindowPlacement& got, const StartUp::WindowPlacement& want) {
  EXPECT_EQ(got.x, want.x);
  EXPECT_EQ(got.y, want.y);
  EXPECT_EQ(got.w, want.w);
  EXPECT_EQ(got.h, want.h);
}
}  // namespace

// Each row gives a stored placement, whether the window was minimized and the screen size, and
// expects two steps: `first`, the placement after the stored values are checked, and `final`,
// after the window is pulled back onto the screen. For example, 1100 x 850 at 150, 100 on a 1024 x
// 768 screen ends as 924 x 668 (screen minus 100 each way) at x = 100, so that 100 + 924 = 1024.
TEST(WindowPlacementRules, TableOfCases) {
  struct Case {
    const char* what;
    StartUp::WindowPlacement stored;
    bool minimized;
    int screenW, screenH;
    StartUp::WindowPlacement first, final;
  } cases[] = {
      {"defaults fit a large screen", wp(150, 100, 1100, 850), false, 1280, 1024, wp(150, 100, 1100, 850),
       wp(150, 100, 1100, 850)},
      // Pulled back to 924 x 668 and moved left onto the screen.
      {"defaults on a 1024 x 768 screen are pulled back", wp(150, 100, 1100, 850), false, 1024, 768,
       wp(150, 100, 1100, 850), wp(100, 100, 924, 668)},
      {"minimized goes to 50, 50", wp(600, 400, 800, 600), true, 1280, 1024, wp(50, 50, 800, 600),
       wp(50, 50, 800, 600)},
      {"x of 49 becomes 50", wp(49, 10, 800, 600), false, 1280, 1024, wp(50, 10, 800, 600), wp(50, 10, 800, 600)},
      {"y of -1 becomes 50", wp(60, -1, 800, 600), false, 1280, 1024, wp(60, 50, 800, 600), wp(60, 50, 800, 600)},
      {"y of 0 stays", wp(60, 0, 800, 600), false, 1280, 1024, wp(60, 0, 800, 600), wp(60, 0, 800, 600)},
      {"x beyond the right edge + 50 becomes 50", wp(1331, 10, 800, 600), false, 1280, 1024, wp(1331, 10, 800, 600),
       wp(50, 10, 800, 600)},
      {"x exactly at the right edge + 50 moves the window onto the screen", wp(1330, 10, 800, 600), false, 1280,
       1024, wp(1330, 10, 800, 600), wp(480, 10, 800, 600)},
      {"y below the bottom edge becomes 50", wp(60, 1025, 800, 600), false, 1280, 1024, wp(60, 1025, 800, 600),
       wp(60, 50, 800, 600)},
      {"y exactly at the bottom edge moves the window onto the screen", wp(60, 1024, 800, 600), false, 1280, 1024,
       wp(60, 1024, 800, 600), wp(60, 424, 800, 600)},
      {"a width equal to the screen stays and starts at the left edge", wp(60, 10, 1280, 600), false, 1280, 1024,
       wp(60, 10, 1280, 600), wp(0, 10, 1280, 600)},
      {"a window reaching past the right edge moves left", wp(50, 100, 1580, 850), false, 1600, 1200,
       wp(50, 100, 1580, 850), wp(20, 100, 1580, 850)},
      {"a window reaching below the bottom edge moves up", wp(60, 300, 800, 900), false, 1280, 1024,
       wp(60, 300, 800, 900), wp(60, 124, 800, 900)},
      {"a screen width of 1 skips the width checks", wp(5000, 10, 9000, 600), false, 1, 1024,
       wp(5000, 10, 9000, 600), wp(5000, 10, 9000, 600)},
      {"a screen height of 0 skips the height checks", wp(60, 5000, 800, 9000), false, 1280, 0,
       wp(60, 5000, 800, 9000), wp(60, 5000, 800, 9000)},
  };
  // SCOPED_TRACE labels every failed expectation in this pass with the row's description, since
  // all rows share the same lines.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartUp::PlacementSteps s = StartUp::placeMainWindow(c.stored, c.minimized, c.screenW, c.screenH);
    EXPECT_EQ(s.first.x, c.first.x);
    EXPECT_EQ(s.first.y, c.first.y);
    EXPECT_EQ(s.first.w, c.first.w);
    EXPECT_EQ(s.first.h, c.first.h);
    EXPECT_EQ(s.final.x, c.final.x);
    EXPECT_EQ(s.final.y, c.final.y);
    EXPECT_EQ(s.final.w, c.final.w);
    EXPECT_EQ(s.final.h, c.final.h);
    // `pulledBack` must be true exactly when the second step changed anything. For example, x =
    // 1330 with width 800 on a 1280-wide screen gives a final x of 480 = 1280 - 800, so that row
    // expects true.
    EXPECT_EQ(s.pulledBack, !(c.first == c.final));
  }
}

// The built-in 1100 x 850 grows toward the size the controls want, limited by the screen. On 1280
// x 1024, a wish of 1700 x 1250 gives 1240 x 924, which is the screen less 40 and 100, centred at
// x = (1280 - 1240) / 2 = 20 and y = (1024 - 924) / 2 = 50.
TEST(WindowPlacementRules, StartUpSizeGrowsToTheRoomTheControlsNeed) {
  const StartUp::WindowPlacement defaults = wp(150, 100, 1100, 850);
  struct Case {
    const char* what;
    int wantedW, wantedH, screenW, screenH;
    StartUp::WindowPlacement placed;
  } cases[] = {
      {"controls need less than the built-in size", 900, 700, 1280, 1024, wp(150, 100, 1100, 850)},
      {"grown as far as a 1280 x 1024 screen has room, centred", 1700, 1250, 1280, 1024, wp(20, 50, 1240, 924)},
      {"grown to exactly the room needed on a large screen", 1700, 1000, 1920, 1200, wp(110, 100, 1700, 1000)},
      {"only the width grows", 1300, 600, 1600, 1200, wp(150, 100, 1300, 850)},
      {"a small screen leaves the built-in size to the pull-back", 1700, 1250, 1024, 768, wp(150, 100, 1100, 850)},
      {"a screen dimension of 1 is not measured", 1700, 1250, 1, 1, wp(150, 100, 1100, 850)},
  };
  // Every row starts from the same `defaults`, so only the wanted size and the screen vary.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expectPlacement(StartUp::startUpPlacement(defaults, c.wantedW, c.wantedH, c.screenW, c.screenH), c.placed);
  }
}

// All rows use a 1280 x 1024 screen. If a size fits but the window would run off the screen, it
// moves back. For example, y = 400 with height 800 becomes 1024 - 800 = 224, and x = 400 with
// width 1100 becomes 1280 - 1100 = 180.
TEST(WindowPlacementRules, SizedToItsContentsWithinTheScreen) {
  struct Case {
    const char* what;
    StartUp::WindowPlacement now;
    int wantedW, wantedH;
    StartUp::WindowPlacement sized;
  } cases[] = {
      {"both fit", wp(150, 100, 1100, 850), 900, 700, wp(150, 100, 900, 700)},
      {"both fit but the window would reach below the screen: it moves up", wp(150, 400, 1100, 850), 900, 800,
       wp(150, 224, 900, 800)},
      {"too tall: the screen's height, moved to the top", wp(150, 100, 1100, 850), 1000, 1300,
       wp(150, 0, 1000, 1024)},
      {"too wide: the screen's width, moved to the left edge", wp(150, 100, 1100, 850), 1500, 700,
       wp(0, 100, 1280, 700)},
      {"too large both ways: the size stays", wp(150, 100, 1100, 850), 3000, 2000, wp(150, 100, 1100, 850)},
      {"too large both ways and off the screen: moved back onto it", wp(400, 300, 1100, 850), 3000, 2000,
       wp(180, 174, 1100, 850)},
  };
  // The screen size is fixed in this call, so the rows carry only the current placement and the
  // wanted size.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expectPlacement(StartUp::sizeToContents(c.now, c.wantedW, c.wantedH, 1280, 1024), c.sized);
  }
}

// Under a window manager the rules count its frame: the title bar and the
// borders stay on the screen with the client area.
TEST(WindowPlacementRules, AWindowManagersFrameStaysOnTheScreen) {
  // With these extents the client area must leave 4 pixels on each side, 24 above and 6 below. On
  // a 1080-high screen, a too-tall window therefore gets 1080 - 24 - 6 = 1050 and y = 24.
  StartUp::FrameExtents frame;
  frame.left = 4;
  frame.right = 4;
  frame.top = 24;  // the title bar
  frame.bottom = 6;
  // The outer rectangle is the client area widened by the frame, and each of its four edges must
  // lie within the screen.
  const auto expectFrameOnScreen = [&](const StartUp::WindowPlacement& p, int screenW, int screenH) {
    EXPECT_GE(p.x - frame.left, 0);
    EXPECT_GE(p.y - frame.top, 0);
    EXPECT_LE(p.x + p.w + frame.right, screenW);
    EXPECT_LE(p.y + p.h + frame.bottom, screenH);
  };
  struct SizeCase {
    const char* what;
    StartUp::WindowPlacement now;
    int wantedW, wantedH, screenW, screenH;
    StartUp::WindowPlacement sized;
  } sizes[] = {
      {"too tall: all the height the frame leaves, its title bar at the top", wp(100, 100, 1500, 900), 1500, 1400,
       1920, 1080, wp(100, 24, 1500, 1050)},
      {"too wide: all the width the frame leaves", wp(100, 100, 1100, 850), 2000, 600, 1920, 1080,
       wp(4, 100, 1912, 600)},
      {"fits, but its frame would reach below the screen: moved up", wp(150, 400, 1100, 850), 900, 800, 1280, 1024,
       wp(150, 218, 900, 800)},
      {"a size that fits only without the frame counts as too tall", wp(150, 100, 1100, 850), 900, 1010, 1280, 1024,
       wp(150, 24, 900, 994)},
      {"too large both ways, its title bar above the screen: moved down", wp(2, 10, 1100, 850), 3000, 2000, 1280,
       1024, wp(4, 24, 1100, 850)},
  };
  // Each sized placement is checked twice: against the exact expected numbers, and against the
  // rule that the frame is fully visible.
  for (const SizeCase& c : sizes) {
    SCOPED_TRACE(c.what);
    const StartUp::WindowPlacement p =
        StartUp::sizeToContents(c.now, c.wantedW, c.wantedH, c.screenW, c.screenH, frame);
    expectPlacement(p, c.sized);
    expectFrameOnScreen(p, c.screenW, c.screenH);
  }

  // A stored whole-screen size from the client area alone.
  const StartUp::PlacementSteps s = StartUp::placeMainWindow(wp(0, 0, 1280, 1024), false, 1280, 1024, frame);
  // The stored corner 0, 0 moves so that the frame's outer corner sits at 50, 50: x = 50 + 4 and y
  // = 50 + 24. The final size is the screen less 100 and less the frame: 1280 - 100 - 8 = 1172 and
  // 1024 - 100 - 30 = 894.
  expectPlacement(s.first, wp(54, 74, 1280, 1024));
  expectPlacement(s.final, wp(54, 74, 1172, 894));
  expectFrameOnScreen(s.final, 1280, 1024);
  // A stored y of 0 puts the title bar above the screen: it comes down.
  expectPlacement(StartUp::placeMainWindow(wp(60, 0, 800, 600), false, 1280, 1024, frame).final, wp(60, 74, 800, 600));

  // The start-up size grows within the screen less the frame, centred.
  const StartUp::WindowPlacement grown =
      StartUp::startUpPlacement(wp(150, 100, 1100, 850), 1700, 1250, 1280, 1024, frame);
  // The outer size is 1240 x 924, centred at 20, 50. Adding the left and top extents puts the
  // client corner at 24, 74.
  expectPlacement(grown, wp(24, 74, 1232, 894));
  expectFrameOnScreen(grown, 1280, 1024);
}

// The arguments are the client position and size, then the outer window's. Each extent is the gap
// between them on that side: left 101 - 100 = 1, top 120 - 100 = 20, right (100 + 802) - (101 +
// 800) = 1, bottom (100 + 625) - (120 + 600) = 5.
TEST(WindowPlacementRules, TheFrameAroundTheClientArea) {
  const StartUp::FrameExtents f = StartUp::frameAround(101, 120, 800, 600, 100, 100, 802, 625);
  EXPECT_EQ(f.left, 1);
  EXPECT_EQ(f.right, 1);
  EXPECT_EQ(f.top, 20);
  EXPECT_EQ(f.bottom, 5);
  // A window that does not hold the client area is no frame.
  const StartUp::FrameExtents none = StartUp::frameAround(101, 120, 800, 600, 300, 100, 802, 625);
  // Only the sum is checked, so the expectation holds only if all four extents come out as zero.
  EXPECT_EQ(none.left + none.right + none.top + none.bottom, 0);
}

// Passes as long as the call returns; the check must accept the version the tests are linked
// against.
TEST(ToolkitVersion, TheRunningToolkitPasses) { StartUp::checkToolkitVersion(fxversion); }

TEST(ToolkitVersionDeathTest, AnotherVersionStopsTheProgram) {
  const FXuchar other[3] = {1, 7, 50};
  // EXPECT_DEATH runs the call in a child process and matches its error output against the
  // message, so the test process itself keeps running.
  EXPECT_DEATH(StartUp::checkToolkitVersion(other), "FOX Library mismatch");
}

TEST(HomeDirectory, FromHomeOrThePasswordEntry) {
  const char* saved = getenv("HOME");
  // The value is copied because setenv and unsetenv may invalidate the pointer that getenv
  // returned.
  std::string keep = saved ? saved : "";
  setenv("HOME", "/some/where/home", 1);
  EXPECT_STREQ(StartUp::userHomeDirectory().text(), "/some/where/home");
  unsetenv("HOME");
  // With HOME unset, the directory must come from the password entry of the current user id.
  struct passwd* pw = getpwuid(getuid());
  ASSERT_NE(pw, nullptr);
  EXPECT_STREQ(StartUp::userHomeDirectory().text(), pw->pw_dir);
  // HOME is restored only if it was set at the start; otherwise it stays unset, as it was before
  // the test.
  if (saved) setenv("HOME", keep.c_str(), 1);
}

TEST(Title, NameVersionAndUntitled) {
  // An empty file name shows as "untitled" after the program name and version.
  EXPECT_STREQ(Quillgrid::getBasicTitle("").text(), "Quillgrid v2.81 - untitled");
  EXPECT_STREQ(Quillgrid::getBasicTitle("plot.png").text(), "Quillgrid v2.81 - plot.png");
}

TEST(GlobalTables, IndexesSelectTheirNamesAndValues) {
  EXPECT_STREQ(VERSION_NUMBER.text(), "2.81");
  EXPECT_STREQ(INI_FILE.text(), ".Quillgrid.ini");
  EXPECT_STREQ(AUTO_FIND_BTN_TXT.text(), "Auto-find curve");
  EXPECT_STREQ(AUTO_FIND_ERROR_TXT.text(), "Auto-find error");
  EXPECT_STREQ(TEMPERATURE_CONVERSION_NAMES[5].text(), "K -> F");
  EXPECT_STREQ(LMP_DATA_COLUMN_NAMES[2].text(), "T (K or R)");
  EXPECT_STREQ(FIT_EQN_TABLE_ROW_NAMES[0].text(), "Eqn. upper limit");
  // Colours keep their red, green and blue channels in FOX's own layout.
  EXPECT_EQ(FXREDVAL(POINT_COLORS[5]), 0xFFu);
  // FXREDVAL, FXGREENVAL and FXBLUEVAL extract channels from FOX's packed colour, so these checks
  // hold whatever the byte order of the stored value.
  EXPECT_EQ(FXGREENVAL(POINT_COLORS[5]), 0x78u);
  EXPECT_EQ(FXBLUEVAL(POINT_COLORS[5]), 0x23u);
  EXPECT_EQ(POINT_COLORS[4], FXRGB(0xEB, 0xEB, 0x00));
  EXPECT_EQ(LMP_TEMP_COLORS[21], FXRGB(0x80, 0x00, 0x40));
  EXPECT_EQ(BACK_GROUND_COLORS[1], FXRGB(200, 200, 200));
  EXPECT_EQ(PLOT_POINT_SIZE[3], 15);
  EXPECT_EQ(SEARCH_LENGTHS[4], 100);
  EXPECT_EQ(COLOR_DIFFS[2], 100);
  // The web site host is the host part of the web site address.
  EXPECT_STREQ(("http://" + WEB_SITE_HOST).text(), WEB_SITE_URL.text());
}

TEST(Timers, NanosecondDelaysBecomeMilliseconds) {
  // A nonzero delay shorter than a millisecond becomes 1, not 0: both 0.5 ms and 0.2 ms give 1,
  // while 0 stays 0 and 5e9 ns gives 5000.
  EXPECT_EQ(nsToMs(500000), 1u);
  EXPECT_EQ(nsToMs(200000), 1u);
  EXPECT_EQ(nsToMs(5000000000LL), 5000u);
  EXPECT_EQ(nsToMs(0), 0u);
}
