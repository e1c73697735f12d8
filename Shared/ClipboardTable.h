// A block of table cells as a spreadsheet takes it from the clipboard
// besides the tab-separated text: an HTML table whose numbers carry their
// values in a form that does not depend on the spreadsheet's locale. The
// text "1500.25" read by a spreadsheet whose decimal symbol is the comma
// is no number, and "11.016" is eleven thousand; the value beside it is
// read the same way everywhere. Needs no display.
#ifndef QUILLGRID_CLIPBOARDTABLE_H
#define QUILLGRID_CLIPBOARDTABLE_H

#include <fx.h>

namespace ClipboardTable {

// The clipboard type of the HTML: the name under which LibreOffice takes
// the Windows clipboard's "HTML Format" (a header of byte offsets before
// the document). Calc prefers it to plain text, takes it without asking
// for a locale or showing its text import dialog, and reads the numbers'
// values from it ("text/html" would make it ask for a locale first).
extern const char* const HTML_TYPE_NAME;
FX::FXDragType htmlType(FX::FXApp* app);

// The HTML of a block copied as text (cells split at tabs, rows ended by
// new lines, as the table's copy writes them), in the clipboard form
// above. A cell that holds a number as the program reads it (commas
// read, blanks around it ignored) carries its value: sdval with the
// shortest text that reads back as the same double, and sdnum naming the
// language (English, United States) in which that text is read. Other
// cells that are not empty carry the text format ("@"), so that the
// spreadsheet keeps them as the text they are.
FX::FXString htmlOfBlock(const FX::FXString& text);

// The value text of a number: the fewest digits that read back as x.
FX::FXString valueText(double x);

}  // namespace ClipboardTable

#endif
