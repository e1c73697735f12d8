// Lines of the settings and data files: splitting, value reading and line
// building.
#include "SettingsRules.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Globals.h"
#include "Utilities_lom2.h"

using namespace FX;

namespace SettingsRules {

// Key names without their brackets; isTableTextKey wraps them in "<" and ">" to match the keys
// splitLine returns.
const char* const XY_VALUES_TEXT_KEY = "xyValuesText";
const char* const LMP_VALUES_TEXT_KEY = "LMPValuesText";

namespace {

// The widest coordinate and size an X window can have.
const int X_COORDINATE_MIN = -32768;
const int X_COORDINATE_MAX = 32767;
const int MIN_WINDOW_SIZE = 400;

// Saturates a 64-bit value to the int range, e.g. 3000000000 gives INT_MAX and -3000000000 gives
// INT_MIN.
int clampToInt(long long v) {
  if (v < INT_MIN) return INT_MIN;
  if (v > INT_MAX) return INT_MAX;
  return static_cast<int>(v);
}

// Reads one "%d" at p, as sscanf would (leading white space skipped);
// false when no number stands there. p moves past what was read.
bool scanInt(const char*& p, int& out) {
  char* end = nullptr;
  // strtoll sets errno only on overflow, so it is cleared first; otherwise a stale ERANGE would
  // turn a good number into a limit.
  errno = 0;
  const long long v = std::strtoll(p, &end, 10);
  // No digits read: p is left where it was, so a caller scanning several numbers stops there.
  if (end == p) return false;
  // On ERANGE the sign picks the limit, and clampToInt then brings it into int range;
  // "99999999999" fits a long long and clamps to INT_MAX.
  out = clampToInt(errno == ERANGE ? (v < 0 ? LLONG_MIN : LLONG_MAX) : v);
  p = end;
  return true;
}

// Reads one "%lf" at p, as sscanf would.
bool scanReal(const char*& p, double& out) {
  char* end = nullptr;
  // strtod also takes forms such as "inf" and "nan"; zoneMarker rejects those with isfinite, and
  // tableRow accepts them as numbers.
  const double v = std::strtod(p, &end);
  if (end == p) return false;
  out = v;
  p = end;
  return true;
}

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The blank-separated words of a text, at most max of them.
int words(const FXString& text, FXString* out, int max) {
  // Words past max are not read; e.g. "3 1.5 2.5 9" with max 3 gives "3", "1.5" and "2.5".
  int n = 0;
  const char* p = text.text();
  while (*p && n < max) {
    while (*p && isBlank(*p)) ++p;
    if (!*p) break;
    const char* start = p;
    while (*p && !isBlank(*p)) ++p;
    out[n++] = FXString(start, static_cast<FXint>(p - start));
  }
  return n;
}

bool hasLineBreak(const FXString& text) { return text.find('\n') >= 0 || text.find('\r') >= 0; }

bool isTableTextKey(const FXString& key) {
  // Compared in the bracketed form splitLine produces, so only these two keys escape the length
  // cap in splitLine.
  return key == FXString("<") + XY_VALUES_TEXT_KEY + ">" || key == FXString("<") + LMP_VALUES_TEXT_KEY + ">";
}

// Backslash is doubled as well as tab, line feed and carriage return being escaped, so a cell
// holding a backslash followed by the letter t is written as two backslashes and a t, and
// unescapedCell reads it back unchanged rather than as a tab.
FXString escapedCell(const FXString& cell) {
  FXString s;
  for (FXint i = 0; i < cell.length(); ++i) {
    switch (cell[i]) {
      case '\\':
        s += "\\\\";
        break;
      case '\t':
        s += "\\t";
        break;
      case '\n':
        s += "\\n";
        break;
      case '\r':
        s += "\\r";
        break;
      default:
        s += cell[i];
    }
  }
  return s;
}

// One cell of a table-text line, from p up to the next tab or the end,
// with the escapes of escapedCell undone (a backslash before any other
// character, or at the end, stands for itself); p is left on that tab or
// the end. False, and the rest of the line not read, as soon as the cell
// is longer than max bytes: a line may hold megabytes in one cell.
bool unescapedCell(const char*& p, const char* end, size_t max, FXString& cell) {
  std::string s;
  for (; p < end && *p != '\t'; ++p) {
    // Checked before appending, so a cell of exactly max bytes is accepted and reading stops at
    // byte max + 1.
    if (s.size() >= max) return false;
    char c = *p;
    // A backslash that is the last byte of the line cannot start a pair and is kept as itself.
    if (c == '\\' && p + 1 < end) {
      switch (p[1]) {
        case '\\':
          // An escaped backslash leaves c as a backslash; the ++p below skips its second
          // character.
          break;
        case 't':
          c = '\t';
          break;
        case 'n':
          c = '\n';
          break;
        case 'r':
          c = '\r';
          break;
        default:
          // An unknown escape keeps the backslash; the next character is then read on its own by
          // the next pass of the loop.
          s += c;
          continue;
      }
      ++p;
    }
    s += c;
  }
  // Built with an explicit length, so every byte of the cell is kept.
  cell = FXString(s.data(), static_cast<FXint>(s.size()));
  return true;
}

}  // namespace

// E.g. "<_width>800" gives key "<width>" and value "800"; "abc" gives key "abc>" and an empty
// value. The "<_" substitution is applied to the key only, after the split.
Line splitLine(const FXString& text) {
  Line line;
  const FXint gt = text.find('>');
  if (gt < 0) {
    line.key = text + ">";
  } else {
    line.key = text.left(gt + 1);
    line.value = text.mid(gt + 1, text.length() - gt - 1);
  }
  line.key.substitute("<_", "<");
  // The cap is on bytes; only the two table-text keys keep longer values, and tableText then
  // limits each of their cells.
  if (line.value.length() > Utilities_lom2::MAX_SHOWN_TEXT_BYTES && !isTableTextKey(line.key))
    line.value = FXString::null;
  return line;
}

// E.g. " 42abc" gives 42; "abc" and an empty value give 0.
int toInt(const FXString& value) {
  const char* p = value.text();
  int v = 0;
  return scanInt(p, v) ? v : 0;
}

// "1", "01" and " 1x" all read as 1 and give true; "2" gives false.
bool toFlag(const FXString& value) { return toInt(value) == 1; }

double toReal(const FXString& value) { return FXDoubleVal(value); }

int inRangeOr(int value, int lo, int hi, int fallback) { return value >= lo && value <= hi ? value : fallback; }

// E.g. 399 and 40000 give the fallback; 400 and 32767 are kept.
int windowSize(int value, int fallback) { return inRangeOr(value, MIN_WINDOW_SIZE, X_COORDINATE_MAX, fallback); }

int windowPosition(int value, int fallback) {
  return inRangeOr(value, X_COORDINATE_MIN, X_COORDINATE_MAX, fallback);
}

// A "\r\n" pair becomes two blanks, so the value keeps its length.
FXString oneLine(const FXString& value) {
  FXString s(value);
  s.substitute('\n', ' ');
  s.substitute('\r', ' ');
  return s;
}

FXString line(const char* key, const FXString& value) { return FXString("<") + key + ">" + oneLine(value) + "\n"; }

FXString line(const char* key, int value) { return FXStringFormat("<%s>%d\n", key, value); }

FXString zoneMarkerLine(int index, double x) {
  // Six decimals as ever where they give the limit back exactly, else as
  // many as it takes (a reader of "%lf" takes any number of them).
  FXString number;
  // Decimals grow from six until strtod reads the text back to the same double; e.g. 0.1 stays
  // "1.000000e-01", while 1.0/3 needs more. When no width up to sixteen matches, the
  // sixteen-decimal text is used.
  for (int decimals = 6; decimals <= 16; ++decimals) {
    number = FXStringFormat("%.*le", decimals, x);
    if (std::strtod(number.text(), nullptr) == x) break;
  }
  return FXStringFormat("<fitPlotZoneMarkers_real_x>%d %s\n", index, number.text());
}

FXString fitOrderLine(int index, int order) { return FXStringFormat("<fit_order>%d %d\n", index, order); }

FXString curveColorLine(FXColor color) {
  // Each channel is written as 0..255, which curveColor reads back unchanged.
  return FXStringFormat("<curve_color>%d %d %d\n", FXREDVAL(color), FXGREENVAL(color), FXBLUEVAL(color));
}

FXString tableRowLine(const char* key, int row, const FXString* cells, int n) {
  FXString s = FXStringFormat("<%s>%d", key, row);
  // Cells are joined by single blanks with nothing escaped, so a cell holding a blank reads back
  // as two words; tableRowLineKeeps detects that.
  for (int i = 0; i < n; ++i) s += " " + oneLine(cells[i]);
  return s + "\n";
}

bool tableRowLineKeeps(int row, const FXString* cells, int n) {
  enum { MAX_CELLS = 8 };
  if (n < 1 || n > MAX_CELLS) return false;
  // A throwaway key "k" is enough, because only the value is compared; the line goes through
  // splitLine, so a value over the length cap reads as empty and the check fails.
  const FXString value = splitLine(tableRowLine("k", row, cells, n).before('\n')).value;
  int r = -1;
  FXString back[MAX_CELLS];
  // E.g. row 3, cells {"1.5", "2"}: the value "3 1.5 2" reads back as row 3 with cells "1.5" and
  // "2", so the line keeps them. An empty cell, a cell "abc" or a cell "1 2" does not come back
  // equal, and the result is false.
  if (!tableRow(value, n, r, back) || r != row) return false;
  for (int i = 0; i < n; ++i)
    if (back[i] != cells[i] || cells[i].find(',') >= 0) return false;
  return true;
}

FXString tableTextLine(const char* key, int row, const FXString* cells, int n) {
  FXString s = FXStringFormat("<%s>%d", key, row);
  // A tab goes before each cell and none after the last, so an empty last cell still has its own
  // tab.
  for (int i = 0; i < n; ++i) s += "\t" + escapedCell(cells[i]);
  return s + "\n";
}

FXString recentFileLine(const FXString& tag, int index, const FXString& path) {
  // Empty text instead of a line when the path is empty or would break the line.
  if (path.empty() || hasLineBreak(path)) return FXString::null;
  return FXStringFormat("<%s>%d %s\n", tag.text(), index, path.text());
}

bool zoneMarker(const FXString& value, int& index, double& x) {
  const char* p = value.text();
  int i = 0;
  double v = 0.0;
  // E.g. "2 1.5e3" gives index 2 and x 1500; "6 1" and "2 inf" give false. Index and x change only
  // when the result is true.
  if (!scanInt(p, i) || !scanReal(p, v)) return false;
  if (i < 0 || i > 5 || !std::isfinite(v)) return false;
  index = i;
  x = v;
  return true;
}

FitOrderEffect fitOrder(const FXString& value, int& index, int& order) {
  const char* p = value.text();
  int i = 0, n = 0;
  // The order is scanned only after the index has been read; an unread number stays 0, so an empty
  // value gives index 0 with order 2 and FIT_ORDER_SET.
  if (scanInt(p, i)) scanInt(p, n);
  if (i < 0 || i > 5) return FIT_ORDER_ALL_ONES;
  index = i;
  // E.g. "3 20" and "3" both give order 2, "3 4" gives order 4, and "7 4" gives FIT_ORDER_ALL_ONES
  // without touching index or order.
  order = n >= 1 && n <= 15 ? n : 2;
  return FIT_ORDER_SET;
}

bool curveColor(const FXString& value, FXColor& color) {
  const char* p = value.text();
  int rgb[3] = {0, 0, 0};
  for (int& channel : rgb)
    if (!scanInt(p, channel)) return false;
  // Masking keeps the low eight bits: "300 -1 128" gives red 44, green 255 and blue 128.
  color = FXRGB(rgb[0] & 255, rgb[1] & 255, rgb[2] & 255);
  return true;
}

bool tableRow(const FXString& value, int n, int& row, FXString* cells) {
  enum { MAX_CELLS = 8 };
  if (n < 1 || n > MAX_CELLS) return false;
  const char* p = value.text();
  int r = 0;
  if (!scanInt(p, r)) return false;
  for (int i = 0; i < n; ++i) {
    double ignored = 0.0;
    // These scans only prove that n numbers follow the index; the cells are then taken as the raw
    // words. With n = 1, "3 1.5x" passes, because 1.5 is read, and its cell is "1.5x".
    if (!scanReal(p, ignored)) return false;
  }
  FXString w[MAX_CELLS + 1];
  // n + 1 words are needed, the first being the row index, so cell i is word i + 1.
  if (words(value, w, n + 1) < n + 1) return false;
  row = r;
  for (int i = 0; i < n; ++i) cells[i] = w[i + 1];
  return true;
}

bool tableText(const FXString& value, int n, int& row, FXString* cells) {
  enum { MAX_CELLS = 8 };
  if (n < 1 || n > MAX_CELLS) return false;
  const char* p = value.text();
  const char* const end = p + value.length();
  const char* const tab = std::find(p, end, '\t');
  int r = 0;
  // The index must end exactly at the first tab: "3" followed by a tab passes, "3" followed by a
  // blank and a tab fails. A value "3" with no tab at all passes with every cell left empty.
  if (!scanInt(p, r) || p != tab) return false;
  FXString read[MAX_CELLS];
  // Stops at the end of the value; cells not reached keep the empty text read[] starts with.
  for (int i = 0; i < n && p < end; ++i) {
    ++p;  // the tab before the cell
    if (!unescapedCell(p, end, Utilities_lom2::MAX_SHOWN_TEXT_BYTES, read[i])) return false;
  }
  row = r;
  for (int i = 0; i < n; ++i) cells[i] = read[i];
  return true;
}

bool recentFile(const FXString& value, int& index, FXString& path) {
  FXString s(value);
  // E.g. " 3 /tmp/a b " gives index 3 and path "/tmp/a b"; a blank inside the path is kept. "10 x"
  // fails on the index, and "3" with no blank fails for lack of a path.
  s.trim();
  const FXint blank = s.find(' ');
  // toInt reads a word that is not a number as 0, so "x /a" is accepted as index 0.
  const int i = toInt(blank < 0 ? s : s.left(blank));
  const FXString p = blank < 0 ? FXString::null : s.mid(blank + 1, s.length() - blank - 1);
  if (i < 0 || i > 9 || p.empty()) return false;
  index = i;
  path = p;
  return true;
}

int searchLengthButton(int length) {
  // The first entry equal to the length wins; any other length gives button 2.
  for (int i = 0; i < NUM_SEARCH_LENGTHS; ++i)
    if (SEARCH_LENGTHS[i] == length) return i;
  return 2;
}

int colorDiffButton(int tolerance) {
  // The first entry equal to the tolerance wins; any other tolerance gives button 1.
  for (int i = 0; i < NUM_COLOR_DIFFS; ++i)
    if (COLOR_DIFFS[i] == tolerance) return i;
  return 1;
}

bool numberText(const FXString& value, FXString& text) {
  FXString s(value);
  s.trim();
  if (s.empty()) return false;
  FXString dotted(s);
  // A comma is read as a decimal point, but the text returned keeps the comma, e.g. "1,5" gives
  // true with text "1,5".
  dotted.substitute(',', '.');
  for (FXint i = 0; i < dotted.length(); ++i)
    if (!std::strchr("0123456789+-.eE", dotted[i])) return false;
  char* end = nullptr;
  const double v = std::strtod(dotted.text(), &end);
  // Rejects leftovers such as "1.2.3", a lone "-" (nothing converted, so end stays on the '-'),
  // and overflows such as "1e999".
  if (*end != '\0' || !std::isfinite(v)) return false;
  text = s;
  return true;
}

}  // namespace SettingsRules
