// Construction, defaults, placement, leaving and destruction of the main
// window.
#include <cerrno>
#include <cstring>
#include <ctime>

#include "ChangeWidgetColors.h"
#include "Globals.h"
#include "MenuRules.h"
#include "MenuTitleWin10Style.h"
#include "ModalSeam.h"
#include "PixelUpload.h"
#include "Quillgrid.h"
#include "ReplaceFile.h"
#include "StartUp.h"
#include "Table_lom2.h"
#include "WidgetHelpers.h"
#include "WindowFrame.h"
#include "fox16.h"
#include "icon_data.h"

using namespace FX;
using namespace WidgetHelpers;

namespace {
const char* OLD_INI_FILE = "Quillgrid.ini";
const char* AUTHOR_MODE_FILE = "lom2_vorn.txt";
// Each delay goes through nsToMs before it reaches addTimeout or setTooltipPause, which take
// milliseconds.
const long long WINDOW_POSITION_DELAY_NS = 500000;  // 0.5 ms
const long long IMAGE_VIEW_TOP_DELAY_NS = 200000;   // 0.2 ms
const long long TOOLTIP_PAUSE_NS = 5000000000LL;    // 5 s

// Allocates a GIF icon from embedded data; the caller owns it, and the destructor frees each one
// made here through releaseAndDelete.
FXGIFIcon* makeIcon(FXApp* app, const unsigned char* gif) { return new FXGIFIcon(app, gif); }
}  // namespace

// Builds the title as the application name, "v" with the version, a dash and the file name; an
// empty name is shown as untitled.
FXString Quillgrid::getBasicTitle(FXString name) {
  if (name.empty()) name = "untitled";
  return FXStringFormat("%s v%s - %s", APP_NAME.text(), VERSION_NUMBER.text(), name.text());
}

// Builds the window in a fixed order: the old settings name is moved first, then icons, bars, the
// tab book, each tab with its page, menus and tool bar, and only then setDefaults. Placement and
// the image view's top are left to timers.
Quillgrid::Quillgrid(FXApp* a)
    : FXMainWindow(a, "untitled", nullptr, nullptr, DECOR_ALL, 0, 0, MADE_WIDTH, MADE_HEIGHT) {
  // An older version kept its settings under another name; the old file
  // replaces the current one before the settings are read.
  if (FXStat::exists(OLD_INI_FILE)) FXFile::rename(OLD_INI_FILE, INI_FILE);

  // clock() counts processor time, not wall time.
  lastCursorDrawClock = static_cast<double>(clock());
  savedCurveColor = argb(0xFF000000);

  StartUp::checkToolkitVersion(fxversion);

  // Only whether this file exists is checked; its presence alone sets authorMode.
  authorMode = FXStat::exists(AUTHOR_MODE_FILE);

  setTitle(getBasicTitle(""));

  directoryForUserFiles = getDefaultDirectory();

  fileOpenIcon = makeIcon(getApp(), fileopen);
  pasteIcon = makeIcon(getApp(), paste);
  helpIcon = makeIcon(getApp(), info_gif);
  undoIcon = makeIcon(getApp(), undo_gif);
  ccwRotateIcon = makeIcon(getApp(), ccw_rotate_16x16_gif);
  cwRotateIcon = makeIcon(getApp(), cw_rotate_16x16_gif);
  ccwRotateBlueIcon = makeIcon(getApp(), ccw_rotate_blue_16x16_gif);
  cwRotateBlueIcon = makeIcon(getApp(), cw_rotate_blue_16x16_gif);
  ccwRotateDarkBlueIcon = makeIcon(getApp(), ccw_rotate_dark_blue_16x16_gif);
  cwRotateDarkBlueIcon = makeIcon(getApp(), cw_rotate_dark_blue_16x16_gif);
  saveIcon = makeIcon(getApp(), save_gif);
  deleteIcon = makeIcon(getApp(), delete_gif);
  copyIcon = makeIcon(getApp(), copy_gif);
  orderIncreasingIcon = makeIcon(getApp(), order_increasing_icon);
  orderDecreasingIcon = makeIcon(getApp(), order_decreasing_icon);
  transparentIcon = makeIcon(getApp(), transparent_1x1);
  // Only appIcon is created at this point, before it is handed to setIcon.
  appIcon = makeIcon(getApp(), Quillgrid_32);
  appIcon->create();
  setIcon(appIcon);

  // The main window stacks its side-top children in the order they are made, so the menu bar comes
  // first, then the dock site, then the frame holding the tabs.
  menuBar = new FXMenuBar(this, LAYOUT_FILL_X, 0, 0, 0, 0, 3, 3, 2, 2, 4, 4);
  // The destructor deletes this shell after the tool bar and dock site.
  toolBarShell = new FXToolBarShell(this, FRAME_SUNKEN | FRAME_THICK, 0, 0, 0, 0, 4, 4);
  topDockSite = new FXDockSite(this, LAYOUT_SIDE_TOP | LAYOUT_FILL_X);
  mainFrame = new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  tabBook = new FXTabBook(mainFrame, this, ID_TABS, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4);

  const FXuint pageOpts = LAYOUT_FILL_X | LAYOUT_FILL_Y | FRAME_THICK | FRAME_RAISED;

  // A tab book takes the child made right after each tab item as that tab's page, so every
  // FXTabItem here is followed directly by its frame.
  imageTab = new FXTabItem(tabBook, "  Image  ", nullptr, TAB_TOP_NORMAL, 0, 0, 0, 0, 2, 2, 2, 2);
  // Read before any tab is recoloured, so it holds the toolkit's own tab colour.
  defaultTabColor = imageTab->getBackColor();
  imageTab->setBackColor(argb(0xFFC8C8FF));
  imageTabFrame = new FXHorizontalFrame(tabBook, pageOpts, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  // Each setUp call fills the page frame created just above it, so it has to follow that frame.
  setUpPlotImageUI(imageTabFrame);

  xyValuesTab = new FXTabItem(tabBook, "  Xy Values  ", nullptr, TAB_TOP_NORMAL, 0, 0, 0, 0, 2, 2, 2, 2);
  xyValuesTab->setBackColor(argb(0xFF23AAFF));
  xyValuesTabFrame = new FXVerticalFrame(tabBook, pageOpts, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4);
  setUpXYValuesTab();

  lmpTab = new FXTabItem(tabBook, "  Larson-Miller Data  ", nullptr, TAB_TOP_NORMAL, 0, 0, 0, 0, 2, 2, 2, 2);
  lmpTab->setBackColor(argb(0xFFFFC8C8));
  lmpTabFrame = new FXVerticalFrame(tabBook, pageOpts, 0, 0, 0, 0, DEFAULT_SPACING, DEFAULT_SPACING,
                                    DEFAULT_SPACING, DEFAULT_SPACING, 4, 4);
  setUpLMPTab();

  curveFittingTab = new FXTabItem(tabBook, "  Curve Fitting  ", nullptr, TAB_TOP_NORMAL, 0, 0, 0, 0, 2, 2, 2, 2);
  curveFittingTab->setBackColor(argb(0xFFC8FFC8));
  curveFittingTabFrame = new FXVerticalFrame(tabBook, pageOpts, 0, 0, 0, 0, DEFAULT_SPACING, DEFAULT_SPACING,
                                             DEFAULT_SPACING, DEFAULT_SPACING, 4, 4);
  setUpFittingTab();

  setUpMainMenu();
  setUpToolBar();

  new FXToolTip(getApp(), TOOLTIP_VARIABLE);
  getApp()->setTooltipPause(nsToMs(TOOLTIP_PAUSE_NS));

  imageFileName = "untitled";

  // setDefaults reads the auto-find count list, the selection colour field and the save-plot menu
  // title, so it comes after all of them are built.
  setDefaults();
  readConversionFactors();
  drawFitPlots(true);

  // From here on makeCursors shows a wait cursor while it rebuilds; its calls during construction
  // skip it.
  isStartingUp = false;

  // Both timers fire once; the position handler re-arms its own timer while the window is not yet
  // viewable.
  getApp()->addTimeout(this, ID_WINDOW_POSITION_TIMER, nsToMs(WINDOW_POSITION_DELAY_NS));
  getApp()->addTimeout(this, ID_IMAGE_VIEW_TOP_TIMER, nsToMs(IMAGE_VIEW_TOP_DELAY_NS));
}

// The server-side windows exist only after FXMainWindow::create, so table widths that depend on
// the fonts are fitted afterwards; PLACEMENT_SCREEN centres the window until the position timer
// moves it.
void Quillgrid::create() {
  FXMainWindow::create();
  // The fonts exist from here on: the tables take the widths their texts need.
  fitImageTabTablesToTheirTexts();
  fitValueTablesToTheirTexts();
  show(PLACEMENT_SCREEN);
}

FXString Quillgrid::getDefaultDirectory() { return pathToExeStr_l; }

// Sizes the curve data table from the last entry of the auto-find count list plus two: a last
// entry of 20 gives 22 rows, and a missing or empty list gives 2.
void Quillgrid::setDefaults() {
  int autoFindRows = 0;
  if (numAutoFindPoints_LB_LB && numAutoFindPoints_LB_LB->getNumItems() > 0)
    autoFindRows = FXIntVal(numAutoFindPoints_LB_LB->getItemText(numAutoFindPoints_LB_LB->getNumItems() - 1), 10);
  clearCurveDataTable(autoFindRows + 2);

  defineFileExt();
  disableButtons();
  enableDisableDrawLineBtn();
  if (savePlotMenuTitle) savePlotMenuTitle->disable();

  // The settings, from their table; the cursors are made for the cursor
  // settings.
  putSettingsDefaults(BEFORE_READING_SETTINGS);
  // makeCursors uses the cursor type, colour and spacing just put, so it must follow
  // putSettingsDefaults.
  makeCursors();
  // The arrow cursor is made once; later calls of setDefaults keep the one already made.
  if (!arrowCursor) {
    arrowCursor = new FXCursor(getApp(), CURSOR_ARROW);
    arrowCursor->create();
  }

  searchLocation = 0;
  resetDrawLine();
  savedCurveColor = argb(0xFF000000);
  setDefaultColorTextfieldFrame();
  pickColorMode = false;
  if (selectionColor_TF) {
    selectionColor_TF->setBackColor(argb(0xFFFFFF00));
    selectionColor_TF->setTextColor(ChangeWidgetColors::getFontColor(argb(0xFFFFFF00)));
    selectionColor_TF->recalc();
  }

  // The image view asks for 500 x 500 while it has no picture (the size
  // it is made with).

  // What saves of the settings killed at an earlier leaving left behind.
  ReplaceFile::removeStaleTemporaryFiles(INI_FILE);
  // false means no settings were read: the window takes its made size and the no-settings
  // defaults, and onCmdMainWindowPosition later computes a placement because of this flag.
  placementFromDefaults = !readIniFile(INI_FILE, false);
  if (placementFromDefaults) {
    resize(MADE_WIDTH, MADE_HEIGHT);
    putSettingsDefaults(WITHOUT_SETTINGS_FILE);
  }

  afterReadingDatafiles(true);
}

// When leaving is refused the application keeps running; the message counts as handled either way.
long Quillgrid::onCmdQuit(FXObject*, FXSelector, void*) {
  if (mayLeave()) getApp()->exit(0);
  return 1;
}

// Returning FALSE keeps the window open when the points or the settings could not be kept and the
// user chose to stay.
FXbool Quillgrid::close(FXbool notify) {
  if (!mayLeave()) return FALSE;
  return FXMainWindow::close(notify);
}

// The points go into the XY values table before the settings, which keep
// that table, are written.
bool Quillgrid::mayLeave() { return keepPickedPointsBeforeLeaving() && writeSettingsBeforeLeaving(); }

// On success marks the settings as written, so the destructor does not write them a second time.
// On failure the user decides: Quit leaves without them, Save stays and runs the data file save
// handler, anything else stays.
bool Quillgrid::writeSettingsBeforeLeaving() {
  if (writeSettingsFile(INI_FILE)) {
    settingsWrittenOnLeaving = true;
    return true;
  }
  // errno is copied at once, because the calls that build the message can change it.
  const int error = errno;
  const FXString text = FXStringFormat(
      "The settings and the tables (Xy Values, Larson-Miller Data) could not be saved in\n%s\n(%s).\n\n"
      "Quit: leave the program without them.\n"
      "Save: stay, and save a data file in another folder now.\n"
      "Cancel: stay.",
      FXPath::absolute(INI_FILE).text(), strerror(error));
  switch (ModalSeam::askKeepingWork(ModalSeam::ERROR_BOX, this, MBOX_QUIT_SAVE_CANCEL, MBOX_CLICKED_SAVE,
                                    "Settings not saved", text)) {
    case MBOX_CLICKED_QUIT:
      // Marked as written although nothing was saved, so the destructor does not try again.
      settingsWrittenOnLeaving = true;
      return true;
    case MBOX_CLICKED_SAVE:
      onCmdSaveDatafile(nullptr, 0, nullptr);
      // Leaving is refused after the save, so the user is back in the window with the data.
      return false;
    default:
      return false;
  }
}

// Takes the stored position and size, or a computed default when no settings were read.
// placeMainWindow may return two steps: the window goes first to one placement and, when
// pulledBack is set, is moved again to the final one.
long Quillgrid::onCmdMainWindowPosition(FXObject*, FXSelector, void*) {
  // Placed once it shows: a window manager puts its frame around it first,
  // and the placement keeps the frame on the screen too. On a busy machine
  // that can take seconds; a window that never shows (started minimized)
  // is placed after ten.
  const int WAIT_MS = 20, MAX_WAITS = 500;
  // Each retry waits 20 ms, up to 500 of them; placementWaits is not reset here, so the limit
  // counts every retry of this handler together.
  if (!WindowFrame::isViewable(this) && placementWaits < MAX_WAITS) {
    ++placementWaits;
    getApp()->addTimeout(this, ID_WINDOW_POSITION_TIMER, WAIT_MS);
    return 1;
  }
  const StartUp::FrameExtents frame = WindowFrame::frameExtentsOf(this);
  const int screenW = getApp()->getRootWindow()->getWidth(), screenH = getApp()->getRootWindow()->getHeight();
  StartUp::WindowPlacement stored;
  stored.x = window_x;
  stored.y = window_y;
  stored.w = windowWidth;
  stored.h = windowHeight;
  // Without settings the window takes the room every control needs (every
  // tab at its full width, the Image tab's column of controls whole), as
  // far as the screen allows.
  if (placementFromDefaults)
    stored = StartUp::startUpPlacement(stored, getDefaultWidth(),
                                       FXMAX(getDefaultHeight(), controlColumnWindowHeight()), screenW, screenH, frame);
  // Cleared so that any later call uses the stored placement rather than the computed default.
  placementFromDefaults = false;
  StartUp::PlacementSteps steps = StartUp::placeMainWindow(stored, isMinimized, screenW, screenH, frame);
  position(steps.first.x, steps.first.y, steps.first.w, steps.first.h);
  if (steps.pulledBack) position(steps.final.x, steps.final.y, steps.final.w, steps.final.h);
  // The fields now hold the placement last applied, not the one read from the settings.
  window_x = steps.final.x;
  window_y = steps.final.y;
  windowWidth = steps.final.w;
  windowHeight = steps.final.h;
  return 1;
}

// Sums the heights of the tool bar, menu bar and image tab, taking 0 for any not made; it runs
// from a timer so that the heights are those after layout.
long Quillgrid::onCmdImageViewTopTimer(FXObject*, FXSelector, void*) {
  imageViewTop = (toolBar ? toolBar->getHeight() : 0) + (menuBar ? menuBar->getHeight() : 0) +
                 (imageTab ? imageTab->getHeight() : 0);
  return 1;
}

// Removes the pending timers first, writes the settings if leaving did not, then frees the image
// data, images, plots, arrays, menus, icons and cursors, and last the bars.
Quillgrid::~Quillgrid() {
  // Timers still pending would otherwise reach a window that is gone.
  getApp()->removeTimeout(this, ID_WINDOW_POSITION_TIMER);
  getApp()->removeTimeout(this, ID_IMAGE_VIEW_TOP_TIMER);
  getApp()->removeTimeout(this, ID_WRITE_PLOT_FILE_TIMER);

  // Leaving through Quit or the title bar has written them already.
  if (!settingsWrittenOnLeaving) writeIniFile(INI_FILE);

  freePlotDataArrays();
  cleanUpPopUpPane();
  cleanUpPopUpPaneExcelEqn();
  free_originalPixelArray();
  delete pixelUpload;  // while the display is open
  pixelUpload = nullptr;
  deallocateLMPcellColorIcons();

  releaseAndDelete(image);
  releaseAndDelete(cleanImage);
  releaseAndDelete(lineImage);
  delete[] lineBackupPixels;
  lineBackupPixels = nullptr;

  // Three magnified slots: the two magnified views and the scan-direction view; each pointer is
  // cleared once its array is freed.
  for (int i = 0; i < 3; ++i) {
    releaseAndDelete(magnifiedImage[i]);
    delete[] magnifiedPixels[i];
    magnifiedPixels[i] = nullptr;
  }

  deletePlots();

  if (conversionFactors) {
    delete[] conversionFactors;
    conversionFactors = nullptr;
  }
  numConversionFactors = 0;

  delete[] curveFitType_RB;
  delete[] pointColors;
  delete[] dataPointColor_RB;
  delete[] referencePointColor_RB;
  delete[] plotPointSize_RB;

  delete fileMenu;
  delete savePlotMenu;
  delete optionsMenu;
  delete helpMenu;

  releaseAndDelete(fileOpenIcon);
  releaseAndDelete(pasteIcon);
  releaseAndDelete(helpIcon);
  releaseAndDelete(undoIcon);
  releaseAndDelete(copyIcon);
  releaseAndDelete(ccwRotateIcon);
  releaseAndDelete(cwRotateIcon);
  releaseAndDelete(ccwRotateBlueIcon);
  releaseAndDelete(cwRotateBlueIcon);
  releaseAndDelete(ccwRotateDarkBlueIcon);
  releaseAndDelete(cwRotateDarkBlueIcon);
  releaseAndDelete(appIcon);
  releaseAndDelete(saveIcon);
  releaseAndDelete(deleteIcon);
  releaseAndDelete(orderIncreasingIcon);
  releaseAndDelete(orderDecreasingIcon);
  releaseAndDelete(transparentIcon);

  releaseAndDelete(arrowCursor);
  releaseAndDelete(pickColorCursor);
  // Every entry of cursors is released, one for each colour makeCursors made.
  for (FXCursor*& c : cursors) releaseAndDelete(c);

  delete toolBar;
  delete topDockSite;
  delete toolBarShell;
  delete menuBar;
}
