// Fit-order labels, equation zones, number formats, the coefficient tables
// of the equation zones, the equation texts and the rows of the fitting
// grid.
#include <cmath>

#include "DataPlot.h"
#include "EquationRules.h"
#include "Quillgrid.h"
#include "Table_lom2.h"
#include "WidgetHelpers.h"
#include "fox16.h"

using namespace FX;
using namespace WidgetHelpers;

namespace {
const int COEFFICIENT_ROWS = 3;
const int COEFFICIENT_COLUMNS = EquationRules::MAX_COEFFICIENTS;
const int LAST_COLUMN = COEFFICIENT_COLUMNS - 1;
const int ADJUSTED_ROW = 2;

// True when each of the row's first `columns` cells has text; with `columns` 0 it is always true.
bool leadingRowsHaveText(Table_lom2* table, int row, int columns) {
  for (int c = 0; c < columns; ++c)
    if (table->isEmpty(row, c)) return false;
  return true;
}

// Counts rows from the top and stops at the first row with an empty cell among the first
// `columns`, so filled rows after a gap are not counted. For example, if rows 0 and 1 are full,
// row 2 lacks column 1 and row 3 is full, the count is 2. It is 0 for a null table or one with too
// few columns.
int countLeadingRows(Table_lom2* table, int columns) {
  if (!table || table->getNumColumns() < columns) return 0;
  int n = 0;
  while (n < table->getNumRows() && leadingRowsHaveText(table, n, columns)) ++n;
  return n;
}
}  // namespace

int Quillgrid::currentItemNumber(FXListBox* list) {
  // 0 when there is no list, the list is empty or no item is current; otherwise the current item's
  // text read as a base-10 integer.
  if (!list || list->getNumItems() == 0 || list->getCurrentItem() < 0) return 0;
  return FXIntVal(list->getItemText(list->getCurrentItem()), 10);
}

int Quillgrid::getCurveFitOrderFromLabel(FXString label) { return EquationRules::orderFromLabel(label); }

void Quillgrid::setFitOrderLabels(int zone, FXLabel* label, int n) {
  if (!label) return;
  int maxOrder = currentItemNumber(maxFitOrder_LB);
  // A missing or out-of-range maximum, including the 0 of an empty list, falls back to 15. For
  // example, with a list showing 5, a request of 20 shows 5 and a request of 0 shows 1.
  if (maxOrder < 1 || maxOrder > EquationRules::MAX_FIT_ORDER) maxOrder = EquationRules::MAX_FIT_ORDER;
  const int order = EquationRules::clampFitOrder(n, maxOrder);
  label->setText(EquationRules::fitOrderLabel(order));
  // The label is set even for an invalid zone, but fit_order is only recorded for zones 0..5.
  if (zone >= 0 && zone < EquationRules::MAX_ZONES) fit_order[zone] = order;
}

bool Quillgrid::checkDataSourceIsSetCorrectly() {
  // Data source 5 passes without a table; any other source needs dataSourceTable to be one of the
  // two grids.
  if (dataSource == 5) return true;
  return dataSourceTable && (dataSourceTable == curveData_TBL || dataSourceTable == xyValues_TBL);
}

int Quillgrid::getNumberOfRowsWithData() {
  // The Larson-Miller mode needs three filled columns per row in its own table, whatever
  // dataSource says; the other modes need two.
  if (curveFitType == EquationRules::LMP_FIT_TYPE) return countLeadingRows(lmpData_TBL, 3);
  if (!checkDataSourceIsSetCorrectly()) return 0;
  return countLeadingRows(dataSourceTable, 2);
}

FXString Quillgrid::getFormattedNumber(int decimals, double x) {
  return EquationRules::formattedNumber(decimals, x, useCommaForDecimal);
}

FXString Quillgrid::getFormattedBoundaryValueForOutput(double x) {
  // 0 when there is no fit plot, which boundaryText takes as an unknown resolution.
  const double resolution = fitPlot ? fitPlot->getXaxisResolutionPerPixel() : 0.0;
  return EquationRules::boundaryText(x, curveFitType, isChecked(xAxisIsTemperature_Chk), resolution, authorMode);
}

FXString Quillgrid::getFormattedNumberFoxAxis(int axis, double x) {
  // Axis 0 uses the x format; any other axis value uses the y format.
  const int format = axis == 0 ? numberFormatType_x : numberFormatType_y;
  return EquationRules::axisNumberText(x, curveFitType, format, authorMode);
}

void Quillgrid::setUpCurveCoefficientsTable(int zone) {
  if (zone < 0 || zone >= EquationRules::MAX_ZONES || !coefficients_TBL[zone]) return;
  FXTable* table = coefficients_TBL[zone];
  table->setTableSize(COEFFICIENT_ROWS, COEFFICIENT_COLUMNS);
  table->setEditable(FALSE);
  table->setVisibleRows(COEFFICIENT_ROWS);
  table->setRowHeaderWidth(70);
  for (int c = 0; c < COEFFICIENT_COLUMNS; ++c) {
    table->setColumnWidth(c, 100);
    // Column c holds C_c in row 0 and C_(15-c) in row 1, so column 2 is headed "C2 or C13".
    table->setColumnText(c, FXStringFormat("C%d or C%d", c, LAST_COLUMN - c));
    table->getColumnHeader()->setItemJustify(c, 0);
  }
  table->setRowText(0, FXStringFormat("C0->C%d", LAST_COLUMN));
  table->setRowText(1, FXStringFormat("C%d->C0", LAST_COLUMN));
  table->setRowText(ADJUSTED_ROW, FXStringFormat("C0->C%d", LAST_COLUMN));
  for (int r = 0; r < COEFFICIENT_ROWS; ++r)
    for (int c = 0; c < COEFFICIENT_COLUMNS; ++c) {
      table->setItemText(r, c, FXString::null);
      table->setItemJustify(r, c, 0);
    }
  // The adjusted row is kept for copying only.
  table->setRowHeight(ADJUSTED_ROW, 0);
}

void Quillgrid::clearCoefficientsTable(int zone) {
  // A negative zone clears every zone; a zone of 6 or more clears nothing because of the loop's
  // upper limit.
  const int firstZone = zone < 0 ? 0 : zone;
  const int lastZone = zone < 0 ? EquationRules::MAX_ZONES - 1 : zone;
  for (int z = firstZone; z <= lastZone && z < EquationRules::MAX_ZONES; ++z) {
    FXTable* table = coefficients_TBL[z];
    if (!table) continue;
    for (int r = 0; r < table->getNumRows(); ++r)
      for (int c = 0; c < table->getNumColumns(); ++c) table->setItemText(r, c, FXString::null);
  }
}

// The zone is not checked here, so callers must pass a valid zone. With 3 decimals, 12345.6 is
// first set as " 1.235e+04 " so the column is widened with a space margin, then stored trimmed as
// "1.235e+04".
void Quillgrid::writeCoefficientCell(int zone, int row, int column, double value, int decimals) {
  FXTable* table = coefficients_TBL[zone];
  FXString text = FXStringFormat(" %.*le ", decimals, value);
  table->setItemText(row, column, text);
  // Measuring text needs the font on the display.
  if (table->id()) table->fitColumnsToContents(column);
  table->setItemText(row, column, text.trim());
}

void Quillgrid::fillCoefficientsTable(int zone, int order, double* coef) {
  const StepClock clock(fitStepTimes, "coefficient table");
  if (zone < 0 || zone >= EquationRules::MAX_ZONES || !coefficients_TBL[zone] || !coef) return;
  FXTable* table = coefficients_TBL[zone];
  if (table->getNumRows() < COEFFICIENT_ROWS || table->getNumColumns() < COEFFICIENT_COLUMNS) return;
  // The cap keeps k within the 16 columns; coef must hold order + 1 values.
  if (order > EquationRules::MAX_FIT_ORDER) order = EquationRules::MAX_FIT_ORDER;
  clearCoefficientsTable(zone);
  // Cells past the order, including the whole adjusted row, keep "0.0" until they are overwritten.
  if (isChecked(fillEmptyCellsWithZeros_Chk))
    for (int r = 0; r < COEFFICIENT_ROWS; ++r)
      for (int c = 0; c < COEFFICIENT_COLUMNS; ++c) table->setItemText(r, c, "0.0");
  const int decimals = currentItemNumber(numOfDecimalsInCoefficients_LB);
  for (int k = 0; k <= order; ++k) writeCoefficientCell(zone, 0, k, coef[k], decimals);
  // The reversed row puts C0 in the last column. For order 2, columns 15, 14 and 13 get C0, C1 and
  // C2.
  for (int k = 0; k <= order; ++k) writeCoefficientCell(zone, 1, LAST_COLUMN - k, coef[k], decimals);
}

void Quillgrid::writeAdjustedCoefficients(const double adjusted[6][16], const bool* fitted) {
  const StepClock clock(fitStepTimes, "adjusted coefficient tables");
  const int decimals = currentItemNumber(numOfDecimalsInCoefficients_LB);
  for (int j = 0; j < numEquations && j < EquationRules::MAX_ZONES; ++j) {
    // A zone that was not fitted has no coefficients to show.
    if (fitted && !fitted[j]) continue;
    FXTable* table = coefficients_TBL[j];
    if (!table || table->getNumRows() < COEFFICIENT_ROWS) continue;
    // A stored order of 0 becomes 1, so at least two adjusted coefficients are written.
    const int order = EquationRules::clampFitOrder(fit_order[j], EquationRules::MAX_FIT_ORDER);
    for (int k = 0; k <= order; ++k) writeCoefficientCell(j, ADJUSTED_ROW, k, adjusted[j][k], decimals);
  }
}

FXString Quillgrid::getVariableName(bool pointDecimals) {
  const FXString cell = excel_cell_TF ? excel_cell_TF->getText() : FXString::null;
  // The conversion the fit applies to x, as its list shows it now (the
  // run reads the list into temperatureScale only when it reads the rows).
  int scale = -1;
  // The scale stays -1 unless x is a temperature; the list's current index is used when the list
  // has items, else the stored temperatureScale.
  if (isChecked(xAxisIsTemperature_Chk))
    scale = temperatureScale_LB && temperatureScale_LB->getNumItems() > 0 ? temperatureScale_LB->getCurrentItem()
                                                                          : temperatureScale;
  return EquationRules::variableName(cell, isChecked(lmp_ZELK_formatting_Chk), curveFitType, scale, pointDecimals);
}

void Quillgrid::hideEqnFitTableRow(int row) { showEqnFitTableRow(row, false); }

void Quillgrid::showEqnFitTableRow(int row) { showEqnFitTableRow(row, true); }

void Quillgrid::showEqnFitTableRow(int row, bool show) {
  // Rows 0..4 exist; row 4 is the fit-order row, which has only its label.
  if (row < 0 || row >= 5) return;
  setShown(fitEqnTableRow_Lbl[row], show);
  // The fit-order row has no fields.
  for (int j = 0; row < 4 && j < EquationRules::MAX_ZONES; ++j) setShown(eqnFit_TF[row][j], show);
}
