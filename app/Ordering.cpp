// Ordering of value rows: the Shell sorts behind the ordering of the
// tables and of the fitting data, the ordering of whole table rows, and
// the order button and column header of the curve-points table.
#include <cmath>
#include <vector>

#include "Globals.h"
#include "Quillgrid.h"
#include "ShellSort.h"
#include "Table_lom2.h"

using namespace FX;

void Quillgrid::shell(double* keys, double* a, double* b, unsigned* colors, int n, bool ascending) {
  ShellSort::CompanionPair<ShellSort::Companions<double, 2>, ShellSort::Companions<unsigned, 1>> c{{{a, b}, {}},
                                                                                                   {{colors}, {}}};
  ShellSort::sort(keys, n, ascending, c);
}

void Quillgrid::shell(double* keys, double* a, double* b, int n, bool ascending) {
  ShellSort::Companions<double, 2> c{{a, b}, {}};
  ShellSort::sort(keys, n, ascending, c);
}

void Quillgrid::shell(double* keys, double* a, int n, bool ascending) {
  ShellSort::Companions<double, 1> c{{a}, {}};
  ShellSort::sort(keys, n, ascending, c);
}

void Quillgrid::shell(double* keys, int* index, int n, bool ascending) {
  ShellSort::Companions<int, 1> c{{index}, {}};
  ShellSort::sort(keys, n, ascending, c);
}

// ---- table rows

void Quillgrid::orderPoints(FXTable* table, int keyColumn, int testedColumns, bool absolute, bool ascending) {
  if (!table) return;
  const int cols = table->getNumColumns();
  if (keyColumn < 0 || keyColumn >= cols) return;
  if (testedColumns > cols) testedColumns = cols;
  // Only the complete rows above the first incomplete one take part.
  int rows = table->getNumRows();
  for (int r = 0; r < rows; ++r) {
    bool complete = true;
    for (int c = 0; c < testedColumns && complete; ++c) complete = !table->getItemText(r, c).empty();
    if (!complete) {
      rows = r;
      break;
    }
  }
  if (rows <= 1) return;

  std::vector<FXString> texts((size_t)rows * cols);
  std::vector<double> keys(rows);
  std::vector<int> index(rows);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) texts[(size_t)r * cols + c] = table->getItemText(r, c);
    keys[r] = FXDoubleVal(texts[(size_t)r * cols + keyColumn]);
    if (absolute) keys[r] = std::fabs(keys[r]);
    index[r] = r;
  }
  shell(keys.data(), index.data(), rows, ascending);
  for (int j = 0; j < rows; ++j)
    for (int c = 0; c < cols; ++c) table->setItemText(j, c, texts[(size_t)index[j] * cols + c], FALSE);
}

namespace {
// The columns the curve-points rows can be ordered by.
const int ORDERED_BY_X = 0;
const int ORDERED_BY_DIFF = 2;

void setOrderButton(Quillgrid* w, bool enable) {
  if (!w->orderPoints_Btn) return;
  if (enable)
    w->orderPoints_Btn->enable();
  else
    w->orderPoints_Btn->disable();
}
}  // namespace

// The down arrow (U+2193) after the name marks the column the rows are
// ordered by.
void Quillgrid::markOrderedColumn(int column) {
  if (!curveData_TBL) return;
  for (int c : {ORDERED_BY_X, ORDERED_BY_DIFF})
    if (c < curveData_TBL->getNumColumns())
      curveData_TBL->setColumnText(c, CURVE_DATA_COLUMN_NAMES[c] + (c == column ? " \xE2\x86\x93" : ""));
}

void Quillgrid::resetOrdering() {
  setOrderButton(this, false);
  markOrderedColumn(-1);
}

void Quillgrid::allowOrdering() {
  setOrderButton(this, true);
  markOrderedColumn(-1);
}

void Quillgrid::finishedOrdering() {
  setOrderButton(this, false);
  markOrderedColumn(ORDERED_BY_X);
}

long Quillgrid::onCmdOrderCurveDataPoints(FXObject*, FXSelector, void*) {
  orderPoints(curveData_TBL, 0, 2, false, true);
  if (orderPoints_Btn) orderPoints_Btn->setText("Order Points (x)");
  finishedOrdering();
  return 1;
}

long Quillgrid::onCmdOrderXYValuesPoints(FXObject*, FXSelector, void*) {
  orderPoints(xyValues_TBL, 0, 2, false, true);
  return 1;
}

long Quillgrid::onCmdOrderCurvePointsByDiff(FXObject*, FXSelector, void*) {
  orderPoints(curveData_TBL, 2, 3, true, false);
  // The rows now stand by their difference, largest first, and no longer
  // by x: the arrow moves to the difference and ordering by x is offered.
  setOrderButton(this, true);
  markOrderedColumn(ORDERED_BY_DIFF);
  return 1;
}

long Quillgrid::onCmdOrderXYvaluesPointsByDiff(FXObject*, FXSelector, void*) {
  orderPoints(xyValues_TBL, 3, 3, true, false);
  return 1;
}
