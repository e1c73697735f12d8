// The settings file: one table of entries drives the writer, the reader
// and the defaults, so every key is written and read under the same name,
// in the file's order, with the same widget or member behind it, and
// starts from the default the table gives it.
#include <string>
#include <unordered_map>
#include <vector>

#include "ChangeWidgetColors.h"
#include "EquationRules.h"
#include "Globals.h"
#include "MenuRules.h"
#include "ModalSeam.h"
#include "Quillgrid.h"
#include "ReplaceFile.h"
#include "SettingsRules.h"
#include "Table_lom2.h"
#include "TextField_lom2.h"
#include "Utilities_lom2.h"
#include "WidgetHelpers.h"

using namespace FX;
using namespace WidgetHelpers;

namespace {
// A file of fewer recognised lines than this is taken as not read.
const int MIN_RECOGNISED_LINES = 30;
// Files written before this version chose the number of decimals badly.
const double FIRST_VERSION_WITH_DECIMALS_CHOICE = 1.4;
// The numbered entries (zone limits, fit orders) have a line per zone.
const int NUM_ZONES = EquationRules::MAX_ZONES;

// When setDefaults puts an entry's default.
enum Put {
  // Never: the entry is data the file carries (axis values, table rows,
  // recent files), and the window is built without any.
  DATA,
  // Before the settings file is read: a file without the entry's line
  // leaves the default.
  BEFORE_READING,
  // Before, and again over a settings file that was not read.
  ALSO_WITHOUT_FILE,
  // Only when no settings file was read: a file without the entry's line
  // leaves what the window is built with.
  ONLY_WITHOUT_FILE
};

struct Entry;
// An entry's reader applies the value of one of its lines; its writer
// gives all of its lines (none for an entry another one writes).
typedef void (*Reader)(Quillgrid& w, const Entry& e, const FXString& value);
typedef FXString (*Writer)(Quillgrid& w, const Entry& e);

struct Entry {
  const char* key = nullptr;
  Reader read = nullptr;
  Writer write = nullptr;
  // The default, as the value of the entry's line (of each line, after its
  // zone number, for a numbered entry); the reader's fallback for a value
  // it refuses, unless the entry says otherwise. DATA entries have none.
  FXString def;
  Put put = BEFORE_READING;
  // Lines "<key>i value" for the zones i = 0..5 instead of one line.
  bool numbered = false;
  // Read from the settings file only, never from a data file.
  bool settingsOnly = false;
  // Puts the default where reading it would do more (null: it is read).
  void (*putDefault)(Quillgrid& w, const Entry& e) = nullptr;
  // The widget or member behind the entries that share their reader.
  FXCheckButton* Quillgrid::*check = nullptr;
  FXMenuCheck* Quillgrid::*menu = nullptr;
  int Quillgrid::*integer = nullptr;
  bool Quillgrid::*boolean = nullptr;
  FXListBox* Quillgrid::*list = nullptr;
  FXTextField* Quillgrid::*field = nullptr;
  Table_lom2* Quillgrid::*table = nullptr;
  // Integers: the accepted range. Window sizes: the size a refused one
  // gives (a). Axis cells: axis and row. Table lines: the number of cells
  // (a). Magnified-view sides and recent files: which one (a).
  int a = 0, b = 0;
};

// ---- small helpers

int flag(bool on) { return on ? 1 : 0; }

int currentItem(FXListBox* list) { return list ? list->getCurrentItem() : 0; }

void selectItem(FXListBox* list, int item) {
  if (list && item >= 0 && item < list->getNumItems()) list->setCurrentItem(item, FALSE);
}

FXString trimmed(FXString s) { return s.trim(); }

FXString cellText(FXTable* table, int row, int column) {
  if (!table || row < 0 || column < 0 || row >= table->getNumRows() || column >= table->getNumColumns()) return FXString::null;
  return trimmed(table->getItemText(row, column));
}

FXString fieldLine(const char* key, FXTextField* field) {
  return field ? SettingsRules::line(key, field->getText()) : FXString::null;
}

// The rows of a table that hold text in any of their first n cells, one
// line each: the row line that every version reads where it brings the
// cells back as they are, and after all of those the text lines of the
// other rows (header rows, text cells, empty cells, numbers with blanks).
FXString tableLines(const char* key, const char* textKey, Table_lom2* table, int n) {
  FXString rows, texts;
  if (!table || table->getNumColumns() < n) return rows;
  FXString cells[4];
  for (int row = 0; row < table->getNumRows(); ++row) {
    bool any = false;
    for (int c = 0; c < n; ++c) {
      cells[c] = cellText(table, row, c);
      any = any || !cells[c].empty();
    }
    if (!any) continue;
    if (SettingsRules::tableRowLineKeeps(row, cells, n))
      rows += SettingsRules::tableRowLine(key, row, cells, n);
    else
      texts += SettingsRules::tableTextLine(textKey, row, cells, n);
  }
  return rows + texts;
}

// A row line applied to a table: the cells written as they stand in the
// file, when the row is inside the table.
void applyTableRow(Table_lom2* table, const FXString& value, int n) {
  int row = -1;
  FXString cells[4];
  if (!table || !SettingsRules::tableRow(value, n, row, cells)) return;
  if (row < 0 || row >= table->getNumRows() || table->getNumColumns() < n) return;
  for (int c = 0; c < n; ++c) table->setItemText(row, c, trimmed(cells[c]));
}

// A text line applied to a table: the cells exactly as the line holds
// them (the toolkit's own set-text, which leaves a comma a comma).
void applyTableText(Table_lom2* table, const FXString& value, int n) {
  int row = -1;
  FXString cells[4];
  if (!table || !SettingsRules::tableText(value, n, row, cells)) return;
  if (row < 0 || row >= table->getNumRows() || table->getNumColumns() < n) return;
  for (int c = 0; c < n; ++c) table->FXTable::setItemText(row, c, cells[c]);
}

// ---- entries of a kind: check buttons, menu checks, integers, list items

// A check button is set without notifying; 1 checks it, anything else not.
void readCheck(Quillgrid& w, const Entry& e, const FXString& value) {
  if (w.*e.check) (w.*e.check)->setCheck(SettingsRules::toFlag(value), FALSE);
}
FXString writeCheck(Quillgrid& w, const Entry& e) {
  return w.*e.check ? SettingsRules::line(e.key, flag(isChecked(w.*e.check))) : FXString::null;
}

void readMenuCheck(Quillgrid& w, const Entry& e, const FXString& value) {
  if (w.*e.menu) (w.*e.menu)->setCheck(SettingsRules::toFlag(value));
}
FXString writeMenuCheck(Quillgrid& w, const Entry& e) {
  return w.*e.menu ? SettingsRules::line(e.key, flag(isChecked(w.*e.menu))) : FXString::null;
}

// A value outside the accepted range gives the default.
void readInt(Quillgrid& w, const Entry& e, const FXString& value) {
  w.*e.integer = SettingsRules::inRangeOr(SettingsRules::toInt(value), e.a, e.b, SettingsRules::toInt(e.def));
}
FXString writeInt(Quillgrid& w, const Entry& e) { return SettingsRules::line(e.key, w.*e.integer); }

// The index of the list's current item; one outside the list gives the
// default item.
void readListItem(Quillgrid& w, const Entry& e, const FXString& value) {
  FXListBox* box = w.*e.list;
  if (!box) return;
  const int item = SettingsRules::toInt(value);
  selectItem(box, item >= 0 && item < box->getNumItems() ? item : SettingsRules::toInt(e.def));
}
FXString writeListItem(Quillgrid& w, const Entry& e) {
  return w.*e.list ? SettingsRules::line(e.key, currentItem(w.*e.list)) : FXString::null;
}

// ---- entries of their own

// The version the file was written by; this program's own is written.
void readVersion(Quillgrid& w, const Entry&, const FXString& value) { w.version = SettingsRules::toReal(value); }
FXString writeVersion(Quillgrid&, const Entry& e) { return SettingsRules::line(e.key, VERSION_NUMBER); }

// A directory that is not there (also an empty name) gives the user's home
// directory.
void readDirectory(Quillgrid& w, const Entry&, const FXString& value) {
  w.directoryForUserFiles = FXStat::isDirectory(value) ? value : w.getDefaultDirectory();
}
FXString writeDirectory(Quillgrid& w, const Entry& e) { return SettingsRules::line(e.key, w.directoryForUserFiles); }

// The stored placement: a position no window can have gives the default
// position, a size below the smallest one the size the window is made with.
// The window's own place and size are written.
void readPosition(Quillgrid& w, const Entry& e, const FXString& value) {
  w.*e.integer = SettingsRules::windowPosition(SettingsRules::toInt(value), SettingsRules::toInt(e.def));
}
void readSize(Quillgrid& w, const Entry& e, const FXString& value) {
  w.*e.integer = SettingsRules::windowSize(SettingsRules::toInt(value), e.a);
}
FXString writeX(Quillgrid& w, const Entry& e) { return SettingsRules::line(e.key, w.getX()); }
FXString writeY(Quillgrid& w, const Entry& e) { return SettingsRules::line(e.key, w.getY()); }
FXString writeWidth(Quillgrid& w, const Entry& e) { return SettingsRules::line(e.key, w.getWidth()); }
FXString writeHeight(Quillgrid& w, const Entry& e) { return SettingsRules::line(e.key, w.getHeight()); }

void readMinimized(Quillgrid& w, const Entry&, const FXString& value) { w.isMinimized = SettingsRules::toFlag(value); }
FXString writeMinimized(Quillgrid& w, const Entry& e) {
  return SettingsRules::line(e.key, flag(w.FXTopWindow::isMinimized()));
}

// The two menu radios of the magnified views' side are one choice: a line
// of either sets the radio it names and clears the other. One line is
// written, that of the side chosen (none when neither is).
void readMagnifiedSide(Quillgrid& w, const Entry& e, const FXString& value) {
  const bool on = SettingsRules::toFlag(value);
  FXMenuRadio* right = w.magnifiedViewsOnRightSide_MRB;
  FXMenuRadio* bottom = w.magnifiedViewsOnBottom_MRB;
  FXMenuRadio* named = e.a == 0 ? right : bottom;
  FXMenuRadio* other = e.a == 0 ? bottom : right;
  if (named) named->setCheck(on);
  if (other) other->setCheck(!on);
}
FXString writeMagnifiedSide(Quillgrid& w, const Entry&) {
  if (isChecked(w.magnifiedViewsOnRightSide_MRB)) return SettingsRules::line("magnifiedViewsOnRightSide_MRB", 1);
  if (isChecked(w.magnifiedViewsOnBottom_MRB)) return SettingsRules::line("magnifiedViewsOnBottom_MRB", 1);
  return FXString::null;
}

// For the entries whose lines another entry writes.
FXString writeNothing(Quillgrid&, const Entry&) { return FXString::null; }

// The text of the row-count list's item: the first item of that text
// becomes current and the XY tables take its row count; a text the list
// does not offer changes nothing.
void readXYTableRows(Quillgrid& w, const Entry&, const FXString& value) {
  FXListBox* box = w.numRowsInXYTable_LB;
  if (!box) return;
  for (int i = 0; i < box->getNumItems(); ++i)
    if (box->getItemText(i) == value) {
      box->setCurrentItem(i, FALSE);
      w.setUpXYDataTables();
      return;
    }
}
FXString writeXYTableRows(Quillgrid& w, const Entry& e) {
  FXListBox* box = w.numRowsInXYTable_LB;
  if (!box || box->getNumItems() == 0) return FXString::null;
  return SettingsRules::line(e.key, box->getItemText(box->getCurrentItem()));
}

// A text the field could not have been given by typing is left out.
void readScaleFactor(Quillgrid& w, const Entry&, const FXString& value) {
  FXString text;
  if (!w.y_axisScaleFactor || !SettingsRules::numberText(value, text)) return;
  w.y_axisScaleFactor->setText(text);
  w.yAxisScaleFactor = w.y_axisScaleFactor->toDouble();
}
FXString writeScaleFactor(Quillgrid& w, const Entry& e) { return fieldLine(e.key, w.y_axisScaleFactor); }

// A view option: the member and its Options menu check.
void readShown(Quillgrid& w, const Entry& e, const FXString& value) {
  w.*e.boolean = SettingsRules::toFlag(value);
  if (w.*e.menu) (w.*e.menu)->setCheck(w.*e.boolean);
}
FXString writeShown(Quillgrid& w, const Entry& e) { return SettingsRules::line(e.key, flag(w.*e.boolean)); }

// An item outside the list changes nothing. Files of versions that chose
// the number of decimals badly get the default.
void readDecimals(Quillgrid& w, const Entry& e, const FXString& value) {
  FXListBox* box = w.*e.list;
  if (!box) return;
  selectItem(box, SettingsRules::toInt(value));
  if (w.version < FIRST_VERSION_WITH_DECIMALS_CHOICE) selectItem(box, SettingsRules::toInt(e.def));
}

// An item outside the list changes nothing; one inside it also gives the
// keyboard to the image view.
void readAutoFindPoints(Quillgrid& w, const Entry& e, const FXString& value) {
  FXListBox* box = w.*e.list;
  const int item = SettingsRules::toInt(value);
  if (!box || item < 0 || item >= box->getNumItems()) return;
  box->setCurrentItem(item, FALSE);
  w.setFocusToImageView();
}

// The search length and the colour tolerance: a value the search does not
// accept gives the default; the button of the value is marked.
void readSearchLength(Quillgrid& w, const Entry& e, const FXString& value) {
  int length = SettingsRules::toInt(value);
  if (!w.searchLengthAccepted(length)) length = SettingsRules::toInt(e.def);
  if (w.lineThickness_TF) w.lineThickness_TF->setText(FXStringVal(length));
  w.setSearchLengthButtonColor(SettingsRules::searchLengthButton(length));
}
void readColorTolerance(Quillgrid& w, const Entry& e, const FXString& value) {
  int tolerance = SettingsRules::toInt(value);
  if (!w.colorDiffAccepted(tolerance)) tolerance = SettingsRules::toInt(e.def);
  if (w.colorTol_TF) w.colorTol_TF->setText(FXStringVal(tolerance));
  w.setColorDiffButtonColor(SettingsRules::colorDiffButton(tolerance));
}
// The field's text read as a whole number.
FXString writeFieldNumber(Quillgrid& w, const Entry& e) {
  return w.*e.field ? SettingsRules::line(e.key, SettingsRules::toInt((w.*e.field)->getText())) : FXString::null;
}

// The real value of an axis reference point.
void readAxisCell(Quillgrid& w, const Entry& e, const FXString& value) {
  Table_lom2* table = w.axisDataPoints_TBL[e.a];
  if (table && e.b < table->getNumRows() && table->getNumColumns() > 0) table->setItemText(e.b, 0, value);
}
FXString writeAxisCell(Quillgrid& w, const Entry& e) {
  Table_lom2* table = w.axisDataPoints_TBL[e.a];
  return table ? SettingsRules::line(e.key, cellText(table, e.b, 0)) : FXString::null;
}

void readZoneLimit(Quillgrid& w, const Entry&, const FXString& value) {
  int i = 0;
  double x = 0.0;
  if (!SettingsRules::zoneMarker(value, i, x)) return;
  w.fitPlotZoneMarkers_real_x[i] = x;
  // The extents of earlier data say nothing about these limits.
  w.plotRangeKnown = false;
}
FXString writeZoneLimits(Quillgrid& w, const Entry&) {
  FXString s;
  for (int i = 0; i < NUM_ZONES; ++i) s += SettingsRules::zoneMarkerLine(i, w.fitPlotZoneMarkers_real_x[i]);
  return s;
}

void readFitOrder(Quillgrid& w, const Entry&, const FXString& value) {
  int i = 0, order = 1;
  if (SettingsRules::fitOrder(value, i, order) == SettingsRules::FIT_ORDER_ALL_ONES)
    for (int& o : w.fit_order) o = 1;
  else
    w.fit_order[i] = order;
}
FXString writeFitOrders(Quillgrid& w, const Entry&) {
  FXString s;
  for (int i = 0; i < NUM_ZONES; ++i) s += SettingsRules::fitOrderLine(i, w.fit_order[i]);
  return s;
}

// The y-intercept and the Excel cell: upper case, blanks trimmed.
void readUpperCaseField(Quillgrid& w, const Entry& e, const FXString& value) {
  FXString text(value);
  if (w.*e.field) (w.*e.field)->setText(text.upper().trim());
}
FXString writeField(Quillgrid& w, const Entry& e) { return fieldLine(e.key, w.*e.field); }

// A text the field could not have been given by typing is left out.
void readLMPConstant(Quillgrid& w, const Entry&, const FXString& value) {
  FXString text;
  if (w.lmp_C_TF && SettingsRules::numberText(value, text)) w.lmp_C_TF->setText(text);
}
FXString writeLMPConstant(Quillgrid& w, const Entry& e) { return fieldLine(e.key, w.lmp_C_TF); }

void readCurveColor(Quillgrid& w, const Entry&, const FXString& value) {
  FXColor color = 0;
  if (w.curve_color && SettingsRules::curveColor(value, color)) w.setCurveColorBox(color);
}
FXString writeCurveColor(Quillgrid& w, const Entry&) {
  return w.curve_color ? SettingsRules::curveColorLine(w.curve_color->getBackColor()) : FXString::null;
}
// Without a settings file the box takes the default colour but shows no
// numbers until a colour is picked or read.
void putCurveColorDefault(Quillgrid& w, const Entry& e) {
  FXColor color = 0;
  if (!w.curve_color || !SettingsRules::curveColor(e.def, color)) return;
  w.curve_color->setBackColor(color);
  w.curve_color->setTextColor(ChangeWidgetColors::getFontColor(color));
}

// Rows of the XY values and Larson-Miller tables: row lines, and text
// lines for the rows a row line cannot bring back (written with the row
// lines of their table).
void readTableRow(Quillgrid& w, const Entry& e, const FXString& value) { applyTableRow(w.*e.table, value, e.a); }
void readTableText(Quillgrid& w, const Entry& e, const FXString& value) { applyTableText(w.*e.table, value, e.a); }
FXString writeXYValues(Quillgrid& w, const Entry& e) {
  return tableLines(e.key, SettingsRules::XY_VALUES_TEXT_KEY, w.xyValues_TBL, 2);
}
FXString writeLMPValues(Quillgrid& w, const Entry& e) {
  return tableLines(e.key, SettingsRules::LMP_VALUES_TEXT_KEY, w.lmpData_TBL, 3);
}

// An entry of a recent-file list: shown in the File menu, whose clear
// command for that list it enables.
void readRecentFile(Quillgrid& w, const Entry& e, const FXString& value) {
  int i = 0;
  FXString path;
  if (!SettingsRules::recentFile(value, i, path)) return;
  w.recentFiles[e.a][i] = path;
  if (w.recentFiles_MC[e.a][i]) w.recentFiles_MC[e.a][i]->setText(path);
  if (w.clearRecentFiles_MC[e.a]) w.clearRecentFiles_MC[e.a]->enable();
}
FXString writeRecentFiles(Quillgrid& w, const Entry& e) {
  FXString s;
  for (int i = 0; i < MenuRules::NUM_RECENT_FILES; ++i)
    s += SettingsRules::recentFileLine(FILE_TYPE_NAMES[e.a], i, w.recentFiles[e.a][i]);
  return s;
}

// ---- the table

Entry special(const char* key, Reader read, Writer write, const FXString& def, Put put = BEFORE_READING) {
  return Entry{key, read, write, def, put};
}
Entry check(const char* key, FXCheckButton* Quillgrid::*m, int def, Put put = BEFORE_READING) {
  Entry e = special(key, readCheck, writeCheck, FXStringVal(def), put);
  e.check = m;
  return e;
}
Entry menu(const char* key, FXMenuCheck* Quillgrid::*m, int def) {
  Entry e = special(key, readMenuCheck, writeMenuCheck, FXStringVal(def));
  e.menu = m;
  return e;
}
Entry integer(const char* key, int Quillgrid::*m, int lo, int hi, int def, Put put = BEFORE_READING) {
  Entry e = special(key, readInt, writeInt, FXStringVal(def), put);
  e.integer = m;
  e.a = lo;
  e.b = hi;
  return e;
}
Entry listItem(const char* key, FXListBox* Quillgrid::*m, int def, Put put = BEFORE_READING,
               Reader read = readListItem) {
  Entry e = special(key, read, writeListItem, FXStringVal(def), put);
  e.list = m;
  return e;
}
Entry field(const char* key, FXTextField* Quillgrid::*m, Reader read, Writer write, const FXString& def,
            Put put = BEFORE_READING) {
  Entry e = special(key, read, write, def, put);
  e.field = m;
  return e;
}
Entry positionEntry(const char* key, int Quillgrid::*m, Writer write, int def) {
  Entry e = special(key, readPosition, write, FXStringVal(def));
  e.integer = m;
  return e;
}
Entry sizeEntry(const char* key, int Quillgrid::*m, Writer write, int def, int refused) {
  Entry e = special(key, readSize, write, FXStringVal(def));
  e.integer = m;
  e.a = refused;
  return e;
}
Entry magnifiedSide(const char* key, int side, Writer write, int def) {
  Entry e = special(key, readMagnifiedSide, write, FXStringVal(def));
  e.a = side;
  return e;
}
Entry shown(const char* key, bool Quillgrid::*m, FXMenuCheck* Quillgrid::*menuCheck) {
  Entry e = special(key, readShown, writeShown, "1");
  e.boolean = m;
  e.menu = menuCheck;
  return e;
}
Entry numbered(const char* key, Reader read, Writer write, const FXString& def, Put put = BEFORE_READING) {
  Entry e = special(key, read, write, def, put);
  e.numbered = true;
  return e;
}
Entry dataEntry(const char* key, Reader read, Writer write) { return special(key, read, write, FXString::null, DATA); }
Entry axisCell(const char* key, int axis, int row) {
  Entry e = dataEntry(key, readAxisCell, writeAxisCell);
  e.a = axis;
  e.b = row;
  return e;
}
Entry tableEntry(const char* key, Table_lom2* Quillgrid::*m, int cells, Reader read, Writer write) {
  Entry e = dataEntry(key, read, write);
  e.table = m;
  e.a = cells;
  return e;
}
Entry recentFiles(int type) {
  Entry e = dataEntry(FILE_TYPE_NAMES[type].text(), readRecentFile, writeRecentFiles);
  e.a = type;
  e.settingsOnly = true;
  return e;
}
Entry directory() {
  // Empty: the user's home directory.
  Entry e = special("directoryForUserFiles", readDirectory, writeDirectory, "");
  e.settingsOnly = true;
  return e;
}
Entry curveColor() {
  Entry e = special("curve_color", readCurveColor, writeCurveColor, "0 0 0");
  e.putDefault = putCurveColorDefault;
  return e;
}

// Every entry, in the order of the file, with its default.
const std::vector<Entry>& entries() {
  typedef Quillgrid Q;
  static const std::vector<Entry> table = {
      special("version", readVersion, writeVersion, VERSION_NUMBER),
      directory(),
      positionEntry("window_x", &Q::window_x, writeX, 150),
      positionEntry("window_y", &Q::window_y, writeY, 100),
      sizeEntry("width", &Q::windowWidth, writeWidth, 1100, Q::MADE_WIDTH),
      sizeEntry("height", &Q::windowHeight, writeHeight, 850, Q::MADE_HEIGHT),
      special("isMinimized", readMinimized, writeMinimized, "0"),
      integer("numberFormatType_x", &Q::numberFormatType_x, 0, 1, 1, ALSO_WITHOUT_FILE),
      integer("numberFormatType_y", &Q::numberFormatType_y, 0, 1, 1, ALSO_WITHOUT_FILE),
      check("autoFindPoint_Chk", &Q::autoFindPoint_Chk, 1, ONLY_WITHOUT_FILE),
      check("proMode_Chk", &Q::proMode_Chk, 0),
      check("autoFindAxisMaxXY_Chk", &Q::autoFindAxisMaxXY_Chk, 0),
      check("roundXvalueToNearestInteger_Chk", &Q::roundXvalueToNearestInteger_Chk, 0),
      menu("turnOnAutoFindAxisWithNewImage_Chk", &Q::turnOnAutoFindAxisWithNewImage_Chk, 0),
      check("fullAuto_Chk", &Q::fullAuto_Chk, 0),
      magnifiedSide("magnifiedViewsOnRightSide_MRB", 0, writeMagnifiedSide, 1),
      magnifiedSide("magnifiedViewsOnBottom_MRB", 1, writeNothing, 0),
      menu("resizeWindowWithNewImage", &Q::resizeWindowWithNewImage, 1),
      menu("clearAxisDefinitionsWithNewImage", &Q::clearAxisDefinitionsWithNewImage, 0),
      menu("cornerPointsSameColorAsDataPoints", &Q::cornerPointsSameColorAsDataPoints, 1),
      menu("warnForAxisMinMaxReversed", &Q::warnForAxisMinMaxReversed, 1),
      menu("warnForAxisLogScaling_Chk", &Q::warnForAxisLogScaling_Chk, 1),
      menu("setNumericFormatDependingOnAxisScaling", &Q::setNumericFormatDependingOnAxisScaling, 1),
      check("clearWhenDefiningNewCurveColor_Chk", &Q::clearWhenDefiningNewCurveColor_Chk, 0),
      check("autoOrderIncreasingWhenCopying_Chk", &Q::autoOrderIncreasingWhenCopying_Chk, 0),
      integer("searchDirection", &Q::searchDirection, 0, NUM_SEARCH_DIRECTIONS - 1, 0),
      special("numRowsInXYTable_LB", readXYTableRows, writeXYTableRows, "500", ONLY_WITHOUT_FILE),
      menu("showLMPStuff_Chk", &Q::showLMPStuff_Chk, 0),
      menu("hideEqnCoefficientTables_Chk", &Q::hideEqnCoefficientTables_Chk, 0),
      check("xAxisIsTemperature_Chk", &Q::xAxisIsTemperature_Chk, 0),
      integer("temperatureScale", &Q::temperatureScale, 0, NUM_TEMPERATURE_CONVERSIONS - 1, 0),
      special("y_axisScaleFactor", readScaleFactor, writeScaleFactor, "1.0"),
      shown("showMagnifiedImage", &Q::showMagnifiedImage, &Q::showMagnifiedImage_MC),
      shown("showLineOnMagnifiedImage", &Q::showLineOnMagnifiedImage, &Q::showLineOnMagnifiedImage_MC),
      shown("showScanDirectionMagnifiedImage", &Q::showScanDirectionMagnifiedImage,
            &Q::showScanDirectionMagnifiedImage_MC),
      listItem("numOfDecimalsInCoefficients_LB", &Q::numOfDecimalsInCoefficients_LB, 4, ONLY_WITHOUT_FILE,
               readDecimals),
      listItem("numOfOverlapPoints_LB", &Q::numOfOverlapPoints_LB, 1),
      listItem("numOfEquations_LB", &Q::numOfEquations_LB, 1),
      listItem("maxFitOrder_LB", &Q::maxFitOrder_LB, 3),
      field("lineThickness_TF", &Q::lineThickness_TF, readSearchLength, writeFieldNumber,
            FXStringVal(SEARCH_LENGTHS[DEFAULT_SEARCH_LENGTH_BUTTON]), ALSO_WITHOUT_FILE),
      integer("plotPointSize", &Q::plotPointSize, 0, NUM_PLOT_POINT_SIZES - 1, 1),
      integer("dataSource", &Q::dataSource, 0, NUM_DATA_SOURCES - 1, 0),
      listItem("numAutoFindPoints_LB_LB", &Q::numAutoFindPoints_LB_LB, 4, ONLY_WITHOUT_FILE, readAutoFindPoints),
      integer("cursorType", &Q::cursorType, 0, 2, 2),
      integer("cursorColorIndex", &Q::cursorColorIndex, 0, NUM_CURSOR_COLORS - 1, 0),
      integer("fitPlotFontSize", &Q::fitPlotFontSize, 8, 20, 10),
      integer("dataPointColorIndex", &Q::dataPointColorIndex, 0, NUM_POINT_COLORS - 1, 1),
      integer("referencePointColorIndex", &Q::referencePointColorIndex, 0, NUM_POINT_COLORS - 1, 1),
      check("cursorSpacing_Chk", &Q::cursorSpacing_Chk, 0),
      integer("axisScaleType_x", &Q::axisScaleType_x, 0, 1, 0, ALSO_WITHOUT_FILE),
      integer("axisScaleType_y", &Q::axisScaleType_y, 0, 1, 0, ALSO_WITHOUT_FILE),
      axisCell("min_x_axisDataPoints_TBL", 0, 0),
      axisCell("max_x_axisDataPoints_TBL", 0, 1),
      axisCell("min_y_axisDataPoints_TBL", 1, 0),
      axisCell("max_y_axisDataPoints_TBL", 1, 1),
      field("colorTol_TF", &Q::colorTol_TF, readColorTolerance, writeFieldNumber,
            FXStringVal(COLOR_DIFFS[DEFAULT_COLOR_DIFF_BUTTON]), ALSO_WITHOUT_FILE),
      menu("includeRotationOnImage_Chk", &Q::includeRotationOnImage_Chk, 0),
      integer("plotBackgroundColorIndex", &Q::plotBackgroundColorIndex, 0, NUM_BACK_GROUND_COLORS - 1, 1),
      // No limit set: below any x.
      numbered("fitPlotZoneMarkers_real_x", readZoneLimit, writeZoneLimits, "-1e100"),
      numbered("fit_order", readFitOrder, writeFitOrders, "1", ALSO_WITHOUT_FILE),
      integer("curveFitType", &Q::curveFitType, 0, 5, 0, ALSO_WITHOUT_FILE),
      check("fillEmptyCellsWithZeros_Chk", &Q::fillEmptyCellsWithZeros_Chk, 0),
      check("showEquationOnImage_Chk", &Q::showEquationOnImage_Chk, 1),
      check("setEqnYIntercept_Chk", &Q::setEqnYIntercept_Chk, 0),
      field("equation_Y_intercept_TF", &Q::equation_Y_intercept_TF, readUpperCaseField, writeField, ""),
      check("lmp_ZELK_formatting_Chk", &Q::lmp_ZELK_formatting_Chk, 0),
      check("autoDeleteRowsWithZero_Chk", &Q::autoDeleteRowsWithZero_Chk, 0),
      check("lmpMouseWheelStepSizeOfp1_Chk", &Q::lmpMouseWheelStepSizeOfp1_Chk, 0),
      check("adjustEquationsWhenCopying_Chk", &Q::adjustEquationsWhenCopying_Chk, 0),
      check("writeBoundaryValuesAsNumbersNotLn_Chk", &Q::writeBoundaryValuesAsNumbersNotLn_Chk, 0),
      check("forceXBoundariesToWholeNumbers_Chk", &Q::forceXBoundariesToWholeNumbers_Chk, 0),
      field("excel_cell_TF", &Q::excel_cell_TF, readUpperCaseField, writeField, "A2", ALSO_WITHOUT_FILE),
      special("lmp_C_TF", readLMPConstant, writeLMPConstant, "20"),
      check("constrainCursor_Chk", &Q::constrainCursor_Chk, 0),
      check("extendCursorAll_Chk", &Q::extendCursorAll_Chk, 0),
      curveColor(),
      tableEntry("xyValues", &Q::xyValues_TBL, 2, readTableRow, writeXYValues),
      tableEntry(SettingsRules::XY_VALUES_TEXT_KEY, &Q::xyValues_TBL, 2, readTableText, writeNothing),
      tableEntry("LMPValues", &Q::lmpData_TBL, 3, readTableRow, writeLMPValues),
      tableEntry(SettingsRules::LMP_VALUES_TEXT_KEY, &Q::lmpData_TBL, 3, readTableText, writeNothing),
      recentFiles(0),
      recentFiles(1),
  };
  return table;
}

// The entry of a key as it stands in a file ("<name>"), null for none.
const Entry* findEntry(const FXString& key) {
  static const std::unordered_map<std::string, const Entry*> byKey = [] {
    std::unordered_map<std::string, const Entry*> m;
    for (const Entry& e : entries()) m["<" + std::string(e.key) + ">"] = &e;
    return m;
  }();
  const auto it = byKey.find(key.text());
  return it == byKey.end() ? nullptr : it->second;
}

// The entry a line of that key applies, null when the line is not
// recognised: a data file's directory and recent-file lines are not.
const Entry* recognisedEntry(const FXString& key, bool isDataFile) {
  const Entry* e = findEntry(key);
  return e && isDataFile && e->settingsOnly ? nullptr : e;
}

// The value of each of an entry's default lines.
std::vector<FXString> defaultValues(const Entry& e) {
  if (e.put == DATA) return {};
  if (!e.numbered) return {e.def};
  std::vector<FXString> values;
  for (int i = 0; i < NUM_ZONES; ++i) values.push_back(FXStringVal(i) + " " + e.def);
  return values;
}

void putDefault(Quillgrid& w, const Entry& e) {
  if (e.putDefault) {
    e.putDefault(w, e);
    return;
  }
  for (const FXString& value : defaultValues(e)) e.read(w, e, value);
}

// The integer default of the entry of a member.
int defaultOf(int Quillgrid::*member) {
  for (const Entry& e : entries())
    if (e.integer == member) return SettingsRules::toInt(e.def);
  return 0;
}
}  // namespace

FXString Quillgrid::settingsText() {
  FXString s;
  for (const Entry& e : entries()) s += e.write(*this, e);
  return s;
}

FXString Quillgrid::defaultSettingsText() {
  FXString s;
  for (const Entry& e : entries())
    for (const FXString& value : defaultValues(e)) s += SettingsRules::line(e.key, value);
  return s;
}

void Quillgrid::putSettingsDefaults(SettingsDefaultsStep step) {
  for (const Entry& e : entries()) {
    const bool now = step == BEFORE_READING_SETTINGS ? e.put == BEFORE_READING || e.put == ALSO_WITHOUT_FILE
                                                     : e.put == ALSO_WITHOUT_FILE || e.put == ONLY_WITHOUT_FILE;
    if (now) putDefault(*this, e);
  }
}

bool Quillgrid::writeSettingsFile(const FXString& path) { return ReplaceFile::replaceFile(path, settingsText()); }

void Quillgrid::writeIniFile(const FXString& fileName) { writeSettingsFile(fileName); }

bool Quillgrid::readIniFile(const FXString& fileName, bool isDataFile) {
  FXArray<FXString> lines;
  if (!readIniLines(fileName, lines)) return false;
  return applyIniLines(lines, isDataFile);
}

bool Quillgrid::readIniLines(const FXString& fileName, FXArray<FXString>& lines) {
  return Utilities_lom2::readFile(fileName, &lines) && lines.no() > 0;
}

bool Quillgrid::enoughRecognisedLines(const FXArray<FXString>& lines, bool isDataFile) {
  int recognised = 0;
  for (FXint i = 0; i < lines.no() && recognised < MIN_RECOGNISED_LINES; ++i)
    if (recognisedEntry(SettingsRules::splitLine(lines[i]).key, isDataFile)) ++recognised;
  return recognised >= MIN_RECOGNISED_LINES;
}

bool Quillgrid::applyIniLines(const FXArray<FXString>& lines, bool isDataFile) {
  int recognised = 0;
  for (FXint i = 0; i < lines.no(); ++i) {
    const SettingsRules::Line line = SettingsRules::splitLine(lines[i]);
    if (assignVariablesFromIni(line.key, line.value, isDataFile)) ++recognised;
  }
  if (recognised < MIN_RECOGNISED_LINES) return false;
  enableDisableInterceptInput();
  return true;
}

bool Quillgrid::assignVariablesFromIni(FXString key, FXString value, bool isDataFile) {
  const Entry* e = recognisedEntry(key, isDataFile);
  if (!e) return false;
  e->read(*this, *e, value);
  return true;
}

void Quillgrid::afterReadingDatafiles(bool startingUp) {
  myCustomSettings();

  if (plotPointSize >= NUM_PLOT_POINT_SIZES) plotPointSize = defaultOf(&Quillgrid::plotPointSize);
  setPointSize();
  setAxisScale();

  if (startingUp) {
    getExtraPixels();
    nextAxisDataType = 0;
  }

  getPlotRGBColors();
  setCursorType();
  setDataPointColor();
  setReferencePointColor();
  setNumberFormatType();
  setPlotBackgroundColor();
  setCopyButtonsText();
  setFitPlotFontSize();
  setRoundCheckBoxColor();

  axisDataType = 0;
  setAxisDataType(0);
  setDataPointTableStipple();

  setShowMagnifiedImage();
  setPositionMagnifiedViews();
  setCurveFitType();
  setDataSource();
  setNumEquations(false);

  for (int i = 0; i < 6; ++i) setFitOrderLabels(i, fitOrder_Lbl[i], fit_order[i]);

  setZELKformat();
  checkAxisMinMaxForLog(0);
  checkAxisMinMaxForLog(1);
  zeroAllRotations();

  setDefaultTab();
  showLMPStuff(isChecked(showLMPStuff_Chk));

  setXaxisTemperatureBackColor();
  setTemperatureConversion();
  setScaleFactorTextfieldBackColor();
  setXYValuesTableHeaders();
  showHideEqnCoefficientTables();
  setSearchDirection();
  setSearchLocation();
  setAutoFindButtons();
  setUpProMode();
}

void Quillgrid::setDefaultTab() {
  const bool lmpData = !cellText(lmpData_TBL, 0, 0).empty();
  const bool xyData = !cellText(xyValues_TBL, 0, 0).empty();
  if (lmpData) {
    if (showLMPStuff_Chk) showLMPStuff_Chk->setCheck(TRUE);
    if (!xyData) {
      tabBook->setCurrent(2, FALSE);
      return;
    }
  }
  if (xyData) tabBook->setCurrent(1, FALSE);
}
