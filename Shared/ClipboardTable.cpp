/*
 * Builds the clipboard HTML of a tab-separated block. htmlOfBlock puts the table from tableOf
 * inside a document that follows a header of byte offsets. tableOf splits rows at new lines and
 * cells at tabs. appendCell marks each cell as a number value, as text, or as empty, and escapes
 * its text.
 */
#include "ClipboardTable.h"

#include <charconv>
#include <string>

#include "NumberCommas.h"

using namespace FX;

namespace ClipboardTable {

const char* const HTML_TYPE_NAME = "application/x-openoffice-html-simple;windows_formatname=\"HTML Format\"";

FXDragType htmlType(FXApp* app) { return app->registerDragType(HTML_TYPE_NAME); }

FXString valueText(double x) {
  char buffer[64];
  // Without a precision, to_chars writes the shortest text that reads back as x; 64 bytes hold any
  // double. It writes no terminator, so the length comes from r.ptr.
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, x);
  return FXString(buffer, (FXint)(r.ptr - buffer));
}

namespace {

void appendEscaped(std::string& out, const char* text, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    switch (text[i]) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += text[i]; break;
    }
  }
}

void appendCell(std::string& out, const char* text, size_t n) {
  double value = 0;
  if (NumberCommas::numberIn(FXString(text, (FXint)n), &value)) {
    out += "<td sdval=\"";
    out += valueText(value).text();
    out += "\" sdnum=\"1033;\">";
  } else if (n > 0) {
    // Text stays text (a spreadsheet would read 12.5.2020 as a date).
    out += "<td sdnum=\"1033;0;@\">";
  } else {
    out += "<td>";
  }
  // The cell shows its text as typed, commas included; only sdval carries the value read from it.
  appendEscaped(out, text, n);
  out += "</td>";
}

// The table of the block's rows; a last row without its new line counts.
std::string tableOf(const FXString& block) {
  const char* s = block.text();
  const size_t n = (size_t)block.length();
  std::string table = "<table>\r\n";
  table.reserve(n * 2 + 64);
  // For "1\t2\n3" the rows are "1\t2" and "3". A trailing new line adds no empty row because row
  // then equals n, and an empty block gives a table with no rows.
  for (size_t row = 0; row < n;) {
    size_t end = row;
    while (end < n && s[end] != '\n') ++end;
    table += "<tr>";
    // A row without tabs is one cell, and an empty line gives one empty cell.
    for (size_t cell = row;;) {
      size_t stop = cell;
      while (stop < end && s[stop] != '\t') ++stop;
      appendCell(table, s + cell, stop - cell);
      if (stop >= end) break;
      cell = stop + 1;
    }
    table += "</tr>\r\n";
    row = end + 1;
  }
  table += "</table>";
  return table;
}

}  // namespace

FXString htmlOfBlock(const FXString& text) {
  const std::string start = "<html>\r\n<head><meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">"
                            "</head>\r\n<body>\r\n<!--StartFragment-->";
  const std::string end = "<!--EndFragment-->\r\n</body>\r\n</html>\r\n";
  const std::string fragment = tableOf(text);
  // The header gives byte offsets of the document and of the fragment; its
  // own length is fixed by the ten-digit numbers.
  const char* const header = "Version:0.9\r\nStartHTML:%010u\r\nEndHTML:%010u\r\nStartFragment:%010u\r\n"
                             "EndFragment:%010u\r\n";
  // Formatting with zeros gives the header's final length, since each %010u always takes ten
  // digits. The document starts right after the header, so StartHTML equals headerLength.
  const unsigned headerLength = (unsigned)FXStringFormat(header, 0u, 0u, 0u, 0u).length();
  const unsigned startFragment = headerLength + (unsigned)start.size();
  const unsigned endFragment = startFragment + (unsigned)fragment.size();
  const unsigned endHtml = endFragment + (unsigned)end.size();
  FXString html = FXStringFormat(header, headerLength, endHtml, startFragment, endFragment);
  html.append(start.data(), (FXint)start.size());
  html.append(fragment.data(), (FXint)fragment.size());
  html.append(end.data(), (FXint)end.size());
  return html;
}

}  // namespace ClipboardTable
