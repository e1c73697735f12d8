// Lines of the settings and data files, without a display.
#include <climits>
#include <string>
#include <vector>

#include "SettingsRules.h"
#include "TestHarness.h"
#include "Utilities_lom2.h"

using namespace FX;

namespace {
// Copies the FXString's text into a std::string, so EXPECT_EQ compares contents rather than
// pointers and prints readable text when it fails.
std::string str(const FXString& s) { return s.text(); }
}  // namespace

// The key runs up to and including the first '>', and the value is everything after it, spaces
// kept. A line with no '>' gets one appended to its key, so "" gives the key ">". A leading "<_"
// becomes "<".
TEST(SettingsRules, SplitLineAtTheFirstAngleBracket) {
  struct Case {
    const char* line;
    const char* key;
    const char* value;
  } cases[] = {
      {"<width>900", "<width>", "900"},
      {"<excel_cell_TF>A>2", "<excel_cell_TF>", "A>2"},  // the value keeps later '>'
      {"no bracket", "no bracket>", ""},
      {"", ">", ""},
      {"<_window_x>5", "<window_x>", "5"},
      {"<y_axisScaleFactor> 2.5 ", "<y_axisScaleFactor>", " 2.5 "},
      {"<Width>900", "<Width>", "900"},  // case is kept, so it matches nothing
  };
  for (const Case& c : cases) {
    const SettingsRules::Line l = SettingsRules::splitLine(c.line);
    // Streaming the input line into the failure message names the case that failed.
    EXPECT_EQ(str(l.key), c.key) << c.line;
    EXPECT_EQ(str(l.value), c.value) << c.line;
  }
}

// A value longer than the display can show is read as empty: the file
// itself stays readable, line by line.
TEST(SettingsRules, ValuesTooLongToShowReadAsEmpty) {
  // A value of exactly MAX_SHOWN_TEXT_BYTES bytes is kept. One byte more and the value is emptied
  // while the key survives, so the line still counts as recognised.
  const std::string longest(Utilities_lom2::MAX_SHOWN_TEXT_BYTES, '1');
  const SettingsRules::Line kept = SettingsRules::splitLine(("<lmp_C_TF>" + longest).c_str());
  EXPECT_EQ(str(kept.key), "<lmp_C_TF>");
  EXPECT_EQ(str(kept.value), longest);
  const SettingsRules::Line dropped = SettingsRules::splitLine(("<lmp_C_TF>" + longest + "2").c_str());
  EXPECT_EQ(str(dropped.key), "<lmp_C_TF>");
  EXPECT_EQ(str(dropped.value), "");
}

// toInt trims spaces and stops at the decimal point ("3.9" gives 3). Text gives 0, and overflow
// clamps to INT_MAX or INT_MIN.
TEST(SettingsRules, IntegersFlagsAndRanges) {
  EXPECT_EQ(SettingsRules::toInt(" 12 "), 12);
  EXPECT_EQ(SettingsRules::toInt("3.9"), 3);
  EXPECT_EQ(SettingsRules::toInt("abc"), 0);
  EXPECT_EQ(SettingsRules::toInt(""), 0);
  EXPECT_EQ(SettingsRules::toInt("99999999999999999999"), INT_MAX);
  EXPECT_EQ(SettingsRules::toInt("-99999999999999999999"), INT_MIN);
  // toFlag is true only for the number 1 after trimming. 4294967297 is 2^32 + 1, whose low 32 bits
  // would read as 1.
  EXPECT_TRUE(SettingsRules::toFlag("1"));
  EXPECT_TRUE(SettingsRules::toFlag(" 1 "));
  EXPECT_FALSE(SettingsRules::toFlag("2"));
  EXPECT_FALSE(SettingsRules::toFlag("0"));
  EXPECT_FALSE(SettingsRules::toFlag("yes"));
  EXPECT_FALSE(SettingsRules::toFlag("4294967297"));  // not 1 by wrapping around
  // A size below 400, or the huge INT_MAX, takes the fallback. A position is kept unless it is an
  // extreme such as INT_MIN.
  EXPECT_EQ(SettingsRules::windowSize(399, 900), 900);
  EXPECT_EQ(SettingsRules::windowSize(400, 900), 400);
  EXPECT_EQ(SettingsRules::windowSize(INT_MAX, 900), 900);
  EXPECT_EQ(SettingsRules::windowPosition(-1, 100), -1);
  EXPECT_EQ(SettingsRules::windowPosition(INT_MIN, 100), 100);
  // inRangeOr bounds are inclusive: 5 in [0, 5] is kept, while 6 takes the fallback 0.
  EXPECT_EQ(SettingsRules::inRangeOr(6, 0, 5, 0), 0);
  EXPECT_EQ(SettingsRules::inRangeOr(5, 0, 5, 0), 5);
  EXPECT_DOUBLE_EQ(SettingsRules::toReal("1.3"), 1.3);
  EXPECT_DOUBLE_EQ(SettingsRules::toReal("x"), 0.0);
}

// An index outside 0..5 (7 or -1) asks for all six orders to become 1. Otherwise the entry is set.
// Orders 0 and 16 become 2, as does a missing order, while 9 and 15 are kept.
TEST(SettingsRules, FitOrderLines) {
  struct Case {
    const char* value;
    SettingsRules::FitOrderEffect effect;
    int index, order;
  } cases[] = {
      {"7 3", SettingsRules::FIT_ORDER_ALL_ONES, 0, 0},
      {"-1 3", SettingsRules::FIT_ORDER_ALL_ONES, 0, 0},
      {"2 16", SettingsRules::FIT_ORDER_SET, 2, 2},
      {"4", SettingsRules::FIT_ORDER_SET, 4, 2},  // the missing order counts as 0
      {"3 9", SettingsRules::FIT_ORDER_SET, 3, 9},
      {"5 15", SettingsRules::FIT_ORDER_SET, 5, 15},
      {"1 0", SettingsRules::FIT_ORDER_SET, 1, 2},
      {"", SettingsRules::FIT_ORDER_SET, 0, 2},
  };
  for (const Case& c : cases) {
    // Starting both outputs at -9 keeps a call that writes nothing from passing by chance.
    int index = -9, order = -9;
    EXPECT_EQ(SettingsRules::fitOrder(c.value, index, order), c.effect) << c.value;
    // The outputs are checked only when an entry is set, because FIT_ORDER_ALL_ONES makes no
    // promise about them.
    if (c.effect == SettingsRules::FIT_ORDER_SET) {
      EXPECT_EQ(index, c.index) << c.value;
      EXPECT_EQ(order, c.order) << c.value;
    }
  }
}

// A marker needs an index in 0..5 and a finite number. NaN and an overflowing 1e999 are refused.
TEST(SettingsRules, ZoneMarkerAndCurveColourLines) {
  int i = -1;
  double x = 0.0;
  EXPECT_TRUE(SettingsRules::zoneMarker("2 1.500000e+02", i, x));
  EXPECT_EQ(i, 2);
  EXPECT_DOUBLE_EQ(x, 150.0);
  for (const char* bad : {"6 1.0", "-1 1.0", "2", "", "2 abc", "2 nan", "2 1e999"}) {
    i = -1;
    EXPECT_FALSE(SettingsRules::zoneMarker(bad, i, x)) << bad;
    // A refused line leaves the index untouched, so the caller's array is never written out of
    // range.
    EXPECT_EQ(i, -1) << bad;
  }

  // Each channel keeps its value modulo 256: 300 becomes 44 (300 - 256), -5 becomes 251, and 256
  // becomes 0.
  FXColor c = 0;
  ASSERT_TRUE(SettingsRules::curveColor("10 20 30", c));
  EXPECT_EQ(c, FXRGB(10, 20, 30));
  ASSERT_TRUE(SettingsRules::curveColor("300 -5 256", c));
  EXPECT_EQ(c, FXRGB(44, 251, 0));  // each channel keeps its lowest eight bits
  c = 7;
  EXPECT_FALSE(SettingsRules::curveColor("1 2", c));
  EXPECT_FALSE(SettingsRules::curveColor("red", c));
  // Fewer than three numbers, or text, leaves the colour as it was (7).
  EXPECT_EQ(c, 7u);
}

// tableRow reads the row index and then one number per column. Tabs or runs of spaces separate
// them.
TEST(SettingsRules, TableRowLines) {
  int row = -1;
  // Three cells, so the three-column LMP case below can reuse the array.
  FXString cells[3];
  ASSERT_TRUE(SettingsRules::tableRow("3 1.5 2", 2, row, cells));
  EXPECT_EQ(row, 3);
  EXPECT_EQ(str(cells[0]), "1.5");
  EXPECT_EQ(str(cells[1]), "2");
  // The cells keep the text as written, not the number read.
  ASSERT_TRUE(SettingsRules::tableRow("0\t 1e3   -2.50 ", 2, row, cells));
  EXPECT_EQ(row, 0);
  EXPECT_EQ(str(cells[0]), "1e3");
  EXPECT_EQ(str(cells[1]), "-2.50");
  ASSERT_TRUE(SettingsRules::tableRow("7 1000 150 811", 3, row, cells));
  EXPECT_EQ(str(cells[2]), "811");
  // A decimal comma stops the number scan before three numbers are read.
  for (const char* bad : {"3 1,5 2", "3 1.5", "x 1 2", "", "3 a b"})
    EXPECT_FALSE(SettingsRules::tableRow(bad, 2, row, cells)) << bad;
  // With three columns, two numbers after the row index are too few.
  EXPECT_FALSE(SettingsRules::tableRow("7 1000 150", 3, row, cells));
}

// Rows the older "<xyValues>%d %s %s" line brings back exactly keep it, so
// that earlier versions read them as ever; every other row takes a text
// line, which carries any cell texts and reads back as written.
TEST(SettingsRules, TableRowsTakeTheLineThatBringsThemBack) {
  // tableRowLineKeeps chooses the older space-separated line only when tableRow gives back the
  // same texts. Every other pair goes to a tab-separated text line, where backslash, tab, LF and
  // CR are written as \\, \t, \n and \r. A '>' inside a cell needs no escape, since splitLine
  // splits at the first one only.
  const struct {
    std::vector<std::string> cells;
    const char* line;
  } cases[] = {
      {{"1", "2"}, "<xyValues>3 1 2\n"},
      {{"1e3", "-2.50"}, "<xyValues>3 1e3 -2.50\n"},
      {{"1.5", "2abc"}, "<xyValues>3 1.5 2abc\n"},  // the older rule reads it so too
      {{"x", "y"}, "<xyValuesText>3\tx\ty\n"},
      {{"1.5", "abc"}, "<xyValuesText>3\t1.5\tabc\n"},
      {{".5e", "8"}, "<xyValuesText>3\t.5e\t8\n"},
      {{"3 000", "4"}, "<xyValuesText>3\t3 000\t4\n"},
      {{"6", ""}, "<xyValuesText>3\t6\t\n"},
      {{"1e3", "2,5"}, "<xyValuesText>3\t1e3\t2,5\n"},  // the table would read 2.5
      {{"a>b\\c", "t\tu\nv\rw"}, "<xyValuesText>3\ta>b\\\\c\tt\\tu\\nv\\rw\n"},
      {{std::string(3000, '1'), std::string(3000, '2')}, nullptr},  // too long for one value of the older line
  };
  for (const auto& c : cases) {
    const FXString cells[2] = {c.cells[0].c_str(), c.cells[1].c_str()};
    // The choice comes before writing, because which line is written depends on whether the older
    // reader restores the cells exactly.
    const bool rowLine = SettingsRules::tableRowLineKeeps(3, cells, 2);
    const FXString line = rowLine ? SettingsRules::tableRowLine("xyValues", 3, cells, 2)
                                  : SettingsRules::tableTextLine(SettingsRules::XY_VALUES_TEXT_KEY, 3, cells, 2);
    if (c.line) {
      EXPECT_EQ(str(line), c.line) << c.cells[0];
    } else {
      EXPECT_FALSE(rowLine);
    }
    // before('\n') drops the newline the writers append, since splitLine takes one line without
    // its end.
    const SettingsRules::Line read = SettingsRules::splitLine(line.before('\n'));
    int row = -1;
    FXString back[2];
    if (rowLine) {
      // Whichever form was chosen, its own reader must give back row 3 and both cells byte for
      // byte.
      ASSERT_TRUE(SettingsRules::tableRow(read.value, 2, row, back)) << c.cells[0];
    } else {
      EXPECT_EQ(str(read.key), "<xyValuesText>");
      ASSERT_TRUE(SettingsRules::tableText(read.value, 2, row, back)) << c.cells[0];
    }
    EXPECT_EQ(row, 3);
    EXPECT_EQ(str(back[0]), c.cells[0]);
    EXPECT_EQ(str(back[1]), c.cells[1]);
  }

  // Text lines as a person may have edited them.
  int row = -1;
  FXString cells[3];
  // Missing trailing cells read as empty, and cells beyond the column count are ignored.
  ASSERT_TRUE(SettingsRules::tableText("7\t100\t200", 3, row, cells));
  EXPECT_EQ(row, 7);
  EXPECT_EQ(str(cells[2]), "");  // missing at the end: empty
  // A backslash followed by an unknown character stays with that character, and a trailing lone
  // backslash stays too.
  ASSERT_TRUE(SettingsRules::tableText("2\ta\\qb\\\tc\td\te", 3, row, cells));
  EXPECT_EQ(str(cells[0]), "a\\qb\\");  // a backslash before anything else stands
  EXPECT_EQ(str(cells[1]), "c");
  EXPECT_EQ(str(cells[2]), "d");  // cells beyond the table's are left out
  // The row index must be an integer followed directly by a tab. "3 ", "1.5", "3x" and an empty
  // line are refused.
  for (const char* bad : {"", "x\t1\t2", "1.5\t1\t2", "3 \t1\t2x", "3x"})
    EXPECT_FALSE(SettingsRules::tableText(bad, 3, row, cells)) << bad;
  // Each cell may hold up to MAX_SHOWN_TEXT_BYTES bytes. One byte more in any cell refuses the
  // whole line.
  const std::string longest(Utilities_lom2::MAX_SHOWN_TEXT_BYTES, '1');
  ASSERT_TRUE(SettingsRules::tableText(("0\t" + longest + "\t" + longest).c_str(), 2, row, cells));
  EXPECT_EQ(cells[1].length(), (FXint)longest.size());
  EXPECT_FALSE(SettingsRules::tableText(("0\t1\t" + longest + "2").c_str(), 2, row, cells));
  // The bound is on the cell as it is shown, escapes undone: twice as
  // many bytes in the file.
  std::string escaped;
  for (int i = 0; i < Utilities_lom2::MAX_SHOWN_TEXT_BYTES; ++i) escaped += "\\n";
  ASSERT_TRUE(SettingsRules::tableText(("4\t" + escaped + "\t5").c_str(), 2, row, cells));
  EXPECT_EQ(cells[0], FXString('\n', Utilities_lom2::MAX_SHOWN_TEXT_BYTES));
  EXPECT_EQ(str(cells[1]), "5");
  EXPECT_FALSE(SettingsRules::tableText(("4\t" + escaped + "\\t\t5").c_str(), 2, row, cells));
  // A text line keeps its value whatever its length; its cells are bounded.
  const std::string line = "<LMPValuesText>0\t" + longest + "\t" + longest + "\t" + longest;
  EXPECT_EQ(SettingsRules::splitLine(line.c_str()).value.length(), (FXint)line.size() - 15);
}

// Values such as 2/3 or 7.307… need more than six significant digits, yet must read back bit for
// bit through both zoneMarker and a plain "%d %lf" scan.
TEST(SettingsRules, ZoneLimitsAreWrittenToReadBackExactly) {
  for (double x : {100.0, 7.30726256983240223, 2.0 / 3, -1.0 / 3, 1e-300, -1e100}) {
    const SettingsRules::Line l = SettingsRules::splitLine(SettingsRules::zoneMarkerLine(2, x).before('\n'));
    int i = -1;
    double back = 0;
    ASSERT_TRUE(SettingsRules::zoneMarker(l.value, i, back)) << x;
    EXPECT_EQ(back, x);
    EXPECT_EQ(std::sscanf(l.value.text(), "%d %lf", &i, &back), 2);  // as earlier versions scan it
    EXPECT_EQ(back, x);
  }
  // A value that six digits already restore exactly, such as 8.60177, is written in the short "%e"
  // form.
  EXPECT_EQ(str(SettingsRules::zoneMarkerLine(1, 8.60177)), "<fitPlotZoneMarkers_real_x>1 8.601770e+00\n");
}

// The index must be 0..9 and the path non-empty. Outer spaces are trimmed and inner ones kept.
TEST(SettingsRules, RecentFileLinesAndButtons) {
  int i = -1;
  FXString path;
  ASSERT_TRUE(SettingsRules::recentFile("  2 /data/my plot.png  ", i, path));
  EXPECT_EQ(i, 2);
  EXPECT_EQ(str(path), "/data/my plot.png");
  for (const char* bad : {"10 /x", "-1 /x", "3", "3 ", ""})
    EXPECT_FALSE(SettingsRules::recentFile(bad, i, path)) << bad;

  // Lengths 10, 20, 30, 50 and 100 map to buttons 0 to 4, and any other length picks button 2.
  // Tolerances 25, 50 and 100 map to buttons 0 to 2, and any other picks button 1.
  const int lengths[][2] = {{10, 0}, {20, 1}, {30, 2}, {50, 3}, {100, 4}, {40, 2}, {0, 2}};
  for (const auto& l : lengths) EXPECT_EQ(SettingsRules::searchLengthButton(l[0]), l[1]) << l[0];
  const int tolerances[][2] = {{25, 0}, {50, 1}, {100, 2}, {75, 1}, {-3, 1}};
  for (const auto& t : tolerances) EXPECT_EQ(SettingsRules::colorDiffButton(t[0]), t[1]) << t[0];
}

// numberText trims the text and keeps a decimal comma as written. It refuses empty text, trailing
// letters, overflow, inf, nan, hex and a second point, leaving the output unchanged on refusal.
TEST(SettingsRules, NumberTextsOfNumericFields) {
  FXString text;
  ASSERT_TRUE(SettingsRules::numberText(" 2.5 ", text));
  EXPECT_EQ(str(text), "2.5");
  ASSERT_TRUE(SettingsRules::numberText("1,5", text));
  EXPECT_EQ(str(text), "1,5");
  ASSERT_TRUE(SettingsRules::numberText("-1.5E-3", text));
  text = "kept";
  for (const char* bad : {"", "  ", "abc", "12a", "1e999", "inf", "nan", "0x10", "1.2.3"}) {
    EXPECT_FALSE(SettingsRules::numberText(bad, text)) << bad;
    EXPECT_EQ(str(text), "kept");
  }
}

// Each writer emits "<key>value\n". CR and LF inside a value become spaces, so one setting is
// always one line.
TEST(SettingsRules, LinesAsWritten) {
  EXPECT_EQ(str(SettingsRules::line("width", 1100)), "<width>1100\n");
  EXPECT_EQ(str(SettingsRules::line("excel_cell_TF", FXString("A2"))), "<excel_cell_TF>A2\n");
  EXPECT_EQ(str(SettingsRules::line("k", FXString("a\nb\rc"))), "<k>a b c\n");  // one line whatever the value
  EXPECT_EQ(str(SettingsRules::zoneMarkerLine(0, 100.0)), "<fitPlotZoneMarkers_real_x>0 1.000000e+02\n");
  EXPECT_EQ(str(SettingsRules::zoneMarkerLine(5, -1e100)), "<fitPlotZoneMarkers_real_x>5 -1.000000e+100\n");
  EXPECT_EQ(str(SettingsRules::fitOrderLine(3, 7)), "<fit_order>3 7\n");
  EXPECT_EQ(str(SettingsRules::curveColorLine(FXRGB(255, 0, 12))), "<curve_color>255 0 12\n");
  const FXString cells[3] = {"1000", "150", "811"};
  EXPECT_EQ(str(SettingsRules::tableRowLine("LMPValues", 4, cells, 3)), "<LMPValues>4 1000 150 811\n");
  EXPECT_EQ(str(SettingsRules::recentFileLine("RecentDataFiles", 1, "/d/a.qwr")), "<RecentDataFiles>1 /d/a.qwr\n");
  // An empty path, or one containing a newline, gives an empty string, so no recent-file line is
  // written at all.
  EXPECT_TRUE(SettingsRules::recentFileLine("RecentDataFiles", 1, "").empty());
  EXPECT_TRUE(SettingsRules::recentFileLine("RecentDataFiles", 1, "/d/a\nb.qwr").empty());

  // What is written reads back.
  const SettingsRules::Line marker = SettingsRules::splitLine(SettingsRules::zoneMarkerLine(4, 12.5).before('\n'));
  // What the writers produce must parse back through splitLine and the matching reader.
  int i = -1;
  double x = 0;
  ASSERT_TRUE(SettingsRules::zoneMarker(marker.value, i, x));
  EXPECT_EQ(i, 4);
  EXPECT_DOUBLE_EQ(x, 12.5);
  // tableRowLine with two columns writes only the first two of the three cells, so "811" is left
  // out and back[1] is "150".
  const SettingsRules::Line row =
      SettingsRules::splitLine(SettingsRules::tableRowLine("xyValues", 9, cells, 2).before('\n'));
  EXPECT_EQ(str(row.key), "<xyValues>");
  FXString back[2];
  ASSERT_TRUE(SettingsRules::tableRow(row.value, 2, i, back));
  EXPECT_EQ(i, 9);
  EXPECT_EQ(str(back[1]), "150");
}
