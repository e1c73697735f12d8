// A polynomial, given as terms (coefficient and exponent), as the text of a
// spreadsheet cell formula of one cell reference, its first derivative, and
// its value.
#ifndef QUILLGRID_EXCELEQUATION_H
#define QUILLGRID_EXCELEQUATION_H

#include <fx.h>

class ExcelEquation {
public:
  ExcelEquation();
  ~ExcelEquation();
  ExcelEquation(const ExcelEquation&) = delete;
  ExcelEquation& operator=(const ExcelEquation&) = delete;

  // The largest exponent the stored terms are sized for (100).
  int getMaxOrder() const;

  // How the formulas write their numbers.
  enum NumberForm {
    // The digits of "%.*le" as one whole number and its power of ten,
    // without a decimal symbol: 2.500005869483e+00 with 12 decimals is
    // 2500005869483E-12. A spreadsheet reads it as the same number
    // whatever decimal symbol its locale uses (a formula with a decimal
    // point is an error where the decimal symbol is the comma).
    WHOLE_MANTISSA,
    // "%.*le" itself (2.500005869483e+00): for equation texts that are no
    // spreadsheet formula.
    POINT_DECIMALS
  };
  // WHOLE_MANTISSA until set otherwise.
  void setNumberForm(NumberForm form) { numberForm = form; }
  // x as the formulas write a number with `decimals` decimals (clamped to
  // 0 .. 24), its sign included; a value that is not finite as "%.*le"
  // writes it.
  static FX::FXString formulaNumber(double x, int decimals, NumberForm form = WHOLE_MANTISSA);

  // The formula "= ..." of the terms, highest index first, each coefficient
  // written with `decimals` (clamped to 0 .. 24) in the number form.
  // Stores the terms for getValue (at most getMaxOrder() + 1 of them).
  FX::FXString getExcelEquation(int numTerms, FX::FXString cell, int decimals,
                                const double* coefficients, const int* exponents);
  // The formula of the first derivative of the terms (term 0 is the
  // constant and is dropped); stores the derivative's terms.
  FX::FXString getExcelEquationDerivative(int numTerms, FX::FXString cell, int decimals,
                                          const double* coefficients, const int* exponents);

  // The stored terms at x (0 when there are none).
  double getValue(double x) const;

private:
  int maxOrder;
  int numTerms;
  int* exponents;
  double* coefficients;
  NumberForm numberForm = WHOLE_MANTISSA;
};

#endif
