// Picked points are not thrown away behind the user's back: a cancelled
// colour pick gives back what it cleared, another picture and "Reset all"
// ask first while points are at stake, a quarter or half turn keeps them
// for "Restore data", no picture gets another picture's points, leaving
// the program offers to keep them in the XY values table, and the
// clipboard is blanked only when it holds one of this program's copies.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ModalSeam.h"
#include "Quillgrid.h"
#include "Table_lom2.h"
#include "ValueTableRules.h"

using namespace FX;

namespace {
const char* const OPEN_QUESTION_CAPTION = "Open image file";
const char* const OPEN_QUESTION_TEXT =
    "Opening another picture removes the curve points of this picture,\n"
    "and \"Restore data\" cannot bring them back.\n\n"
    "Open the other picture?";
const char* const LEAVE_QUESTION_CAPTION = "Unsaved curve points";
const char* const RESET_QUESTION_CAPTION = "Reset all";
const char* const RESET_QUESTION_TEXT =
    "\"Reset all\" removes the curve points,\n"
    "and \"Restore data\" cannot bring them back.\n\n"
    "Reset all?";

// The buttons whose state follows the curve-points table, in the order
// their states are kept.
std::vector<FXWindow*> curveTableButtons(Quillgrid* w) {
  return {w->copyTable_Btn, w->copyCurveTable_Btn,     w->copyX_Btn,
          w->copyY_Btn,     w->copyImageDataToXY_Btn, w->appendImageDataToXY_Btn,
          w->clearData_Btn, w->restoreData_Btn,       w->orderPoints_Btn};
}

void keepCells(const FXTable* t, int& rows, int& cols, std::vector<FXString>& cells) {
  rows = t->getNumRows();
  cols = t->getNumColumns();
  cells.assign((size_t)rows * cols, FXString::null);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) cells[(size_t)r * cols + c] = t->getItemText(r, c);
}

// Writes the kept cells that the table has room for and that differ.
void putCells(Table_lom2* t, int rows, int cols, const std::vector<FXString>& cells) {
  const int n = std::min(rows, t->getNumRows()), m = std::min(cols, t->getNumColumns());
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < m; ++c) {
      const FXString& text = cells[(size_t)r * cols + c];
      if (text != t->getItemText(r, c)) t->setItemText(r, c, text);
    }
}

// Column of the curve-points table that holds a point's x pixel.
const int CURVE_X_PIXEL_COLUMN = 3;

// The x and y (columns 0 and 1) of a row, as one text.
std::string valuePair(const FXTable* t, int row) {
  return std::string(t->getItemText(row, 0).text()) + "\t" + t->getItemText(row, 1).text();
}

bool holdsText(const Table_lom2* t) { return t && ValueTableRules::rowsWithText(t, 0, t->getNumRows() - 1) > 0; }

// Some window of this program, at or below w, owns the clipboard.
bool ownsClipboard(const FXWindow* w) {
  for (const FXWindow* c = w->getFirst(); c; c = c->getNext())
    if (c->hasClipboard() || ownsClipboard(c)) return true;
  return false;
}
}  // namespace

// ---- the colour pick

void Quillgrid::keepCurveTableForPick() {
  pickColorKeep = CurveTableKeep();
  if (!curveData_TBL || !curveDataBackup_TBL) return;
  CurveTableKeep& k = pickColorKeep;
  keepCells(curveData_TBL, k.rows, k.cols, k.cells);
  keepCells(curveDataBackup_TBL, k.backupRows, k.backupCols, k.backupCells);
  for (int c = 0; c < k.cols; ++c) k.headers.push_back(curveData_TBL->getColumnText(c));
  for (FXWindow* b : curveTableButtons(this)) k.enabled.push_back(b && b->isEnabled());
  k.autoFindRows[0] = lastAutoFindRows[0];
  k.autoFindRows[1] = lastAutoFindRows[1];
  k.held = true;
}

bool Quillgrid::giveBackCurveTableOfPick() {
  CurveTableKeep k;
  std::swap(k, pickColorKeep);
  // Points put in since the pick cleared the table are newer work: they stay.
  if (!k.held || !curveData_TBL || !curveDataBackup_TBL || holdsText(curveData_TBL)) return false;
  if (curveData_TBL->getNumRows() < k.rows) appendRows(k.rows - curveData_TBL->getNumRows());
  putCells(curveData_TBL, k.rows, k.cols, k.cells);
  for (int c = 0; c < (int)k.headers.size() && c < curveData_TBL->getNumColumns(); ++c)
    curveData_TBL->setColumnText(c, k.headers[c]);
  curveDataBackup_TBL->setTableSize(k.backupRows, k.backupCols, FALSE);
  putCells(curveDataBackup_TBL, k.backupRows, k.backupCols, k.backupCells);
  const std::vector<FXWindow*> buttons = curveTableButtons(this);
  for (size_t i = 0; i < buttons.size() && i < k.enabled.size(); ++i)
    if (buttons[i]) {
      if (k.enabled[i])
        buttons[i]->enable();
      else
        buttons[i]->disable();
    }
  lastAutoFindRows[0] = k.autoFindRows[0];
  lastAutoFindRows[1] = k.autoFindRows[1];
  // The points are marked on the picture again.
  resetImageAndDrawPoints();
  setDataPointTableStipple();
  return true;
}

// ---- new pictures, "Reset all" and the turns

bool Quillgrid::curvePointsAtStake() const {
  if (holdsText(curveData_TBL)) return true;
  return restoreData_Btn && restoreData_Btn->isEnabled() && holdsText(curveDataBackup_TBL);
}

bool Quillgrid::mayOpenAnotherPicture() {
  return !curvePointsAtStake() || ModalSeam::confirmDiscard(this, OPEN_QUESTION_CAPTION, OPEN_QUESTION_TEXT);
}

bool Quillgrid::mayResetAll() {
  return !curvePointsAtStake() || ModalSeam::confirmDiscard(this, RESET_QUESTION_CAPTION, RESET_QUESTION_TEXT);
}

void Quillgrid::forgetCurvePointBackup() {
  if (curveDataBackup_TBL)
    curveDataBackup_TBL->setTableSize(curveDataBackup_TBL->getNumRows(), curveDataBackup_TBL->getNumColumns(), FALSE);
  if (restoreData_Btn) restoreData_Btn->disable();
}

void Quillgrid::resetAfterTurn() {
  // The points no longer lie on the turned picture. As with a fine
  // rotation they go to the backup, and "Restore data" brings them back.
  const bool restorable = backUpCurvePoints() || (restoreData_Btn && restoreData_Btn->isEnabled());
  resetAfterNewImage();
  if (restorable && restoreData_Btn) restoreData_Btn->enable();
}

// ---- the clipboard

void Quillgrid::clearOwnClipboardCopy() {
  if (ownsClipboard(getRoot())) clearClipBoard();
}

// ---- the XY values table

int Quillgrid::xyRowsWithData(int first, int last) const {
  return xyValues_TBL ? ValueTableRules::rowsWithText(xyValues_TBL, first, last) : 0;
}

// ---- leaving

std::vector<int> Quillgrid::curvePointsNotInXYValues() const {
  std::vector<int> rows;
  if (!curveData_TBL || !xyValues_TBL || curveData_TBL->getNumColumns() <= CURVE_X_PIXEL_COLUMN) return rows;
  // A point is kept when a row of the XY values table holds its x and y
  // as the curve-points table writes them ("Copy image x/y data" and
  // "Append image x/y data" copy them so).
  std::set<std::string> kept;
  for (int r = 0; r < xyValues_TBL->getNumRows(); ++r)
    if (!xyValues_TBL->isEmpty(r, 0) || !xyValues_TBL->isEmpty(r, 1))
      kept.insert(valuePair(xyValues_TBL, r));
  for (int r = 0; r < curveData_TBL->getNumRows(); ++r)
    if (!curveData_TBL->isEmpty(r, CURVE_X_PIXEL_COLUMN) && !curveData_TBL->isEmpty(r, 0) &&
        !curveData_TBL->isEmpty(r, 1) && !kept.count(valuePair(curveData_TBL, r)))
      rows.push_back(r);
  return rows;
}

int Quillgrid::curvePointsWithoutValues() const {
  int n = 0;
  if (!curveData_TBL || curveData_TBL->getNumColumns() <= CURVE_X_PIXEL_COLUMN) return n;
  for (int r = 0; r < curveData_TBL->getNumRows(); ++r)
    n += !curveData_TBL->isEmpty(r, CURVE_X_PIXEL_COLUMN) &&
         (curveData_TBL->isEmpty(r, 0) || curveData_TBL->isEmpty(r, 1));
  return n;
}

namespace {
// "... 3 picked points have no real values ..." for the questions on leaving.
FXString withoutValuesText(int n) {
  return FXStringFormat(
      "%d picked %s no real values (the axes are not defined, or \"Recal data\" failed), so %s cannot be "
      "kept in the Xy Values table.\n",
      n, n == 1 ? "point has" : "points have", n == 1 ? "it" : "they");
}
}  // namespace

bool Quillgrid::keepPickedPointsBeforeLeaving() {
  const std::vector<int> rows = curvePointsNotInXYValues();
  const int withoutValues = curvePointsWithoutValues();
  if (rows.empty() && withoutValues == 0) return true;
  if (rows.empty()) {
    const FXString text = withoutValuesText(withoutValues) +
                          "The curve points are not kept when the program ends.\n\n"
                          "Quit: leave without them.\n"
                          "Cancel: stay, to define the axes and copy the points to the Xy Values table.";
    return ModalSeam::askKeepingWork(ModalSeam::QUESTION_BOX, this, MBOX_QUIT_CANCEL, MBOX_CLICKED_CANCEL,
                                     LEAVE_QUESTION_CAPTION, text) == MBOX_CLICKED_QUIT;
  }
  const int n = (int)rows.size();
  const FXString text = FXStringFormat(
      "The \"Curve points\" table holds %d %s that the Xy Values table does not.\n"
      "The curve points are not kept when the program ends; the Xy Values table is.\n%s\n"
      "Save: add %s at the end of the Xy Values table, then leave.\n"
      "Don't Save: leave without %s.\n"
      "Cancel: stay.",
      n, n == 1 ? "point" : "points", withoutValues > 0 ? withoutValuesText(withoutValues).text() : "",
      n == 1 ? "it" : "them", n == 1 ? "it" : "them");
  switch (ModalSeam::askKeepingWork(ModalSeam::QUESTION_BOX, this, MBOX_SAVE_CANCEL_DONTSAVE, MBOX_CLICKED_SAVE,
                                    LEAVE_QUESTION_CAPTION, text)) {
    case MBOX_CLICKED_SAVE:
      return appendCurvePointsToXYValues(rows);
    case MBOX_CLICKED_NO:  // "Don't Save"
      return true;
    default:
      return false;
  }
}

bool Quillgrid::appendCurvePointsToXYValues(const std::vector<int>& rows) {
  if (!xyValues_TBL || !curveData_TBL) return false;
  int last = xyValues_TBL->getNumRows() - 1;
  while (last >= 0 && xyValues_TBL->isEmpty(last, 0) && xyValues_TBL->isEmpty(last, 1)) --last;
  const int needed = last + 1 + (int)rows.size();
  if (needed > xyValues_TBL->getNumRows()) {
    std::vector<FXString> items;
    for (int i = 0; numRowsInXYTable_LB && i < numRowsInXYTable_LB->getNumItems(); ++i)
      items.push_back(numRowsInXYTable_LB->getItemText(i));
    const int item = ValueTableRules::xyTableItemWithRows(items, needed);
    if (item < 0) {
      ModalSeam::warning(this, MBOX_OK, "Error Copying Data",
                         FXStringFormat("The Xy Values table has no room for %d more rows.", (int)rows.size()));
      return false;
    }
    numRowsInXYTable_LB->setCurrentItem(item, FALSE);
    setUpXYDataTables();
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    xyValues_TBL->setItemText(last + 1 + (int)i, 0, curveData_TBL->getItemText(rows[i], 0));
    xyValues_TBL->setItemText(last + 1 + (int)i, 1, curveData_TBL->getItemText(rows[i], 1));
  }
  return true;
}
