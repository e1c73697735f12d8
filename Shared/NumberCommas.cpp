#include "NumberCommas.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace FX;

namespace NumberCommas {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isCellEnd(char c) { return c == '\t' || c == '\n' || c == '\r'; }

// A whole finite decimal number, as the tables read one.
bool isNumber(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::strchr("0123456789+-.eE", c)) return false;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  return *end == '\0' && std::isfinite(v);
}

// Digits grouped by `separator`: a sign, a first group of one to three
// digits (not starting with 0), one or more groups of three after a
// separator, then a decimal part after `decimal` and an exponent if any.
bool groupedDigits(const std::string& s, char separator, char decimal, int* groups, bool* decimals) {
  size_t i = 0;
  const size_t n = s.size();
  *groups = 0;
  *decimals = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  const size_t first = i;
  while (i < n && isDigit(s[i])) ++i;
  if (i - first < 1 || i - first > 3 || s[first] == '0') return false;
  while (i < n && s[i] == separator) {
    ++i;
    for (int k = 0; k < 3; ++k, ++i)
      if (i >= n || !isDigit(s[i])) return false;
    ++*groups;
  }
  if (*groups == 0) return false;
  if (i < n && s[i] == decimal) {
    *decimals = true;
    ++i;
    while (i < n && isDigit(s[i])) ++i;
  }
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    const size_t digits = i;
    while (i < n && isDigit(s[i])) ++i;
    if (i == digits) return false;
  }
  return i == n;
}

std::string trimmed(const char* text, size_t n) {
  size_t b = 0, e = n;
  while (b < e && isBlank(text[b])) ++b;
  while (e > b && isBlank(text[e - 1])) --e;
  return std::string(text + b, e - b);
}

Use useOfTrimmed(const std::string& s) {
  if (s.empty()) return Use::NoNumber;
  int groups = 0;
  bool decimals = false;
  if (s.find(',') == std::string::npos) {
    if (groupedDigits(s, '.', ',', &groups, &decimals))
      return groups > 1 ? Use::PointGroupsOnly : Use::PointGroupsOrDecimal;
    if (!isNumber(s)) return Use::NoNumber;
    return s.find('.') == std::string::npos ? Use::NoCommas : Use::PointDecimal;
  }
  if (groupedDigits(s, ',', '.', &groups, &decimals))
    return groups > 1 || decimals ? Use::GroupsOnly : Use::GroupsOrDecimal;
  if (groupedDigits(s, '.', ',', &groups, &decimals)) return Use::PointGroupsOnly;
  std::string dotted(s);
  for (char& c : dotted)
    if (c == ',') c = '.';
  return isNumber(dotted) ? Use::DecimalOnly : Use::NoNumber;
}

// How the separators of one cell are written out.
enum class Reading {
  Kept,            // as they stand
  CommasToPoints,  // every ',' becomes '.' (a decimal comma)
  CommasGroup,     // commas dropped (they group digits)
  PointsGroup      // points dropped (they group digits), ',' becomes '.'
};

// Appends a cell with its separators read.
void appendCell(std::string& out, const char* text, size_t n, Reading reading) {
  if (reading == Reading::Kept) {
    out.append(text, n);
    return;
  }
  for (size_t i = 0; i < n; ++i) {
    const char c = text[i];
    if (c == ',') {
      if (reading != Reading::CommasGroup) out.push_back('.');
    } else if (c != '.' || reading != Reading::PointsGroup) {
      out.push_back(c);
    }
  }
}

bool canGroup(Use u) { return u == Use::GroupsOnly || u == Use::GroupsOrDecimal; }

// A text in which no cell can be read differently: no comma, and no cell
// with two points (the only cells without a comma whose points can only
// group digits; one point alone changes a cell only beside a comma).
bool nothingToRead(const char* s, size_t n) {
  if (std::memchr(s, ',', n)) return false;
  int points = 0;
  for (size_t i = 0; i < n; ++i) {
    if (s[i] == '.' && ++points > 1) return false;
    if (isCellEnd(s[i])) points = 0;
  }
  return true;
}

}  // namespace

Use useOf(const FXString& text) { return useOfTrimmed(trimmed(text.text(), (size_t)text.length())); }

FXString pointed(const FXString& text) {
  if (text.find(',') < 0) return text;
  std::string out;
  const Use use = useOf(text);
  const Reading reading = use == Use::GroupsOnly        ? Reading::CommasGroup
                          : use == Use::PointGroupsOnly ? Reading::PointsGroup
                                                        : Reading::CommasToPoints;
  appendCell(out, text.text(), (size_t)text.length(), reading);
  return FXString(out.data(), (FXint)out.size());
}

bool numberIn(const FXString& text, double* value) {
  // A short text with no blanks at its ends and no comma to read (every
  // cell the program writes) is checked in place.
  const FXint n = text.length();
  if (n > 0 && n < 64 && !isBlank(text[0]) && !isBlank(text[n - 1]) && text.find(',') < 0) {
    for (FXint i = 0; i < n; ++i)
      if (!std::strchr("0123456789+-.eE", text[i])) return false;
    char* end = nullptr;
    const double v = std::strtod(text.text(), &end);
    if (*end != '\0' || !std::isfinite(v)) return false;
    if (value) *value = v;
    return true;
  }
  const std::string s = trimmed(text.text(), (size_t)text.length());
  const FXString read = pointed(FXString(s.data(), (FXint)s.size()));
  const std::string number(read.text(), (size_t)read.length());
  if (!isNumber(number)) return false;
  if (value) *value = std::strtod(number.c_str(), nullptr);
  return true;
}

FXString pointedBlock(const FXString& text) {
  const char* s = text.text();
  const size_t n = (size_t)text.length();
  if (nothingToRead(s, n)) return text;
  // Calls visit(start, length) for every cell.
  auto eachCell = [s, n](const auto& visit) {
    for (size_t start = 0; start <= n;) {
      size_t end = start;
      while (end < n && !isCellEnd(s[end])) ++end;
      visit(start, end - start);
      start = end + 1;
    }
  };
  // Only cells with a separator can be read more than one way.
  auto useOfCell = [s](size_t start, size_t length) {
    if (!std::memchr(s + start, ',', length) && !std::memchr(s + start, '.', length)) return Use::NoCommas;
    return useOfTrimmed(trimmed(s + start, length));
  };

  // What the cells show about the block's separators.
  bool commaGroups = false, decimalComma = false, pointGroups = false, point = false, onlyDecimalPoint = false;
  eachCell([&](size_t start, size_t length) {
    switch (useOfCell(start, length)) {
      case Use::GroupsOnly: commaGroups = true; break;
      case Use::DecimalOnly: decimalComma = true; break;
      case Use::PointGroupsOnly: pointGroups = true; break;
      case Use::PointDecimal: point = onlyDecimalPoint = true; break;
      case Use::PointGroupsOrDecimal: point = true; break;
      default: break;
    }
  });
  const bool commasGroup = commaGroups || (!decimalComma && !pointGroups && point);
  const bool pointsGroup = !commasGroup && (decimalComma || pointGroups) && !onlyDecimalPoint;

  std::string out;
  out.reserve(n);
  eachCell([&](size_t start, size_t length) {
    const Use use = useOfCell(start, length);
    Reading reading = Reading::Kept;
    if (use == Use::PointGroupsOnly || (use == Use::PointGroupsOrDecimal && pointsGroup))
      reading = Reading::PointsGroup;
    else if (std::memchr(s + start, ',', length))
      reading = commasGroup && canGroup(use) ? Reading::CommasGroup : Reading::CommasToPoints;
    appendCell(out, s + start, length, reading);
    if (start + length < n) out.push_back(s[start + length]);
  });
  return FXString(out.data(), (FXint)out.size());
}

}  // namespace NumberCommas
