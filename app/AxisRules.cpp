/*
 * Converts between pixel positions and real values on linear or base-10 log axes, and holds the
 * small rules the axis tables use: the exp(...) form of a typed value, X rounding and the
 * Arrhenius transform, the live axis angle with its colour, the scaling and reversed-value
 * warnings, and the cursor moves between cells. pixelToReal, realToPixel, expForm and axisAngle
 * write their outputs only on success, so callers check the returned status before reading them.
 */
#include "AxisRules.h"

#include <cmath>
#include <cstdio>
#include <cstring>

using namespace FX;

namespace AxisRules {

Conversion pixelToReal(const Axis& a, double p, double* v) {
  // A reference value a log axis cannot take is reported before the pixels.
  if (a.scaleType == 1 && (a.V1 <= 0 || a.V2 <= 0)) return Conversion::NonPositiveLogValue;
  if (a.P2 == a.P1) return Conversion::SamePixels;
  // f is the fraction of the way from P1 to P2; pixels outside the two reference points give f
  // below 0 or above 1 and so extrapolate.
  const double f = (p - a.P1) / (a.P2 - a.P1);
  // On a log axis f interpolates the exponents: V1 1, V2 100, P1 0, P2 200 and pixel 100 give f
  // 0.5 and 10^(0.5*2+0) = 10.
  if (a.scaleType == 1) {
    const double l1 = std::log10(a.V1);
    *v = std::pow(10.0, (std::log10(a.V2) - l1) * f + l1);
  } else {
    *v = (a.V2 - a.V1) * f + a.V1;
  }
  return Conversion::Ok;
}

Conversion realToPixel(const Axis& a, double v, int* px) {
  double t;
  if (a.scaleType == 1) {
    if (a.V1 <= 0 || a.V2 <= 0 || v <= 0) return Conversion::NonPositiveLogValue;
    const double l1 = std::log10(a.V1), l2 = std::log10(a.V2);
    if (l2 == l1) return Conversion::SamePixels;
    t = (std::log10(v) - l1) / (l2 - l1);
  } else {
    if (a.V2 == a.V1) return Conversion::SamePixels;
    // Example: V1 0, V2 10, P1 50, P2 150 and v 2.5 give t 0.25 and pixel 75.
    t = (v - a.V1) / (a.V2 - a.V1);
  }
  const double p = t * (a.P2 - a.P1) + a.P1;
  // A non-finite pixel or one outside the int range is refused, so the cast below stays defined.
  if (!std::isfinite(p) || p > 2147483647.0 || p < -2147483648.0) return Conversion::SamePixels;
  *px = (int)p;  // truncation toward zero
  return Conversion::Ok;
}

double arrheniusValue(double v) { return v != 0 ? 1000.0 / v : v; }

double roundedXValue(double v) { return std::fabs(v) >= 10 ? std::round(v) : v; }

bool expForm(const FXString& text, FXString* inner, FXString* tip) {
  FXString t = text;
  t.trim();
  t.lower();
  const FXint e = t.find("exp(");
  const FXint open = t.find('(');
  const FXint close = t.find(')');
  if (e < 0 || close < 0 || open > close) return false;
  // close lies after open, so this finds the same ")" and the length passed to mid is never
  // negative.
  const FXint end = t.find(')', open + 1);
  FXString in = t.mid(open + 1, end - open - 1);
  in.trim();
  *inner = in;
  *tip = t;
  return true;
}

bool axisAngle(int axis, int cx, int cy, int ax, int ay, Angle* angle) {
  double run, rise;
  // For Y the roles swap and the upward screen distance is the run, so a vertical Y axis reads 0
  // until 90 is added.
  if (axis == 0) {
    run = cx - ax;
    rise = cy - ay;
  } else {
    run = ay - cy;
    rise = cx - ax;
  }
  if (run <= 0.1) return false;
  // The factor is 180/pi with its sign flipped, since screen y grows downward.
  double deg = std::atan(rise / run) * (-57.29577951308232);
  const double off = std::fabs(deg);
  angle->colour = off > 0.25 ? 0 : (off < 0.009 ? 1 : 2);
  if (axis == 1) deg += 90;
  char shown[64], negZero[64];
  snprintf(shown, sizeof shown, "%.*lf", 2, deg);
  snprintf(negZero, sizeof negZero, "%.*lf", 2, -1e-9);
  // -1e-9 printed with two decimals gives "-0.00", so any angle that would show as "-0.00" is
  // stored as 0.
  if (strcmp(shown, negZero) == 0) deg = 0;
  angle->degrees = deg;
  return true;
}

bool scalingSuspicious(double V1, double V2, bool linearChecked, bool logChecked) {
  if (!(V1 > 0 && V2 > 0)) return false;
  const double ratio = V2 / V1;
  // Example: V1 1, V2 1000 on a linear axis gives ratio 1000 and a warning; a ratio of exactly
  // 99.9 never warns.
  return (ratio > 99.9 && linearChecked) || (ratio < 99.9 && logChecked);
}

FXString scalingWarningText(bool x, bool y) {
  FXString text;
  if (x) text += "Check your X-axis linear/log scaling.\n";
  if (y) text += "Check your Y-axis linear/log scaling.";
  // The closing advice is appended even when neither axis is flagged.
  text +=
      "\n\nThese settings are allowed but might not be what you intended.\n\n"
      "You can disable this warning in the \"Options\" menu.";
  return text;
}

FXString cellProblemText(const Cell& cell, const FXString& text, bool nonPositiveLog) {
  const char* axis = cell.axis == 0 ? "X" : "Y";
  const char* row = cell.row == 0 ? "Min" : "Max";
  FXString shown = text;
  shown.trim();
  // A missing click is reported before the typed text is looked at.
  if (cell.column != 0) return FXStringFormat("The %s-axis \"%s\" point has not been clicked on the picture.", axis, row);
  if (shown.empty()) return FXStringFormat("The %s-axis \"%s\" real value is empty.", axis, row);
  return FXStringFormat(nonPositiveLog ? "The %s-axis \"%s\" real value \"%s\" is not greater than 0."
                                       : "The %s-axis \"%s\" real value \"%s\" is not a number.",
                        axis, row, shown.text());
}

FXString reversedCaption(bool x, bool y) {
  if (x && y) return "X & Y-axis definitions warning";
  if (x) return "X-axis definition warning";
  if (y) return "Y-axis definition warning";
  return FXString();
}

void nextAxisCell(int axis, int row, bool backward, int* toAxis, int* toRow) {
  const int other = axis == 0 ? 1 : 0;
  // Backward from row 0 goes to row 1 of the other axis, so Y Min goes back to X Max.
  if (backward) {
    if (row == 1) {
      *toAxis = axis;
      *toRow = 0;
    } else {
      *toAxis = other;
      *toRow = 1;
    }
  } else if (row == 0) {
    *toAxis = axis;
    *toRow = 1;
  } else {
    *toAxis = other;
    *toRow = 0;
  }
}

}  // namespace AxisRules
