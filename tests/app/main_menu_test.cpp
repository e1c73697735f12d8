// The menus, the tool bar, the recent-file lists and the conversion
// factors of the main window.
#include <fxkeys.h>

#include <string>
#include <vector>

#include "Globals.h"
#include "MainWindowFixture.h"
#include "MenuButtonWin10Style.h"
#include "MenuRules.h"
#include "MenuTitleWin10Style.h"
#include "Quillgrid.h"
#include "TestHarness.h"

using namespace FX;

namespace {
// One line per menu entry: "<kind>|<text>|<id>|<flags>", flags e (enabled),
// c (checked), h (hidden). Separators are "-".
std::vector<std::string> describe(FXWindow* pane) {
  std::vector<std::string> out;
  // The children are walked in pane order, so comparing with an expected vector checks their order
  // as well as their contents.
  for (FXWindow* w = pane->getFirst(); w; w = w->getNext()) {
    // Separators are written as "-" and skipped before the flags are read, so their line carries
    // no id or flags.
    if (dynamic_cast<FXMenuSeparator*>(w)) {
      out.push_back("-");
      continue;
    }
    // Anything that is neither a check nor a radio entry is written as "command".
    std::string kind = dynamic_cast<FXMenuCheck*>(w)   ? "check"
                       : dynamic_cast<FXMenuRadio*>(w) ? "radio"
                                                       : "command";
    // This is null for children that are not FXMenuCaption, which leaves the text field of their
    // line empty.
    FXMenuCaption* c = dynamic_cast<FXMenuCaption*>(w);
    std::string flags;
    // Flags are appended in the fixed order e, c, h, so expected strings must use that order, such
    // as "ec" or "eh".
    if (w->isEnabled()) flags += "e";
    if (FXMenuCheck* k = dynamic_cast<FXMenuCheck*>(w)) {
      if (k->getCheck()) flags += "c";
    }
    if (FXMenuRadio* r = dynamic_cast<FXMenuRadio*>(w)) {
      if (r->getCheck()) flags += "c";
    }
    if (!w->shown()) flags += "h";
    // The selector is written as a decimal number; an entry with no message id shows 0, as the
    // check entries of the Options menu do.
    out.push_back(kind + "|" + (c ? c->getText().text() : "") + "|" + std::to_string(w->getSelector()) + "|" + flags);
  }
  return out;
}

// Builds the same four-field string that describe writes, so expected lists compare as plain
// strings; entry("check", "x", 0, "ec") gives "check|x|0|ec".
std::string entry(const char* kind, const char* text, int id, const char* flags) {
  return std::string(kind) + "|" + text + "|" + std::to_string(id) + "|" + flags;
}

class MainMenuTest : public MainWindowFixture {};

typedef Quillgrid Q;
}  // namespace

// Every child of the menu bar must be a MenuTitleWin10Style before the static_cast below reads its
// text, and the ASSERT stops the test before a wrong class is cast.
TEST_F(MainMenuTest, MenuBarTitles) {
  makeWindow();
  std::vector<std::string> titles;
  for (FXWindow* c = w->menuBar->getFirst(); c; c = c->getNext()) {
    ASSERT_STREQ(c->getClassName(), "MenuTitleWin10Style");
    titles.push_back(static_cast<FXMenuTitle*>(c)->getText().text());
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"File", "Save Plot", "Options", "Help"}));
  // The second title, "Save Plot", must open savePlotMenu.
  EXPECT_EQ(static_cast<FXMenuTitle*>(w->menuBar->getFirst()->getNext())->getMenu(), w->savePlotMenu);
  EXPECT_FALSE(w->savePlotMenuTitle->isEnabled());  // disabled by the defaults
}

TEST_F(MainMenuTest, FileMenuEntries) {
  makeWindow();
  // The two blocks of ten recent-file entries follow the image list (index 0) and then the data
  // list (index 1), and the two clear commands carry no "e" while both lists are empty.
  std::vector<std::string> expected = {entry("command", "Open image file", Q::ID_OPEN_IMAGE_FILE, "e"),
                                       entry("command", "Open data file", Q::ID_OPEN_DATA_FILE, "e"), "-",
                                       entry("command", "Sava data file", Q::ID_SAVE_DATA_FILE, "e"), "-"};
  // All ten entries of a list share ID_OPEN_RECENT_FILE, so only their position tells them apart
  // here.
  for (int k = 0; k < 10; ++k) expected.push_back(entry("command", "", Q::ID_OPEN_RECENT_FILE, "e"));
  expected.push_back("-");
  for (int k = 0; k < 10; ++k) expected.push_back(entry("command", "", Q::ID_OPEN_RECENT_FILE, "e"));
  expected.insert(expected.end(), {"-", entry("command", "Clear recent image files list", Q::ID_CLEAR_RECENT_FILES, ""),
                                   entry("command", "Clear recent data files list", Q::ID_CLEAR_RECENT_FILES, ""), "-",
                                   entry("command", "Quit", Q::ID_QUIT, "e")});
  EXPECT_EQ(describe(w->fileMenu), expected);
  // One step after the last data entry is the separator, and the step after that is the clear
  // command of the image list.
  EXPECT_EQ(w->recentFiles_MC[1][9]->getNext()->getNext(), w->clearRecentFiles_MC[0]);
  // Unused recent entries take no room in the menu.
  EXPECT_EQ(w->recentFiles_MC[0][3]->getDefaultHeight(), 0);
}

TEST_F(MainMenuTest, SavePlotOptionsAndHelpMenus) {
  // "eh" on the Paste entry means it is enabled but hidden, so it still answers its accelerator.
  makeWindow();
  // The "&" marks the hot key: the entry reads "Save image to file".
  EXPECT_EQ(describe(w->savePlotMenu),
            (std::vector<std::string>{
                entry("command", "Save image to file", Q::ID_SAVE_PLOT, "e"),
                entry("command", "Paste new image", Q::ID_PASTE, "eh"),
                entry("check", "Write the rotation (if not 0), min/max x/y to the image when saving", 0, "e")}));
  EXPECT_EQ(describe(w->optionsMenu),
            (std::vector<std::string>{
                entry("check", "Resize window with new image", 0, "ec"),
                entry("check", "Clear axis definitions with new image", 0, "e"),
                entry("check", "Turn on \"Auto-find axis\" after loading new image", 0, "e"),
                entry("check", "Make the corner points and data points the same color", Q::ID_SAME_POINT_COLORS, "ec"),
                entry("check", "Show a warning if the axis min/max values are reversed", 0, "ec"),
                entry("check", "Show a warning if the axis scaling should/shouldn't be log (max/min > 100)", 0, "ec"),
                entry("check", "Set the numeric format in the \"Curve points\" table depending on the axis scale type",
                      Q::ID_NUMERIC_FORMAT_FOLLOWS_SCALE, "ec"),
                "-",
                entry("check", "Show the \"Larson-Miller Data\" tab", Q::ID_SHOW_LMP_TAB, "e"),
                entry("check", "Hide equation coefficient tables on the \"Curve Fitting\" tab",
                      Q::ID_HIDE_EQN_COEFFICIENT_TABLES, "e"),
                "-",
                entry("check", "Show magnified images", Q::ID_SHOW_MAGNIFIED_IMAGE, "ec"),
                entry("check", "Show line on the magnified image", Q::ID_SHOW_MAGNIFIED_IMAGE, "ec"),
                entry("check", "Show the scan direction image when \"Auto-find\" is checked", Q::ID_SHOW_MAGNIFIED_IMAGE,
                      "ec"),
                "-",
                entry("radio", "Magnified views on the right-side", Q::ID_MAGNIFIED_VIEWS_RIGHT, "ec"),
                entry("radio", "Magnified views on the bottom", Q::ID_MAGNIFIED_VIEWS_BOTTOM, "e"),
            }));
  EXPECT_EQ(describe(w->helpMenu),
            (std::vector<std::string>{entry("command", "About", Q::ID_ABOUT, "e"),
                                      entry("command", "VORN Software web site (opens a browser)", Q::ID_OPEN_WEB_SITE, "e"),
                                      "-", entry("command", "Check the web site for updates", Q::ID_CHECK_FOR_UPDATES, "e")}));
  // The first Help entry sends its message to the main window itself.
  EXPECT_EQ(w->helpMenu->getFirst()->getTarget(), w);
}

TEST_F(MainMenuTest, AuthorModeAddsResetDirectory) {
  // An empty file of this name in the working directory, written before the window is built, is
  // enough to add the entry checked below.
  qgtest::writeFile("lom2_vorn.txt", "");
  makeWindow();
  std::vector<std::string> options = describe(w->optionsMenu);
  ASSERT_GE(options.size(), 2u);
  EXPECT_EQ(options[options.size() - 2], "-");
  EXPECT_EQ(options.back(), entry("command", "Reset directory to default", Q::ID_RESET_DIRECTORY, "e"));
}

TEST_F(MainMenuTest, ControlVPastesThroughTheHiddenEntry) {
  makeWindow();
  FXAccelTable* accel = w->getAccelTable();
  ASSERT_NE(accel, nullptr);
  // MKUINT puts the key code in the low 16 bits and the modifier mask in the high 16, which is how
  // FOX forms a hot-key code.
  const FXHotKey ctrlV = MKUINT(KEY_v, CONTROLMASK);
  ASSERT_TRUE(accel->hasAccel(ctrlV));
  // targetOfAccel returns an FXObject; the dynamic_cast gives null if Ctrl+V is bound to something
  // other than a menu command.
  FXMenuCommand* paste = dynamic_cast<FXMenuCommand*>(accel->targetOfAccel(ctrlV));
  ASSERT_NE(paste, nullptr);
  EXPECT_FALSE(paste->shown());
  EXPECT_EQ(paste->getTarget(), w);
  EXPECT_EQ(paste->getSelector(), (FXSelector)Q::ID_PASTE);
}

TEST_F(MainMenuTest, ToolBarWidgets) {
  makeWindow();
  std::vector<std::string> got;
  // Each line is the class name; for label-based widgets it adds text, tip and an icon marker;
  // then comes the selector with "e" when enabled and "h" when hidden.
  for (FXWindow* c = w->toolBar->getFirst(); c; c = c->getNext()) {
    std::string s = c->getClassName();
    if (FXLabel* l = dynamic_cast<FXLabel*>(c)) {
      s += "|" + std::string(l->getText().text()) + "|" + l->getTipText().text();
      s += l->getIcon() ? "|icon" : "|";
    }
    s += "|" + std::to_string(c->getSelector());
    s += c->isEnabled() ? "e" : "";
    s += c->shown() ? "" : "h";
    got.push_back(s);
  }
  // Flags follow the id directly with no separator, so an enabled button with id 5 ends "|5e".
  auto b = [](const char* text, const char* tip, bool icon, int id, const char* flags) {
    return std::string("MenuButtonWin10Style|") + text + "|" + tip + (icon ? "|icon" : "|") + "|" + std::to_string(id) +
           flags;
  };
  // With the default settings only the open and paste buttons are enabled, the two fine-rotation
  // buttons are hidden, and the separators and the rotation label show id 0 and no flags.
  EXPECT_EQ(got, (std::vector<std::string>{
                     b("I", "Open image file", true, Q::ID_OPEN_IMAGE_FILE, "e"), "FXVerticalSeparator|0",
                     b("D", "Open data file", true, Q::ID_OPEN_DATA_FILE, "e"), b("", "Paste", true, Q::ID_PASTE, "e"),
                     b("", "Undo last point", true, Q::ID_DELETE_LAST_POINT, ""), "FXVerticalSeparator|0",
                     "FXVerticalSeparator|0",
                     b("", "Rotate image counter-clockwise at 0.100 degree/click", true, Q::ID_ROTATE_CCW_COARSE, ""),
                     b("", "Rotate image counter-clockwise at 0.025 degree/click", true, Q::ID_ROTATE_CCW_FINE, "h"),
                     b("", "Rotate image clockwise at 0.100 degree/click", true, Q::ID_ROTATE_CW_COARSE, ""),
                     b("", "Rotate image clockwise at 0.025 degree/click", true, Q::ID_ROTATE_CW_FINE, "h"),
                     b("", "Rotate image 90 counter-clockwise", true, Q::ID_ROTATE_90_CCW, ""),
                     b("", "Rotate image 90 clockwise", true, Q::ID_ROTATE_90_CW, ""),
                     b("180", "Rotate image 180", false, Q::ID_ROTATE_180, ""), "FXLabel|rotation = 0.000 deg.|||0"}));
  EXPECT_EQ(w->paste_TB->getHelpText(), FXString("Ctl-V"));
  EXPECT_EQ(w->toolBar->getParent(), w->topDockSite);
}

TEST_F(MainMenuTest, RecentListsDriveTheMenuAndTheClearCommands) {
  makeWindow();
  EXPECT_FALSE(w->clearRecentFiles_MC[0]->isEnabled());
  EXPECT_FALSE(w->clearRecentFiles_MC[1]->isEnabled());
  // List 1 is the data list; adding a name to it enables only that list's clear command and gives
  // its first entry a nonzero height.
  w->updateRecentlyUsedFileList("/data/run1.qwr", 1);
  EXPECT_FALSE(w->clearRecentFiles_MC[0]->isEnabled());
  EXPECT_TRUE(w->clearRecentFiles_MC[1]->isEnabled());
  EXPECT_STREQ(w->recentFiles_MC[1][0]->getText().text(), "/data/run1.qwr");
  EXPECT_GT(w->recentFiles_MC[1][0]->getDefaultHeight(), 0);

  for (const char* f : {"/i/a.png", "/i/b.png", "/i/c.png"}) w->updateRecentlyUsedFileList(f, 0);
  // Adding a name already in the list moves it to the front: after a, b and c the order is c, b,
  // a, and adding a again gives a, c, b.
  w->updateRecentlyUsedFileList("/i/a.png", 0);
  EXPECT_STREQ(w->recentFiles_MC[0][0]->getText().text(), "/i/a.png");
  EXPECT_STREQ(w->recentFiles_MC[0][1]->getText().text(), "/i/c.png");
  EXPECT_STREQ(w->recentFiles_MC[0][2]->getText().text(), "/i/b.png");
  EXPECT_TRUE(w->clearRecentFiles_MC[0]->isEnabled());

  // A middle entry made empty (a missing file) and an update with no name.
  w->recentFiles[0][1] = "";
  // With the middle slot blank, a call with no name closes the gap: b moves from index 2 to index
  // 1, and index 2 is left empty.
  w->updateRecentlyUsedFileList("", 0);
  EXPECT_STREQ(w->recentFiles_MC[0][1]->getText().text(), "/i/b.png");
  EXPECT_STREQ(w->recentFiles_MC[0][2]->getText().text(), "");

  // Clearing list 0 empties both its stored names and its menu texts and disables its clear
  // command, while list 1 keeps its entry.
  w->clearRecentlyUsedList(0);
  EXPECT_FALSE(w->clearRecentFiles_MC[0]->isEnabled());
  EXPECT_STREQ(w->recentFiles[0][0].text(), "");
  EXPECT_STREQ(w->recentFiles_MC[0][0]->getText().text(), "");
  EXPECT_TRUE(w->clearRecentFiles_MC[1]->isEnabled());
}

TEST_F(MainMenuTest, ImageFilePatterns) {
  makeWindow();
  // The first filter line gathers every extension, and each format then gets its own line, each
  // ended by "\n".
  EXPECT_STREQ(w->imageFilePatterns.text(),
               "Supported Images    (*.bmp,*.gif,*.png,*.lbm,*.pcx,*.pgm,*.ppm,*.ras,*.tga)\n"
               "BMP Image    (*.bmp)\nGIF Image    (*.gif)\nPNG Image    (*.png)\nLBM Image    (*.lbm)\n"
               "PCX Image    (*.pcx)\nPGM Image    (*.pgm)\nPPM Image    (*.ppm)\nRAS Image    (*.ras)\n"
               "TARGA Image  (*.tga)\n");
}

TEST_F(MainMenuTest, ConversionFactorsFromTheWorkingDirectory) {
  // Read at start-up: factor 0 on the second line is skipped.
  qgtest::writeFile("conversionFactors.txt", "\"ksi to MPa\" 6.894757\r\n\"zero\" 0\r\n\"in to mm\" 25.4\r\n");
  makeWindow();
  ASSERT_EQ(w->numConversionFactors, 2);
  EXPECT_STREQ(w->conversionFactors[0].name.text(), "ksi to MPa");
  EXPECT_DOUBLE_EQ(w->conversionFactors[0].factor, 6.894757);
  EXPECT_STREQ(w->conversionFactors[1].name.text(), "in to mm");

  // A file whose first line is empty gives no entries (but was read).
  qgtest::writeFile("conversionFactors.txt", "\n\"a\" 2\n");
  EXPECT_TRUE(w->readConversionFactors());
  EXPECT_EQ(w->numConversionFactors, 0);
  EXPECT_EQ(w->conversionFactors, nullptr);

  // UTF-16 with its byte-order mark reads the same.
  std::string utf16 = "\xFF\xFE";
  for (char c : std::string("\"\xE9t\" 3\n")) {
    if (c == '\xE9') {
      utf16 += '\xE9';
      utf16 += '\0';
    } else {
      utf16 += c;
      utf16 += '\0';
    }
  }
  qgtest::writeFile("conversionFactors.txt", utf16);
  EXPECT_TRUE(w->readConversionFactors());
  ASSERT_EQ(w->numConversionFactors, 1);
  // The name comes back as the UTF-8 encoding of the same character.
  EXPECT_STREQ(w->conversionFactors[0].name.text(), "\xC3\xA9t");

  // Once the file is gone, readConversionFactors returns false and the count is reset to 0.
  unlink("conversionFactors.txt");
  EXPECT_FALSE(w->readConversionFactors());
  EXPECT_EQ(w->numConversionFactors, 0);
}

TEST_F(MainMenuTest, OpenWebSiteHandsTheAddressToTheBrowser) {
  qgtest::FakeBrowser browser;
  browser.release();
  makeWindow();
  EXPECT_EQ(w->handle(nullptr, FXSEL(SEL_COMMAND, Q::ID_OPEN_WEB_SITE), nullptr), 1);
  // The recorded call log is expected to read "1" and then the address from WEB_SITE_URL in
  // brackets.
  const std::string expected = "1\n[" + std::string(WEB_SITE_URL.text()) + "]\n";
  // The browser record is polled until it matches, and on failure the message prints what was
  // recorded.
  EXPECT_TRUE(qgtest::runUntil([&] { return browser.calls() == expected; })) << browser.calls();
}

TEST_F(MainMenuTest, CheckForUpdatesEndsInAResultBox) {
  // The placeholder update host does not exist, so whatever the network
  // here, the check ends in one of its result boxes.
  makeWindow();
  // The script records each modal box the command opens, so the count and last() describe the box
  // the update check ended in.
  qgtest::ModalScript script;
  EXPECT_EQ(w->handle(nullptr, FXSEL(SEL_COMMAND, Q::ID_CHECK_FOR_UPDATES), nullptr), 1);
  ASSERT_EQ(script.count(), 1u);
  EXPECT_STREQ(script.last().caption.text(), "Check for update");
  EXPECT_EQ(script.last().kind, ModalSeam::ERROR_BOX);
}
