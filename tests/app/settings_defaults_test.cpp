// The defaults of the settings: the table that reads and writes every
// entry of the settings file also gives its default. A fresh window holds
// those defaults, reading them gives them back over any other values, and
// a settings file without an entry's line leaves its default.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Globals.h"
#include "MainWindowFixture.h"
#include "Quillgrid.h"
#include "TestHarness.h"

using namespace FX;

namespace {

typedef std::map<std::string, std::vector<std::string>> LinesByKey;

std::string str(const FXString& s) { return s.text(); }

// The values of a settings text's lines, by key, in their order.
LinesByKey linesByKey(const FXString& text) {
  LinesByKey lines;
  const std::string s = text.text();
  size_t start = 0;
  for (size_t nl; (nl = s.find('\n', start)) != std::string::npos; start = nl + 1) {
    const std::string line = s.substr(start, nl - start);
    const size_t gt = line.find('>');
    lines[line.substr(1, gt - 1)].push_back(line.substr(gt + 1));
  }
  return lines;
}

std::vector<std::string> linesOf(const LinesByKey& lines, const std::string& key) {
  const auto it = lines.find(key);
  return it == lines.end() ? std::vector<std::string>() : it->second;
}

// The lines the window writes from itself rather than from what it
// stores: this program's version, the window's own place, size and state.
// What it stores of them is compared instead (Stored).
const std::set<std::string> WRITTEN_FROM_THE_WINDOW = {"version", "window_x", "window_y",
                                                       "width",   "height",   "isMinimized"};

LinesByKey storedLines(Quillgrid* w) {
  LinesByKey lines = linesByKey(w->settingsText());
  for (const std::string& key : WRITTEN_FROM_THE_WINDOW) lines.erase(key);
  return lines;
}

struct Stored {
  double version;
  int x, y, width, height;
  bool minimized;
};
Stored stored(Quillgrid* w) {
  return {w->version, w->window_x, w->window_y, w->windowWidth, w->windowHeight, w->isMinimized};
}
void expectSameStored(Quillgrid* a, Quillgrid* b) {
  const Stored s = stored(a), t = stored(b);
  EXPECT_EQ(s.version, t.version);
  EXPECT_EQ(s.x, t.x);
  EXPECT_EQ(s.y, t.y);
  EXPECT_EQ(s.width, t.width);
  EXPECT_EQ(s.height, t.height);
  EXPECT_EQ(s.minimized, t.minimized);
}

// A settings file that gives every setting a value other than the one a
// fresh window holds (and no data: axis values, table rows, recent files).
std::string changedSettings(const std::string& directory) {
  return "<version>1.5\n<directoryForUserFiles>" + directory +
         "\n<window_x>10\n<window_y>20\n<width>500\n<height>450\n<isMinimized>1\n"
         "<numberFormatType_x>1\n<numberFormatType_y>1\n<autoFindPoint_Chk>0\n<proMode_Chk>1\n"
         "<autoFindAxisMaxXY_Chk>1\n<roundXvalueToNearestInteger_Chk>1\n<turnOnAutoFindAxisWithNewImage_Chk>1\n"
         "<fullAuto_Chk>1\n<magnifiedViewsOnBottom_MRB>1\n<resizeWindowWithNewImage>0\n"
         "<clearAxisDefinitionsWithNewImage>1\n<cornerPointsSameColorAsDataPoints>0\n"
         "<warnForAxisMinMaxReversed>0\n<warnForAxisLogScaling_Chk>0\n<setNumericFormatDependingOnAxisScaling>0\n"
         "<clearWhenDefiningNewCurveColor_Chk>1\n<autoOrderIncreasingWhenCopying_Chk>1\n<searchDirection>3\n"
         "<numRowsInXYTable_LB>2,000\n<showLMPStuff_Chk>1\n<hideEqnCoefficientTables_Chk>1\n"
         "<xAxisIsTemperature_Chk>1\n<temperatureScale>4\n<y_axisScaleFactor>2.54\n<showMagnifiedImage>0\n"
         "<showLineOnMagnifiedImage>0\n<showScanDirectionMagnifiedImage>0\n<numOfDecimalsInCoefficients_LB>7\n"
         "<numOfOverlapPoints_LB>5\n<numOfEquations_LB>3\n<maxFitOrder_LB>9\n<lineThickness_TF>50\n"
         "<plotPointSize>3\n<dataSource>1\n<numAutoFindPoints_LB_LB>9\n<cursorType>0\n<cursorColorIndex>3\n"
         "<fitPlotFontSize>14\n<dataPointColorIndex>6\n<referencePointColorIndex>5\n<cursorSpacing_Chk>1\n"
         "<axisScaleType_x>1\n<axisScaleType_y>1\n<colorTol_TF>100\n<includeRotationOnImage_Chk>1\n"
         "<plotBackgroundColorIndex>2\n<fitPlotZoneMarkers_real_x>0 10\n<fitPlotZoneMarkers_real_x>1 20\n"
         "<fitPlotZoneMarkers_real_x>2 30\n<fitPlotZoneMarkers_real_x>3 40\n<fitPlotZoneMarkers_real_x>4 50\n"
         "<fitPlotZoneMarkers_real_x>5 60\n<fit_order>0 2\n<fit_order>1 3\n<fit_order>2 4\n<fit_order>3 5\n"
         "<fit_order>4 6\n<fit_order>5 7\n<curveFitType>4\n<fillEmptyCellsWithZeros_Chk>1\n"
         "<showEquationOnImage_Chk>0\n<setEqnYIntercept_Chk>1\n<equation_Y_intercept_TF>1.5\n"
         "<lmp_ZELK_formatting_Chk>1\n<autoDeleteRowsWithZero_Chk>1\n<lmpMouseWheelStepSizeOfp1_Chk>1\n"
         "<adjustEquationsWhenCopying_Chk>1\n<writeBoundaryValuesAsNumbersNotLn_Chk>1\n"
         "<forceXBoundariesToWholeNumbers_Chk>1\n<excel_cell_TF>B7\n<lmp_C_TF>22.5\n<constrainCursor_Chk>1\n"
         "<extendCursorAll_Chk>1\n<curve_color>12 200 99\n";
}

class SettingsDefaultsTest : public MainWindowFixture {
protected:
  bool read(Quillgrid* w, const std::string& text) {
    qgtest::writeFile("in.ini", text);
    return w->readIniFile("in.ini", false);
  }
};

}  // namespace

TEST_F(SettingsDefaultsTest, ReadingEveryDefaultOfTheTableGivesWhatAFreshWindowHolds) {
  // No settings file here: the window starts from the defaults alone.
  Quillgrid* fresh = window();
  ASSERT_TRUE(fresh->placementFromDefaults);
  EXPECT_EQ(fresh->version, FXDoubleVal(VERSION_NUMBER));
  EXPECT_EQ(fresh->window_x, 150);
  EXPECT_EQ(fresh->window_y, 100);
  EXPECT_EQ(fresh->windowWidth, 1100);
  EXPECT_EQ(fresh->windowHeight, 850);
  EXPECT_FALSE(fresh->isMinimized);
  const LinesByKey freshLines = storedLines(fresh);
  const LinesByKey defaults = linesByKey(Quillgrid::defaultSettingsText());

  // Another window is given other values for every setting, so that each
  // default below is read over a value of its own.
  Quillgrid* w = window();
  ASSERT_TRUE(read(w, changedSettings(dir.path())));
  const LinesByKey changedLines = storedLines(w);
  for (const auto& entry : defaults) {
    if (WRITTEN_FROM_THE_WINDOW.count(entry.first)) continue;
    EXPECT_NE(linesOf(changedLines, entry.first), linesOf(freshLines, entry.first)) << entry.first;
  }
  const Stored changed = stored(w), start = stored(fresh);
  EXPECT_TRUE(changed.version != start.version && changed.x != start.x && changed.y != start.y &&
              changed.width != start.width && changed.height != start.height && changed.minimized != start.minimized);

  ASSERT_TRUE(read(w, Quillgrid::defaultSettingsText().text()));
  w->afterReadingDatafiles(false);
  const LinesByKey readLines = storedLines(w);
  EXPECT_EQ(readLines.size(), freshLines.size());
  for (const auto& entry : freshLines) EXPECT_EQ(linesOf(readLines, entry.first), entry.second) << entry.first;
  expectSameStored(w, fresh);

  // The search controls fall back to the same length and tolerance when a
  // typed one is refused.
  const FXString before = fresh->settingsText();
  fresh->setDefaultForSearchLength();
  fresh->setDefaultForColorDiff();
  EXPECT_EQ(str(fresh->settingsText()), str(before));
}

TEST_F(SettingsDefaultsTest, ASettingsFileWithoutALineLeavesItsDefault) {
  Quillgrid* fresh = window();
  // Thirty lines of one setting at its default: a file that is read, and
  // that has no line for any other entry.
  std::string lines;
  for (int i = 0; i < 30; ++i) lines += "<cursorSpacing_Chk>0\n";
  qgtest::writeFile(".Quillgrid.ini", lines);
  Quillgrid* w = window();
  ASSERT_FALSE(w->placementFromDefaults);  // the file was read
  expectSameStored(w, fresh);

  // These four take their default only when there is no settings file; a
  // file without their line leaves what the window is built with.
  const LinesByKey built = {{"autoFindPoint_Chk", {"0"}},
                            {"numRowsInXYTable_LB", {"1,000"}},
                            {"numOfDecimalsInCoefficients_LB", {"0"}},
                            {"numAutoFindPoints_LB_LB", {"0"}}};
  const LinesByKey freshLines = storedLines(fresh), readLines = storedLines(w);
  const LinesByKey defaults = linesByKey(Quillgrid::defaultSettingsText());
  EXPECT_EQ(readLines.size(), freshLines.size());
  for (const auto& entry : freshLines) {
    const auto b = built.find(entry.first);
    if (b == built.end()) {
      EXPECT_EQ(linesOf(readLines, entry.first), entry.second) << entry.first;
    } else {
      EXPECT_EQ(linesOf(readLines, entry.first), b->second) << entry.first;
      EXPECT_EQ(entry.second, linesOf(defaults, entry.first)) << entry.first;
    }
  }
}
