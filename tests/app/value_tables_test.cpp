// The value tables: XY values and converted values, Larson-Miller data with
// its colour icons, and the curve-points table with its backup.
#include <fxkeys.h>

#include <numeric>
#include <string>
#include <vector>

#include "Globals.h"
#include "MainWindowFixture.h"
#include "Quillgrid.h"
#include "Table_lom2.h"
#include "TestHarness.h"
#include "TextField_lom2.h"
#include "ValueTableRules.h"
#include "fox16.h"

using namespace FX;

namespace {

// Copies the text into a std::string so that gtest's equality checks compare contents rather than
// pointers and print both texts when they fail.
std::string str(const FXString& s) { return s.text(); }

// Collects each column's header text in column order, so a table's whole header row can be checked
// against one vector literal.
std::vector<std::string> headers(FXTable* t) {
  std::vector<std::string> out;
  for (int c = 0; c < t->getNumColumns(); ++c) out.push_back(str(t->getColumnText(c)));
  return out;
}

// Collects each column's width in pixels in column order; the layout test uses it both for the
// per-column minimum checks and for summing the widths that a table's total width must match.
std::vector<int> widths(FXTable* t) {
  std::vector<int> out;
  for (int c = 0; c < t->getNumColumns(); ++c) out.push_back(t->getColumnWidth(c));
  return out;
}

// ---- rules without a display

TEST(ValueTableRules, RowCountOfTheXYTables) {
  // Each case pairs an item text of the row-count list with the rows it must give: thousands
  // commas are read as grouping, so "1,000" gives 1000, while "50", a word or an empty text all
  // fall back to 100.
  const struct {
    const char* item;
    int rows;
  } cases[] = {{"100", 100}, {"1,000", 1000}, {"10,000", 10000}, {"50", 100}, {"many", 100}, {"", 100}};
  // Streaming the item text names the failing case in the message.
  for (const auto& c : cases) EXPECT_EQ(ValueTableRules::xyTableRowCount(c.item), c.rows) << c.item;
}

// The result is the index of the first item whose row count holds the rows needed. For example,
// 502 is more than 500, so item 2 ("1,000") is chosen; 10001 is more than any item holds, and an
// empty list has nothing to choose, so both give -1.
TEST(ValueTableRules, TheSmallestRowCountThatHoldsTheRowsNeeded) {
  const std::vector<FXString> items = {"100", "500", "1,000", "10,000"};
  EXPECT_EQ(ValueTableRules::xyTableItemWithRows(items, 1), 0);
  EXPECT_EQ(ValueTableRules::xyTableItemWithRows(items, 100), 0);
  EXPECT_EQ(ValueTableRules::xyTableItemWithRows(items, 101), 1);
  EXPECT_EQ(ValueTableRules::xyTableItemWithRows(items, 502), 2);
  EXPECT_EQ(ValueTableRules::xyTableItemWithRows(items, 10000), 3);
  EXPECT_EQ(ValueTableRules::xyTableItemWithRows(items, 10001), -1);
  EXPECT_EQ(ValueTableRules::xyTableItemWithRows({}, 1), -1);
}

// The suffix names the unit after the arrow of the conversion name, and only when the first two
// arguments are both true; if either is false, there is no suffix.
TEST(ValueTableRules, ConvertedHeadersBySourceUnitsAndScaleFactor) {
  EXPECT_EQ(str(ValueTableRules::temperatureUnitSuffix(true, true, "F -> C")), " (T, C)");
  EXPECT_EQ(str(ValueTableRules::temperatureUnitSuffix(true, true, "C -> K")), " (T, K)");
  EXPECT_EQ(str(ValueTableRules::temperatureUnitSuffix(true, true, "K -> F")), " (T, F)");
  EXPECT_EQ(str(ValueTableRules::temperatureUnitSuffix(false, true, "F -> C")), "");
  EXPECT_EQ(str(ValueTableRules::temperatureUnitSuffix(true, false, "F -> C")), "");

  // Data source 1 puts the temperature suffix on the x header, and a scale factor of 2.0 marks y
  // as converted.
  const auto table = ValueTableRules::convertedXYHeaders(1, " (T, C)", 2.0);
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(str(table[0]), "Table x (T, C)");
  EXPECT_EQ(str(table[1]), "Table y (Converted)");
  EXPECT_EQ(str(table[2]), "Fit y");
  EXPECT_EQ(str(table[3]), "% difference");

  // With data source 0, a factor of exactly 1.0 reads "Original", but 1.0000001 already counts as
  // converted, so the comparison has no tolerance.
  const auto image = ValueTableRules::convertedXYHeaders(0, "", 1.0);
  EXPECT_EQ(str(image[0]), "Image x");
  EXPECT_EQ(str(image[1]), "Image y (Original)");
  EXPECT_EQ(str(ValueTableRules::convertedXYHeaders(0, "", 1.0000001)[1]), "Image y (Converted)");

  // For data source 2 the headers ignore both the suffix and the scale factor, and data source 3
  // gets no headers at all.
  const auto lmp = ValueTableRules::convertedXYHeaders(2, " (T, C)", 2.0);
  ASSERT_EQ(lmp.size(), 4u);
  EXPECT_EQ(str(lmp[0]), "LMP/1000");
  EXPECT_EQ(str(lmp[1]), "Stress");
  EXPECT_EQ(str(lmp[2]), "Fit stress");
  EXPECT_EQ(str(lmp[3]), "% difference");
  EXPECT_TRUE(ValueTableRules::convertedXYHeaders(3, "", 1.0).empty());
}

// The temperature words are sorted ascending, so the index that is returned refers to the sorted
// order. A match must lie strictly within one degree: 800.6 and 799.4 match 800 at index 1, while
// 801.0 is exactly one degree away and does not match.
TEST(ValueTableRules, TemperaturesSortedAndMatchedWithinOneDegree) {
  const std::vector<double> sorted = ValueTableRules::sortedTemperatures("900 700 800 ");
  ASSERT_EQ(sorted, (std::vector<double>{700, 800, 900}));
  EXPECT_EQ(ValueTableRules::matchingTemperature(sorted, 800.6), 1);
  EXPECT_EQ(ValueTableRules::matchingTemperature(sorted, 799.4), 1);
  EXPECT_EQ(ValueTableRules::matchingTemperature(sorted, 801.0), -1);
  EXPECT_EQ(ValueTableRules::matchingTemperature(sorted, 699.0), -1);
  EXPECT_EQ(ValueTableRules::matchingTemperature({}, 700), -1);
  // Only words followed by a blank count.
  EXPECT_EQ(ValueTableRules::sortedTemperatures("700 800"), (std::vector<double>{700}));
  // An empty text gives no temperatures, so matching against the result always gives -1.
  EXPECT_TRUE(ValueTableRules::sortedTemperatures("").empty());
}

// A value counts as zero below 1e-6 (9e-7 does, 1e-6 does not), and a negative time counts as
// well, so such rows are treated as ones to drop.
TEST(ValueTableRules, ZeroRowsAndKeysOfTheLarsonMillerTable) {
  EXPECT_TRUE(ValueTableRules::isZeroTimeOrStressRow(0, 5));
  EXPECT_TRUE(ValueTableRules::isZeroTimeOrStressRow(5, 0));
  EXPECT_TRUE(ValueTableRules::isZeroTimeOrStressRow(5, 9e-7));
  EXPECT_TRUE(ValueTableRules::isZeroTimeOrStressRow(-3, 5));
  EXPECT_FALSE(ValueTableRules::isZeroTimeOrStressRow(1e-6, 1e-6));

  // Columns 3 and 4 swallow typed keys while column 2 takes them. Ctrl+V becomes the zero-dropping
  // paste only when the option flag is set, whereas Ctrl+C and Ctrl+X pass on even with the
  // option.
  const struct {
    FXuint code, state;
    int column;
    bool dropZeros;
    ValueTableRules::LMPKeyAction action;
  } cases[] = {
      {KEY_7, 0, 3, false, ValueTableRules::LMPKeyAction::Swallow},
      {KEY_7, 0, 4, false, ValueTableRules::LMPKeyAction::Swallow},
      {KEY_7, 0, 2, false, ValueTableRules::LMPKeyAction::PassOn},
      {KEY_c, 0, 3, false, ValueTableRules::LMPKeyAction::PassOn},
      {KEY_c, CONTROLMASK, 3, true, ValueTableRules::LMPKeyAction::PassOn},
      {KEY_v, CONTROLMASK, 3, true, ValueTableRules::LMPKeyAction::PasteAndDropZeros},
      {KEY_v, CONTROLMASK, 0, false, ValueTableRules::LMPKeyAction::PassOn},
      {KEY_x, CONTROLMASK, 4, true, ValueTableRules::LMPKeyAction::PassOn},
  };
  // The key code, modifier state and column label each failing case.
  for (const auto& c : cases)
    EXPECT_EQ(ValueTableRules::lmpTableKeyAction(c.code, c.state, c.column, c.dropZeros), c.action)
        << c.code << " " << c.state << " col " << c.column;
}

// Only column 3 filters keys here: digits and upper-case C are swallowed, while lower-case c and
// the Control combinations pass through to the table.
TEST(XYValuesTableKeys, PercentDifferenceColumnSwallowsTyping) {
  struct Case {
    FXuint code, state;
    int column;
    bool swallowed;
  } cases[] = {
      {KEY_5, 0, 3, true},            // a digit in "% difference" does nothing
      {KEY_v, CONTROLMASK, 3, false}, // Control+V is passed on
      {KEY_c, 0, 3, false},           // "c" is passed on
      {KEY_c, CONTROLMASK, 3, false}, // so is Control+C
      {KEY_C, 0, 3, true},            // upper-case C is not the letter c's code
      {KEY_5, 0, 2, false},           // other columns take every key
      {KEY_Delete, 0, 0, false},
  };
  // SCOPED_TRACE adds the key code to any failure inside this iteration.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(ValueTableRules::swallowXYValuesTableKey(c.code, c.state, c.column), c.swallowed);
  }
}

// ---- the tables of a real window

class ValueTables : public OneWindowFixture {
protected:
  // The Image tab's curve-points table and its backup, made here as that
  // tab would make them.
  void makeCurveTables() {
    // The tables go into a new frame inside the XY tab frame only to give them a parent; the
    // window merely needs its pointers set.
    FXVerticalFrame* f = new FXVerticalFrame(w->xyValuesTabFrame);
    // The curve table reports to the window with ID_CURVE_POINTS_TABLE, whereas the backup table
    // has no target because it only holds copied cells.
    w->curveData_TBL = new Table_lom2(f, w, Quillgrid::ID_CURVE_POINTS_TABLE, LAYOUT_FIX_WIDTH, 0, 0, 178, 0, 2, 2,
                                      2, 2, false);
    w->curveDataBackup_TBL = new Table_lom2(f, nullptr, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, false);
    w->restoreData_Btn = new FXButton(f, "Restore data");
    w->clearData_Btn = new FXButton(f, "Clear data");
    w->copyTable_Btn = new FXButton(f, "Copy table");
    // Restore starts disabled so that the clear tests can see whether a clear enables it.
    w->restoreData_Btn->disable();
    // The window already exists, so the new frame and its children must be created explicitly
    // before their sizes and items mean anything.
    f->create();
  }

  // Writes each given row from column 0 onward, starting at table row 0; cells beyond a short row
  // keep their text.
  void fillLMP(const std::vector<std::vector<const char*>>& rows) {
    for (int r = 0; r < (int)rows.size(); ++r)
      for (int c = 0; c < (int)rows[r].size(); ++c) w->lmpData_TBL->setItemText(r, c, rows[r][c]);
  }
  std::string lmp(int r, int c) { return str(w->lmpData_TBL->getItemText(r, c)); }

  // Sends a message to the window with no sender and returns the handler's result: 1 when it was
  // handled and 0 when it was left to others.
  long send(FXSelector type, int id, void* ptr = nullptr) { return w->handle(nullptr, FXSEL(type, id), ptr); }
};

TEST_F(ValueTables, ColumnLayoutsOfTheXYAndLarsonMillerTables) {
  Table_lom2* xy = w->xyValues_TBL;
  Table_lom2* conv = w->convertedXYValues_TBL;
  Table_lom2* lmpT = w->lmpData_TBL;
  // The later checks dereference all three tables.
  ASSERT_TRUE(xy && conv && lmpT);
  // The columns are at least as wide as they are made and wide enough for
  // their header texts (and, where the program writes numbers, for a
  // number in scientific notation); a table is as much wider as its
  // columns and row header grew.
  auto atLeast = [](const std::vector<int>& got, const std::vector<int>& made) {
    // A column narrower than its made width, or a missing column, fails the check.
    for (size_t c = 0; c < made.size(); ++c)
      if (c >= got.size() || got[c] < made[c]) return false;
    // An extra column fails the check too, so the column count must match exactly.
    return got.size() == made.size();
  };
  auto sum = [](const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0); };
  EXPECT_TRUE(atLeast(widths(xy), {80, 80, 80, 80}));
  EXPECT_TRUE(atLeast(widths(conv), {80, 160, 80, 80}));
  EXPECT_TRUE(atLeast(widths(lmpT), std::vector<int>(6, 80)));
  // Made as 380 pixels from four 80-pixel columns (320) and a 40-pixel row header, the table must
  // grow by exactly what its columns and row header grew: if the columns reach 340 and the header
  // stays 40, the width is 400.
  EXPECT_EQ(xy->getWidth(), 380 + sum(widths(xy)) - 320 + xy->getRowHeaderWidth() - 40);
  EXPECT_EQ(conv->getWidth(), 460 + sum(widths(conv)) - 400 + conv->getRowHeaderWidth() - 40);
  EXPECT_EQ(lmpT->getWidth(), 540 + sum(widths(lmpT)) - 480 + lmpT->getRowHeaderWidth() - 40);
  // Every header text must fit in its column with 4 pixels to spare, measured in the header's own
  // font.
  for (FXTable* t : {static_cast<FXTable*>(xy), static_cast<FXTable*>(conv), static_cast<FXTable*>(lmpT)})
    for (int c = 0; c < t->getNumColumns(); ++c)
      EXPECT_GE(t->getColumnWidth(c), t->getColumnHeader()->getFont()->getTextWidth(t->getColumnText(c)) + 4)
          << str(t->getColumnText(c));
  // The sample of scientific notation stands for the widest number the program writes into a
  // result column.
  for (int c : {2}) EXPECT_GE(xy->getColumnWidth(c), xy->getFont()->getTextWidth("-8.888888e+88") + 4);
  for (int c : {0, 2}) EXPECT_GE(conv->getColumnWidth(c), conv->getFont()->getTextWidth("-8.888888e+88") + 4);
  EXPECT_EQ(headers(lmpT), (std::vector<std::string>{"Time", "Stress", "T (K or R)", "LMP", "% difference",
                                                      "Point color"}));
  // Start-up applies the settings, which heads the table by data source.
  EXPECT_EQ(headers(conv), (std::vector<std::string>{"Image x", "Image y (Original)", "Fit y", "% difference"}));
  // All three tables share a 24-pixel header height, 1-based row labels and centred cells.
  for (FXTable* t : {static_cast<FXTable*>(xy), static_cast<FXTable*>(conv), static_cast<FXTable*>(lmpT)}) {
    EXPECT_GE(t->getRowHeaderWidth(), 40);
    EXPECT_EQ(t->getColumnHeaderHeight(), 24);
    EXPECT_EQ(str(t->getRowText(0)), "1");
    EXPECT_EQ(t->getItemJustify(0, 1), 0u);  // centred
    EXPECT_EQ(t->getColumnJustify(0), 0u);
  }
  EXPECT_TRUE(xy->isEditable());
  // The converted table is filled by the program only, so it must not accept edits.
  EXPECT_FALSE(conv->isEditable());
  EXPECT_TRUE(lmpT->isEditable());
  EXPECT_EQ(lmpT->getNumRows(), 1000);
  EXPECT_EQ(lmpT->getNumColumns(), 6);

  // Without a settings file the defaults choose 500 rows for both XY tables.
  ASSERT_TRUE(w->numRowsInXYTable_LB);
  // Twelve row-count choices end at "10,000"; the default item 1 gives the 500 rows checked next.
  EXPECT_EQ(w->numRowsInXYTable_LB->getNumItems(), 12);
  EXPECT_EQ(str(w->numRowsInXYTable_LB->getItemText(11)), "10,000");
  EXPECT_EQ(w->numRowsInXYTable_LB->getCurrentItem(), 1);
  EXPECT_EQ(xy->getNumRows(), 500);
  EXPECT_EQ(conv->getNumRows(), 500);

  // Before any data or fit exists, the buttons that copy or move values start disabled.
  EXPECT_FALSE(w->copyImageDataToXY_Btn->isEnabled());
  EXPECT_FALSE(w->appendImageDataToXY_Btn->isEnabled());
  EXPECT_FALSE(w->copyConvertedTableAll_Btn->isEnabled());
  EXPECT_FALSE(w->copyConvertedTableXY_Btn->isEnabled());
  EXPECT_STREQ(w->copyXYTable_Btn->getText().text(), "Copy table");
  EXPECT_STREQ(w->autoDeleteRowsWithZero_Chk->getText().text(), "Delete rows\nwith 0 after paste");
  EXPECT_FALSE(w->autoDeleteRowsWithZero_Chk->getCheck());
  // The four Larson-Miller range fields only display results: they are read-only and 7 columns
  // wide.
  for (FXTextField* f : {w->lmpMin_TF, w->lmpMax_TF, w->lmpMinTemperature_TF, w->lmpMaxTemperature_TF}) {
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->isEditable());
    EXPECT_EQ(f->getNumColumns(), 7);
  }
}

TEST_F(ValueTables, RowCountListResizesBothXYTables) {
  FXListBox* list = w->numRowsInXYTable_LB;
  // Setting the item without notifying does not resize anything, so the command is sent by hand.
  list->setCurrentItem(11, FALSE);
  EXPECT_EQ(send(SEL_COMMAND, Quillgrid::ID_XY_TABLE_ROWS), 1);
  EXPECT_EQ(w->xyValues_TBL->getNumRows(), 10000);
  EXPECT_EQ(w->convertedXYValues_TBL->getNumRows(), 10000);
  // Rows added by the resize get the same centring and 1-based labels as the first ones.
  EXPECT_EQ(w->xyValues_TBL->getItemJustify(9999, 3), 0u);  // new rows centred too
  EXPECT_EQ(str(w->xyValues_TBL->getRowText(9999)), "10000");
  // Row 99 is the last one kept by the 100-row choice, whereas the texts in rows 100 and 5000 must
  // go.
  w->xyValues_TBL->setItemText(99, 0, "kept");
  w->xyValues_TBL->setItemText(100, 0, "dropped");
  w->xyValues_TBL->setItemText(5000, 1, "dropped");
  list->setCurrentItem(0, FALSE);
  {
    // Rows that hold data go only after a Yes.
    qgtest::ModalScript script;
    // The shrink would drop rows that hold data, so it asks first; the script answers Yes.
    script.press(MBOX_CLICKED_YES);
    send(SEL_COMMAND, Quillgrid::ID_XY_TABLE_ROWS);
    ASSERT_EQ(script.count(), 1u);
    EXPECT_EQ(script.last().kind, ModalSeam::QUESTION_BOX);
  }
  EXPECT_EQ(w->xyValues_TBL->getNumRows(), 100);
  EXPECT_EQ(w->convertedXYValues_TBL->getNumRows(), 100);
  EXPECT_EQ(str(w->xyValues_TBL->getItemText(99, 0)), "kept");
  // Growing again brings empty rows, not the dropped contents.
  list->setCurrentItem(2, FALSE);
  // Growing back to 1000 rows adds fresh empty rows rather than bringing back the dropped cells.
  send(SEL_COMMAND, Quillgrid::ID_XY_TABLE_ROWS);
  EXPECT_EQ(w->xyValues_TBL->getNumRows(), 1000);
  EXPECT_EQ(str(w->xyValues_TBL->getItemText(100, 0)), "");
}

TEST_F(ValueTables, HeadersFollowDataSourceTemperatureUnitsAndScaleFactor) {
  // The fixture's window lacks these controls, so the test builds the temperature check box, unit
  // list and scale field itself and wires them to the window's ids.
  FXHorizontalFrame* f = new FXHorizontalFrame(w->xyValuesTabFrame);
  w->xAxisIsTemperature_Chk = new FXCheckButton(f, "x is T", w, Quillgrid::ID_X_IS_TEMPERATURE);
  w->temperatureScale_LB = new FXListBox(f, w, Quillgrid::ID_TEMPERATURE_UNITS);
  // Item 2 of the filled list is the F to C conversion, as chosen below.
  for (const FXString& name : TEMPERATURE_CONVERSION_NAMES) w->temperatureScale_LB->appendItem(name);
  w->y_axisScaleFactor = new TextField_lom2(f, 12, w, Quillgrid::ID_Y_SCALE_FIELD, TEXTFIELD_REAL, false);
  f->create();

  w->dataSource = 1;
  w->xAxisIsTemperature_Chk->setCheck(TRUE);
  w->temperatureScale_LB->setCurrentItem(2);  // F -> C
  w->y_axisScaleFactor->setText("2");
  w->convertedXYValues_TBL->setItemText(3, 2, "old fit");
  // This handler reads the list index into temperatureScale and the field into yAxisScaleFactor,
  // then heads the tables anew.
  EXPECT_EQ(send(SEL_COMMAND, Quillgrid::ID_TEMPERATURE_UNITS), 1);
  EXPECT_EQ(w->temperatureScale, 2);
  EXPECT_DOUBLE_EQ(w->yAxisScaleFactor, 2.0);
  // The XY table's headers never carry the temperature suffix; only the converted table does.
  EXPECT_EQ(headers(w->xyValues_TBL), (std::vector<std::string>{"Table x", "Table y", "Fit y", "% difference"}));
  EXPECT_EQ(headers(w->convertedXYValues_TBL),
            (std::vector<std::string>{"Table x (T, C)", "Table y (Converted)", "Fit y", "% difference"}));
  // A fit result in column 2 is cleared with the rehead, so no stale fit sits under new headers.
  EXPECT_EQ(str(w->convertedXYValues_TBL->getItemText(3, 2)), "");  // old results go with the old headers

  w->dataSource = 0;
  w->xAxisIsTemperature_Chk->setCheck(FALSE);
  w->y_axisScaleFactor->setText("1.0000001");
  // The x-is-temperature command reheads too; with data source 0 the factor 1.0000001 already
  // reads as converted.
  EXPECT_EQ(send(SEL_COMMAND, Quillgrid::ID_X_IS_TEMPERATURE), 1);
  EXPECT_EQ(headers(w->convertedXYValues_TBL),
            (std::vector<std::string>{"Image x", "Image y (Converted)", "Fit y", "% difference"}));
  w->y_axisScaleFactor->setText("1");
  // Called directly, the header setter rereads the scale field, so a factor of exactly 1 gives
  // "Original" again.
  w->setXYValuesTableHeaders();
  EXPECT_EQ(str(w->convertedXYValues_TBL->getColumnText(1)), "Image y (Original)");

  // Larson-Miller: the converted table shows the fitted LMP and stress, the
  // XY table keeps its headers.
  w->dataSource = 2;
  // A custom header on the XY table shows that heading for data source 2 leaves that table's
  // headers alone.
  w->xyValues_TBL->setColumnText(0, "mine");
  w->setXYValuesTableHeaders();
  EXPECT_EQ(headers(w->convertedXYValues_TBL),
            (std::vector<std::string>{"LMP/1000", "Stress", "Fit stress", "% difference"}));
  EXPECT_EQ(str(w->xyValues_TBL->getColumnText(0)), "mine");
}

TEST_F(ValueTables, ClearingTheXYTablesEmptiesThemAndTheResults) {
  w->xyValues_TBL->setItemText(0, 0, "1");
  // Row 499 is the last row of the default 500, so the clear must reach the table's end.
  w->xyValues_TBL->setItemText(499, 3, "2");
  w->convertedXYValues_TBL->setItemText(10, 1, "3");
  w->copyConvertedTableAll_Btn->enable();
  w->copyConvertedTableXY_Btn->enable();
  w->pointsHighlighted = true;
  EXPECT_EQ(send(SEL_COMMAND, Quillgrid::ID_CLEAR_XY_VALUES_TABLE), 1);
  EXPECT_EQ(str(w->xyValues_TBL->getItemText(0, 0)), "");
  EXPECT_EQ(str(w->xyValues_TBL->getItemText(499, 3)), "");
  EXPECT_EQ(str(w->convertedXYValues_TBL->getItemText(10, 1)), "");
  EXPECT_EQ(w->xyValues_TBL->getItemJustify(0, 0), 0u);
  EXPECT_EQ(w->xyValues_TBL->getNumRows(), 500);
  // After the clear the selection is back on the first cell, and the table keeps its row count.
  EXPECT_TRUE(w->xyValues_TBL->isItemSelected(0, 0));
  EXPECT_FALSE(w->copyConvertedTableAll_Btn->isEnabled());
  EXPECT_FALSE(w->copyConvertedTableXY_Btn->isEnabled());
  // Clearing also drops the point highlighting and disables both copy buttons of the converted
  // table.
  EXPECT_FALSE(w->pointsHighlighted);
}

TEST_F(ValueTables, ClearingFitResultsKeepsTheZoneLimits) {
  // Row 0 of each zone's fit fields holds the zone limits, while rows 1 to 3 hold fit results.
  for (int z = 0; z < 6; ++z) {
    w->excelEqn_TF[z]->setText("=A2*2");
    for (int row = 0; row < 4; ++row) w->eqnFit_TF[row][z]->setText("0.9");
  }
  w->hiddenLMPStuff_TBL->setItemText(1, 6, "eqn");
  w->copyEqns_Btn->enable();
  // The red background stands in for a marked cell; after the clear it must match an ordinary
  // field's background.
  w->excel_cell_TF->setBackColor(argb(0xFFFF0000));
  w->clearCurveFitData();
  for (int z = 0; z < 6; ++z) {
    EXPECT_EQ(str(w->excelEqn_TF[z]->getText()), "") << z;
    for (int row = 1; row < 4; ++row) EXPECT_EQ(str(w->eqnFit_TF[row][z]->getText()), "") << row << "," << z;
    EXPECT_EQ(str(w->eqnFit_TF[0][z]->getText()), "0.9") << z;  // the zone limits are not results
  }
  // The equation text in the hidden Larson-Miller table is a fit result as well, so it goes.
  EXPECT_EQ(str(w->hiddenLMPStuff_TBL->getItemText(1, 6)), "");
  EXPECT_FALSE(w->copyEqns_Btn->isEnabled());
  EXPECT_EQ(w->excel_cell_TF->getBackColor(), w->lineThickness_TF->getBackColor());
}

TEST_F(ValueTables, CurveTableFormatAndClearWithBackupRoundTrip) {
  // Nothing to format yet: the operations leave the window alone.
  w->clearCurveDataTable(20);
  EXPECT_EQ(w->onCmdClearTable(nullptr, 0, nullptr), 1);

  makeCurveTables();
  Table_lom2* t = w->curveData_TBL;
  // Asking for 4 rows still gives 10, the smallest table checked here.
  w->clearCurveDataTable(4);
  EXPECT_EQ(t->getNumRows(), 10);
  EXPECT_EQ(t->getNumColumns(), 5);
  EXPECT_EQ(headers(t), (std::vector<std::string>{"X-value", "Y-value", "% diff", "x px", "y px"}));
  // The two pixel columns are kept at zero width, so their values are hidden from the user.
  EXPECT_EQ(widths(t), (std::vector<int>{110, 110, 55, 0, 0}));
  EXPECT_EQ(t->getWidth(), 335);
  EXPECT_EQ(t->getRowHeaderWidth(), 40);
  EXPECT_EQ(str(t->getRowText(9)), "10");
  EXPECT_EQ(t->getItemJustify(9, 1), 0u);
  // Above that minimum the requested count is kept exactly.
  w->clearCurveDataTable(1002);
  EXPECT_EQ(t->getNumRows(), 1002);
  EXPECT_FALSE(w->copyTable_Btn->isEnabled());

  // Clearing an empty table offers nothing to restore.
  w->onCmdClearTable(nullptr, 0, nullptr);
  EXPECT_FALSE(w->restoreData_Btn->isEnabled());

  // Cells, a changed header and the window's trace state are set so that the clear shows
  // everything it resets and copies.
  t->setItemText(0, 0, "1.5");
  t->setItemText(0, 1, "2.5");
  t->setItemText(0, 3, "120");
  t->setItemText(0, 4, "80.2500");
  t->setItemText(7, 2, "0.4");
  t->setColumnText(0, "X-value (ordered)");
  w->copyTable_Btn->enable();
  w->dragRow = 3;
  w->lastAutoFindRows[0] = "row";
  w->pointsHighlighted = true;
  EXPECT_EQ(w->onCmdClearTable(nullptr, 0, nullptr), 1);
  // The backup takes the whole table, pixel columns included, with the same row count.
  Table_lom2* b = w->curveDataBackup_TBL;
  EXPECT_EQ(b->getNumRows(), t->getNumRows());
  EXPECT_EQ(b->getNumColumns(), 5);
  EXPECT_EQ(str(b->getItemText(0, 0)), "1.5");
  EXPECT_EQ(str(b->getItemText(0, 4)), "80.2500");
  EXPECT_EQ(str(b->getItemText(7, 2)), "0.4");
  for (int r : {0, 7})
    for (int c = 0; c < 5; ++c) EXPECT_EQ(str(t->getItemText(r, c)), "") << r << "," << c;
  EXPECT_EQ(t->getItemJustify(0, 0), 0u);
  // The clear puts back the plain header that a sorting step had changed.
  EXPECT_EQ(str(t->getColumnText(0)), "X-value");
  EXPECT_TRUE(w->restoreData_Btn->isEnabled());
  // With the table now empty there is nothing to clear or copy, so both buttons go disabled.
  EXPECT_FALSE(w->clearData_Btn->isEnabled());
  EXPECT_FALSE(w->copyTable_Btn->isEnabled());
  // Any row being dragged and the last auto-find rows are forgotten, so a later trace starts
  // afresh.
  EXPECT_EQ(w->dragRow, -1);
  EXPECT_EQ(str(w->lastAutoFindRows[0]), "");
  EXPECT_FALSE(w->pointsHighlighted);

  // A second clear of the now empty table keeps the points to restore.
  w->onCmdClearTable(nullptr, 0, nullptr);
  // A second clear of the empty table must not overwrite the backup with empty cells.
  EXPECT_EQ(str(b->getItemText(0, 0)), "1.5");
  EXPECT_TRUE(w->restoreData_Btn->isEnabled());
}

TEST_F(ValueTables, LarsonMillerRowsWithZeroTimeOrStressGo) {
  fillLMP({{"100", "50", "800"}, {"0", "40", "800"}, {"200", "30", "900"}, {"300", "", "900"},
           {"abc", "20", "700"}, {"400", "10", "700"}});
  // A time without a stress far down the table is dropped too, not only rows near the top.
  w->lmpData_TBL->setItemText(997, 0, "5");  // time without stress, far down
  // Rows with a zero time, an empty stress, or a time that is not a number all go, and the rest
  // close up in order: rows 0, 2 and 5 remain as rows 0 to 2.
  EXPECT_EQ(send(SEL_COMMAND, Quillgrid::ID_DELETE_ZERO_LMP_ROWS), 1);
  EXPECT_EQ(w->lmpData_TBL->getNumRows(), 1000);
  EXPECT_EQ(lmp(0, 0), "100");
  EXPECT_EQ(lmp(1, 0), "200");
  EXPECT_EQ(lmp(2, 0), "400");
  EXPECT_EQ(lmp(2, 2), "700");
  for (int r = 3; r < 1000; ++r) ASSERT_EQ(lmp(r, 0), "") << r;
  // The table is filled back up to 1000 rows, and its last row is centred and labelled like the
  // others.
  EXPECT_EQ(w->lmpData_TBL->getItemJustify(999, 0), 0u);
  EXPECT_EQ(str(w->lmpData_TBL->getRowText(999)), "1000");
  EXPECT_TRUE(w->lmpData_TBL->isItemSelected(0, 0));
}

TEST_F(ValueTables, LarsonMillerEmptyRowsInsideTheDataGo) {
  fillLMP({{"100", "50", "800"}});
  // A single full row has nothing empty above it, so it stays where it is.
  EXPECT_EQ(send(SEL_COMMAND, Quillgrid::ID_DELETE_EMPTY_LMP_ROWS), 1);
  EXPECT_EQ(lmp(0, 0), "100");
  EXPECT_EQ(w->lmpData_TBL->getNumRows(), 1000);

  // Rows holding any one cell count as data. The fully empty rows 1, 2, 4 and 5 go, so row 3 moves
  // to row 1 and row 6 moves to row 2.
  w->lmpData_TBL->setItemText(3, 1, "30");
  w->lmpData_TBL->setItemText(6, 4, "1.5");
  send(SEL_COMMAND, Quillgrid::ID_DELETE_EMPTY_LMP_ROWS);
  EXPECT_EQ(lmp(0, 0), "100");
  EXPECT_EQ(lmp(1, 1), "30");
  EXPECT_EQ(lmp(2, 4), "1.5");
  EXPECT_EQ(lmp(3, 1), "");
  EXPECT_EQ(lmp(6, 4), "");
  EXPECT_EQ(w->lmpData_TBL->getNumRows(), 1000);
}

TEST_F(ValueTables, LarsonMillerSelectedRowsAreDeletedOrTheUserIsTold) {
  fillLMP({{"1", "1", "1"}, {"2", "2", "2"}, {"3", "3", "3"}, {"4", "4", "4"}});
  // With nothing selected, the delete explains what to do and returns 0 without touching any row.
  w->lmpData_TBL->killSelection(FALSE);
  {
    qgtest::ModalScript script;
    EXPECT_EQ(send(SEL_COMMAND, Quillgrid::ID_DELETE_LMP_ROWS), 0);
    ASSERT_EQ(script.count(), 1u);
    EXPECT_STREQ(script.last().caption.text(), "Row Error");
    EXPECT_STREQ(script.last().text.text(), "Select 1 or more rows and try again.");
    EXPECT_EQ(script.last().buttons, (FXuint)MBOX_OK);
  }
  EXPECT_EQ(lmp(1, 0), "2");
  // This selects rows 1 and 2 across all six columns, so the rows holding 2 and 3 go and the row
  // holding 4 moves up to row 1.
  w->lmpData_TBL->selectRange(1, 2, 0, 5, FALSE);
  qgtest::ModalScript none;
  EXPECT_EQ(send(SEL_COMMAND, Quillgrid::ID_DELETE_LMP_ROWS), 1);
  EXPECT_EQ(none.count(), 0u);
  EXPECT_EQ(lmp(0, 0), "1");
  EXPECT_EQ(lmp(1, 0), "4");
  EXPECT_EQ(w->lmpData_TBL->getNumRows(), 1000);
}

TEST_F(ValueTables, ClearingTheLarsonMillerTableRestoresItsFormat) {
  // Only 5 rows remain, and one column is narrowed, so the clear has a format to restore.
  w->lmpData_TBL->removeRows(0, 995, FALSE);
  w->lmpData_TBL->setItemText(0, 0, "7");
  w->lmpData_TBL->setColumnWidth(1, 20);
  EXPECT_EQ(send(SEL_COMMAND, Quillgrid::ID_CLEAR_LMP_TABLE), 1);
  EXPECT_EQ(w->lmpData_TBL->getNumRows(), 1000);
  EXPECT_EQ(lmp(0, 0), "");
  EXPECT_EQ(w->lmpData_TBL->getColumnWidth(1), 80);
  EXPECT_TRUE(w->lmpData_TBL->isItemSelected(0, 0));

  fillLMP({{"1", "2", "3", "LMP", "4.5"}});
  // Only the LMP and difference columns are emptied; the time, stress and temperature inputs stay.
  w->clearLMPErrorFromTable();
  EXPECT_EQ(lmp(0, 2), "3");
  EXPECT_EQ(lmp(0, 3), "");
  EXPECT_EQ(lmp(0, 4), "");
  // As with the curve table, asking for 3 rows gives 10.
  w->setUpLMPDataTable(3);
  EXPECT_EQ(w->lmpData_TBL->getNumRows(), 10);
  w->insertRowsInLMPTable(1000);
  EXPECT_EQ(w->lmpData_TBL->getNumRows(), 1000);
  // Inserting rows only grows the table: a count below the current 1000 leaves it unchanged.
  w->insertRowsInLMPTable(20);
  EXPECT_EQ(w->lmpData_TBL->getNumRows(), 1000);
}

TEST_F(ValueTables, KeysOfTheLarsonMillerTable) {
  FXEvent ev;
  ev.code = KEY_7;
  ev.state = 0;
  // Column 4 is the difference column, where a digit is swallowed (1) while a plain c goes on to
  // the table (0).
  w->lmpData_TBL->setCurrentItem(0, 4);
  EXPECT_EQ(send(SEL_KEYPRESS, Quillgrid::ID_LMP_TABLE, &ev), 1);
  ev.code = KEY_c;
  EXPECT_EQ(send(SEL_KEYPRESS, Quillgrid::ID_LMP_TABLE, &ev), 0);
  // Column 1 takes digits, so the key is left to the table.
  w->lmpData_TBL->setCurrentItem(0, 1);
  ev.code = KEY_7;
  EXPECT_EQ(send(SEL_KEYPRESS, Quillgrid::ID_LMP_TABLE, &ev), 0);
  // Ctrl+V without the option is the table's own paste.
  ev.code = KEY_v;
  ev.state = CONTROLMASK;
  EXPECT_EQ(send(SEL_KEYPRESS, Quillgrid::ID_LMP_TABLE, &ev), 0);
}

TEST_F(ValueTables, ColourIconsPerRowAreMadeReplacedAndFreed) {
  // The temperatures are 800.6, 700, 801.0 and 700.4, set against the list "800 700 ".
  fillLMP({{"100", "50", "800.6"}, {"200", "40", "700"}, {"300", "30", "801.0"}, {"400", "20", "700.4"}});
  const FXColor preset = FXRGB(1, 2, 3);
  FXColor series0[4] = {preset, preset, preset, preset};
  FXColor* series[1] = {series0};
  // The window reads a local array here; it is reset to nullptr at the end, before the array goes
  // out of scope.
  w->plotPointColors = series;
  w->numRowsWithData = 4;
  w->assignLMPcellColorIcons("800 700 ");
  ASSERT_EQ(w->numLMPcellColorIcons, 4);
  ASSERT_TRUE(w->lmpCellColorIcons);
  // 700 sorts first, so 700 and 700.4 take colour 0, 800.6 colour 1;
  // 801.0 is a whole degree away from 800 and keeps its colour.
  EXPECT_EQ(series0[0], w->getPlotPointColor(1));
  EXPECT_EQ(series0[1], w->getPlotPointColor(0));
  EXPECT_EQ(series0[2], preset);
  EXPECT_EQ(series0[3], w->getPlotPointColor(0));
  for (int i = 0; i < 4; ++i) {
    FXIcon* icon = w->lmpCellColorIcons[i];
    ASSERT_TRUE(icon);
    EXPECT_EQ(w->lmpData_TBL->getItemIcon(i, 5), icon);
    // Each icon fills its cell, taking the column's width and the row's height.
    EXPECT_EQ(icon->getWidth(), w->lmpData_TBL->getColumnWidth(5));
    EXPECT_EQ(icon->getHeight(), w->lmpData_TBL->getRowHeight(0));
    // A nonzero id shows that the icon was created on the display, not just allocated.
    EXPECT_TRUE(icon->id() != 0);
    ASSERT_TRUE(icon->getData());
    EXPECT_EQ(icon->getPixel(icon->getWidth() / 2, icon->getHeight() / 2), series0[i]);
    // The border is the colour taken as transparent.
    EXPECT_EQ(icon->getTransparentColor(), icon->getPixel(0, 0));
    EXPECT_EQ(icon->getPixel(0, 0), argb(0xFF000001));
  }
  EXPECT_EQ(w->lmpData_TBL->getItemIcon(4, 5), nullptr);

  // The next fit replaces them; rows moved by an edit lose theirs too.
  w->lmpData_TBL->removeRows(0, 1, FALSE);
  w->numRowsWithData = 2;
  // The refit with 2 data rows gives icons to rows 0 and 1 only; row 2, which held an icon before,
  // loses it.
  w->assignLMPcellColorIcons("");
  EXPECT_EQ(w->numLMPcellColorIcons, 2);
  EXPECT_NE(w->lmpData_TBL->getItemIcon(1, 5), nullptr);
  EXPECT_EQ(w->lmpData_TBL->getItemIcon(2, 5), nullptr);

  // Freeing clears the count, the array pointer and every icon placed in the cells.
  w->deallocateLMPcellColorIcons();
  EXPECT_EQ(w->numLMPcellColorIcons, 0);
  EXPECT_EQ(w->lmpCellColorIcons, nullptr);
  for (int r = 0; r < 5; ++r) EXPECT_EQ(w->lmpData_TBL->getItemIcon(r, 5), nullptr) << r;

  // No data rows: no icons.
  w->numRowsWithData = 0;
  // With no data rows nothing is allocated, and the pointer stays null.
  w->assignLMPcellColorIcons("800 ");
  EXPECT_EQ(w->numLMPcellColorIcons, 0);
  EXPECT_EQ(w->lmpCellColorIcons, nullptr);

  // The window frees what a fit left behind.
  w->numRowsWithData = 3;
  // These icons are left in place for the window's own teardown to free.
  w->assignLMPcellColorIcons("800 ");
  EXPECT_EQ(w->numLMPcellColorIcons, 3);
  w->plotPointColors = nullptr;
}

TEST_F(ValueTables, PasteOnTheImageTabIsLeftToTheImage) {
  w->tabBook->setCurrent(0, FALSE);
  // On the Image tab the window leaves the paste unhandled and returns 0.
  EXPECT_EQ(send(SEL_COMMAND, Quillgrid::ID_PASTE), 0);
}

}  // namespace
