// Spreadsheet formula text of a polynomial.
#include "ExcelEquation.h"

#include <cmath>
#include <vector>

using namespace FX;

// The arrays are sized from maxOrder in the initializer list, which only works because maxOrder is
// declared before exponents and coefficients.
ExcelEquation::ExcelEquation()
    : maxOrder(100),
      numTerms(0),
      exponents(new int[maxOrder + 1]),
      coefficients(new double[maxOrder + 1]) {}

ExcelEquation::~ExcelEquation() {
  delete[] exponents;
  delete[] coefficients;
}

int ExcelEquation::getMaxOrder() const { return maxOrder; }

namespace {
int clampedDecimals(int decimals) { return decimals < 0 ? 0 : (decimals > 24 ? 24 : decimals); }
}  // namespace

FXString ExcelEquation::formulaNumber(double x, int decimals, NumberForm form) {
  decimals = clampedDecimals(decimals);
  // "%.*le" always gives one digit, the point, the decimals and "e±XX". For 2.5 with 3 decimals
  // this is "2.500e+00", which the code below turns into digits "2500" and exponent 0 - 3 = -3,
  // giving "2500E-3".
  const FXString text = FXStringFormat("%.*le", decimals, x);
  if (form == POINT_DECIMALS || !std::isfinite(x)) return text;
  // "-d.ddde+XX": the sign, the digits without the point, and the
  // exponent lowered by the decimals moved in front of the point.
  const FXint e = text.find('e');
  FXString digits = text.left(e);
  digits.substitute(".", "", true);
  const int exponent = FXIntVal(text.mid(e + 1, text.length() - e - 1), 10) - decimals;
  // A zero has no mantissa worth keeping, so it becomes "0" or "-0" with no exponent.
  FXString number = x == 0 ? FXString(std::signbit(x) ? "-0" : "0") : digits;
  // No "E" part is written when the exponent is zero: 1.5e+01 with 1 decimal is just "15".
  if (x != 0 && exponent != 0) number += FXStringFormat("E%+d", exponent);
  return number;
}

FXString ExcelEquation::getExcelEquation(int count, FXString cell, int decimals,
                                         const double* coef, const int* exps) {
  decimals = clampedDecimals(decimals);
  if (count < 0) count = 0;

  // The arrays hold maxOrder + 1 terms; more are written but not stored.
  numTerms = count < maxOrder + 1 ? count : maxOrder + 1;
  for (int i = 0; i <= maxOrder; ++i) {
    coefficients[i] = 0.0;
    exponents[i] = 0;
  }
  for (int i = 0; i < numTerms; ++i) {
    coefficients[i] = coef[i];
    exponents[i] = exps[i];
  }

  FXString text("= ");
  for (int i = count - 1; i >= 0; --i) {
    const bool first = i == count - 1;
    // The sign is written here as a separator, and fabs gives the magnitude that follows it.
    if (coef[i] > 0.0)
      text += first ? "" : " + ";
    else
      text += first ? "-" : " - ";
    text += formulaNumber(std::fabs(coef[i]), decimals, numberForm);
    // An exponent of 0 or less adds no cell factor.
    if (exps[i] == 1)
      text += FXStringFormat("*%s", cell.text());
    else if (exps[i] > 1)
      text += FXStringFormat("*%s^%d", cell.text(), exps[i]);
  }
  return text;
}

FXString ExcelEquation::getExcelEquationDerivative(int count, FXString cell, int decimals,
                                                   const double* coef, const int* exps) {
  const int terms = count > 1 ? count - 1 : 0;
  std::vector<double> dCoef(terms > 0 ? terms : 1);
  std::vector<int> dExp(terms > 0 ? terms : 1);
  // Each term i ≥ 1 becomes exps[i]·coef[i] with exponent exps[i] - 1. Coefficients {1,3,2} with
  // exponents {0,1,2} give {3,4} with {0,1}. The vectors hold at least one entry so data() stays
  // usable when terms is 0.
  for (int i = 1; i <= terms; ++i) {
    dCoef[i - 1] = exps[i] * coef[i];
    dExp[i - 1] = exps[i] - 1;
  }
  return getExcelEquation(terms, cell, decimals, dCoef.data(), dExp.data());
}

double ExcelEquation::getValue(double x) const {
  double sum = 0.0;
  for (int i = numTerms - 1; i >= 0; --i) {
    double term = coefficients[i];
    // The power is built by repeated multiplication; exponent 0 leaves the coefficient as it is.
    for (int e = 0; e < exponents[i]; ++e) term *= x;
    sum += term;
  }
  return sum;
}
