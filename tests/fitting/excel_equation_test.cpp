// Spreadsheet formula text of polynomials, derivatives and values.
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "ExcelEquation.h"
#include "TestHarness.h"

using namespace FX;

namespace {
// One polynomial case: term i is coef[i] times the cell raised to exps[i], and the common size of
// the two vectors is the term count. Terms are written from the last back to the first, so {1, -2,
// 3} with exponents {0, 1, 2} starts with 3*A1^2.
struct FormulaCase {
  const char* what;
  std::vector<double> coef;
  std::vector<int> exps;
  const char* cell;
  // Digits after the first one, as in "%.*le"; values below 0 act as 0 and values above 24 act as
  // 24.
  int decimals;
  const char* expected;
};

}  // namespace

// The numbers of a formula as a whole-number mantissa and exponent, read
// alike by a spreadsheet whatever its decimal symbol; the equation texts
// that are no spreadsheet formula write "%.*le".
TEST(ExcelEquation, FormulaText) {
  // A NaN coefficient written first comes out as "-nan", just as a zero written first comes out as
  // "-0".
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    FormulaCase wholeMantissa;
    const char* pointDecimals;
  } cases[] = {
      {{"quadratic", {1, -2, 3}, {0, 1, 2}, "A1", 2, "= 300E-2*A1^2 - 200E-2*A1 + 100E-2"},
       "= 3.00e+00*A1^2 - 2.00e+00*A1 + 1.00e+00"},
      {{"negative constant alone", {-0.5}, {0}, "A1", 1, "= -50E-2"}, "= -5.0e-01"},
      {{"zero not written first", {0, 2}, {0, 1}, "A1", 2, "= 200E-2*A1 - 0"}, "= 2.00e+00*A1 - 0.00e+00"},
      {{"zero written first", {1, 0}, {0, 1}, "A1", 2, "= -0*A1 + 100E-2"}, "= -0.00e+00*A1 + 1.00e+00"},
      {{"not a number written first", {1, nan}, {0, 1}, "A1", 2, "= -nan*A1 + 100E-2"}, "= -nan*A1 + 1.00e+00"},
      {{"decimals below 0 are 0", {2}, {0}, "A1", -3, "= 2"}, "= 2e+00"},
      {{"decimals above 24 are 24", {1.5}, {0}, "A1", 30, "= 1500000000000000000000000E-24"},
       "= 1.500000000000000000000000e+00"},
      {{"cell expression, exponent 3", {0.25, 4}, {0, 3}, "LN(B2)", 3, "= 4000E-3*LN(B2)^3 + 2500E-4"},
       "= 4.000e+00*LN(B2)^3 + 2.500e-01"},
      {{"exponent below 0 writes no variable", {-1, 2}, {-1, 1}, "C3", 1, "= 20E-1*C3 - 10E-1"},
       "= 2.0e+00*C3 - 1.0e+00"},
      {{"large magnitude", {-12345.678}, {1}, "A1", 3, "= -1235E+1*A1"}, "= -1.235e+04*A1"},
      {{"the fit of a pasted block", {-40.05525087615, 2.500005869483}, {0, 1}, "A2", 12,
        "= 2500005869483E-12*A2 - 4005525087615E-11"},
       "= 2.500005869483e+00*A2 - 4.005525087615e+01"},
      {{"no terms", {}, {}, "A1", 2, "= "}, "= "},
  };
  for (const auto& c : cases) {
    const FormulaCase& f = c.wholeMantissa;
    // Each case runs in both number forms, each on a fresh object, and the form is set before the
    // text is built.
    for (ExcelEquation::NumberForm form : {ExcelEquation::WHOLE_MANTISSA, ExcelEquation::POINT_DECIMALS}) {
      ExcelEquation eq;
      eq.setNumberForm(form);
      const FXString text = eq.getExcelEquation((int)f.coef.size(), f.cell, f.decimals, f.coef.data(), f.exps.data());
      EXPECT_STREQ(text.text(), form == ExcelEquation::WHOLE_MANTISSA ? f.expected : c.pointDecimals) << f.what;
    }
  }
}

// A number of a formula is the "%.*le" text's number, to the last bit.
TEST(ExcelEquation, FormulaNumberIsTheNumberOfItsDecimalText) {
  // The whole-mantissa text keeps the "%.*le" digits as one integer and lowers the exponent by the
  // decimals. For example, -40.05525087615 at 12 decimals is -4.005525087615e+01, which gives
  // mantissa -4005525087615 and exponent 1 - 12 = -11.
  const struct {
    double x;
    int decimals;
    // An exponent of 0 writes no E part ("7"), and zero is written as "0" or "-0". A rounding
    // carry moves the exponent: 9.9999e-5 at 2 decimals is 1.00e-04, hence "100E-6".
    const char* text;
  } cases[] = {
      {2.500005869483, 12, "2500005869483E-12"}, {-40.05525087615, 12, "-4005525087615E-11"},
      {1.5e-300, 3, "1500E-303"}, {0.5, 20, "500000000000000000000E-21"}, {1.234e20, 3, "1234E+17"},
      {7, 0, "7"}, {0.0, 5, "0"}, {-0.0, 5, "-0"}, {9.9999e-5, 2, "100E-6"},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(ExcelEquation::formulaNumber(c.x, c.decimals).text(), c.text) << c.x;
    const FXString point = ExcelEquation::formulaNumber(c.x, c.decimals, ExcelEquation::POINT_DECIMALS);
    EXPECT_STREQ(point.text(), FXStringFormat("%.*le", c.decimals, c.x).text());
    // Both forms must parse back to the same double, not merely look alike.
    EXPECT_EQ(std::strtod(c.text, nullptr), std::strtod(point.text(), nullptr)) << c.x;
  }
  // Values whose decimal digits never end, checked at every decimal count the formula accepts.
  for (double x : {1.0 / 3, -2.0 / 7, 6.02214076e23, 1.602176634e-19, 123456.789})
    for (int decimals = 0; decimals <= 24; ++decimals)
      EXPECT_EQ(std::strtod(ExcelEquation::formulaNumber(x, decimals).text(), nullptr),
                std::strtod(FXStringFormat("%.*le", decimals, x).text(), nullptr))
          << x << " " << decimals;
}

// The derivative writes coef times exponent at exponent minus one and drops term 0. It leaves "= "
// when only one term is given.
TEST(ExcelEquation, DerivativeText) {
  // Cubic: -1 * 3 = -3 gives -30E-1*LN(A1)^2, and 0 * 2 gives "- 0*LN(A1)".
  const FormulaCase cases[] = {
      {"quadratic", {1, -2, 3}, {0, 1, 2}, "A1", 2, "= 600E-2*A1 - 200E-2"},
      {"term 0 dropped whatever its exponent", {4, 3}, {2, 3}, "A1", 2, "= 900E-2*A1^2"},
      {"one term", {5}, {0}, "A1", 2, "= "},
      {"cubic in a log cell", {1, 0.5, 0, -1}, {0, 1, 2, 3}, "LN(A1)", 1,
       "= -30E-1*LN(A1)^2 - 0*LN(A1) + 50E-2"},
  };
  for (const FormulaCase& c : cases) {
    ExcelEquation eq;
    const FXString text = eq.getExcelEquationDerivative((int)c.coef.size(), c.cell, c.decimals,
                                                        c.coef.data(), c.exps.data());
    EXPECT_STREQ(text.text(), c.expected) << c.what;
  }
}

TEST(ExcelEquation, ValueOfTheStoredTerms) {
  ExcelEquation eq;
  // getValue sums the terms kept by the last formula built, and gives 0 before any formula.
  EXPECT_EQ(eq.getMaxOrder(), 100);
  EXPECT_EQ(eq.getValue(3.0), 0.0);  // nothing stored yet

  const double coef[] = {1, -2, 3};
  const int exps[] = {0, 1, 2};
  eq.getExcelEquation(3, "A1", 2, coef, exps);
  // 1 - 2*2 + 3*4 = 9.
  EXPECT_EQ(eq.getValue(2.0), 9.0);
  EXPECT_EQ(eq.getValue(-1.5), 1 + 3 + 6.75);

  // After the derivative the object holds 6x - 2, not the polynomial.
  eq.getExcelEquationDerivative(3, "A1", 2, coef, exps);
  EXPECT_EQ(eq.getValue(2.0), 10.0);

  // A one-term derivative stores no terms.
  eq.getExcelEquationDerivative(1, "A1", 2, coef, exps);
  EXPECT_EQ(eq.getValue(2.0), 0.0);

  // An exponent of 0 or less leaves the coefficient alone.
  const double c2[] = {1.5, 2};
  // For exponent -2 the 1.5 is kept as is, and 2 * 2^3 = 16.
  const int e2[] = {-2, 3};
  eq.getExcelEquation(2, "A1", 2, c2, e2);
  EXPECT_EQ(eq.getValue(2.0), 1.5 + 16.0);

  // A new formula replaces all stored terms.
  const double c3[] = {4};
  const int e3[] = {1};
  eq.getExcelEquation(1, "A1", 2, c3, e3);
  EXPECT_EQ(eq.getValue(2.0), 8.0);
}

// All 150 terms appear in the text, with 149 " + " between them. Only 101 of the value-1 terms are
// kept, one more than getMaxOrder's 100, so the value at 5 is 101.
TEST(ExcelEquation, MoreTermsThanTheArraysHoldAreWrittenButNotStored) {
  ExcelEquation eq;
  const std::vector<double> coef(150, 1.0);
  const std::vector<int> exps(150, 0);
  const FXString text = eq.getExcelEquation(150, "A1", 0, coef.data(), exps.data());
  EXPECT_EQ(text.contains(" + "), 149);
  EXPECT_EQ(eq.getValue(5.0), 101.0);
}
