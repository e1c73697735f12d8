// Copying to the clipboard as text: blocks of the value tables, the
// equation rows of the hidden results table and the spreadsheet formulas;
// picked points into the XY values table; the labels of the copy buttons.
#include "Globals.h"
#include "ModalSeam.h"
#include "Quillgrid.h"
#include "Table_lom2.h"
#include "TextField_lom2.h"
#include "WidgetHelpers.h"

using namespace FX;
using namespace WidgetHelpers;

namespace {
// Selects the block without notifying and has the table copy it: each
// row's cells in column order separated by tabs, every row ended by a new
// line.
void copyBlock(FXTable* table, FXObject* sender, int r0, int r1, int c0, int c1) {
  // Any earlier selection is dropped first, so the copy takes only this block; FALSE keeps both
  // steps from notifying the table's target.
  table->killSelection(FALSE);
  table->selectRange(r0, r1, c0, c1, FALSE);
  table->handle(sender, FXSEL(SEL_COMMAND, FXTable::ID_COPY_SEL), nullptr);
}

// Copies only what the field already has selected, so the caller sets the selection first.
void copyFieldSelection(FXTextField* field, FXObject* sender) {
  field->handle(sender, FXSEL(SEL_COMMAND, FXTextField::ID_COPY_SEL), nullptr);
}
}  // namespace

// Copies the first of three spaces written into a helper field, so the clipboard holds a single
// space before a new copy; without that field nothing happens.
void Quillgrid::clearClipBoard() {
  if (!clipboardClearer_TF) return;
  clipboardClearer_TF->setText("   ");
  clipboardClearer_TF->setSelection(0, 1);
  copyFieldSelection(clipboardClearer_TF, this);
}

// Copies columns first..last (0..1 by default) of the rows down to the first incomplete one,
// widened to the optional column when that column holds text. ID_COPY_CURVE_Y copies column 1
// alone, and ID_COPY_CURVE_TABLE copies columns 0 to 2 when column 2 has text.
long Quillgrid::onCmdCopyTable(FXObject* sender, FXSelector sel, void*) {
  Table_lom2* table = nullptr;
  int first = 0, last = 1, optional = -1;
  const int id = FXSELID(sel);
  switch (id) {
    case ID_COPY_CURVE_TABLE:
      table = curveData_TBL;
      optional = 2;
      break;
    case ID_COPY_CURVE_X:
      table = curveData_TBL;
      last = 0;
      break;
    case ID_COPY_CURVE_Y:
      table = curveData_TBL;
      first = 1;
      break;
    case ID_COPY_XY_VALUES_TABLE:
      table = xyValues_TBL;
      // Only the converted-table button keeps the copy to the x/y columns; a null sender, as in
      // the copies after a trace, also considers column 3.
      if (!sender || sender != copyConvertedTableXY_Btn) optional = 3;
      break;
    case ID_COPY_CONVERTED_TABLE:
      table = convertedXYValues_TBL;
      if (!sender || sender != copyConvertedTableXY_Btn) optional = 3;
      break;
    default:
      return 1;
  }
  // The picked points and the XY values may be ordered by x first; the
  // converted values keep the order they were fitted in.
  if (isChecked(autoOrderIncreasingWhenCopying_Chk)) {
    // Ordering happens before the emptiness checks below, so the table is reordered even when
    // nothing ends up copied.
    if (id == ID_COPY_XY_VALUES_TABLE)
      onCmdOrderXYValuesPoints(nullptr, 0, nullptr);
    else if (id != ID_COPY_CONVERTED_TABLE)
      onCmdOrderCurveDataPoints(nullptr, 0, nullptr);
  }
  // A table too narrow for the optional column copies nothing at all, not just the narrower block.
  if (!table || table->getNumRows() < 1 || last >= table->getNumColumns() || optional >= table->getNumColumns())
    return 1;

  // The rows down to the first one with an empty copied cell; the optional
  // column is copied when any of the rows looked at has text in it.
  int rows = table->getNumRows();
  bool optionalText = false;
  for (int r = 0; r < table->getNumRows(); ++r) {
    // The row that ends the loop is checked for optional text before its completeness, so text in
    // that row alone widens the copy of the rows above it.
    if (optional >= 0 && !optionalText) optionalText = !table->getItemText(r, optional).empty();
    bool complete = true;
    for (int c = first; c <= last && complete; ++c) complete = !table->getItemText(r, c).empty();
    if (!complete) {
      rows = r;
      break;
    }
  }
  // Nothing to copy: the clipboard keeps what it holds, and the user who
  // asked hears why (the copies after a trace do not ask).
  if (rows == 0) {
    if (sender) tellNothingCopied(table, first, last);
    return 1;
  }
  // Every column between last and optional is copied too: with optional 3, the XY block spans
  // columns 0 to 3.
  if (optionalText) last = optional;

  clearClipBoard();
  table->setFocus();
  copyBlock(table, this, 0, rows - 1, first, last);
  return 1;
}

// Names the table by pointer, with any unmatched table counted as the Larson-Miller one, and picks
// one of three messages from the cells of the copied columns.
void Quillgrid::tellNothingCopied(Table_lom2* table, int first, int last) {
  const char* name = table == curveData_TBL           ? "curve points table"
                     : table == xyValues_TBL          ? "xy values table"
                     : table == convertedXYValues_TBL ? "converted values table"
                                                      : "Larson-Miller table";
  // The first copied column whose cell in row 1 is empty, and whether any
  // row holds a value in the copied columns.
  int emptyColumn = -1;
  bool values = false;
  for (int c = first; c <= last && c < table->getNumColumns(); ++c) {
    if (emptyColumn < 0 && table->getItemText(0, c).empty()) emptyColumn = c;
    for (int r = 0; r < table->getNumRows() && !values; ++r) values = !table->isEmpty(r, c);
  }
  // The curve table's first five columns take their names from CURVE_DATA_COLUMN_NAMES, and every
  // other column takes its header text.
  auto columnName = [this, table](int c) {
    return table == curveData_TBL && c < 5 ? CURVE_DATA_COLUMN_NAMES[c] : table->getColumnText(c);
  };
  FXString text;
  if (!values && first == last) {
    text = FXStringFormat("The %s holds no \"%s\" values to copy.", name, columnName(first).text());
  } else if (!values || emptyColumn < 0) {
    text = FXStringFormat("The %s holds no values to copy.", name);
  } else {
    const FXString column = columnName(emptyColumn);
    text = FXStringFormat(
        "Row 1 of the %s has no \"%s\" value, and a copy takes the rows down to the first one with an empty "
        "cell, so there was nothing to copy.",
        name, column.text());
  }
  ModalSeam::information(this, MBOX_OK, "Nothing copied", text + "\nThe clipboard keeps what it held.");
}

// Copies from cell (0,0) to the last row and the last column holding text anywhere, empty cells
// inside included; returns false, with nothing copied, when every cell is empty. Unlike
// onCmdCopyTable, it does not clear the clipboard first.
bool Quillgrid::copyUsedBlock(Table_lom2* table) {
  if (!table || table->getNumRows() < 1) return false;
  int lastRow = -1, lastColumn = -1;
  for (int r = 0; r < table->getNumRows(); ++r)
    for (int c = 0; c < table->getNumColumns(); ++c)
      if (!table->isEmpty(r, c)) {
        if (r > lastRow) lastRow = r;
        if (c > lastColumn) lastColumn = c;
      }
  if (lastRow < 0 || lastColumn < 0) return false;
  copyBlock(table, this, 0, lastRow, 0, lastColumn);
  return true;
}

long Quillgrid::onCmdCopyLMPTable(FXObject*, FXSelector, void*) {
  if (lmpData_TBL && !copyUsedBlock(lmpData_TBL)) tellNothingCopied(lmpData_TBL, 0, lmpData_TBL->getNumColumns() - 1);
  return 1;
}

long Quillgrid::onCmdCopyXYValuesTable(FXObject*, FXSelector, void*) {
  if (xyValues_TBL && !copyUsedBlock(xyValues_TBL)) tellNothingCopied(xyValues_TBL, 0, xyValues_TBL->getNumColumns() - 1);
  return 1;
}

long Quillgrid::onCmdCopyHiddenEquationStuff(FXObject*, FXSelector, void*) {
  if (!hiddenLMPStuff_TBL || hiddenLMPStuff_TBL->getNumColumns() < 1) return 1;
  const bool lmp = curveFitType == 5;
  // Three cases: other fits copy column 0 from the first equation row; lmp in author mode copies
  // column 0 from row 1; lmp otherwise copies every column from row 0.
  int firstRow = hiddenTableEqnRows[0], lastColumn = 0;
  if (lmp && authorMode) {
    firstRow = 1;
  } else if (lmp) {
    firstRow = 0;
    lastColumn = hiddenLMPStuff_TBL->getNumColumns() - 1;
  }
  const int lastRow =
      (isChecked(adjustEquationsWhenCopying_Chk) && numEquations > 1) ? hiddenTableEqnRows[1] : hiddenTableEqnRows[0];
  const int rows = hiddenLMPStuff_TBL->getNumRows();
  // A range outside the table copies nothing and says nothing.
  if (firstRow < 0 || lastRow < firstRow || lastRow >= rows) return 1;
  copyBlock(hiddenLMPStuff_TBL, this, firstRow, lastRow, 0, lastColumn);

  if (lmp && authorMode && lmp_C_TF) {
    FXString c = lmp_C_TF->getText();
    // Example: "20.15" stays five characters and warns; "20.00" becomes "20.0" and does not.
    c.substitute(".00", ".0");
    if (c.length() == 5)
      ModalSeam::warning(this, MBOX_OK, "Round LMP C", "The LMP C has 2 decimals, you may want to round it to 1 decimal.");
  }
  return 1;
}

long Quillgrid::onCmdCopyExcelEqn(FXObject*, FXSelector sel, void*) {
  // Command ids ID_EXCEL_EQUATION_FIRST to ID_EXCEL_EQUATION_FIRST+5 map to fields 0 to 5; other
  // ids do nothing.
  const int k = FXSELID(sel) - ID_EXCEL_EQUATION_FIRST;
  if (k < 0 || k >= 6 || !excelEqn_TF[k]) return 1;
  excelEqn_TF[k]->selectAll();
  copyFieldSelection(excelEqn_TF[k], this);
  return 1;
}

// Copies the x and y text of the curve table's leading rows into the XY table from startRow on,
// stopping at the first row that lacks either. Rows written before an overflow stay, and the rest
// are dropped with a warning.
void Quillgrid::addDataToXYValuesTable(int startRow) {
  if (!curveData_TBL || !xyValues_TBL) return;
  int n = 0;
  while (n < curveData_TBL->getNumRows() && !curveData_TBL->isEmpty(n, 0) && !curveData_TBL->isEmpty(n, 1)) ++n;
  for (int j = 0; j < n; ++j) {
    if (startRow + j >= xyValues_TBL->getNumRows()) {
      ModalSeam::warning(this, MBOX_OK, "Error Copying Data", "Too many points were selected, some were not copied.");
      return;
    }
    xyValues_TBL->setItemText(startRow + j, 0, curveData_TBL->getItemText(j, 0));
    xyValues_TBL->setItemText(startRow + j, 1, curveData_TBL->getItemText(j, 1));
  }
}

long Quillgrid::onCmdCopyImageDataToXYValuesTable(FXObject*, FXSelector, void*) {
  if (xyValues_TBL && xyRowsWithData(0, xyValues_TBL->getNumRows() - 1) > 0 &&
      !ModalSeam::confirmDiscard(this, "Copy image x/y data",
                                 "The Xy Values table holds data, which the image x/y data replace.\n\n"
                                 "Replace the table's data?"))
    return 1;
  // Clearing first means the image points replace every earlier row, not just the first n.
  onCmdClearXYValuesTable(nullptr, 0, nullptr);
  addDataToXYValuesTable(0);
  dataOfSourceReplaced(1);
  return 1;
}

long Quillgrid::onCmdAppendImageDataToXYValuesTable(FXObject*, FXSelector, void*) {
  if (!xyValues_TBL) return 1;
  // Appending starts at the first row with both x and y empty; the rows after it are written over
  // whatever they hold.
  int start = 0;
  while (start < xyValues_TBL->getNumRows() &&
         !(xyValues_TBL->getItemText(start, 0).empty() && xyValues_TBL->getItemText(start, 1).empty()))
    ++start;
  addDataToXYValuesTable(start);
  return 1;
}

// The " (O)" mark and the ordering tip show that copies are ordered first; the XY button takes the
// label but keeps its own tip.
void Quillgrid::setCopyButtonsText() {
  FXString text = COPY_TABLE_TXT;
  FXString tip = "Copy the table x/y values.";
  if (isChecked(autoOrderIncreasingWhenCopying_Chk)) {
    text += " (O)";
    tip += "\n" + ORDERED_COPY_TABLE_TIP_TEXT_TXT;
  }
  for (FXButton* b : {copyTable_Btn, copyCurveTable_Btn})
    if (b) b->setTipText(tip);
  for (FXButton* b : {copyTable_Btn, copyCurveTable_Btn, copyXYTable_Btn})
    if (b) b->setText(text);
}

long Quillgrid::onCmdAutoOrderOnCopy(FXObject*, FXSelector, void*) {
  // The ordering itself waits for the next copy in onCmdCopyTable.
  setCopyButtonsText();
  return 1;
}
