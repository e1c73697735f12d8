// The fitting computation without a window: certified data at their
// certified degree, six zones with overlap points, and a Larson-Miller
// table at C = 20, with the equation texts the run writes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "../../bench/ReferenceData.h"
#include "ExcelEquation.h"
#include "FitComputation.h"
#include "PipelineRules.h"
#include "TestHarness.h"

using namespace FX;
using FitComputation::Result;

namespace {

std::string str(const FXString& s) { return s.text(); }

std::vector<FitComputation::Row> rowsOf(const std::vector<double>& x, const std::vector<double>& y) {
  std::vector<FitComputation::Row> rows(x.size());
  for (size_t i = 0; i < x.size(); ++i) {
    rows[i].x = x[i];
    rows[i].y = y[i];
  }
  return rows;
}

// "x vs y" with the formula variable A2 and every zone of one order.
FitComputation::Options options(int zones, int order, int overlap = 0) {
  FitComputation::Options o;
  o.zones = zones;
  for (int& z : o.orders) z = order;
  o.overlap = overlap;
  o.variable = "A2";
  o.noteVariable = "A2";
  return o;
}

// The coefficients of zone z as the copied equation text writes them:
// "eqns[z] = c5*x^5 + c4*x^4 - ... + c0", lowest power first.
std::vector<double> copiedCoefficients(const std::string& text, int z, int order) {
  const std::string head = "eqns[" + std::to_string(z) + "] = ";
  size_t at = text.find(head);
  std::vector<double> coef(order + 1, NAN);
  if (at == std::string::npos) return coef;
  at += head.size();
  const std::string line = text.substr(at, text.find('\n', at) - at);
  double sign = 1;
  for (size_t i = 0; i < line.size();) {
    char* end = nullptr;
    const double c = sign * std::strtod(line.c_str() + i, &end);
    i = end - line.c_str();
    int power = 0;
    if (line.compare(i, 3, "*x^") == 0)
      power = (int)std::strtol(line.c_str() + i + 3, &end, 10), i = end - line.c_str();
    else if (line.compare(i, 2, "*x") == 0)
      power = 1, i += 2;
    if (power <= order) coef[power] = c;
    if (i >= line.size()) break;
    sign = line.compare(i, 3, " - ") == 0 ? -1 : 1;
    i += 3;
  }
  return coef;
}

// The value of a polynomial (lowest power first).
double polynomial(const std::vector<double>& coef, double x) {
  double v = 0;
  for (size_t k = coef.size(); k-- > 0;) v = v * x + coef[k];
  return v;
}

}  // namespace

// The NIST sets at their certified degree in one zone: coefficients,
// fitted values and the copied equation at 20 decimals keep the certified
// digits (the floors CI holds the fit through the window to).
TEST(FitComputation, CertifiedDataAtTheirCertifiedDegree) {
  QG_REQUIRE_TESTDATA();
  struct Set {
    const char* name;
    double minimumLre;
  };
  for (const Set& s : {Set{"Norris", 13.5}, Set{"Pontius", 13.0}, Set{"Wampler1", 13.0}, Set{"Wampler2", 12.5}}) {
    SCOPED_TRACE(s.name);
    refdata::DataSet set;
    ASSERT_TRUE(refdata::load(qgtest::testdata(std::string("nist/") + s.name), set));
    FitComputation::Options o = options(1, set.order());
    o.decimals = 20;
    const Result r = FitComputation::compute(rowsOf(set.x, set.y), o, nullptr);
    ASSERT_EQ(r.refused, Result::NONE);
    ASSERT_TRUE(r.fits.fitted[0]);
    ASSERT_EQ(r.zones.members[0].size(), set.x.size());
    const std::vector<double> copied = copiedCoefficients(str(r.texts.copied[0]), 0, set.order());
    for (int k = 0; k <= set.order(); ++k) {
      EXPECT_GE(refdata::lre(r.fits.coef[0][k], set.certified[k]), s.minimumLre)
          << "B" << k << " = " << r.fits.coef[0][k] << ", certified " << set.certified[k];
      EXPECT_GE(refdata::lre(copied[k], set.certified[k]), s.minimumLre) << "copied B" << k;
    }
    EXPECT_GT(r.fits.r2[0], 0.99);
    EXPECT_LE(r.fits.r2[0], 1.0);
    // Each row's fitted value is the certified polynomial's there.
    ASSERT_EQ(r.rows.rows.size(), set.x.size());
    for (size_t i = 0; i < set.x.size(); ++i) {
      const FitComputation::RowResult& row = r.rows.rows[i];
      EXPECT_EQ(row.zone, 0);
      EXPECT_EQ(row.x, set.x[i]);
      ASSERT_TRUE(row.haveFit);
      EXPECT_GE(refdata::lre(row.fit, polynomial(set.certified, set.x[i])), 12.0) << "row " << i;
    }
  }
}

// Six zones of a quadratic, two overlap points each way, the rows in no
// order: each zone takes its own points and two of each neighbour, every
// zone's fit finds the quadratic, and the zones meet at their limits.
TEST(FitComputation, SixZonesWithOverlapPoints) {
  std::vector<double> x, y;
  for (int k = 0; k < 60; ++k) {
    const double xi = (k * 37) % 60;  // every x from 0 to 59 once
    x.push_back(xi);
    y.push_back(0.5 * xi * xi - 3 * xi + 7);
  }
  const double limits[5] = {10, 20, 30, 40, 50};
  const Result r = FitComputation::compute(rowsOf(x, y), options(6, 2, 2), limits);
  ASSERT_EQ(r.refused, Result::NONE);
  const FitComputation::Zones& zones = r.zones;
  ASSERT_EQ(zones.n, 6);
  EXPECT_LE(zones.b[0], 0);
  for (int j = 1; j < 6; ++j) EXPECT_EQ(zones.b[j], 10.0 * j);
  EXPECT_GT(zones.b[6], 59);

  ASSERT_EQ(zones.x.size(), 60u);
  for (int i = 0; i < 60; ++i) {
    EXPECT_EQ(zones.x[i], i);
    EXPECT_EQ(x[zones.sortedRow[i]], i);
    EXPECT_EQ(zones.zoneOf[i], i / 10);
  }
  for (int z = 0; z < 6; ++z) {
    SCOPED_TRACE(z);
    std::vector<int> expected;
    for (int i = std::max(0, 10 * z - 2); i <= std::min(59, 10 * z + 11); ++i) expected.push_back(i);
    EXPECT_EQ(zones.members[z], expected);
    ASSERT_TRUE(r.fits.fitted[z]);
    EXPECT_NEAR(r.fits.coef[z][0], 7, 1e-8);
    EXPECT_NEAR(r.fits.coef[z][1], -3, 1e-9);
    EXPECT_NEAR(r.fits.coef[z][2], 0.5, 1e-10);
    EXPECT_EQ(r.fits.coef[z][3], 0);
    EXPECT_EQ(str(r.texts.r2[z]), "1.000000");
    EXPECT_EQ(str(r.texts.formula[z]), "= 5000000E-7*A2^2 - 3000000E-6*A2 + 7000000E-6");
    EXPECT_EQ(str(r.texts.noteFormula[z]), "= 5.000000E-01*A2^2 - 3.000000E+00*A2 + 7.000000E+00");
  }
  for (int j = 0; j < 5; ++j) {
    ASSERT_TRUE(r.fits.haveMismatch[j]);
    EXPECT_NEAR(r.fits.mismatch[j], 0, 1e-9);
  }
  // The rows' results in the rows' own order.
  for (int k = 0; k < 60; ++k) {
    const FitComputation::RowResult& row = r.rows.rows[k];
    EXPECT_EQ(row.zone, (int)x[k] / 10);
    EXPECT_NEAR(row.fit, y[k], 1e-9 * std::fabs(y[k]) + 1e-9);
    EXPECT_TRUE(row.haveDiff);
    EXPECT_NEAR(row.diff, 0, 1e-9);
  }
  const std::string copied = str(r.texts.copied[0]);
  EXPECT_EQ(copied.rfind("not adjusted\nt[0] = ", 0), 0u) << copied;
  EXPECT_NE(copied.find("\nt[5] = 50.000\nt[6] = "), std::string::npos) << copied;
  EXPECT_NE(copied.find("\neqns[5] = 5.000000e-01*x^2 - 3.000000e+00*x + 7.000000e+00"), std::string::npos);
  EXPECT_EQ(str(r.texts.copied[1]).rfind("adjusted\nt[0] = ", 0), 0u);
}

// Zones of different lines: without overlap each zone finds its own line;
// with one overlap point each way a zone's fit takes a point of each
// neighbour's line too. The adjusted equations meet at every limit from
// the zone of the smallest y on.
TEST(FitComputation, OverlapPointsChangeTheFitsAndAdjustedZonesMeet) {
  std::vector<double> x, y;
  const double slopes[6] = {1, -2, 3, 0.5, -1, 2};
  for (int i = 0; i < 60; ++i) {
    x.push_back(i);
    y.push_back(100 + slopes[i / 10] * (i % 10) + 20 * (i / 10) * (i / 10));
  }
  const double limits[5] = {9.5, 19.5, 29.5, 39.5, 49.5};
  for (int overlap : {0, 1}) {
    SCOPED_TRACE(overlap);
    const Result r = FitComputation::compute(rowsOf(x, y), options(6, 1, overlap), limits);
    ASSERT_EQ(r.refused, Result::NONE);
    for (int z = 0; z < 6; ++z) {
      EXPECT_EQ(r.zones.members[z].size(), 10u + overlap * (z == 0 || z == 5 ? 1 : 2)) << z;
      EXPECT_EQ(r.fits.r2[z] > 1 - 1e-12, overlap == 0) << z << " R2 " << r.fits.r2[z];
      if (overlap == 0) {
        EXPECT_NEAR(r.fits.coef[z][1], slopes[z], 1e-12) << z;
      }
    }
    ASSERT_GE(r.fits.anchorZone, 0);
    for (int j = r.fits.anchorZone; j + 1 < 6; ++j) {
      const std::vector<double> left(r.texts.adjusted[j], r.texts.adjusted[j] + 2);
      const std::vector<double> right(r.texts.adjusted[j + 1], r.texts.adjusted[j + 1] + 2);
      EXPECT_NEAR(polynomial(left, r.zones.b[j + 1]), polynomial(right, r.zones.b[j + 1]), 1e-9) << j;
    }
  }
}

// The refusals of the computation: no rows, a value the type cannot take
// (the rows before it read), a zone with too few points, and a fixed
// intercept asked for without a value.
TEST(FitComputation, Refusals) {
  EXPECT_EQ(FitComputation::compute({}, options(1, 1), nullptr).refused, Result::NO_DATA);

  FitComputation::Options lnX = options(1, 1);
  lnX.type = PipelineRules::LNX_VS_Y;
  const Result badX = FitComputation::compute(rowsOf({1, 2, -3, 4}, {1, 2, 3, 4}), lnX, nullptr);
  EXPECT_EQ(badX.refused, Result::ILLEGAL_VALUES);
  EXPECT_FALSE(badX.points.xOk);
  EXPECT_EQ(badX.points.x.size(), 2u);

  // Two points below the limit do not make a quadratic; the overlap point
  // of the next zone makes three.
  const double limit = 2.5;
  const std::vector<FitComputation::Row> squares = rowsOf({1, 2, 3, 4, 5, 6}, {1, 4, 9, 16, 25, 36});
  const Result shortZone = FitComputation::compute(squares, options(2, 2), &limit);
  EXPECT_EQ(shortZone.refused, Result::BAD_BOUNDARIES);
  EXPECT_EQ(shortZone.zones.shortZone, 0);
  EXPECT_EQ(FitComputation::compute(squares, options(2, 2, 1), &limit).refused, Result::NONE);

  FitComputation::Options intercept = options(1, 1);
  intercept.interceptAsked = true;
  EXPECT_EQ(FitComputation::compute(rowsOf({1, 2, 3}, {3, 5, 7}), intercept, nullptr).refused,
            Result::MISSING_INTERCEPT);
  intercept.haveIntercept = true;
  intercept.intercept = 2;
  const Result fixed = FitComputation::compute(rowsOf({1, 2, 3}, {3.1, 4.9, 7.2}), intercept, nullptr);
  ASSERT_EQ(fixed.refused, Result::NONE);
  EXPECT_TRUE(fixed.fits.interceptFixed);
  EXPECT_EQ(fixed.fits.coef[0][0], 2);
}

// A Larson-Miller table at C = 20: ln(stress) a quadratic in LMP/1000 over
// three temperatures. The parameters, the temperatures, the fit, each
// row's difference, the range of the parameter, the formula and the plot's
// summary note; another C fits the same table less well.
TEST(FitComputation, LarsonMillerTableAtC20) {
  std::vector<FitComputation::Row> rows;
  for (double T : {850.0, 800.0, 900.0})
    for (double t : {10.0, 100.0, 1000.0, 10000.0}) {
      const double P = (std::log10(t) + 20) * T / 1000;
      rows.push_back({t, std::exp(9 - 0.1 * P - 0.005 * P * P), T});
    }
  FitComputation::Options o = options(1, 2);
  o.type = PipelineRules::LMP;
  o.C = 20;
  o.cText = "20";
  const Result r = FitComputation::compute(rows, o, nullptr);
  ASSERT_EQ(r.refused, Result::NONE);

  const FitComputation::Points& points = r.points;
  ASSERT_EQ(points.lmp.size(), rows.size());
  // Row k: time 10^(k % 4 + 1) hours, so log10(t) + C is k % 4 + 21.
  for (size_t k = 0; k < rows.size(); ++k) {
    const double T = rows[k].temperature, P = (k % 4 + 21) * T / 1000;
    EXPECT_DOUBLE_EQ(points.lmp[k], P * 1000) << k;
    EXPECT_DOUBLE_EQ(points.x[k], P) << k;
    EXPECT_NEAR(points.y[k], 9 - 0.1 * P - 0.005 * P * P, 1e-13) << k;
  }
  EXPECT_EQ(str(points.temperatureList), "850 800 900 ");
  EXPECT_EQ(points.minTemperature, 800);
  EXPECT_EQ(points.maxTemperature, 900);
  // Sorted by the parameter, each point keeps its temperature.
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(r.zones.temperatures[i], rows[r.zones.sortedRow[i]].temperature);
    if (i > 0) {
      EXPECT_LE(r.zones.x[i - 1], r.zones.x[i]);
    }
  }

  EXPECT_NEAR(r.fits.coef[0][0], 9, 1e-8);
  EXPECT_NEAR(r.fits.coef[0][1], -0.1, 1e-9);
  EXPECT_NEAR(r.fits.coef[0][2], -0.005, 1e-10);
  EXPECT_EQ(str(r.texts.r2[0]), "1.000000");
  for (const FitComputation::RowResult& row : r.rows.rows) {
    EXPECT_NEAR(row.fit, row.y, 1e-9 * row.y);
    EXPECT_NEAR(row.diff, 0, 1e-8);
  }
  EXPECT_NEAR(r.rows.maxAbsPercentDiff, 0, 1e-8);
  EXPECT_DOUBLE_EQ(r.rows.smallestX, 16.8);  // (1 + 20) * 800 / 1000
  EXPECT_DOUBLE_EQ(r.rows.largestX, 21.6);   // (4 + 20) * 900 / 1000
  EXPECT_TRUE(r.rows.negativeSlope);
  EXPECT_FALSE(r.rows.positiveSlope || r.curve.positiveSlope);

  EXPECT_EQ(str(r.texts.formula[0]), "= exp(-5000000E-9*A2^2 - 1000000E-7*A2 + 9000000E-6)");
  const std::string note = str(FitComputation::larsonMillerNote(r, o, "16.800", "21.600"));
  EXPECT_EQ(note,
            "C = 20     LMP = 16.800 - 21.600     T = 800.0 - 900.0     Max. diff. = " + str(r.texts.largestDiff[0]) +
                "%     R^2 = 1.000000\n\n= exp(-5.000000E-03*A2^2 - 1.000000E-01*A2 + 9.000000E+00)");

  o.C = 22;
  const Result other = FitComputation::compute(rows, o, nullptr);
  ASSERT_EQ(other.refused, Result::NONE);
  EXPECT_GT(std::fabs(other.rows.maxAbsPercentDiff), 0.1);
  EXPECT_LT(other.fits.r2[0], r.fits.r2[0]);
}
