/*
 * Stateless helpers for curve fitting and its text: reading and writing fit-order labels, finding
 * a value's zone between boundaries, temperature conversions, the Larson-Miller parameter and
 * number formatting. Fixed and exponent texts go through printfText. roundedText first rounds the
 * value's 15-digit decimal form and then hands it there, and boundaryText, axisNumberText and
 * formattedNumber all build on it. checkWrittenFit and adjustedCoefficients work on equations as
 * written with rounded coefficients, equationText and variableName build their text, and
 * zoneLimitAllowed and wheelStep serve zone markers and wheel steps.
 */
#include "EquationRules.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ExcelEquation.h"
#include "Utilities_lom2.h"

using namespace FX;

namespace EquationRules {

// Reads the label's leading digits: "12th order" gives 12, and a label without a leading digit
// gives 0.
int orderFromLabel(const FXString& label) {
  int value = 0;
  for (int i = 0; i < label.length() && label[i] >= '0' && label[i] <= '9'; ++i) {
    value = value * 10 + (label[i] - '0');
    if (value > 1000000) break;  // a label never holds such an order
  }
  return value;
}

int clampFitOrder(int n, int maxOrder) {
  const int order = n < 1 ? 1 : n;
  return order < maxOrder ? order : maxOrder;
}

FXString fitOrderLabel(int order) {
  switch (order) {
    case 1: return FXStringFormat("%dst order", order);
    case 2: return FXStringFormat("%dnd order", order);
    case 3: return FXStringFormat("%drd order", order);
    default: return FXStringFormat("%dth order", order);
  }
}

// b holds numEquations+1 ascending boundaries, and zone i is [b[i], b[i+1]); a value outside all
// of them falls to zone 0. With b = {0, 10, 20}, x = 10 gives 1 and x = 20 gives 0.
int zoneIndex(const double* b, int numEquations, double x) {
  for (int i = 0; i < numEquations; ++i)
    if (b[i] <= x && x < b[i + 1]) return i;
  return 0;
}

// A point of a neighbouring zone still counts for zone z within overlap points of the shared
// boundary, first[] holding each zone's first point index. With first[z+1] = 40 and overlap 3,
// points 40 to 42 join zone z; with first[z] = 20, points 17 to 19 do.
bool acceptPointInZone(int i, int zoneOfI, int z, const int* first, int overlap) {
  if (zoneOfI == z) return true;
  if (zoneOfI == z + 1) return i < first[z + 1] + overlap;
  if (zoneOfI == z - 1) return i >= first[z] - overlap;
  return false;
}

// Scales 0 to 5 convert Celsius to kelvin, Fahrenheit to kelvin, Fahrenheit to Celsius, kelvin to
// Celsius, Celsius to Fahrenheit and kelvin to Fahrenheit; scale 1 takes 212 to 373.15, and any
// other scale returns x.
double convertTemperature(int scale, double x) {
  switch (scale) {
    case 0: return x + 273.15;
    case 1: return (x - 32.0) * 5.0 / 9.0 + 273.15;
    case 2: return (x - 32.0) * 5.0 / 9.0;
    case 3: return x - 273.15;
    case 4: return x * 9.0 / 5.0 + 32.0;
    case 5: return (x - 273.15) * 9.0 / 5.0 + 32.0;
    default: return x;
  }
}

// Example: T = 800, C = 20, t = 1000 gives (3 + 20) * 800 = 18400.
double larsonMillerParameter(double T, double C, double t) { return (std::log10(t) + C) * T; }

namespace {
// printf's text of x in the given form. to_chars with a precision writes
// what printf writes in the C locale (the program's numeric locale): both
// round the exact binary value. Infinities, NaN and precisions beyond a
// short buffer go through printf itself.
FXString printfText(std::chars_format form, const char* format, int decimals, double x) {
  // 400 bytes hold the longest fixed text the 40-decimal cap allows: a finite double has at most
  // 309 integer digits, plus sign, point and 40 decimals.
  if (decimals >= 0 && decimals <= 40 && std::isfinite(x)) {
    char buffer[400];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof(buffer), x, form, decimals);
    if (r.ec == std::errc()) return FXString(buffer, static_cast<FXint>(r.ptr - buffer));
  }
  return FXStringFormat(format, decimals, x);
}
}  // namespace

FXString fixedText(int decimals, double x) { return printfText(std::chars_format::fixed, "%.*lf", decimals, x); }

FXString exponentText(int decimals, double x) {
  return printfText(std::chars_format::scientific, "%.*le", decimals, x);
}

// Rounds half away from zero on the first 15 significant digits, then prints that rounded value.
// Example: 2.675 is stored just below 2.675, so plain printf with 2 decimals gives 2.67; here the
// digits 267 are followed by 5, kept becomes 268, the value 268e-2, and the text "2.68".
FXString roundedText(char form, int decimals, double x) {
  if (decimals < 0) decimals = 0;
  const std::chars_format shown = form == 'e' ? std::chars_format::scientific : std::chars_format::fixed;
  const char* plain = form == 'e' ? "%.*le" : "%.*lf";
  if (!std::isfinite(x) || x == 0) return printfText(shown, plain, decimals, x);
  // The first 15 significant digits: d.dddddddddddddde<exponent>.
  char digits[40];
  const std::to_chars_result d =
      std::to_chars(digits, digits + sizeof digits - 1, std::fabs(x), std::chars_format::scientific, 14);
  *d.ptr = '\0';
  const int exponent = std::atoi(std::strchr(digits, 'e') + 1);
  // Significant digits the text keeps.
  const int keep = form == 'e' ? decimals + 1 : exponent + 1 + decimals;
  if (keep >= 15) return printfText(shown, plain, decimals, x);
  auto digit = [&digits](int i) { return digits[i == 0 ? 0 : i + 1] - '0'; };
  long long kept = 0;
  for (int i = 0; i < keep; ++i) kept = kept * 10 + digit(i);
  if (keep >= 0 && digit(keep) >= 5) ++kept;
  // The rounded decimal has at most 15 digits, so the double nearest to
  // it prints back as it with these decimals.
  double rounded = 0.0;
  if (kept != 0) {
    char decimal[48];
    char* end = std::to_chars(decimal, decimal + 24, kept).ptr;
    *end++ = 'e';
    end = std::to_chars(end, decimal + sizeof decimal, exponent + 1 - keep).ptr;
    std::from_chars(decimal, end, rounded);
  }
  return printfText(shown, plain, decimals, std::copysign(rounded, x));
}

// Examples: 1234.5 has shortest digits 1.2345e+03, 5 digits at exponent 3, so 1 decimal and
// "1234.5"; 0.1 + 0.2 has 17 digits, is cut to 3.00000000000000e-01, trimmed to 3 and printed
// "0.3"; 1e20 stays "1e+20".
FXString valueText(double x, bool decimalComma) {
  FXString text;
  if (std::isfinite(x)) {
    // The fewest significant digits that read back as x: to_chars' shortest
    // exponent form, d.ddde<exponent>; more than 15 are cut to 15 (with
    // printf's rounding and its trailing zeros dropped).
    char b[64];
    std::to_chars_result r = std::to_chars(b, b + sizeof b - 1, x, std::chars_format::scientific);
    *r.ptr = '\0';
    const char* e = std::strchr(b, 'e');
    auto digitsBefore = [&b](const char* end) {
      int n = 0;
      for (const char* p = b; p < end; ++p) n += *p >= '0' && *p <= '9';
      return n;
    };
    int digits = digitsBefore(e);
    const char* mantissaEnd = e;
    if (digits > 15) {
      r = std::to_chars(b, b + sizeof b - 1, x, std::chars_format::scientific, 14);
      *r.ptr = '\0';
      e = mantissaEnd = std::strchr(b, 'e');
      while (mantissaEnd[-1] == '0') --mantissaEnd;
      if (mantissaEnd[-1] == '.') --mantissaEnd;
      digits = digitsBefore(mantissaEnd);
    }
    const int exponent = std::atoi(e + 1);
    if (exponent < -4 || exponent >= 15) {
      // As "%.15g" writes such a value: in exponent form.
      text = FXString(b, static_cast<FXint>(mantissaEnd - b));
      text.append(e, static_cast<FXint>(r.ptr - e));
    } else {
      // Plainly, with as many decimals as those digits reach.
      r = std::to_chars(b, b + sizeof b - 1, x, std::chars_format::fixed, std::max(digits - 1 - exponent, 0));
      text = FXString(b, static_cast<FXint>(r.ptr - b));
    }
  } else {
    text = FXStringFormat("%.15g", x);
  }
  if (decimalComma) text.substitute('.', ',');
  return text;
}

FXString formattedNumber(int decimals, double x, bool decimalComma) {
  FXString text = roundedText('f', decimals, x);
  if (decimalComma) text.substitute('.', ',');
  return text;
}

// Decimals fall as the magnitude grows: 250 gives 2, 12345 gives 0 (1 in author mode), and 0.1 and
// below, zero included, give 2. The LMP fit always takes 3.
int numDecimals(double x, int curveFitType, bool authorMode) {
  if (curveFitType == LMP_FIT_TYPE) return 3;
  const double a = std::fabs(x);
  if (a > 10000) return authorMode ? 1 : 0;
  if (a > 1000) return 1;
  if (a > 100) return 2;
  if (a > 10) return 3;
  if (a > 1) return 4;
  if (a > 0.1) return 5;
  return 2;
}

FXString boundaryText(double x, int curveFitType, bool xIsTemperature, double resolutionPerPixel, bool authorMode) {
  if (curveFitType == LMP_FIT_TYPE) return roundedText('f', 3, x);
  if (xIsTemperature) return roundedText('f', 1, x);
  if (x < 0.1 || x > 1000) return roundedText('e', 6, x);
  int decimals;
  if (resolutionPerPixel > 0 && std::log10(resolutionPerPixel) < 0) {
    decimals = static_cast<int>(std::fabs(std::log10(resolutionPerPixel))) + 1;
  } else {
    decimals = numDecimals(x, curveFitType, authorMode);
    if (decimals == 0 && authorMode) decimals = 1;
  }
  return roundedText('f', decimals, x);
}

FXString axisNumberText(double x, int curveFitType, int numberFormat, bool authorMode) {
  if (curveFitType == LMP_FIT_TYPE) return roundedText('f', 3, x);
  if (numberFormat == 1) return roundedText('e', 6, x);
  if (std::fabs(x) > 0.1) return roundedText('f', numDecimals(x, curveFitType, authorMode), x);
  return roundedText('e', 6, x);
}

const char* const UNDEFINED_R2_TEXT = "undefined";

// The coefficient as the formula writes it with these decimals, read back as a number, so the
// checks below evaluate the written equation rather than the fitted one.
double writtenCoefficient(double c, int decimals) {
  return std::strtod(ExcelEquation::formulaNumber(c, decimals).text(), nullptr);
}

namespace {
// The written equation at x as a spreadsheet evaluates its formula.
double writtenValue(const double* written, int order, double x) {
  double sum = 0.0;
  for (int k = order; k >= 0; --k) sum += written[k] * std::pow(x, k);
  return sum;
}

// Sum of squared departures of the equation written with `decimals`
// from the fitted values; written[] receives its coefficients.
long double departures(int count, const double* x, const double* fitted, const double* coef, int order,
                       int decimals, double* written) {
  for (int k = 0; k <= order; ++k) written[k] = writtenCoefficient(coef[k], decimals);
  long double sum = 0;
  for (int i = 0; i < count; ++i) {
    const long double d = (long double)writtenValue(written, order, x[i]) - fitted[i];
    sum += d * d;
  }
  return sum;
}
}  // namespace

// The written equation carries when its squared departures from the fitted values stay within the
// larger of 1% of the fit's residual sum and 1e-4 of the spread of y (of y's sum of squares when
// all y are equal). Example: ssFit 2 and ssTot 1000 allow max(0.02, 0.1) = 0.1. Otherwise more
// decimals are tried up to maxDecimals, and the first that carries is returned.
WrittenFit checkWrittenFit(int count, const double* x, const double* y, const double* fitted, const double* coef,
                           int order, int decimals, int maxDecimals) {
  WrittenFit result;
  if (count <= 0 || order < 0) return result;
  if (order > MAX_FIT_ORDER) order = MAX_FIT_ORDER;
  long double sum = 0, sumSquares = 0;
  bool allEqual = true;
  for (int i = 0; i < count; ++i) {
    sum += y[i];
    sumSquares += (long double)y[i] * y[i];
    if (y[i] != y[0]) allEqual = false;
  }
  // Equal values take y[0] exactly as the mean, so ssTot is exactly zero and R2 is reported
  // undefined rather than built on rounding residue.
  const long double mean = allEqual ? y[0] : sum / count;
  long double ssTot = 0, ssFit = 0;
  for (int i = 0; i < count; ++i) {
    ssTot += (y[i] - mean) * (y[i] - mean);
    ssFit += ((long double)y[i] - fitted[i]) * ((long double)y[i] - fitted[i]);
  }
  const long double scale = ssTot > 0 ? ssTot : sumSquares;
  const long double allowed = std::max(0.01L * ssFit, 1e-4L * scale);

  double written[MAX_COEFFICIENTS];
  const long double departed = departures(count, x, fitted, coef, order, decimals, written);
  result.carries = departed <= allowed;
  result.r2Defined = ssTot > 0;
  if (result.r2Defined) {
    long double ssWritten = 0;
    for (int i = 0; i < count; ++i) {
      const long double r = (long double)y[i] - writtenValue(written, order, x[i]);
      ssWritten += r * r;
    }
    result.fitR2 = (double)(1 - ssFit / ssTot);
    result.writtenR2 = (double)(1 - ssWritten / ssTot);
  }
  if (!result.carries)
    for (int more = decimals + 1; more <= maxDecimals; ++more)
      if (departures(count, x, fitted, coef, order, more, written) <= allowed) {
        result.decimalsThatCarry = more;
        break;
      }
  return result;
}

const char* const NOT_FITTED_TEXT = "error - not fitted";

FXString notFittedEquationText(int zone) { return FXStringFormat("eqns[%d] = %s", zone, NOT_FITTED_TEXT); }

// Any blank coefficient up to the order gives the not-fitted text. Example: order 2, texts {"1.5",
// "-2", "3"} and variable X give "eqns[0] = 3*X^2 - 2*X + 1.5"; author mode adds quotes and a
// closing semicolon.
FXString equationText(int zone, const FXString* coefficientTexts, int order, const FXString& variable,
                      bool authorMode) {
  for (int power = 0; power <= order; ++power)
    if (FXString(coefficientTexts[power]).trim().empty()) return notFittedEquationText(zone);
  FXString text = FXStringFormat("eqns[%d] = ", zone);
  if (authorMode) text += "\"";
  for (int power = order; power >= 0; --power) {
    FXString coefficient = coefficientTexts[power];
    if (power != order) {
      if (coefficient.length() > 0 && coefficient[0] == '-') {
        text += " - ";
        coefficient.erase(0, 1);
      } else {
        text += " + ";
      }
    }
    if (power >= 2)
      text += FXStringFormat("%s*%s^%d", coefficient.text(), variable.text(), power);
    else if (power == 1)
      text += FXStringFormat("%s*%s", coefficient.text(), variable.text());
    else
      text += coefficient;
  }
  if (authorMode) text += "\";";
  return text;
}

// The cases match convertTemperature's scales; scale 1 with cell A2 and comma decimals gives
// (A2-32)*5/9+27315E-2.
FXString convertedCellText(int scale, const FXString& cell, bool pointDecimals) {
  // 273.15 is written as 27315E-2, without a decimal symbol, as the
  // formulas write their numbers: a spreadsheet whose decimal symbol is
  // the comma reads it as the same number.
  const FXString kelvin = pointDecimals ? "273.15" : "27315E-2";
  switch (scale) {
    case 0: return cell + "+" + kelvin;
    case 1: return "(" + cell + "-32)*5/9+" + kelvin;
    case 2: return "(" + cell + "-32)*5/9";
    case 3: return cell + "-" + kelvin;
    case 4: return cell + "*9/5+32";
    case 5: return "(" + cell + "-" + kelvin + ")*9/5+32";
    default: return cell;
  }
}

// Example: cell b2, fit type 1, scale 0 and point decimals give LN(B2+273.15); fit type 4 with no
// valid scale gives (1/B2). upper() capitalises the whole text, cell reference included, and
// simpleFormat always yields plain x.
FXString variableName(const FXString& cellText, bool simpleFormat, int curveFitType, int temperatureScale,
                      bool pointDecimals) {
  FXString name = cellText;
  name.trim();
  // The cell holds x in the user's unit; the fit took x converted, so the
  // formula converts the cell's value as the fit did (the Larson-Miller
  // fit takes its temperatures as they are).
  const bool converted = !simpleFormat && !name.empty() && curveFitType != LMP_FIT_TYPE &&
                         temperatureScale >= 0 && temperatureScale <= 5;
  if (converted) name = convertedCellText(temperatureScale, name, pointDecimals);
  if (simpleFormat) {
    name = "x";
  } else if (curveFitType == 1 || curveFitType == 3) {
    name = "ln(" + name + ")";
    name.upper();
  } else if (curveFitType == 4) {
    // The formulas write "coefficient*variable^n"; a bracketed reciprocal
    // keeps that a valid spreadsheet formula.
    name = converted ? "(1/(" + name + "))" : "(1/" + name + ")";
    name.upper();
  } else {
    if (converted) name = "(" + name + ")";
    name.upper();
  }
  name.trim();
  return name;
}

double roundLimit(double x, bool forceWholeNumbers, double plotXmin, double plotXmax) {
  if (!(forceWholeNumbers && plotXmin >= 1 && plotXmax >= 100)) return x;
  if (std::fabs(x) < static_cast<double>(INT_MAX)) return Utilities_lom2::round(x);
  // Beyond the range of an int the same half-away-from-zero rule in double
  // keeps the limit where it is (an int result would pin it at INT_MAX).
  return x > 0 ? std::floor(x + 0.5) : -std::floor(0.5 - x);
}

// Scales coefficient k by s10^k and evaluates the polynomial that ExcelEquation builds from it,
// with these decimals, at the zone's two boundaries. It then shifts the constant of each zone
// after anchorZone by the summed gaps, so that each starts where the previous shifted zone ends.
// Zones up to the anchor stay put, and the result is false only for an anchor outside
// 0..numEquations.
bool adjustedCoefficients(int anchorZone, int numEquations, const int* orders, const int* exponents, const double* b,
                          const double coef[][MAX_COEFFICIENTS], double s10, int decimals,
                          double out[][MAX_COEFFICIENTS], const bool* fitted) {
  if (anchorZone < 0 || anchorZone > numEquations) return false;
  if (numEquations > MAX_ZONES) numEquations = MAX_ZONES;
  double start[MAX_ZONES] = {0};
  double end[MAX_ZONES] = {0};
  ExcelEquation polynomial;
  for (int j = 0; j < numEquations; ++j) {
    int order = orders[j];
    if (order < 0) order = 0;
    if (order > MAX_FIT_ORDER) order = MAX_FIT_ORDER;
    for (int k = 0; k < MAX_COEFFICIENTS; ++k) out[j][k] = 0.0;
    for (int k = 0; k <= order; ++k) out[j][k] = coef[j][k] * std::pow(s10, k);
    polynomial.getExcelEquation(order + 1, "A1", decimals, out[j], exponents);
    start[j] = polynomial.getValue(b[j]);
    end[j] = polynomial.getValue(b[j + 1]);
  }
  if (numEquations > 1) {
    double sum = 0.0;
    for (int i = anchorZone + 1; i < numEquations; ++i) {
      if (fitted && (!fitted[i] || !fitted[i - 1])) {
        // Nothing to meet across a zone that was not fitted.
        sum = 0.0;
        continue;
      }
      // Example: end[0] 5, start[1] 4.8, end[1] 7, start[2] 7.1: zone 1 shifts by 0.2 and zone 2
      // by 0.1, so both meet at 7.2.
      sum += end[i - 1] - start[i];
      out[i][0] += sum;
    }
  }
  return true;
}

// Marker k may move to px only when it stays more than 14 pixels right of every earlier marker and
// left of every later one, and the outer markers stay 14 pixels inside the plot. With markers
// {100, 200, 300}, marker 1 may take 115 to 285.
bool zoneLimitAllowed(int k, int px, int minPx, int maxPx, const int* markerPx, int numMarkers) {
  const int gap = 14;
  if (k < 0 || k >= numMarkers) return false;
  if ((k == 0 || k == numMarkers - 1) && !(minPx + gap < px && px < maxPx - gap)) return false;
  for (int j = 0; j < k; ++j)
    if (!(px > markerPx[j] + gap)) return false;
  for (int j = k + 1; j < numMarkers; ++j)
    if (!(px < markerPx[j] - gap)) return false;
  return true;
}

// Counts pixels out on each side until the text shown changes, up to maxDistance, and returns the
// larger distance plus one; with no change within reach on either side the step is 1. Example:
// right 3 and left 5 give 6.
int wheelStep(const std::function<FXString(int)>& textAtPixel, int centre, int maxDistance) {
  const FXString t0 = textAtPixel(centre);
  int right = 0, left = 0;
  for (int d = 1; d <= maxDistance; ++d)
    if (textAtPixel(centre + d) != t0) {
      right = d;
      break;
    }
  for (int d = 1; d <= maxDistance; ++d)
    if (textAtPixel(centre - d) != t0) {
      left = d;
      break;
    }
  return (right > left ? right : left) + 1;
}

}  // namespace EquationRules
