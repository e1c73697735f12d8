// With "x is T" the fit takes x converted from the user's temperature unit;
// the spreadsheet formula of each equation reads x from the user's own
// column, so its variable carries the same conversion (for example
// (A2+27315E-2), that is A2 + 273.15, for C -> K, also inside LN( ) and
// 1/x), and the formula evaluated on the user's values gives the fit.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "EquationRules.h"
#include "FitWindowFixture.h"
#include "Globals.h"
#include "WidgetInput.h"

using namespace FX;

namespace {

// The value of a spreadsheet formula as the formula fields write them:
// "=", numbers with exponents, one cell reference, + - * / ^, brackets,
// LN( ) and exp( ). Unary minus binds before "^", as in spreadsheets.
class FormulaValue {
public:
  FormulaValue(const std::string& formula, const std::string& cell, double value)
      : s(formula), cell(cell), value(value) {}
  // NAN when the text is not such a formula.
  double evaluate() {
    skip();
    if (at('=')) ++i;
    const double v = sum();
    skip();
    return ok && i == s.size() ? v : NAN;
  }

private:
  void skip() {
    while (i < s.size() && s[i] == ' ') ++i;
  }
  bool at(char c) {
    skip();
    return i < s.size() && s[i] == c;
  }
  bool word(const char* w) {
    skip();
    const size_t n = std::char_traits<char>::length(w);
    if (s.size() - i < n) return false;
    for (size_t k = 0; k < n; ++k)
      if (std::toupper((unsigned char)s[i + k]) != std::toupper((unsigned char)w[k])) return false;
    i += n;
    return true;
  }
  double sum() {
    double v = product();
    for (;;) {
      if (at('+')) {
        ++i;
        v += product();
      } else if (at('-')) {
        ++i;
        v -= product();
      } else {
        return v;
      }
    }
  }
  double product() {
    double v = power();
    for (;;) {
      if (at('*')) {
        ++i;
        v *= power();
      } else if (at('/')) {
        ++i;
        v /= power();
      } else {
        return v;
      }
    }
  }
  double power() {
    double v = unary();
    while (at('^')) {
      ++i;
      v = std::pow(v, unary());
    }
    return v;
  }
  double unary() {
    if (at('-')) {
      ++i;
      return -unary();
    }
    return primary();
  }
  double bracketed() {
    if (!at('(')) return fail();
    ++i;
    const double v = sum();
    if (!at(')')) return fail();
    ++i;
    return v;
  }
  double primary() {
    if (at('(')) return bracketed();
    if (word("LN")) return std::log(bracketed());
    if (word("EXP")) return std::exp(bracketed());
    if (word(cell.c_str())) return value;
    skip();
    const char* start = s.c_str() + i;
    char* end = nullptr;
    const double v = std::strtod(start, &end);
    if (end == start) return fail();
    i += (size_t)(end - start);
    return v;
  }
  double fail() {
    ok = false;
    i = s.size();
    return NAN;
  }
  std::string s, cell;
  double value;
  size_t i = 0;
  bool ok = true;
};

TEST(FormulaValueOfTests, ReadsTheFormulasAsASpreadsheetDoes) {
  EXPECT_DOUBLE_EQ(FormulaValue("= 2.0E+00*A2^2 - 3.0E+00*A2 + 5.0E+00", "A2", 4).evaluate(), 25);
  EXPECT_DOUBLE_EQ(FormulaValue("= -1.0E+00*(A2+27315E-2)^2", "A2", 1).evaluate(), -274.15 * 274.15);
  EXPECT_DOUBLE_EQ(FormulaValue("= exp(1.0E+00*LN(A2*9/5+32))", "A2", 10).evaluate(), 50);
  EXPECT_DOUBLE_EQ(FormulaValue("= 2.0E+00*(1/((A2-32)*5/9))", "A2", 50).evaluate(), 0.2);
  EXPECT_TRUE(std::isnan(FormulaValue("= 2.0E+00*B7", "A2", 1).evaluate()));
}

TEST(EquationRules, VariableCarriesTheTemperatureConversion) {
  const char* cells[6] = {"A2+27315E-2", "(A2-32)*5/9+27315E-2", "(A2-32)*5/9", "A2-27315E-2", "A2*9/5+32",
                          "(A2-27315E-2)*9/5+32"};
  for (int scale = 0; scale < 6; ++scale) {
    const std::string c = cells[scale];
    EXPECT_EQ(std::string(EquationRules::convertedCellText(scale, "A2").text()), c);
    EXPECT_EQ(std::string(EquationRules::variableName(" a2 ", false, 0, scale).text()), "(" + c + ")") << scale;
    EXPECT_EQ(std::string(EquationRules::variableName("a2", false, 1, scale).text()), "LN(" + c + ")") << scale;
    EXPECT_EQ(std::string(EquationRules::variableName("a2", false, 2, scale).text()), "(" + c + ")") << scale;
    EXPECT_EQ(std::string(EquationRules::variableName("a2", false, 3, scale).text()), "LN(" + c + ")") << scale;
    EXPECT_EQ(std::string(EquationRules::variableName("a2", false, 4, scale).text()), "(1/(" + c + "))") << scale;
    // The Larson-Miller fit takes its temperatures as they are; the simple
    // format's x is the fitted variable; without a cell there is none.
    EXPECT_STREQ(EquationRules::variableName("a2", false, 5, scale).text(), "A2");
    EXPECT_STREQ(EquationRules::variableName("a2", true, 0, scale).text(), "x");
    EXPECT_STREQ(EquationRules::variableName("", false, 0, scale).text(), "");
  }
  EXPECT_STREQ(EquationRules::variableName("a2", false, 0, -1).text(), "A2");
  EXPECT_STREQ(EquationRules::variableName("a2", false, 4, 6).text(), "(1/A2)");
}

class TemperatureFormulas : public FitWindowFixture {
protected:
  // With QG_FORMULA_CSV naming a file, each formula checked is appended
  // to it once per row, for a spreadsheet to evaluate: the x typed, the y
  // the data were made from, the formula reading x from column A of its
  // own row, and the value this test found for it.
  static void keepForSpreadsheet(const std::string& formula, const std::vector<Row>& rows, const char* label) {
    const char* path = std::getenv("QG_FORMULA_CSV");
    if (!path || !*path) return;
    std::ofstream out(path, std::ios::app);
    for (const Row& row : rows) {
      static int line = 0;
      ++line;
      std::string own = formula;
      for (size_t at = own.find("A2"); at != std::string::npos; at = own.find("A2", at + 1))
        own.replace(at, 2, "A" + std::to_string(line));
      char values[200];
      std::snprintf(values, sizeof values, "%.17g;%.17g;", row.a, row.b);
      char found[40];
      std::snprintf(found, sizeof found, "%.17g", FormulaValue(formula, "A2", row.a).evaluate());
      out << values << own << ";" << found << ";" << label << "\n";
    }
  }
  qgtest::ModalScript script;
};

// Per conversion, x in the user's unit over a range that converts to
// positive values (the ln and 1/x types take only those).
struct Conversion {
  int scale;
  double from, to;
};
const Conversion CONVERSIONS[6] = {{0, 20, 300}, {1, 50, 500}, {2, 100, 500},
                                   {3, 300, 600}, {4, 10, 200}, {5, 300, 600}};

// y of the fitted variable u for each fit type: a quadratic in u, taken
// as ln y for the types that fit ln y.
double modelY(int type, double converted) {
  switch (type) {
    case 0: return 2 + 0.5 * converted + 0.001 * converted * converted;
    case 1: {
      const double u = std::log(converted);
      return 3 + 2 * u + 0.5 * u * u;
    }
    case 2: return std::exp(1 + 0.002 * converted + 1e-6 * converted * converted);
    case 3: {
      const double u = std::log(converted);
      return std::exp(0.5 + 0.3 * u + 0.01 * u * u);
    }
    default: {
      const double u = 1 / converted;
      return std::exp(2 + 50 * u + 100 * u * u);
    }
  }
}

// Every conversion with every fit type but Larson-Miller: the formula of
// the fit, evaluated on the x the user typed, gives the y the data were
// made from (an exact quadratic in the fitted variable), to 1e-9.
TEST_F(TemperatureFormulas, FormulaEvaluatedOnTheUsersColumnGivesTheFit) {
  FXListBox* decimals = w->numOfDecimalsInCoefficients_LB;
  decimals->setCurrentItem(decimals->getNumItems() - 1, FALSE);  // 20 decimals
  setOrder(0, 2);
  qgtest::clickOn(w->xAxisIsTemperature_Chk);
  ASSERT_TRUE(w->xAxisIsTemperature_Chk->getCheck());
  for (const Conversion& conversion : CONVERSIONS) {
    // "x vs y" takes the last rows under any conversion; the units are
    // then chosen from the list, which fits again.
    qgtest::clickOn(w->curveFitType_RB[0]);
    w->temperatureScale_LB->setCurrentItem(conversion.scale, TRUE);
    for (int type = 0; type <= 4; ++type) {
      std::vector<Row> rows;
      for (int i = 0; i < 12; ++i) {
        const double x = conversion.from + (conversion.to - conversion.from) * i / 11;
        rows.push_back({x, modelY(type, EquationRules::convertTemperature(conversion.scale, x)), 0});
      }
      typeXY(rows);
      qgtest::clickOn(w->curveFitType_RB[type]);
      ASSERT_EQ(w->curveFitType, type);
      pressFitData();
      const std::string formula = field(w->excelEqn_TF[0]);
      ASSERT_FALSE(w->coefficients_TBL[0]->getItemText(0, 2).empty()) << formula;
      keepForSpreadsheet(formula, rows, TEMPERATURE_CONVERSION_NAMES[conversion.scale].text());
      const std::string cellText = EquationRules::convertedCellText(conversion.scale, "A2").text();
      EXPECT_NE(formula.find(cellText), std::string::npos) << formula;
      for (const Row& row : rows) {
        const double value = FormulaValue(formula, "A2", row.a).evaluate();
        EXPECT_NEAR(value, row.b, 1e-9 * std::fabs(row.b))
            << "conversion " << conversion.scale << ", type " << type << ", x = " << row.a << ": " << formula;
      }
    }
  }
  EXPECT_EQ(script.count(), 0u) << script.last().caption.text() << ": " << script.last().text.text();
}

// Without "x is T" the formulas read the cell as it is, at the decimals
// the list starts with too (there they give the fit as its coefficients
// are written), and so does the Larson-Miller formula.
TEST_F(TemperatureFormulas, WithoutConversionTheFormulasReadTheCellAsItIs) {
  FXListBox* decimals = w->numOfDecimalsInCoefficients_LB;
  setOrder(0, 2);
  for (int item : {decimals->getNumItems() - 1, 4}) {
    decimals->setCurrentItem(item, FALSE);
    const int written = w->currentItemNumber(decimals);
    for (int type = 0; type <= 4; ++type) {
      std::vector<Row> rows;
      for (int i = 0; i < 12; ++i) {
        const double x = 30 + 40.0 * i;
        rows.push_back({x, modelY(type, x), 0});
      }
      typeXY(rows);
      qgtest::clickOn(w->curveFitType_RB[type]);
      pressFitData();
      const std::string formula = field(w->excelEqn_TF[0]);
      keepForSpreadsheet(formula, rows, "none");
      EXPECT_NE(formula.find(type == 4 ? "*(1/A2)" : (type % 2 ? "*LN(A2)" : "*A2")), std::string::npos) << formula;
      // At 20 decimals the formula is the fit; at fewer its coefficients
      // are rounded to them.
      const double tolerance = written == 20 ? 1e-9 : 5 * std::pow(10.0, -written) * 20;
      for (const Row& row : rows)
        EXPECT_NEAR(FormulaValue(formula, "A2", row.a).evaluate(), row.b, tolerance * std::fabs(row.b))
            << type << ": " << formula;
    }
  }
  // Larson-Miller: the variable is LMP/1000, the temperatures as typed.
  qgtest::clickOn(w->xAxisIsTemperature_Chk);
  decimals->setCurrentItem(decimals->getNumItems() - 1, FALSE);
  std::vector<Row> lmp;
  for (double T : {700.0, 800.0, 900.0})
    for (double t : {10.0, 100.0, 1000.0, 10000.0})
      lmp.push_back({t, std::exp(6 - 0.1 * (std::log10(t) + 20) * T / 1000), T});
  typeLMP(lmp);
  pressFitData();
  const std::string formula = field(w->excelEqn_TF[0]);
  EXPECT_EQ(formula.find("27315E-2"), std::string::npos) << formula;
  std::vector<Row> atLmp;
  for (const Row& row : lmp) atLmp.push_back({(std::log10(row.a) + 20) * row.c / 1000, row.b, 0});
  keepForSpreadsheet(formula, atLmp, "LMP");
  for (const Row& row : atLmp)
    EXPECT_NEAR(FormulaValue(formula, "A2", row.a).evaluate(), row.b, 1e-9 * row.b) << formula;
  EXPECT_EQ(script.count(), 0u) << script.last().caption.text() << ": " << script.last().text.text();
}

// The cell the user names is the one converted; the note on the plot
// shows the same formula with decimal points, for reading, and "Copy eqns." keeps the fitted variable x
// (its limits t[] are in the fitted unit, as its own x is).
TEST_F(TemperatureFormulas, NamedCellIsConvertedAndCopiedEquationsKeepTheFittedX) {
  std::vector<Row> rows;
  for (int x = 0; x <= 300; x += 25) rows.push_back({(double)x, 1e-3 * (x + 273.15) * (x + 273.15) + 4, 0});
  typeXY(rows);
  setOrder(0, 2);
  w->showEquationOnImage_Chk->setCheck(TRUE);
  w->excel_cell_TF->setText("c7");
  qgtest::clickOn(w->xAxisIsTemperature_Chk);
  w->temperatureScale_LB->setCurrentItem(0, TRUE);  // C -> K
  pressFitData();
  const std::string formula = field(w->excelEqn_TF[0]);
  EXPECT_NE(formula.find("*(C7+27315E-2)^2"), std::string::npos) << formula;
  EXPECT_NEAR(FormulaValue(formula, "C7", 100).evaluate(), 1e-3 * 373.15 * 373.15 + 4, 1e-3);
  const std::string note = w->addNewlinesToPlotNote(FXString::null).text();
  const std::string readable = "y = " + std::string(w->plotNoteFormula[0].text()).substr(2);
  EXPECT_NE(readable.find("E-03*(C7+273.15)^2"), std::string::npos) << readable;
  EXPECT_NE(note.find(readable), std::string::npos) << note;
  EXPECT_NEAR(FormulaValue(w->plotNoteFormula[0].text(), "C7", 100).evaluate(), 1e-3 * 373.15 * 373.15 + 4, 1e-3);
  const std::string copied = w->hiddenLMPStuff_TBL->getItemText(w->hiddenTableEqnRows[0], 0).text();
  EXPECT_NE(copied.find("*x^2"), std::string::npos) << copied;
  EXPECT_EQ(copied.find("27315E-2"), std::string::npos) << copied;

  // Unchecked: the cell as it is.
  qgtest::clickOn(w->xAxisIsTemperature_Chk);
  EXPECT_NE(field(w->excelEqn_TF[0]).find("*C7^2"), std::string::npos) << field(w->excelEqn_TF[0]);
  EXPECT_EQ(script.count(), 0u);
}

}  // namespace
