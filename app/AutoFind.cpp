// Automatic finding of curve pixels on the working image: the scanner
// behind snapped clicks and the axis search, the tracer between the last
// two picked points, the whole-image trace, and the search controls
// (length, colour difference, direction, location). The pixel work is in
// AutoFindRules; these members read the widgets and write the table.
#include <algorithm>
#include <cmath>
#include <vector>

#include "AutoFindRules.h"
#include "Globals.h"
#include "ModalSeam.h"
#include "Quillgrid.h"
#include "Table_lom2.h"
#include "WidgetHelpers.h"
#include "fox16.h"

using namespace FX;
using namespace WidgetHelpers;

namespace {
// Background of the chosen button in a row of option buttons (see markButton).
const FXColor MARKED_GREEN = argb(0xFF00C800);
// Background of the search-location radio button when a location other than the middle is chosen.
const FXColor MARKED_YELLOW = argb(0xFFFFFF00);
// Shown when the last two table rows do not give two usable points: the table is missing, it has
// fewer than two rows with data, or a position is below 1.
const char* UNKNOWN_CURVE_TXT = "Unknown curve definition error. Check your point definitions.";

// The working image as the scans see it: its client-side pixels (which
// hold the picture as oriented, without the marks drawn on the display)
// at the image view's place in the main window.
AutoFindRules::Picture scanPicture(const Quillgrid* w) {
  // Without an image or without its pixel data the Picture is returned as default-built, with none
  // of the fields below set.
  AutoFindRules::Picture p;
  if (w->image && w->image->getData()) {
    p.pixels = w->image->getData();
    p.width = w->image->getWidth();
    p.height = w->image->getHeight();
    p.offsetX = w->extraPixels[0];
    p.offsetY = w->extraPixels[1];
  }
  return p;
}

// Built afresh from curveRGB and colorTol on each call, so a colour or difference changed since
// the last scan is used at once.
AutoFindRules::CurveColor searchColor(const Quillgrid* w) {
  AutoFindRules::CurveColor c;
  for (int i = 0; i < 3; ++i) c.rgb[i] = w->curveRGB[i];
  c.tolerance = w->colorTol;
  return c;
}

// The direction, location and length the scans use, read from the members each time like
// searchColor.
AutoFindRules::Search currentSearch(const Quillgrid* w) {
  AutoFindRules::Search s;
  s.direction = w->searchDirection;
  s.location = w->searchLocation;
  s.length = w->searchLength;
  return s;
}

// Marks button k of a row of option buttons green, the others plain.
template <int N>
void markButton(FXButton* const (&buttons)[N], int k, FXColor plain) {
  // A k outside 0..N-1 leaves every button plain; null entries of the row are skipped.
  for (int i = 0; i < N; ++i)
    if (buttons[i]) buttons[i]->setBackColor(i == k ? MARKED_GREEN : plain);
}
}  // namespace

// ---- the scanner

bool Quillgrid::colorsMatch(FXColor c) { return AutoFindRules::colorsMatch(c, curveRGB, colorTol); }

// Each call builds a new picture, colour and search from the current members, so the scanner never
// works from settings older than the call.
bool Quillgrid::get_mid_px(int a, int b, int* px, int* py, double* yd) {
  return AutoFindRules::midPixel(scanPicture(this), searchColor(this), currentSearch(this), a, b, px, py, yd);
}

// The range limits follow the current searchDirection; the rules themselves live in AutoFindRules.
void Quillgrid::defineLowHigh(int m, int L, int* lo, int* hi) {
  AutoFindRules::defineLowHigh(searchDirection, m, L, lo, hi);
}

// ---- tracing

FXString Quillgrid::curveRowText(int row) {
  // Every cell of the row followed by '|', e.g. cells "3", "7.5" give "3|7.5|"; compared with
  // lastAutoFindRows to refuse tracing the same pair twice.
  FXString text;
  for (int c = 0; c < curveData_TBL->getNumColumns(); ++c) text += curveData_TBL->getItemText(row, c) + "|";
  return text;
}

long Quillgrid::onCmdAutoFindCurve(FXObject*, FXSelector, void*) {
  if (!image) {
    ModalSeam::error(this, MBOX_OK, AUTO_FIND_ERROR_TXT, "You need an image.");
    return 1;
  }
  // Both field readers run first so that searchLength and colorTol hold the fields' values, or the
  // defaults when a field holds a value outside the accepted range.
  checkLineWidth();
  defineColorDiff();
  // The whole-image trace needs full auto and pro mode checked, axis data type 4 and no drag mode;
  // any other case traces between the last two picked points.
  const bool wholeImage = isChecked(fullAuto_Chk) && isChecked(proMode_Chk) &&
                          axisDataType == 4 && !dragMode;
  if (!wholeImage) {
    traceBetweenLastTwoPoints();
    return 1;
  }
  getApp()->beginWaitCursor();
  // The table is cleared before the trace; the buttons stay disabled while it runs, and the curve
  // table is copied only after ordering is allowed again.
  onCmdClearCurvePointsTable(nullptr, 0, nullptr);
  disableButtons();
  fullAuto();
  allowOrdering();
  enableButtons();
  onCmdCopyTable(nullptr, FXSEL(SEL_COMMAND, ID_COPY_CURVE_TABLE), nullptr);
  getApp()->endWaitCursor();
  return 1;
}

void Quillgrid::traceBetweenLastTwoPoints() {
  // The last row with data, l, must be at least 1 so that rows l-1 and l both exist as the two
  // picked points.
  const int l = getLastRowWithData();
  if (!curveData_TBL || l < 1) {
    ModalSeam::error(this, MBOX_OK, AUTO_FIND_ERROR_TXT, UNKNOWN_CURVE_TXT);
    return;
  }
  Table_lom2* t = curveData_TBL;
  // Column 3 holds the x pixel position and column 4 the y pixel position of a row, the same
  // columns writeTracedPoints fills.
  const AutoFindRules::Point p1{t->toInt(l - 1, 3), t->toInt(l - 1, 4)};
  const AutoFindRules::Point p2{t->toInt(l, 3), t->toInt(l, 4)};
  // The first point must lie strictly left of the second; equal x values are refused too.
  if (p1.x >= p2.x) {
    const FXString text =
        FXStringFormat("When you define the limits for the curve for the \"%s\" method,\n",
                       autoFindCurve_Btn ? autoFindCurve_Btn->getText().text() : AUTO_FIND_BTN_TXT.text()) +
        "the first point you select must be the lower x value and the second\n" +
        FXStringFormat("must be the higher x value. Click the \"%s\" button and\nreselect the min/max curve points.",
                       CLEAR_TABLE_BTN_TXT.text());
    ModalSeam::error(this, MBOX_OK, "Curve min/max values are incorrect", text);
    return;
  }
  // A position below 1 means the row does not hold a picked point.
  if (p1.x < 1 || p2.x < 1 || p1.y < 1 || p2.y < 1) {
    ModalSeam::error(this, MBOX_OK, AUTO_FIND_ERROR_TXT, UNKNOWN_CURVE_TXT);
    return;
  }
  // The pair equals the ends of the last trace that was kept, so tracing it again would repeat
  // that trace.
  if (curveRowText(l - 1) == lastAutoFindRows[0] && curveRowText(l) == lastAutoFindRows[1]) {
    ModalSeam::error(this, MBOX_OK, AUTO_FIND_ERROR_TXT, "Pick 2 new points.");
    return;
  }

  getApp()->beginWaitCursor();
  // The picked points are overwritten by the trace; kept to be put back.
  const TracedRows picked = keepRows(l - 1, l);
  AutoFindRules::Point lastFound;
  // The point count comes from the list box at this moment; lastFound receives the last point the
  // trace found, which may not be in the table.
  const std::vector<AutoFindRules::Point> points =
      AutoFindRules::traceCurve(scanPicture(this), searchColor(this), currentSearch(this), p1, p2,
                                currentItemNumber(numAutoFindPoints_LB_LB), &lastFound);
  // The trace starts at row l-1 and so overwrites both picked rows. With l = 5 and rows 4..9
  // written, lastWritten is 9 and written is 9 - 4 + 1 = 6; with no point written lastWritten is
  // l-2 and written is 0.
  const int lastWritten = writeTracedPoints(points, l - 1);
  const int written = lastWritten - (l - 1) + 1;
  // The real values are recalculated before the result is judged, so the question box can show
  // them.
  onCmdRecalData(nullptr, 0, nullptr);
  showTracedRow(lastWritten);
  getApp()->endWaitCursor();

  // A trace that found at most one point, or that the user does not keep,
  // leaves the table as it was before it.
  const AutoFindRules::TraceEnd end = AutoFindRules::judgeTraceEnd(searchDirection, searchLength, p1, p2, lastFound);
  // Zero or one point is no curve: the picked rows come back and the user is told why.
  if (written <= 1) {
    putRowsBack(picked, lastWritten);
    showTracedRow(l);
    reportNothingTraced(written);
  } else if (end != AutoFindRules::TraceEnd::AtEndPoint && !keepTraceThatEndedAway(end, lastFound, p2, picked, lastWritten)) {
    putRowsBack(picked, lastWritten);
    showTracedRow(l);
  } else {
    // The kept trace's last two rows become the pair that a new trace must differ from.
    lastAutoFindRows[0] = curveRowText(lastWritten - 1);
    lastAutoFindRows[1] = curveRowText(lastWritten);
    t->setFocus();
    // Columns 0 and 1 of rows 0..lastWritten are selected and copied through the table's own copy
    // command.
    t->selectRange(0, lastWritten, 0, 1, FALSE);
    t->handle(this, FXSEL(SEL_COMMAND, FXTable::ID_COPY_SEL), nullptr);
    for (FXButton* b :
         {copyTable_Btn, copyCurveTable_Btn, copyX_Btn, copyY_Btn, copyImageDataToXY_Btn, appendImageDataToXY_Btn})
      setEnabled(b, true);
  }
  // Focus returns to the image view after every trace that got past the checks above.
  setFocusToImageView();
}

// Cells are kept row by row: for two rows of five columns, ten strings, with row r, column c at (r
// - first) * cols + c.
Quillgrid::TracedRows Quillgrid::keepRows(int first, int last) {
  TracedRows kept;
  kept.first = first;
  for (int r = first; r <= last; ++r)
    for (int c = 0; c < curveData_TBL->getNumColumns(); ++c) kept.cells.push_back(curveData_TBL->getItemText(r, c));
  return kept;
}

// Rows are added when writing comes within two rows of the table's end; if the table still did not
// grow, the remaining points are dropped. Returns the last row written, firstRow - 1 when nothing
// was written.
int Quillgrid::writeTracedPoints(const std::vector<AutoFindRules::Point>& points, int firstRow) {
  Table_lom2* t = curveData_TBL;
  int row = firstRow;
  for (const AutoFindRules::Point& p : points) {
    if (row >= t->getNumRows() - 2) appendRows();
    if (row >= t->getNumRows()) break;  // the table did not grow
    writePixelPosition(row, p.x, p.yd);
    // Each point is marked on the image at once; putRowsBack removes these marks by redrawing from
    // the table.
    plotPointOnImage(p.x, p.y, dataPointColor, 1, 9, false, image);
    ++row;
  }
  return row - 1;
}

// Only the curve-points table scrolls, to show the row and the one after
// it; the column of controls stays where the user left it.
void Quillgrid::showTracedRow(int row) {
  Table_lom2* t = curveData_TBL;
  if (t->getNumRows() < 1) return;
  // The row is clamped into the table, so a row number past the end shows the last row.
  row = std::max(0, std::min(row, t->getNumRows() - 1));
  t->makePositionVisible(std::min(row + 1, t->getNumRows() - 1), 0);
  t->makePositionVisible(row, 0);
}

// Restores the kept rows and clears every row after them up to lastWritten. With kept.first 4, two
// kept rows and lastWritten 9, rows 4 and 5 get their texts back and rows 6..9 are emptied.
void Quillgrid::putRowsBack(const TracedRows& kept, int lastWritten) {
  Table_lom2* t = curveData_TBL;
  const int cols = t->getNumColumns();
  const int keptRows = cols > 0 ? int(kept.cells.size()) / cols : 0;
  // When fewer rows were written than were kept (lastWritten 3 after an empty trace from row 4),
  // the kept rows are still all restored.
  const int last = std::max(lastWritten, kept.first + keptRows - 1);
  for (int r = kept.first; r <= last && r < t->getNumRows(); ++r)
    for (int c = 0; c < cols; ++c) {
      const int k = (r - kept.first) * cols + c;
      t->setItemText(r, c, r - kept.first < keptRows ? kept.cells[k] : FXString::null);
    }
  // Recalculated before redrawing, so the image is drawn from the restored table.
  onCmdRecalData(nullptr, 0, nullptr);
  // The marks of the traced points go with them.
  resetImageAndDrawPoints();
  if (lineDrawn) drawLineOnImage(image);
}

// found below 1 and exactly 1 get different first sentences; the current search length, colour
// difference and curve colour are added to help choose new settings.
void Quillgrid::reportNothingTraced(int found) {
  const FXString what = found < 1 ? "No curve pixels of the chosen colour were found between the two points."
                                  : "Only one point of the chosen colour was found between the two points.";
  ModalSeam::error(
      this, MBOX_OK, AUTO_FIND_ERROR_TXT,
      what +
          FXStringFormat("\n\nSearch length: %d pixels. Each scan looks this far from the last point found,\n"
                         "and the trace keeps this far from the picture's top and bottom edges.\n"
                         "Colour difference: %d, from the curve colour %d %d %d.\n\n"
                         "The table keeps the two points you picked. A smaller search length, a larger\n"
                         "colour difference or the curve colour picked again from the picture may help.",
                         searchLength, colorTol, curveRGB[0], curveRGB[1], curveRGB[2]));
}

namespace {
// " (X = 1.5, Y = 20)" from the real values of a row, when it has them.
FXString realValuesOf(const FXString& x, const FXString& y) {
  // Empty when either value is empty, so a row without real values adds nothing to the message.
  if (x.empty() || y.empty()) return FXString::null;
  return FXStringFormat(" (X = %s, Y = %s)", x.text(), y.text());
}
}  // namespace

// Asks whether to keep a trace that ended away from the picked end point; true only when the user
// chooses to keep it.
bool Quillgrid::keepTraceThatEndedAway(AutoFindRules::TraceEnd end, AutoFindRules::Point lastFound,
                                       AutoFindRules::Point p2, const TracedRows& picked, int lastWritten) {
  Table_lom2* t = curveData_TBL;
  // The point the trace was judged by: the last it found, which the table
  // holds as its last row unless it fell between two recorded points.
  const int endX = lastFound.x, endY = lastFound.y;
  // The last found point is in the table when the last written row's x equals it and its y agrees
  // within 1e-3; only then are that row's real values shown.
  const bool endInTable =
      t->toInt(lastWritten, 3) == endX && std::fabs(t->toDouble(lastWritten, 4) - lastFound.yd) < 1e-3;
  const int cols = t->getNumColumns();
  const FXString endValues =
      endInTable ? realValuesOf(t->getItemText(lastWritten, 0), t->getItemText(lastWritten, 1)) : FXString::null;
  // cells[cols] and cells[cols + 1] are columns 0 and 1 of the second picked row, the end point's
  // real values; picked must hold two rows of cols columns.
  const FXString pickedValues = realValuesOf(picked.cells[cols], picked.cells[cols + 1]);
  // Straight-line distance in pixels, rounded: an end at (100, 50) with the end point at (130, 90)
  // gives hypot(30, 40) = 50.
  const int distance = int(std::lround(std::hypot(double(endX - p2.x), double(endY - p2.y))));
  // StoppedShort is worded as a trace that stopped; any other end as one that ended too far away.
  const bool stopped = end == AutoFindRules::TraceEnd::StoppedShort;
  FXString text = FXStringFormat(
      "The trace %s at x px %d, y px %d%s,\n%d pixels from the end point you picked at x px %d, y px %d%s:\n",
      stopped ? "stopped" : "ended", endX, endY, endValues.text(), distance, p2.x, p2.y, pickedValues.text());
  if (stopped)
    text += FXStringFormat(
        "it lost the curve more than the search length (%d pixels) before the end point.\n\n"
        "Likely cause: the curve ends or breaks there, or the trace followed another curve,\n"
        "a legend or a grid line of a similar colour (colour difference %d) that ends there.",
        searchLength, colorTol);
  else
    text += FXStringFormat(
        "farther from it than the search length (%d pixels) explains.\n\n"
        "Likely cause: the trace left your curve for another curve, a legend or a grid line\n"
        "of a similar colour (colour difference %d).",
        searchLength, colorTol);
  // The count offered for keeping is every row written from the first picked row on.
  text += FXStringFormat(
      "\n\nPut the table back as it was before the trace (the two points you picked)?\n\n"
      "Yes: put the two picked points back.\nNo: keep the %d traced points.",
      lastWritten - picked.first + 1);
  // Yes, the default (Return and Escape), puts the table back; only No
  // keeps the trace.
  return ModalSeam::askKeepingWork(ModalSeam::QUESTION_BOX, this, MBOX_YES_NO, MBOX_CLICKED_YES,
                                   "Check the traced points", text) == MBOX_CLICKED_NO;
}

void Quillgrid::fullAuto() {
  if (!image || !curveData_TBL) return;
  const AutoFindRules::Picture picture = scanPicture(this);
  // One table row per scan line: the picture's width for a vertical search direction, its height
  // otherwise.
  const int lines = AutoFindRules::isVertical(searchDirection) ? picture.width : picture.height;
  // The table is only grown here, never shrunk, so rows beyond the scan lines keep their place.
  if (curveData_TBL->getNumRows() < lines) appendRows(lines - curveData_TBL->getNumRows());
  // The backup only grows, so the points it keeps for "Restore data" stay.
  if (curveDataBackup_TBL && curveDataBackup_TBL->getNumRows() < curveData_TBL->getNumRows())
    curveDataBackup_TBL->insertRows(curveDataBackup_TBL->getNumRows(),
                                    curveData_TBL->getNumRows() - curveDataBackup_TBL->getNumRows(), FALSE);

  const std::vector<AutoFindRules::Point> points =
      AutoFindRules::traceWholePicture(picture, searchColor(this), searchDirection, searchLength);
  // Points beyond the table's rows are dropped; writing starts at row 0.
  const int rows = std::min<int>(points.size(), curveData_TBL->getNumRows());
  for (int k = 0; k < rows; ++k) writePixelPosition(k, points[k].x, points[k].yd);
  onCmdRecalData(nullptr, 0, nullptr);
  redrawTablePoints(image);
}

// ---- search controls

void Quillgrid::setSearchLengthButtonColor(int k) { markButton(searchLength_Btn, k, defaultButtonBackColor); }

void Quillgrid::setColorDiffButtonColor(int k) { markButton(colorDiff_Btn, k, defaultButtonBackColor); }

// Marks the default button, sets the length and shows it in the field, keeping the three in step.
void Quillgrid::setDefaultForSearchLength() {
  setSearchLengthButtonColor(DEFAULT_SEARCH_LENGTH_BUTTON);
  searchLength = SEARCH_LENGTHS[DEFAULT_SEARCH_LENGTH_BUTTON];
  if (lineThickness_TF) lineThickness_TF->setText(FXStringFormat("%d", searchLength));
}

// The length is read from lineThickness_TF in base 10; no field gives 0, and any value outside the
// accepted range brings back the default.
void Quillgrid::checkLineWidth() {
  searchLength = lineThickness_TF ? FXIntVal(lineThickness_TF->getText(), 10) : 0;
  if (!searchLengthAccepted(searchLength)) setDefaultForSearchLength();
}

// Same as the search-length default, for the colour difference and its field.
void Quillgrid::setDefaultForColorDiff() {
  setColorDiffButtonColor(DEFAULT_COLOR_DIFF_BUTTON);
  colorTol = COLOR_DIFFS[DEFAULT_COLOR_DIFF_BUTTON];
  if (colorTol_TF) colorTol_TF->setText(FXStringFormat("%d", colorTol));
}

// The direction, point count, length and colour-difference controls follow the auto-find check
// button.
void Quillgrid::setAutoFindButtons() {
  const bool on = isChecked(autoFindPoint_Chk);
  for (FXRadioButton* r : searchDirection_RB) setEnabled(r, on);
  setEnabled(numAutoFindPoints_LB_LB, on);
  for (FXButton* b : searchLength_Btn) setEnabled(b, on);
  for (FXButton* b : colorDiff_Btn) setEnabled(b, on);
  updateScanDirectionImage();
}

// Auto-find needs an image, so its button is enabled only while one is loaded.
void Quillgrid::setAutoFindCurveBtn() { setEnabled(autoFindCurve_Btn, image != nullptr); }

void Quillgrid::setSearchDirection() {
  // A direction outside 0..NUM_SEARCH_DIRECTIONS-1 falls back to 0 before the radio buttons are
  // set.
  if (searchDirection < 0 || searchDirection >= NUM_SEARCH_DIRECTIONS) searchDirection = 0;
  for (int i = 0; i < NUM_SEARCH_DIRECTIONS; ++i)
    if (searchDirection_RB[i]) searchDirection_RB[i]->setCheck(i == searchDirection);
  setAutoFindCurveBtn();
}

void Quillgrid::setSearchLocation() {
  for (FXRadioButton* r : searchLocation_RB)
    if (r) r->setBackColor(defaultButtonBackColor);
  // Any location other than the two triangles becomes the middle; the radio button whose index
  // equals searchLocation is then checked.
  if (searchLocation != AutoFindRules::TRIANGLE && searchLocation != AutoFindRules::INVERTED_TRIANGLE)
    searchLocation = AutoFindRules::MIDDLE;
  for (int i = 0; i < 3; ++i)
    if (searchLocation_RB[i]) searchLocation_RB[i]->setCheck(i == searchLocation);
  // Only a non-middle location is marked yellow, so an unusual search is visible at a glance.
  if (searchLocation != AutoFindRules::MIDDLE && searchLocation_RB[searchLocation])
    searchLocation_RB[searchLocation]->setBackColor(MARKED_YELLOW);
}

void Quillgrid::resetSearchLocation() {
  searchLocation = AutoFindRules::MIDDLE;
  setSearchLocation();
}

long Quillgrid::onCmdSearchLocation(FXObject* sender, FXSelector, void*) {
  // Radio button 1 chooses the triangle, 2 the inverted triangle; any other sender, or none,
  // chooses the middle.
  if (sender && sender == searchLocation_RB[1])
    searchLocation = AutoFindRules::TRIANGLE;
  else if (sender && sender == searchLocation_RB[2])
    searchLocation = AutoFindRules::INVERTED_TRIANGLE;
  else
    searchLocation = AutoFindRules::MIDDLE;
  setSearchLocation();
  return 1;
}

bool Quillgrid::colorDiffAccepted(int tolerance) {
  // Any value from the first to the last listed difference is accepted, not only the listed ones.
  return tolerance >= COLOR_DIFFS[0] && tolerance <= COLOR_DIFFS[NUM_COLOR_DIFFS - 1];
}

bool Quillgrid::searchLengthAccepted(int length) {
  // Likewise any length from the first to the last listed one.
  return length >= SEARCH_LENGTHS[0] && length <= SEARCH_LENGTHS[NUM_SEARCH_LENGTHS - 1];
}

void Quillgrid::defineColorDiff() {
  // Read the same way as the search length; out of range brings back the default difference.
  colorTol = colorTol_TF ? FXIntVal(colorTol_TF->getText(), 10) : 0;
  if (!colorDiffAccepted(colorTol)) setDefaultForColorDiff();
}

long Quillgrid::onCmdSearchLengths(FXObject* sender, FXSelector, void*) {
  // An unknown sender gives index -1, clamped to button 0. Only the field changes here;
  // searchLength takes the value when checkLineWidth runs at the next trace.
  const int i = std::max(0, indexOfSender(sender, searchLength_Btn, NUM_SEARCH_LENGTHS));
  setSearchLengthButtonColor(i);
  lineThickness_TF->setText(FXStringFormat("%d", SEARCH_LENGTHS[i]));
  setFocusToImageView();
  return 1;
}

long Quillgrid::onCmdColorDiff(FXObject* sender, FXSelector, void*) {
  // As for the lengths: the field is set, and colorTol follows at the next trace through
  // defineColorDiff.
  const int i = std::max(0, indexOfSender(sender, colorDiff_Btn, NUM_COLOR_DIFFS));
  setColorDiffButtonColor(i);
  colorTol_TF->setText(FXStringFormat("%d", COLOR_DIFFS[i]));
  setFocusToImageView();
  return 1;
}

long Quillgrid::onCmdSearchDirection(FXObject* sender, FXSelector, void*) {
  // An unknown sender selects direction 0.
  searchDirection = std::max(0, indexOfSender(sender, searchDirection_RB, NUM_SEARCH_DIRECTIONS));
  setSearchDirection();
  setFocusToImageView();
  updateScanDirectionImage();
  return 1;
}

long Quillgrid::onCmdNumPointsListBox(FXObject*, FXSelector, void*) {
  // The tracer reads the chosen count when it runs.
  setFocusToImageView();
  return 1;
}

long Quillgrid::onCmdCheckOptions(FXObject*, FXSelector, void*) {
  // Re-enables or disables the auto-find controls from the check buttons' new state.
  setAutoFindButtons();
  setFocusToImageView();
  return 1;
}
