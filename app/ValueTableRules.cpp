/*
 * Holds the small rules behind the value tables: counting rows that hold text, reading a row count
 * from a list item's text, building the column headers of the converted data, matching
 * temperatures, and deciding what a key press in a table does. Each function works only on what it
 * is passed.
 */
#include "ValueTableRules.h"

#include <fxkeys.h>

#include <algorithm>
#include <cmath>

#include "Table_lom2.h"

using namespace FX;

namespace ValueTableRules {

bool rowIsEmpty(const Table_lom2* t, int row) {
  for (int c = 0; c < t->getNumColumns(); ++c)
    if (!t->isEmpty(row, c)) return false;
  return true;
}

int rowsWithText(const Table_lom2* t, int first, int last) {
  int n = 0;
  // A negative first row counts from 0, and a last row past the table stops at its end.
  for (int r = first < 0 ? 0 : first; r <= last && r < t->getNumRows(); ++r)
    if (!rowIsEmpty(t, r)) ++n;
  return n;
}

int xyTableRowCount(const FXString& itemText) {
  FXString digits(itemText);
  digits.substitute(",", "");
  digits.trim();
  // Thousands commas are dropped, e.g. "1,000" gives 1000; a count under 100, such as "50", gives
  // 100, and larger counts are capped at the int maximum.
  const FXuint n = FXUIntVal(digits, 10);
  return n < 100 ? 100 : static_cast<int>(std::min<FXuint>(n, 0x7FFFFFFFu));
}

int xyTableItemWithRows(const std::vector<FXString>& items, int rows) {
  for (size_t i = 0; i < items.size(); ++i)
    if (xyTableRowCount(items[i]) >= rows) return (int)i;
  return -1;
}

FXString temperatureUnitSuffix(bool xIsTemperature, bool haveConversion, const FXString& conversion) {
  if (!xIsTemperature || !haveConversion || conversion.empty()) return FXString::null;
  // Takes the last character of the conversion, e.g. one ending in 'C' gives " (T, C)".
  return FXStringFormat(" (T, %c)", conversion[conversion.length() - 1]);
}

std::vector<FXString> convertedXYHeaders(int dataSource, const FXString& unitSuffix, double yScaleFactor) {
  if (dataSource == 2) return {"LMP/1000", "Stress", "Fit stress", "% difference"};
  // Any source other than 0, 1 or 2 gives no headers.
  if (dataSource != 0 && dataSource != 1) return {};
  const FXString source = dataSource == 0 ? "Image" : "Table";
  // A scale factor of exactly 1.0 gives "Original"; any other factor gives "Converted".
  const FXString yWord = std::fabs(1.0 - yScaleFactor) > 1e-50 ? "Converted" : "Original";
  return {source + " x" + unitSuffix, source + " y (" + yWord + ")", "Fit y", "% difference"};
}

std::vector<double> sortedTemperatures(const FXString& list) {
  std::vector<double> temps;
  // One section is read per blank, so "500 600 " gives 500 and 600, while "500 600" gives only
  // 500.
  const FXint words = list.contains(' ');
  for (FXint i = 0; i < words; ++i) temps.push_back(FXDoubleVal(list.section(' ', i)));
  std::sort(temps.begin(), temps.end());
  return temps;
}

int matchingTemperature(const std::vector<double>& sorted, double t) {
  for (size_t j = 0; j < sorted.size(); ++j)
    if (std::fabs(sorted[j] - t) < 1.0) return static_cast<int>(j);
  return -1;
}

bool isZeroTimeOrStressRow(double time, double stress) { return time < 1e-6 || stress < 1e-6; }

LMPKeyAction lmpTableKeyAction(FXuint code, FXuint state, FXint currentColumn, bool deleteZeroRowsAfterPaste) {
  if (code == KEY_c) return LMPKeyAction::PassOn;
  if ((state & CONTROLMASK) == 0)
    return currentColumn == 3 || currentColumn == 4 ? LMPKeyAction::Swallow : LMPKeyAction::PassOn;
  // Control+v becomes a paste that drops zero rows only when the flag is set; other Control keys
  // pass on.
  if (code == KEY_v && deleteZeroRowsAfterPaste) return LMPKeyAction::PasteAndDropZeros;
  return LMPKeyAction::PassOn;
}

bool swallowXYValuesTableKey(FXuint code, FXuint state, FXint currentColumn) {
  if (code == KEY_c) return false;
  // Only column 3 is protected here, and only from keys without Control.
  return currentColumn == 3 && (state & CONTROLMASK) == 0;
}

// Both the lower-case and upper-case v codes count.
bool isPasteKey(FXuint code, FXuint state) { return (code == KEY_v || code == KEY_V) && (state & CONTROLMASK) != 0; }

}  // namespace ValueTableRules
