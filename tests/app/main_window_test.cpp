// The main window's life: construction, placement, About, quitting.
#include <unistd.h>

#include <fxkeys.h>

#include "AboutWindow.h"
#include "Globals.h"
#include "MainWindowFixture.h"
#include "Quillgrid.h"
#include "Table_lom2.h"
#include "TestHarness.h"
#include "fox16.h"

using namespace FX;

namespace {
// Walks only the root window's direct children with getFirst/getNext and answers true at the first
// one that is a Quillgrid. After the event loop ends, this tells whether quitting or closing left
// the main window in place or deleted it.
bool anyQuillgridWindow() {
  for (FXWindow* w = qgtest::app()->getRootWindow()->getFirst(); w; w = w->getNext())
    if (dynamic_cast<Quillgrid*>(w)) return true;
  return false;
}

// Adds nothing to the fixture. It gives these tests their own suite name while they use the
// fixture's w, makeWindow and make.
class MainWindowTest : public MainWindowFixture {};
}  // namespace

TEST_F(MainWindowTest, TitleTabsAndTints) {
  makeWindow();
  EXPECT_STREQ(w->getTitle().text(), "Quillgrid v2.81 - untitled");
  EXPECT_STREQ(w->imageFileName.text(), "untitled");
  EXPECT_FALSE(w->isStartingUp);
  EXPECT_FALSE(w->useCommaForDecimal);
  // Eight children: four tab items and four pages.
  EXPECT_EQ(w->tabBook->numChildren(), 8);  // four tab items, each with its page
  // The tab captions carry two blanks on each side, and the comparison includes them.
  EXPECT_STREQ(w->imageTab->getText().text(), "  Image  ");
  EXPECT_STREQ(w->xyValuesTab->getText().text(), "  Xy Values  ");
  EXPECT_STREQ(w->lmpTab->getText().text(), "  Larson-Miller Data  ");
  EXPECT_STREQ(w->curveFittingTab->getText().text(), "  Curve Fitting  ");
  EXPECT_EQ(w->imageTab->getBackColor(), FXRGB(0xC8, 0xC8, 0xFF));
  EXPECT_EQ(w->xyValuesTab->getBackColor(), FXRGB(0x23, 0xAA, 0xFF));
  EXPECT_EQ(w->lmpTab->getBackColor(), FXRGB(0xFF, 0xC8, 0xC8));
  EXPECT_EQ(w->curveFittingTab->getBackColor(), FXRGB(0xC8, 0xFF, 0xC8));
  // Each tab gets its own tint, so the colour saved as the default must differ from the Image
  // tab's tint.
  EXPECT_NE(w->defaultTabColor, w->imageTab->getBackColor());
  EXPECT_EQ(qgtest::app()->getTooltipPause(), 5000u);
  EXPECT_EQ(w->getIcon(), w->appIcon);
}

TEST_F(MainWindowTest, StartValuesAndDefaults) {
  makeWindow();
  EXPECT_EQ(w->cursorType, 2);
  EXPECT_EQ(w->plotPointSize, 1);
  EXPECT_EQ(w->referencePointColorIndex, 1);
  EXPECT_EQ(w->dataPointColorIndex, 1);
  EXPECT_EQ(w->plotBackgroundColorIndex, 1);
  EXPECT_EQ(w->window_x, 150);
  EXPECT_EQ(w->windowHeight, 850);
  EXPECT_EQ(w->savedCurveColor, FXRGB(0, 0, 0));
  // Unset slots are marked with -1, and the zone markers with -1e100.
  EXPECT_EQ(w->adaptiveCursorIndex, -1);
  EXPECT_EQ(w->rotationCentre[0], -1);
  EXPECT_EQ(w->fitPlotZoneMarkers_real_x[5], -1e100);
  EXPECT_EQ(w->fit_order[3], 1);
  EXPECT_TRUE(w->showMagnifiedImage && w->showLineOnMagnifiedImage && w->showScanDirectionMagnifiedImage);
  ASSERT_NE(w->arrowCursor, nullptr);
  // A FOX cursor's id stays 0 until it is created, so a non-zero id means the arrow cursor exists
  // on the display.
  EXPECT_TRUE(w->arrowCursor->id() != 0);
}

TEST_F(MainWindowTest, PlacedFromTheStoredValuesOnceTheLoopRuns) {
  makeWindow();
  // Placed as from a settings file holding these values (without one the
  // built-in size may grow first; layout_reach_test has that case).
  w->placementFromDefaults = false;
  // Shown centred first; the placement timer then moves it.
  // (Configure events of the first showing may still arrive, so wait for
  // all four values.)
  EXPECT_TRUE(qgtest::runUntil([&] {
    // runUntil keeps the loop going until all four values match at once. On failure, the streamed
    // text shows where the window actually ended up.
    return w->getX() == 150 && w->getY() == 100 && w->getWidth() == 1100 && w->getHeight() == 850;
  })) << w->getX() << "," << w->getY() << " " << w->getWidth() << "x" << w->getHeight();
  ASSERT_TRUE(qgtest::runUntil([&] { return w->imageViewTop > 0; }));
  // imageViewTop is filled in later than placement, so the test first waits for it to become
  // positive. It then checks that it is the height of the menu bar plus the Image tab, plus the
  // tool bar's height only when a tool bar exists.
  EXPECT_EQ(w->imageViewTop, w->menuBar->getHeight() + w->imageTab->getHeight() +
                                 (w->toolBar ? w->toolBar->getHeight() : 0));
}

TEST_F(MainWindowTest, PlacementPullsTheWindowBackAndKeepsTheValues) {
  makeWindow();
  ASSERT_TRUE(qgtest::settleWindow(w));
  const int W = qgtest::app()->getRootWindow()->getWidth();
  // With screen width W, x is W+51 (off the right edge), y is -1 (above the top) and the width is
  // W+10. The handler then brings back x=50, y=50 and width W-100, leaving 50 pixels on each side.
  // It writes those figures into the stored fields as well as onto the window.
  w->window_x = W + 51;
  w->window_y = -1;
  w->windowWidth = W + 10;
  // The timer's handler is called directly with no sender, so the test does not wait for the timer
  // to fire.
  w->handle(nullptr, FXSEL(SEL_TIMEOUT, Quillgrid::ID_WINDOW_POSITION_TIMER), nullptr);
  EXPECT_EQ(w->window_x, 50);
  EXPECT_EQ(w->window_y, 50);
  EXPECT_EQ(w->windowWidth, W - 100);
  EXPECT_EQ(w->getX(), 50);
  EXPECT_EQ(w->getWidth(), W - 100);
  // While the window is minimized, the handler leaves the window where it was, even though the
  // stored figures now say 300,300.
  w->isMinimized = true;
  w->window_x = 300;
  w->window_y = 300;
  w->handle(nullptr, FXSEL(SEL_TIMEOUT, Quillgrid::ID_WINDOW_POSITION_TIMER), nullptr);
  EXPECT_EQ(w->getX(), 50);
  EXPECT_EQ(w->getY(), 50);
}

TEST_F(MainWindowTest, OldSettingsFileReplacesTheCurrentOne) {
  // The settings file without the leading dot is removed, and its text replaces the dotted file's
  // text during construction.
  qgtest::writeFile("Quillgrid.ini", "old settings\n");
  qgtest::writeFile(".Quillgrid.ini", "newer settings\n");
  Quillgrid* w = new Quillgrid(qgtest::app());
  EXPECT_FALSE(qgtest::fileExists("Quillgrid.ini"));
  EXPECT_EQ(qgtest::readFile(".Quillgrid.ini"), "old settings\n");
  delete w;
}

TEST_F(MainWindowTest, AuthorModeFollowsTheMarkerFileAtStart) {
  {
    Quillgrid* w = new Quillgrid(qgtest::app());
    EXPECT_FALSE(w->authorMode);
    delete w;
  }
  // The marker file is empty, so only its presence counts.
  qgtest::writeFile("lom2_vorn.txt", "");
  Quillgrid* w = new Quillgrid(qgtest::app());
  EXPECT_TRUE(w->authorMode);
  // The marker is removed after construction, yet authorMode stays true through create and
  // settling. The mode is decided once, in the constructor.
  unlink("lom2_vorn.txt");
  w->create();
  ASSERT_TRUE(qgtest::settleWindow(w));
  EXPECT_TRUE(w->authorMode);
  delete w;
}

TEST_F(MainWindowTest, AboutCommandRunsTheAboutWindowOverTheMainWindow) {
  Quillgrid* w = make();
  qgtest::ModalScript script;
  FXString title, version;
  // The script stands in for the modal run. It reads the version text from the dialog it is given
  // and returns 0 as that dialog's result.
  script.then([&](ModalSeam::Request& req) -> FXuint {
    AboutWindow* about = dynamic_cast<AboutWindow*>(req.dialog);
    if (about) version = about->getVersionText();
    return 0;
  });
  // The command is handled (returns 1) and opens exactly one modal dialog. The recorded caption
  // and class name identify which dialog that was.
  EXPECT_EQ(w->handle(nullptr, FXSEL(SEL_COMMAND, Quillgrid::ID_ABOUT), nullptr), 1);
  ASSERT_EQ(script.count(), 1u);
  EXPECT_STREQ(script.last().caption.text(), "About Quillgrid");
  EXPECT_STREQ(script.last().dialogClass.text(), "AboutWindow");
  EXPECT_STREQ(version.text(), "Quillgrid, version 2.81");
  delete w;
}

TEST_F(MainWindowTest, QuitCommandEndsTheEventLoopWithZero) {
  Quillgrid* w = make();
  // ID_QUIT reaches the window after a delay of 20, and the loop's run returns 0. The window is
  // still one of the root's children afterwards, so the test deletes it itself.
  qgtest::DelayedMessage quit(w, FXSEL(SEL_COMMAND, Quillgrid::ID_QUIT), 20);
  EXPECT_EQ(qgtest::app()->run(), 0);
  EXPECT_TRUE(anyQuillgridWindow());
  delete w;
}

TEST_F(MainWindowTest, TitleBarCloseEndsTheLoopAndDeletesTheWindow) {
  Quillgrid* w = make();
  // A close message also ends the loop with 0, but it removes the window from the root's children.
  // The test therefore does not delete it.
  qgtest::DelayedMessage close(w, FXSEL(SEL_CLOSE, 0), 20);
  EXPECT_EQ(qgtest::app()->run(), 0);
  EXPECT_FALSE(anyQuillgridWindow());
}

TEST_F(MainWindowTest, KeysOfTheXYValuesTableInThePercentColumn) {
  makeWindow();
  // A 3-by-5 table is built in the Xy Values page and installed as xyValues_TBL, so the key
  // handler reads its current cell.
  Table_lom2* table = new Table_lom2(w->xyValuesTabFrame, w, Quillgrid::ID_XY_VALUES_TABLE, 0, 0, 0, 0, 0, 2, 2, 2, 2);
  table->setTableSize(3, 5);
  table->create();
  w->xyValues_TBL = table;
  table->setCurrentItem(0, 3);
  FXEvent ev;
  ev.code = KEY_7;
  ev.state = 0;
  // A digit in column 3 is handled (1). A letter in the same column is not (0), so the table gets
  // it.
  EXPECT_EQ(w->handle(table, FXSEL(SEL_KEYPRESS, Quillgrid::ID_XY_VALUES_TABLE), &ev), 1);
  ev.code = KEY_c;
  EXPECT_EQ(w->handle(table, FXSEL(SEL_KEYPRESS, Quillgrid::ID_XY_VALUES_TABLE), &ev), 0);
  table->setCurrentItem(0, 1);
  ev.code = KEY_7;
  // The same digit in column 1 is also left to the table.
  EXPECT_EQ(w->handle(table, FXSEL(SEL_KEYPRESS, Quillgrid::ID_XY_VALUES_TABLE), &ev), 0);
}
