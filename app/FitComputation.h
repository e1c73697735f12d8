// The arithmetic of the fitting run, with no widget in it: the rows of a
// data source read as points of the curve fit type, the points sorted and
// split into equation zones with their overlap, one least-squares
// polynomial per zone, the results of every row, the fitted curve, and
// the texts of the equations (formula fields, the plot's note, the copied
// equations and the Larson-Miller summary note).
//
// The main window's run (Quillgrid::getQuillgrid) reads its widgets into
// these inputs, calls the steps below in the order they stand here, and
// writes what each returns; between the steps it places the zone limits
// over the data and shows its messages. compute() runs the steps at once,
// for a fit without a window.
#ifndef QUILLGRID_FITCOMPUTATION_H
#define QUILLGRID_FITCOMPUTATION_H

#include <fx.h>

#include <vector>

#include "EquationRules.h"

namespace FitComputation {

enum { MAX_ZONES = EquationRules::MAX_ZONES, MAX_COEFFICIENTS = EquationRules::MAX_COEFFICIENTS };

// One data row, its cells read as numbers.
struct Row {
  // x and y; for the Larson-Miller fit the time and the stress.
  double x = 0, y = 0;
  // The temperature of the Larson-Miller fit.
  double temperature = 0;
};

// Everything the run reads from its options.
struct Options {
  // Reading the rows.
  int type = 0;                // curve fit type, PipelineRules::X_VS_Y .. LMP
  double scaleFactor = 1.0;    // y is multiplied by it (not in the Larson-Miller fit)
  int temperatureScale = -1;   // x converted by EquationRules::convertTemperature; -1: not converted
  double C = 20.0;             // the Larson-Miller constant
  // The zones and their fits.
  int zones = 1;                                 // 1 .. MAX_ZONES
  int orders[MAX_ZONES] = {1, 1, 1, 1, 1, 1};    // as asked for; a zone fits 1 .. 15
  int overlap = 0;                               // points each zone takes of its neighbours
  bool interceptAsked = false;                   // a fixed y-intercept (types 0 and 2 take it)
  bool haveIntercept = false;                    // the intercept field holds a number
  double intercept = 0;
  // The texts of the equations.
  int decimals = 6;             // of the coefficients
  bool commaDecimal = false;    // ',' for '.' in the numbers shown
  bool simpleFormat = false;    // the simple equation format instead of a spreadsheet formula
  FX::FXString variable;        // x in the formula fields; empty: no cell given
  FX::FXString noteVariable;    // x in the plot's note
  bool authorMode = false;
  FX::FXString cText;           // the Larson-Miller constant as its field shows it
  // The zone limits of the copied equations.
  bool xIsTemperature = false;      // x is a temperature (limits with one decimal)
  double resolutionPerPixel = 0;    // x per pixel of the fit plot (0: not drawn yet)
  bool wholeNumberLimits = false;   // limits rounded to whole numbers
  bool limitsAsNumbers = false;     // limits as x, not as ln x or 1/x
};

// The rows read as points of the fit type (getPlotXYData's arithmetic).
// Reading stops at the first row the type cannot take: the vectors hold
// the rows before it.
struct Points {
  // Per row read, in the order of the rows: the point the fit takes (x
  // and y transformed by the type; LMP/1000 and ln(stress)), and the y
  // the row's results compare the fit with (y scaled; the stress).
  std::vector<double> x, y, rowY;
  // The Larson-Miller fit: each row's temperature and parameter.
  std::vector<double> temperatures, lmp;
  // The temperatures met, each as "%.0lf " once, after those given.
  FX::FXString temperatureList;
  bool xOk = true, yOk = true, tOk = true;
  double xmin = 1e99, xmax = -1e99, ymin = 1e99, ymax = -1e99;
  double minTemperature = 1e100, maxTemperature = -1;
  bool ok() const { return xOk && yOk && tOk; }
};

// The points sorted by x and split into zones.
struct Zones {
  int n = 1;
  int overlap = 0;
  // The zone limits: zone j holds b[j] <= x < b[j+1].
  double b[MAX_ZONES + 1] = {0};
  // Each zone's order, clamped to 1 .. 15.
  int orders[MAX_ZONES] = {0};
  // The points sorted by x; sortedRow[i] is the row of sorted point i.
  std::vector<double> x, y, temperatures;
  std::vector<int> sortedRow;
  // The zone of every sorted point, and the sorted points each zone's
  // fit takes (its own and the overlap of its neighbours).
  std::vector<int> zoneOf;
  std::vector<int> members[MAX_ZONES];
  // The zones that take a fixed y-intercept when one is asked for.
  bool fixedZone[MAX_ZONES] = {false};
  // The first zone whose fit would take no more points than its order
  // (the run is refused), -1 when none.
  int shortZone = -1;
};

// One least-squares fit per zone, coefficients in the user's x.
struct Fits {
  double coef[MAX_ZONES][MAX_COEFFICIENTS] = {{0}};
  double r2[MAX_ZONES] = {0}, adjustedR2[MAX_ZONES] = {0}, chi2[MAX_ZONES] = {0};
  bool fitted[MAX_ZONES] = {false};
  // The fit's own values at the points it took (members order), and
  // whether R² is defined (the zone's y are not all equal).
  std::vector<double> fittedValues[MAX_ZONES];
  bool r2Defined[MAX_ZONES] = {false};
  // The zone where the smallest y lies, which the adjusted equations
  // start from; -1 when none is smaller than the largest |y|.
  int anchorZone = -1;
  int exponents[MAX_COEFFICIENTS] = {0};
  // Some zone was fitted through the fixed y-intercept.
  bool interceptFixed = false;
  // The mismatch of zones j and j + 1 at their common limit, in % of
  // zone j's value there; have false where not computed.
  double mismatch[MAX_ZONES - 1] = {0};
  bool haveMismatch[MAX_ZONES - 1] = {false};
};

// The result of one row, in the order of the rows.
struct RowResult {
  int zone = 0;
  // x as fitted (LMP/1000 in the Larson-Miller fit) and y as the row's
  // results show it (scaled; the stress).
  double x = 0, y = 0;
  // The fit's value there (exp of the polynomial for types 2 to 5), when
  // the row's zone was fitted.
  bool haveFit = false;
  double fit = 0;
  // The difference (y - fit) * 100 / y, when y is not 0.
  bool haveDiff = false;
  double diff = 0;
};

struct RowResults {
  std::vector<RowResult> rows;
  // Per zone the difference of largest magnitude; over all rows for the
  // Larson-Miller fit.
  double largestDiff[MAX_ZONES] = {0};
  double maxAbsPercentDiff = 0;
  // Slopes the Larson-Miller rows' polynomials have.
  bool positiveSlope = false, negativeSlope = false;
  // The smallest (below 1,000,000) and largest (above 0) LMP/1000.
  double smallestX = 1000000, largestX = 0;
};

// The fitted curve: count points evenly spaced over the data, each from
// its zone's polynomial (not a number in a zone not fitted).
struct Curve {
  std::vector<double> x, y;
  bool positiveSlope = false, negativeSlope = false;
  // The extent of the curve's y.
  double ymin = 1e99, ymax = -1e99;
};

// The texts of the zones' fields and of their equations.
struct Texts {
  // R² (EquationRules::UNDEFINED_R2_TEXT where it is not defined) and the largest
  // difference of each fitted zone, as their fields show them.
  FX::FXString r2[MAX_ZONES], largestDiff[MAX_ZONES];
  // The formula field and the plot's note form of each zone's formula
  // (EquationRules::NOT_FITTED_TEXT for a zone not fitted).
  FX::FXString formula[MAX_ZONES], noteFormula[MAX_ZONES];
  // The coefficients moved so that neighbouring zones meet, from the zone
  // where the smallest y lies (the first when there is none).
  double adjusted[MAX_ZONES][MAX_COEFFICIENTS] = {{0}};
  // The copied equations: not adjusted and adjusted.
  FX::FXString copied[2];
};

// Every step of a run; refused tells which stopped it.
struct Result {
  enum Refusal { NONE, NO_DATA, ILLEGAL_VALUES, BAD_BOUNDARIES, MISSING_INTERCEPT };
  Refusal refused = NONE;
  Points points;
  Zones zones;
  Fits fits;
  RowResults rows;
  Curve curve;
  Texts texts;
};

// Reads the rows as points of options.type (the temperature conversion,
// the scale factor and C as options give them), after the temperatures
// already in `temperatureList`.
Points readPoints(const std::vector<Row>& rows, const Options& options,
                  const FX::FXString& temperatureList = FX::FXString::null);

// The zone limits (the inner ones given, innerLimits[0 .. zones - 2], the
// outer ones just outside the data), the points sorted by x, each zone's
// points and the zones of a fixed intercept.
Zones splitIntoZones(const Points& points, const Options& options, const double* innerLimits);

// Whether a zone needs the fixed y-intercept and there is none to give.
bool interceptMissing(const Zones& zones, const Options& options);

// One fit per zone, and the mismatches at the limits.
Fits fitZones(const Zones& zones, const Options& options);

// Per row, in the order of the rows: its zone, the fit and the difference.
RowResults rowResults(const Points& points, const Zones& zones, const Fits& fits, const Options& options);

// Zone z's formula with its numbers in an ExcelEquation::NumberForm and
// the given variable, as the formula field shows it.
FX::FXString zoneFormula(const Zones& zones, const Fits& fits, int z, int numberForm, const FX::FXString& variable,
                         const Options& options);

// The zones' texts: statistics, formulas, the adjusted coefficients and
// the copied equations.
Texts zoneTexts(const Points& points, const Zones& zones, const Fits& fits, const RowResults& rows,
                const Options& options);

// The fitted curve of `count` points over the data's x.
Curve fittedCurve(int count, const Points& points, const Zones& zones, const Fits& fits);

// The note of the fit plots after a Larson-Miller fit (of the steps before
// it), with the range of the parameter as its fields' tool tips
// show it.
FX::FXString larsonMillerNote(const Result& result, const Options& options, const FX::FXString& lmpLow,
                              const FX::FXString& lmpHigh);

// Every step but the note at once, stopping where the run would refuse
// (no rows: NO_DATA); the fitted curve has curvePoints points.
Result compute(const std::vector<Row>& rows, const Options& options, const double* innerLimits,
               int curvePoints = 100);

}  // namespace FitComputation

#endif
