#include "FitComputation.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "CurveFitting.h"
#include "ExcelEquation.h"
#include "PipelineRules.h"
#include "ShellSort.h"

using namespace FX;

namespace FitComputation {

namespace {

bool isLarsonMiller(const Options& options) { return options.type == PipelineRules::LMP; }

// A fixed y-intercept is taken by the types that fit y itself, not ln y.
bool interceptApplies(const Options& options) {
  return options.interceptAsked && (options.type == PipelineRules::X_VS_Y || options.type == PipelineRules::X_VS_LNY);
}

int zoneCount(int zones) { return std::max(1, std::min(zones, (int)MAX_ZONES)); }

// Keeps the value of larger magnitude.
void keepLarger(double& kept, double value) {
  if (std::fabs(value) > std::fabs(kept)) kept = value;
}

// A polynomial of a zone (coefficients in the user's x) loaded into a
// formula object, with its derivative.
struct ZonePolynomial {
  ExcelEquation value;
  ExcelEquation slope;
  int zone = -1;
  void load(int z, const Zones& zones, const Fits& fits, int decimals) {
    zone = z;
    value.getExcelEquation(zones.orders[z] + 1, "A1", decimals, fits.coef[z], fits.exponents);
    slope.getExcelEquationDerivative(zones.orders[z] + 1, "A1", decimals, fits.coef[z], fits.exponents);
  }
  // Loaded for zone z, unless it is already.
  void use(int z, const Zones& zones, const Fits& fits, int decimals) {
    if (zone != z) load(z, zones, fits, decimals);
  }
};

// The Larson-Miller row's point: LMP/1000 and ln(stress); false when the
// row holds a time or stress not above 0 or a temperature below 0 (a
// temperature of exactly 0 is accepted: LMP 0).
bool readLarsonMillerRow(const Row& row, const Options& options, Points& points, double* x, double* y) {
  const double time = row.x, stress = row.y, T = row.temperature;
  if (time <= 0 || stress <= 0 || T < 0) {
    points.tOk = false;
    return false;
  }
  const double lmpValue = PipelineRules::lmpValue(time, options.C, T);
  *x = lmpValue * 0.001;
  *y = std::log(stress);
  points.rowY.push_back(stress);
  points.temperatures.push_back(T);
  points.lmp.push_back(lmpValue);
  const FXString t = FXStringFormat("%.0lf ", T);
  if (points.temperatureList.find(t) < 0) points.temperatureList += t;
  if (T < points.minTemperature) points.minTemperature = T;
  if (T > points.maxTemperature) points.maxTemperature = T;
  return true;
}

// The row's point of types 0 to 4: x converted from its temperature unit,
// y scaled, both transformed by the type.
bool readRow(const Row& row, const Options& options, Points& points, double* x, double* y) {
  const double rowY = row.y * options.scaleFactor;
  PipelineRules::transformRow(options.type, EquationRules::convertTemperature(options.temperatureScale, row.x), rowY, x, y,
                              &points.xOk, &points.yOk);
  if (!points.xOk || !points.yOk) return false;
  points.rowY.push_back(rowY);
  return true;
}

// The sorted points each zone's fit takes, as x and y.
void zonePoints(const Zones& zones, int z, std::vector<double>& fx, std::vector<double>& fy) {
  fx.clear();
  fy.clear();
  for (int i : zones.members[z]) {
    fx.push_back(zones.x[i]);
    fy.push_back(zones.y[i]);
  }
}

// The mismatch of neighbouring zones at their common limit.
void zoneMismatches(const Zones& zones, const Options& options, Fits& fits) {
  for (int j = 0; j + 1 < zones.n; ++j) {
    if (!fits.fitted[j] || !fits.fitted[j + 1]) continue;
    const double v = zones.b[j + 1];
    ZonePolynomial p1, p2;
    p1.load(j, zones, fits, options.decimals);
    p2.load(j + 1, zones, fits, options.decimals);
    double y1 = p1.value.getValue(v), y2 = p2.value.getValue(v);
    if (isLarsonMiller(options)) {
      y1 = std::exp(y1);
      y2 = std::exp(y2);
    }
    if (y1 == 0) continue;
    fits.mismatch[j] = (y1 - y2) * 100 / y1;
    fits.haveMismatch[j] = true;
  }
}

// The author's form of the copied equation texts.
FXString authorForm(FXString text) {
  text.substitute("*x", "x", true);
  text.substitute("x^", "x", true);
  text.substitute("e", "E", true);
  text.substitute("Eqn", "eqn", true);
  text.substitute("adjustEd", "adjusted", true);
  return text;
}

// Zone z's equation as the copied texts write it, from its coefficients
// as the coefficient tables show them ("%.*le"); a zone not fitted says
// so.
FXString copiedEquation(const Zones& zones, const Fits& fits, const double (*coef)[MAX_COEFFICIENTS], int z,
                        const Options& options) {
  FXString texts[MAX_COEFFICIENTS];
  if (fits.fitted[z])
    for (int k = 0; k <= zones.orders[z]; ++k) texts[k] = FXStringFormat("%.*le", options.decimals, coef[z][k]);
  return EquationRules::equationText(z, texts, zones.orders[z], "x", options.authorMode);
}

// The copied equations, not adjusted (0) or adjusted (1): the zone limits
// "t[j] = ...", the author's summary line, and each zone's equation.
FXString copiedEquations(int adjusted, const Points& points, const Zones& zones, const Fits& fits,
                         const RowResults& rows, const Texts& texts, const Options& options) {
  const char* headers[2] = {"not adjusted\n", "adjusted\n"};
  const char* separator = options.authorMode ? "; " : "\n";
  const int n = zones.n;
  FXString text = n > 1 ? headers[adjusted] : "";
  for (int j = 0; j <= n; ++j) {
    // A limit below x = 1 has a negative ln and is converted too.
    const double rounded = EquationRules::roundLimit(zones.b[j], options.wholeNumberLimits, points.xmin, points.xmax);
    const double value = PipelineRules::limitForCopy(options.type, options.limitsAsNumbers, rounded);
    text += FXStringFormat("t[%d] = %s", j,
                           EquationRules::boundaryText(value, options.type, options.xIsTemperature, options.resolutionPerPixel,
                                             options.authorMode)
                               .text());
    text += separator;
  }
  if (isLarsonMiller(options) && options.authorMode) {
    const FXString maxDiff = EquationRules::formattedNumber(0, std::fabs(rows.maxAbsPercentDiff) + 0.5, options.commaDecimal);
    text += FXStringFormat("// %s, %s, %s, %s", options.cText.text(),
                           FXStringFormat("%.0lf", std::floor(points.minTemperature)).text(),
                           FXStringFormat("%.0lf", std::ceil(points.maxTemperature)).text(), maxDiff.text());
  }
  if (options.authorMode) text = authorForm(text);
  for (int z = 0; z < n; ++z) {
    FXString line = "\n" + copiedEquation(zones, fits, adjusted ? texts.adjusted : fits.coef, z, options);
    if (options.authorMode && adjusted == 0)
      line += FXStringFormat(" // %s%%", EquationRules::formattedNumber(1, rows.largestDiff[z], options.commaDecimal).text());
    // The author's form would garble the words of a zone not fitted.
    text += options.authorMode && fits.fitted[z] ? authorForm(line) : line;
  }
  return text;
}

}  // namespace

Points readPoints(const std::vector<Row>& rows, const Options& options, const FXString& temperatureList) {
  Points points;
  points.temperatureList = temperatureList;
  const bool lmp = isLarsonMiller(options);
  for (const Row& row : rows) {
    double x = 0, y = 0;
    if (!(lmp ? readLarsonMillerRow(row, options, points, &x, &y) : readRow(row, options, points, &x, &y))) break;
    if (x < points.xmin) points.xmin = x;
    if (x > points.xmax) points.xmax = x;
    if (y < points.ymin) points.ymin = y;
    if (y > points.ymax) points.ymax = y;
    points.x.push_back(x);
    points.y.push_back(y);
  }
  return points;
}

Zones splitIntoZones(const Points& points, const Options& options, const double* innerLimits) {
  Zones zones;
  const int n = zones.n = zoneCount(options.zones);
  zones.overlap = std::max(0, options.overlap);
  // The end margins widen the range for either sign, so the smallest and
  // the largest point always lie inside; the inner limits are the limits'
  // own values.
  PipelineRules::outerZoneLimits(points.xmin, points.xmax, &zones.b[0], &zones.b[n]);
  for (int j = 1; j < n; ++j) zones.b[j] = innerLimits[j - 1];

  const int count = (int)points.x.size();
  zones.x = points.x;
  zones.y = points.y;
  zones.temperatures = points.temperatures;
  zones.sortedRow.resize(count);
  for (int i = 0; i < count; ++i) zones.sortedRow[i] = i;
  double* temperatures = (int)zones.temperatures.size() == count ? zones.temperatures.data() : nullptr;
  ShellSort::CompanionPair<ShellSort::Companions<double, 2>, ShellSort::Companions<int, 1>> companions{
      {{zones.y.data(), temperatures}, {}}, {{zones.sortedRow.data()}, {}}};
  ShellSort::sort(zones.x.data(), count, true, companions);

  zones.zoneOf.resize(count);
  for (int i = 0; i < count; ++i) zones.zoneOf[i] = EquationRules::zoneIndex(zones.b, n, zones.x[i]);
  PipelineRules::pointsOfZones(zones.zoneOf.data(), count, n, zones.overlap, zones.members);
  PipelineRules::fixedInterceptZones(zones.b, n, zones.fixedZone);
  for (int z = 0; z < MAX_ZONES; ++z) zones.orders[z] = EquationRules::clampFitOrder(options.orders[z], EquationRules::MAX_FIT_ORDER);
  for (int j = 0; j < n && zones.shortZone < 0; ++j)
    if ((int)zones.members[j].size() <= zones.orders[j]) zones.shortZone = j;
  return zones;
}

bool interceptMissing(const Zones& zones, const Options& options) {
  if (!interceptApplies(options) || options.haveIntercept) return false;
  for (int z = 0; z < zones.n; ++z)
    if (zones.fixedZone[z]) return true;
  return false;
}

// The fits see x as given: the least-squares fit maps x onto [-1, 1]
// itself, and a decimal scaling of x would only round every value once
// more.
Fits fitZones(const Zones& zones, const Options& options) {
  Fits fits;
  const bool useIntercept = interceptApplies(options);
  double smallestY = 0;
  for (double y : zones.y)
    if (std::fabs(y) > smallestY) smallestY = std::fabs(y);
  std::vector<double> fx, fy;
  for (int z = 0; z < zones.n; ++z) {
    // The zone where the smallest y lies anchors the adjusted equations.
    for (int i : zones.members[z])
      if (zones.y[i] < smallestY) {
        smallestY = zones.y[i];
        fits.anchorZone = z;
      }
    zonePoints(zones, z, fx, fy);
    const bool fixed = useIntercept && zones.fixedZone[z];
    if (fixed) fits.interceptFixed = true;
    fits.fittedValues[z].assign(fx.size(), 0.0);
    fits.fitted[z] = CurveFitting().leastSquares((int)fx.size(), zones.orders[z], fx.data(), fy.data(), fixed,
                                                 fixed ? options.intercept : 0.0, fits.coef[z], &fits.chi2[z],
                                                 &fits.r2[z], &fits.adjustedR2[z], fits.fittedValues[z].data());
    if (!fits.fitted[z]) fits.fittedValues[z].clear();
    fits.r2Defined[z] = std::adjacent_find(fy.begin(), fy.end(), std::not_equal_to<double>()) != fy.end();
    // A zone that could not be fitted keeps no coefficients.
    for (int k = 0; k < MAX_COEFFICIENTS; ++k)
      if (!fits.fitted[z] || k > zones.orders[z]) fits.coef[z][k] = 0;
  }
  for (int k = 0; k < MAX_COEFFICIENTS; ++k) fits.exponents[k] = k;
  zoneMismatches(zones, options, fits);
  return fits;
}

RowResults rowResults(const Points& points, const Zones& zones, const Fits& fits, const Options& options) {
  RowResults results;
  const bool lmp = isLarsonMiller(options);
  const int count = (int)points.x.size();
  results.rows.resize(count);
  ZonePolynomial polynomial;
  for (int k = 0; k < count; ++k) {
    RowResult& row = results.rows[k];
    row.x = points.x[k];
    row.y = points.rowY[k];
    row.zone = EquationRules::zoneIndex(zones.b, zones.n, row.x);
    polynomial.use(row.zone, zones, fits, options.decimals);
    if (fits.fitted[row.zone]) {
      row.haveFit = true;
      row.fit = polynomial.value.getValue(row.x);
      if (options.type >= PipelineRules::X_VS_LNY) row.fit = std::exp(row.fit);
      if (lmp) {
        const double slope = polynomial.slope.getValue(row.x);
        if (slope > 0) results.positiveSlope = true;
        if (slope < 0) results.negativeSlope = true;
      }
      if (row.y != 0) {
        row.diff = (row.y - row.fit) * 100 / row.y;
        row.haveDiff = true;
        keepLarger(results.largestDiff[row.zone], row.diff);
        if (lmp) keepLarger(results.maxAbsPercentDiff, row.diff);
      }
    }
    if (lmp && row.x < results.smallestX) results.smallestX = row.x;
    if (lmp && row.x > results.largestX) results.largestX = row.x;
  }
  return results;
}

FXString zoneFormula(const Zones& zones, const Fits& fits, int z, int numberForm, const FXString& variable,
                     const Options& options) {
  ExcelEquation polynomial;
  polynomial.setNumberForm(ExcelEquation::NumberForm(numberForm));
  FXString formula =
      polynomial.getExcelEquation(zones.orders[z] + 1, variable, options.decimals, fits.coef[z], fits.exponents);
  if (options.commaDecimal) formula.substitute(".", ",", true);
  return PipelineRules::finishedFormula(options.type, options.simpleFormat, variable, formula);
}

Texts zoneTexts(const Points& points, const Zones& zones, const Fits& fits, const RowResults& rows,
                const Options& options) {
  Texts texts;
  for (int z = 0; z < zones.n; ++z) {
    if (!fits.fitted[z]) {
      texts.formula[z] = texts.noteFormula[z] = EquationRules::NOT_FITTED_TEXT;
      continue;
    }
    // With every y equal R² is not defined (the fit leaves -1 there).
    texts.r2[z] = fits.r2Defined[z] ? EquationRules::formattedNumber(6, fits.r2[z], options.commaDecimal)
                                    : FXString(EquationRules::UNDEFINED_R2_TEXT);
    texts.largestDiff[z] = EquationRules::formattedNumber(1, rows.largestDiff[z], options.commaDecimal);
    // The simple format writes an equation in x, no spreadsheet formula:
    // its numbers keep their decimal points, as the plot's note does.
    const int fieldForm = options.simpleFormat ? ExcelEquation::POINT_DECIMALS : ExcelEquation::WHOLE_MANTISSA;
    texts.formula[z] = zoneFormula(zones, fits, z, fieldForm, options.variable, options);
    texts.noteFormula[z] = zoneFormula(zones, fits, z, ExcelEquation::POINT_DECIMALS, options.noteVariable, options);
  }
  // With every y equal no zone holds a smaller one to anchor at: the zones
  // are joined from the first.
  EquationRules::adjustedCoefficients(fits.anchorZone < 0 ? 0 : fits.anchorZone, zones.n, options.orders, fits.exponents,
                            zones.b, fits.coef, 1.0, options.decimals, texts.adjusted, fits.fitted);
  for (int adjusted = 0; adjusted < 2; ++adjusted)
    texts.copied[adjusted] = copiedEquations(adjusted, points, zones, fits, rows, texts, options);
  return texts;
}

Curve fittedCurve(int count, const Points& points, const Zones& zones, const Fits& fits) {
  Curve curve;
  if (count < 0) count = 0;
  curve.x.resize(count);
  curve.y.resize(count);
  ZonePolynomial polynomial;
  for (int k = 0; k < count; ++k) {
    const double x = curve.x[k] =
        count > 1 ? points.xmin + k * (points.xmax - points.xmin) / (count - 1) : points.xmin;
    const int zone = EquationRules::zoneIndex(zones.b, zones.n, x);
    if (!fits.fitted[zone]) {
      curve.y[k] = NAN;
      continue;
    }
    // The decimals only shape the formula text, which the curve does not use.
    polynomial.use(zone, zones, fits, 0);
    const double y = curve.y[k] = polynomial.value.getValue(x);
    const double slope = polynomial.slope.getValue(x);
    if (slope > 0) curve.positiveSlope = true;
    if (slope < 0) curve.negativeSlope = true;
    if (y < curve.ymin) curve.ymin = y;
    if (y > curve.ymax) curve.ymax = y;
  }
  return curve;
}

FXString larsonMillerNote(const Result& result, const Options& options, const FXString& lmpLow,
                          const FXString& lmpHigh) {
  const Zones& zones = result.zones;
  const Texts& texts = result.texts;
  const int n = zones.n;
  const FXString& C = options.cText;
  const FXString minT = EquationRules::formattedNumber(1, result.points.minTemperature, options.commaDecimal);
  const FXString maxT = EquationRules::formattedNumber(1, result.points.maxTemperature, options.commaDecimal);
  const FXString maxDiff = EquationRules::formattedNumber(1, result.rows.maxAbsPercentDiff, options.commaDecimal);
  FXString note;
  for (int z = 0; z < n; ++z) {
    if (!result.fits.fitted[z]) continue;
    const char* diff = texts.largestDiff[z].text();
    const char* r2 = texts.r2[z].text();
    const char* formula = texts.noteFormula[z].text();
    if (z == 0 && n == 1 && options.authorMode)
      note = FXStringFormat("C = %s     LMP = %s - %s     T = %s - %s     Max. diff. = %s%%\n\n%s", C.text(),
                            lmpLow.text(), lmpHigh.text(), minT.text(), maxT.text(), diff, formula);
    else if (z == 0 && n == 1)
      note = FXStringFormat("C = %s     LMP = %s - %s     T = %s - %s     Max. diff. = %s%%     R^2 = %s\n\n%s",
                            C.text(), lmpLow.text(), lmpHigh.text(), minT.text(), maxT.text(), diff, r2, formula);
    else if (z == 0)
      note = FXStringFormat("C = %s     LMP = %s - %s     T = %s - %s     Max. diff. = %s%%", C.text(), lmpLow.text(),
                            lmpHigh.text(), minT.text(), maxT.text(), maxDiff.text());
    if (n > 1) {
      const FXString from = EquationRules::formattedNumber(3, zones.b[z], options.commaDecimal);
      const FXString to = EquationRules::formattedNumber(3, zones.b[z + 1], options.commaDecimal);
      if (options.authorMode)
        note += FXStringFormat("\n\n%s   %s - %s", formula, from.text(), to.text());
      else
        note += FXStringFormat("\n\n%s   R^2 = %s   %s - %s", formula, r2, from.text(), to.text());
    }
  }
  return note;
}

Result compute(const std::vector<Row>& rows, const Options& options, const double* innerLimits, int curvePoints) {
  Result result;
  if (rows.empty()) {
    result.refused = Result::NO_DATA;
    return result;
  }
  result.points = readPoints(rows, options);
  if (!result.points.ok()) {
    result.refused = Result::ILLEGAL_VALUES;
    return result;
  }
  result.zones = splitIntoZones(result.points, options, innerLimits);
  if (result.zones.shortZone >= 0) {
    result.refused = Result::BAD_BOUNDARIES;
    return result;
  }
  if (interceptMissing(result.zones, options)) {
    result.refused = Result::MISSING_INTERCEPT;
    return result;
  }
  result.fits = fitZones(result.zones, options);
  result.rows = rowResults(result.points, result.zones, result.fits, options);
  result.texts = zoneTexts(result.points, result.zones, result.fits, result.rows, options);
  result.curve = fittedCurve(curvePoints, result.points, result.zones, result.fits);
  return result;
}

}  // namespace FitComputation
