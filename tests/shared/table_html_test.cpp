// A copied block as the HTML a spreadsheet takes from the clipboard: the
// header of byte offsets, the cells, and the values of the numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "ClipboardTable.h"

using namespace FX;

namespace {

// The number after a header line's name, as a byte offset.
size_t offsetAfter(const std::string& html, const std::string& name) {
  const size_t at = html.find(name + ":");
  EXPECT_NE(at, std::string::npos) << name;
  return at == std::string::npos ? 0 : std::strtoul(html.c_str() + at + name.size() + 1, nullptr, 10);
}

std::string htmlOf(const char* block) { return ClipboardTable::htmlOfBlock(block).text(); }

// The text between the fragment's offsets.
std::string fragmentOf(const std::string& html) {
  const size_t start = offsetAfter(html, "StartFragment"), end = offsetAfter(html, "EndFragment");
  return start <= end && end <= html.size() ? html.substr(start, end - start) : std::string();
}

}  // namespace

TEST(ClipboardTable, TheHeaderGivesTheOffsetsOfTheDocumentAndItsTable) {
  const std::string html = htmlOf("x\ty\n1\t2\n");
  ASSERT_EQ(html.rfind("Version:0.9\r\nStartHTML:", 0), 0u);
  EXPECT_EQ(html.compare(offsetAfter(html, "StartHTML"), 6, "<html>"), 0);
  EXPECT_EQ(offsetAfter(html, "EndHTML"), html.size());
  EXPECT_EQ(fragmentOf(html),
            "<table>\r\n"
            "<tr><td sdnum=\"1033;0;@\">x</td><td sdnum=\"1033;0;@\">y</td></tr>\r\n"
            "<tr><td sdval=\"1\" sdnum=\"1033;\">1</td><td sdval=\"2\" sdnum=\"1033;\">2</td></tr>\r\n"
            "</table>");
  EXPECT_NE(html.find("charset=utf-8"), std::string::npos);
  EXPECT_EQ(html.compare(offsetAfter(html, "EndFragment"), 18, "<!--EndFragment-->"), 0);
  // Offsets count bytes: a letter of two bytes moves the end by two.
  const std::string wide = htmlOf("L\xC3\xA4nge\n");
  EXPECT_EQ(offsetAfter(wide, "EndHTML"), wide.size());
  EXPECT_EQ(fragmentOf(wide), "<table>\r\n<tr><td sdnum=\"1033;0;@\">L\xC3\xA4nge</td></tr>\r\n</table>");
}

// Each cell as the table shows it; numbers with the value the program
// reads in them, text as text, empty cells empty.
TEST(ClipboardTable, CellsCarryTheValuesOfTheirNumbers) {
  const struct {
    const char* cell;
    const char* td;
  } cases[] = {
      {"11.016", "<td sdval=\"11.016\" sdnum=\"1033;\">11.016</td>"},
      {"-3.5e-07", "<td sdval=\"-3.5e-07\" sdnum=\"1033;\">-3.5e-07</td>"},
      {"3.710579E+03", "<td sdval=\"3710.579\" sdnum=\"1033;\">3.710579E+03</td>"},
      {"1,500.25", "<td sdval=\"1500.25\" sdnum=\"1033;\">1,500.25</td>"},
      {"1.500,25", "<td sdval=\"1500.25\" sdnum=\"1033;\">1.500,25</td>"},
      {" 2.50 ", "<td sdval=\"2.5\" sdnum=\"1033;\"> 2.50 </td>"},
      {"0.1000000000000000055511151231257827", "<td sdval=\"0.1\" sdnum=\"1033;\">0.1000000000000000055511151231257827</td>"},
      {"12.5.2020", "<td sdnum=\"1033;0;@\">12.5.2020</td>"},
      {"T (K or R)", "<td sdnum=\"1033;0;@\">T (K or R)</td>"},
      {"<a&b \"c\">", "<td sdnum=\"1033;0;@\">&lt;a&amp;b &quot;c&quot;&gt;</td>"},
      {"1e999", "<td sdnum=\"1033;0;@\">1e999</td>"},
      {"", "<td></td>"},
  };
  for (const auto& c : cases) {
    const std::string fragment = fragmentOf(htmlOf((std::string(c.cell) + "\n").c_str()));
    EXPECT_EQ(fragment, "<table>\r\n<tr>" + std::string(c.td) + "</tr>\r\n</table>") << c.cell;
  }
  // Rows of unequal length and a last row without its new line.
  EXPECT_EQ(fragmentOf(htmlOf("1\t\t3\n\n4")),
            "<table>\r\n"
            "<tr><td sdval=\"1\" sdnum=\"1033;\">1</td><td></td><td sdval=\"3\" sdnum=\"1033;\">3</td></tr>\r\n"
            "<tr><td></td></tr>\r\n"
            "<tr><td sdval=\"4\" sdnum=\"1033;\">4</td></tr>\r\n"
            "</table>");
  EXPECT_EQ(fragmentOf(htmlOf("")), "<table>\r\n</table>");
}

TEST(ClipboardTable, ValueTextReadsBackAsTheSameDouble) {
  for (double x : {0.0, 1.0, -2.5, 0.1, 1.0 / 3, 2.500005869483, 11.016, -3.5e-7, 6.02214076e23, 1e300,
                   std::numeric_limits<double>::min(), std::numeric_limits<double>::max(),
                   std::nextafter(1.0, 2.0)}) {
    const FXString text = ClipboardTable::valueText(x);
    EXPECT_EQ(std::strtod(text.text(), nullptr), x) << text.text();
    EXPECT_LE(text.length(), 24) << text.text();
  }
  EXPECT_STREQ(ClipboardTable::valueText(1500.25).text(), "1500.25");
}
