/*
 * Helpers for the fitting pipeline, none of which keeps state between calls. They check whether
 * cell text is a number, word the notes about rows left out of a fit, transform an (x, y) pair for
 * the chosen fit type, and compute LMP values. They also set the outer limits and point membership
 * of fitting zones, map limits back for copying, and finish a formula for pasting into a
 * spreadsheet cell.
 */
#include "PipelineRules.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "EquationRules.h"
#include "NumberCommas.h"

using namespace FX;

namespace PipelineRules {

bool isNumberText(const FXString& text) { return NumberCommas::numberIn(text, nullptr); }

FXString leftOutRowsText(int count, const char* what) {
  if (count == 1)
    return FXStringFormat("1 row was left out of the fit: its %s cell holds text that is not a number.", what);
  return FXStringFormat("%d rows were left out of the fit: their %s cells hold text that is not a number.", count,
                        what);
}

FXString rowsAfterDataText(int count, int endRow, const char* what) {
  if (count == 1)
    return FXStringFormat("1 row holding values was not fitted: the data ends at row %d, whose %s cell is empty.",
                          endRow, what);
  return FXStringFormat("%d rows holding values were not fitted: the data ends at row %d, whose %s cell is empty.",
                        count, endRow, what);
}

// On failure the function returns at once and leaves tx and ty unwritten, so when x fails, yOk
// stays true without y being tested. For LNX_VS_LNY with x = 1 and y = e, the results are tx = 0
// and ty = 1.
void transformRow(int type, double x, double y, double* tx, double* ty, bool* xOk, bool* yOk) {
  *xOk = true;
  *yOk = true;
  if (type == LNX_VS_Y || type == LNX_VS_LNY) {
    if (x <= 0) {
      *xOk = false;
      return;
    }
    x = std::log(x);
  } else if (type == INVX_VS_LNY) {
    if (x <= 0) {
      *xOk = false;
      return;
    }
    x = 1.0 / x;
  }
  if (type == X_VS_LNY || type == LNX_VS_LNY || type == INVX_VS_LNY) {
    if (y <= 0) {
      *yOk = false;
      return;
    }
    y = std::log(y);
  }
  *tx = x;
  *ty = y;
}

// time must be positive for log10. For time 1000, C 20 and T 500, the value is (3 + 20) * 500 =
// 11500.
double lmpValue(double time, double C, double T) { return (std::log10(time) + C) * T; }

// For xmin = 10 and xmax = 100, the limits are lower = 9.99999 and upper = 100.00006.
void outerZoneLimits(double xmin, double xmax, double* lower, double* upper) {
  *lower = xmin - 1e-6 * std::fabs(xmin);
  *upper = xmax + 6e-7 * std::fabs(xmax);
  // At x = 0 the margin is taken from the range, and for a single x value
  // the next larger double still keeps the point inside.
  if (!(*upper > xmax)) *upper = xmax + 6e-7 * (xmax - xmin);
  if (!(*upper > xmax)) *upper = std::nextafter(xmax, HUGE_VAL);
}

// b holds n + 1 zone boundaries, so b[n] is read. The zone that holds zero is marked. Zero below
// every boundary marks the first zone, and zero above every boundary marks the last. When zero
// sits on a shared boundary, both neighbouring zones are marked.
void fixedInterceptZones(const double* b, int n, bool* zones) {
  for (int j = 0; j < n; ++j) zones[j] = false;
  if (n <= 0) return;
  if (b[0] >= 0) {
    zones[0] = true;
  } else if (b[n] <= 0) {
    zones[n - 1] = true;
  } else {
    for (int j = 0; j < n; ++j)
      if (b[j] <= 0 && 0 <= b[j + 1]) zones[j] = true;
  }
}

// members must hold at least n vectors. first[z] is the running count of points in the zones
// before z. Zone numbers outside 0..n-1 are not counted, and n is capped at MAX_ZONES.
void pointsOfZones(const int* zoneOf, int numPoints, int n, int overlap, std::vector<int>* members) {
  if (n <= 0) return;
  if (n > EquationRules::MAX_ZONES) n = EquationRules::MAX_ZONES;
  int counts[EquationRules::MAX_ZONES] = {0};
  for (int i = 0; i < numPoints; ++i)
    if (zoneOf[i] >= 0 && zoneOf[i] < n) ++counts[zoneOf[i]];
  int first[EquationRules::MAX_ZONES] = {0};
  for (int z = 1; z < n; ++z) first[z] = first[z - 1] + counts[z - 1];
  for (int z = 0; z < n; ++z) {
    members[z].clear();
    for (int i = 0; i < numPoints; ++i)
      if (EquationRules::acceptPointInZone(i, zoneOf[i], z, first, overlap)) members[z].push_back(i);
  }
}

// The x transform of the fit type is undone. For LNX_VS_Y a limit of 2 becomes exp(2), about
// 7.389, while 1/x is its own inverse.
double limitForCopy(int type, bool asNumbers, double limit) {
  if (!asNumbers) return limit;
  if (type == LNX_VS_Y || type == LNX_VS_LNY) return std::exp(limit);
  if (type == INVX_VS_LNY) return 1 / limit;
  return limit;
}

// An empty cell name yields a message in place of the formula. Lower-case exponent markers become
// upper case, so 1.5e-3 is written as 1.5E-3.
FXString finishedFormula(int type, bool simpleFormat, const FXString& variable, const FXString& formula) {
  FXString v = variable;
  v.trim();
  if (v.empty()) return "You must enter a value for the Excel cell";
  FXString f = formula;
  if (type == LMP && simpleFormat) {
    f.substitute("=", "", true);
    f.substitute("*", "", true);
    f.substitute("^", "", true);
    f.trim();
  } else if (type >= X_VS_LNY && type <= LMP) {
    f.substitute("=", "", true);
    f.trim();
    f = "= exp(" + f + ")";
  }
  f.substitute("e-", "E-", true);
  f.substitute("e+", "E+", true);
  return f;
}

}  // namespace PipelineRules
