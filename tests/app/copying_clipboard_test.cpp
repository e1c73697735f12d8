// Copies of tables, equations and formulas read back from the X clipboard;
// picked points copied into the XY values table, the labels of the copy
// buttons and the typed columns of the Larson-Miller table.
#include <string>

#include "ClipboardTable.h"
#include "MainWindowFixture.h"
#include "Quillgrid.h"
#include "Table_lom2.h"
#include "TestHarness.h"
#include "TextField_lom2.h"

using namespace FX;

namespace {
// Each test fills tables with fill(), sets option check boxes, sends a copy command through
// command() and compares the exact clipboard string read back with qgtest::clipboardText: plain
// tab-separated text by default, or the CSV or HTML form when a type is passed. A
// qgtest::ModalScript set up before a command catches the message boxes and pop-ups it opens, so
// its count shows whether the user was warned. The append tests check which XY row the curve
// points start at and what happens when they run past the last row.
class CopyingClipboard : public OneWindowFixture {
protected:
  // Writes x into column 0 and y into column 1; column 2 is written only when diff is given, so
  // leaving diff null keeps whatever that cell already held.
  static void fill(Table_lom2* t, int r, const char* x, const char* y, const char* diff = nullptr) {
    t->setItemText(r, 0, x);
    t->setItemText(r, 1, y);
    if (diff) t->setItemText(r, 2, diff);
  }
};

TEST_F(CopyingClipboard, CurveTableCopiesThePercentDiffColumnOnlyWhenARowHasOne) {
  fill(w->curveData_TBL, 0, "1.5", "10");
  fill(w->curveData_TBL, 1, "2", "20");
  // No row has a percent diff yet, so each copied line has only two cells; the command returns 1
  // when it handles the copy.
  EXPECT_EQ(command(w->copyCurveTable_Btn, Quillgrid::ID_COPY_CURVE_TABLE), 1);
  EXPECT_EQ(qgtest::clipboardText(w), "1.5\t10\n2\t20\n");
  EXPECT_EQ(qgtest::clipboardText(w, FXTable::csvType), "1.5,10\n2,20\n");

  // Once any row has a diff, every line gets a third cell, and rows without one end in an empty
  // cell: "1.5\t10\t".
  w->curveData_TBL->setItemText(1, 2, "-3.5");
  // A second button sends the same command id and gives the same copy.
  command(w->copyTable_Btn, Quillgrid::ID_COPY_CURVE_TABLE);
  EXPECT_EQ(qgtest::clipboardText(w), "1.5\t10\t\n2\t20\t-3.5\n");

  // Only column 1 (y) is copied, one value per line.
  command(w->copyY_Btn, Quillgrid::ID_COPY_CURVE_Y);
  EXPECT_EQ(qgtest::clipboardText(w), "10\n20\n");
}

// Nothing to copy: the clipboard keeps what it held (the last copy), and
// the user hears why.
TEST_F(CopyingClipboard, IncompleteFirstRowKeepsTheClipboardAndSaysWhy) {
  fill(w->curveData_TBL, 0, "1", "10");
  command(w->copyCurveTable_Btn, Quillgrid::ID_COPY_CURVE_TABLE);
  ASSERT_EQ(qgtest::clipboardText(w), "1\t10\n");
  w->curveData_TBL->setItemText(0, 1, "");
  // The script is set up only now, so the message from the failed copy below is counted instead of
  // shown.
  qgtest::ModalScript script;
  command(w->copyCurveTable_Btn, Quillgrid::ID_COPY_CURVE_TABLE);
  EXPECT_EQ(qgtest::clipboardText(w), "1\t10\n");
  ASSERT_EQ(script.count(), 1u);
  EXPECT_STREQ(script.last().caption.text(), "Nothing copied");
  // The copies after a trace (no sender) say nothing.
  command(nullptr, Quillgrid::ID_COPY_CURVE_TABLE);
  EXPECT_EQ(qgtest::clipboardText(w), "1\t10\n");
  EXPECT_EQ(script.count(), 1u);
}

TEST_F(CopyingClipboard, CopyXWithAutoOrderOrdersFirstAndCopiesColumnZero) {
  fill(w->curveData_TBL, 0, "3", "30");
  fill(w->curveData_TBL, 1, "1", "10");
  fill(w->curveData_TBL, 2, "2", "20");
  // With the order option on, the rows are sorted by x in the table itself before copying: row 0
  // then holds the y of the x=1 row, and the x column's header text changes.
  w->autoOrderIncreasingWhenCopying_Chk->setCheck(TRUE);
  command(w->copyX_Btn, Quillgrid::ID_COPY_CURVE_X);
  EXPECT_EQ(qgtest::clipboardText(w), "1\n2\n3\n");
  EXPECT_STREQ(w->curveData_TBL->getItemText(0, 1).text(), "10");
  EXPECT_STREQ(w->curveData_TBL->getColumnText(0).text(), "X-value \xE2\x86\x93");
}

TEST_F(CopyingClipboard, XYAndConvertedTablesWithAndWithoutTheDifferenceColumn) {
  for (Table_lom2* t : {w->xyValues_TBL, w->convertedXYValues_TBL}) {
    fill(t, 0, "1", "2", "2.1");
    t->setItemText(0, 3, "5");
    fill(t, 1, "3", "4");
  }
  // Both the XY copy and the full converted copy give four cells per line; row 1 has no diff or
  // fourth value, so its line ends in two empty cells.
  command(w->copyXYTable_Btn, Quillgrid::ID_COPY_XY_VALUES_TABLE);
  EXPECT_EQ(qgtest::clipboardText(w), "1\t2\t2.1\t5\n3\t4\t\t\n");
  command(w->copyConvertedTableAll_Btn, Quillgrid::ID_COPY_CONVERTED_TABLE);
  EXPECT_EQ(qgtest::clipboardText(w), "1\t2\t2.1\t5\n3\t4\t\t\n");
  // The XY-only button sends the same command id but copies just columns 0 and 1.
  command(w->copyConvertedTableXY_Btn, Quillgrid::ID_COPY_CONVERTED_TABLE);
  EXPECT_EQ(qgtest::clipboardText(w), "1\t2\n3\t4\n");

  // With the order option the XY values are ordered by x first, the
  // converted values never.
  for (Table_lom2* t : {w->xyValues_TBL, w->convertedXYValues_TBL}) t->setItemText(1, 0, "0.5");
  w->autoOrderIncreasingWhenCopying_Chk->setCheck(TRUE);
  // The converted table keeps its row order (1 before 0.5) while the XY copy below is sorted by x
  // first.
  command(w->copyConvertedTableXY_Btn, Quillgrid::ID_COPY_CONVERTED_TABLE);
  EXPECT_EQ(qgtest::clipboardText(w), "1\t2\n0.5\t4\n");
  command(w->copyXYTable_Btn, Quillgrid::ID_COPY_XY_VALUES_TABLE);
  EXPECT_EQ(qgtest::clipboardText(w), "0.5\t4\t\t\n1\t2\t2.1\t5\n");
}

// Every table copy offers, beside its text, the HTML a spreadsheet takes
// first, whose numbers carry their values whatever its decimal symbol
// (11.016 arrived as 11016 in one with decimal commas). The equation rows
// stay text only: a spreadsheet reads their formulas from the text.
TEST_F(CopyingClipboard, TableCopiesOfferTheirNumbersAsValuesToSpreadsheets) {
  // The HTML type is registered with the app once; each copy below is then read back both as text
  // and as HTML.
  const FXDragType html = ClipboardTable::htmlType(qgtest::app());
  for (Table_lom2* t : {w->xyValues_TBL, w->convertedXYValues_TBL}) {
    fill(t, 0, "1500.25", "11.016", "3.710579E+03");
    t->setItemText(0, 3, "-0.5");
    fill(t, 1, "2", "-3.5e-07");
  }
  fill(w->curveData_TBL, 0, "0.125", "1.5e+03");
  fill(w->lmpData_TBL, 0, "1000", "12.5");
  w->lmpData_TBL->setItemText(0, 2, "800");
  const struct {
    FXObject* button;
    int id;
    const char* text;
  } copies[] = {
      {w->copyXYTable_Btn, Quillgrid::ID_COPY_XY_VALUES_TABLE, "1500.25\t11.016\t3.710579E+03\t-0.5\n2\t-3.5e-07\t\t\n"},
      {w->copyConvertedTableAll_Btn, Quillgrid::ID_COPY_CONVERTED_TABLE,
       "1500.25\t11.016\t3.710579E+03\t-0.5\n2\t-3.5e-07\t\t\n"},
      {w->copyConvertedTableXY_Btn, Quillgrid::ID_COPY_CONVERTED_TABLE, "1500.25\t11.016\n2\t-3.5e-07\n"},
      {w->copyCurveTable_Btn, Quillgrid::ID_COPY_CURVE_TABLE, "0.125\t1.5e+03\n"},
      {nullptr, Quillgrid::ID_COPY_LMP_TABLE, "1000\t12.5\t800\n"},
  };
  for (const auto& copy : copies) {
    command(copy.button, copy.id);
    EXPECT_EQ(qgtest::clipboardText(w), copy.text) << copy.id;
    // The HTML form must be exactly what htmlOfBlock builds from the same text block.
    EXPECT_EQ(qgtest::clipboardText(w, html), ClipboardTable::htmlOfBlock(copy.text).text()) << copy.id;
  }
  command(w->copyXYTable_Btn, Quillgrid::ID_COPY_XY_VALUES_TABLE);
  EXPECT_NE(qgtest::clipboardText(w, html).find("<td sdval=\"11.016\" sdnum=\"1033;\">11.016</td>"), std::string::npos);
  // The sdval attribute holds the number written in plain decimal form (3.710579E+03 as 3710.579),
  // while the cell text stays as typed.
  EXPECT_NE(qgtest::clipboardText(w, html).find("<td sdval=\"3710.579\" sdnum=\"1033;\">3.710579E+03</td>"), std::string::npos);

  w->hiddenLMPStuff_TBL->setItemText(w->hiddenTableEqnRows[0], 0, "= 2500005869483E-12*A2");
  w->curveFitType = 0;
  command(nullptr, Quillgrid::ID_COPY_EQUATIONS);
  EXPECT_EQ(qgtest::clipboardText(w), "= 2500005869483E-12*A2\n");
  // Equation rows offer no HTML, so the HTML read-back gives the string expected here instead.
  EXPECT_EQ(qgtest::clipboardText(w, html), "<nothing>");
}

TEST_F(CopyingClipboard, LarsonMillerCopyTakesTheUsedBlock) {
  w->lmpData_TBL->setItemText(4, 1, "40");
  w->lmpData_TBL->setItemText(0, 3, "12.5");
  // A cell holding only spaces does not count as used, so the block ends at row 4, the last row
  // with text.
  w->lmpData_TBL->setItemText(7, 2, "  ");  // blank: not used
  EXPECT_EQ(command(nullptr, Quillgrid::ID_COPY_LMP_TABLE), 1);
  // The block runs from row 0 to row 4 and from column 0 to column 3, the last used column: five
  // lines of four cells, with the empty rows between as bare tabs.
  EXPECT_EQ(qgtest::clipboardText(w), "\t\t\t12.5\n\t\t\t\n\t\t\t\n\t\t\t\n\t40\t\t\n");

  // The same operation on the XY values table.
  w->clearClipBoard();
  w->xyValues_TBL->setItemText(1, 0, "7");
  w->onCmdCopyXYValuesTable(nullptr, 0, nullptr);
  // Only row 1 column 0 is used, so the block is two lines of one cell, the first one empty.
  EXPECT_EQ(qgtest::clipboardText(w), "\n7\n");
}

TEST_F(CopyingClipboard, EquationRowsByFitTypeAndAdjustment) {
  FXTable* h = w->hiddenLMPStuff_TBL;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < h->getNumColumns(); ++c) h->setItemText(r, c, FXStringFormat("r%dc%d", r, c));
  w->curveFitType = 0;
  w->numEquations = 2;
  // For fit type 0 with the adjust option off, only row 1's first cell is copied, even with two
  // equations.
  command(nullptr, Quillgrid::ID_COPY_EQUATIONS);
  EXPECT_EQ(qgtest::clipboardText(w), "r1c0\n");
  w->adjustEquationsWhenCopying_Chk->setCheck(TRUE);
  // With the adjust option on, numEquations rows are copied from row 1: two equations give rows 1
  // and 2, and one equation gives row 1 alone.
  command(nullptr, Quillgrid::ID_COPY_EQUATIONS);
  EXPECT_EQ(qgtest::clipboardText(w), "r1c0\nr2c0\n");
  w->numEquations = 1;
  command(nullptr, Quillgrid::ID_COPY_EQUATIONS);
  EXPECT_EQ(qgtest::clipboardText(w), "r1c0\n");

  // Larson-Miller: the summary rows with every column.
  w->curveFitType = 5;
  qgtest::ModalScript script;
  // For fit type 5 rows 0 and 1 are copied with all seven columns; outside author mode no warning
  // is shown.
  command(nullptr, Quillgrid::ID_COPY_EQUATIONS);
  EXPECT_EQ(qgtest::clipboardText(w), "r0c0\tr0c1\tr0c2\tr0c3\tr0c4\tr0c5\tr0c6\nr1c0\tr1c1\tr1c2\tr1c3\tr1c4\tr1c5\tr1c6\n");
  EXPECT_EQ(script.count(), 0u);
}

TEST_F(CopyingClipboard, AuthorModeLarsonMillerCopyWarnsOfTwoDecimalsInC) {
  FXTable* h = w->hiddenLMPStuff_TBL;
  h->setItemText(1, 0, "eqn");
  w->authorMode = true;
  w->curveFitType = 5;
  qgtest::ModalScript script;
  // Each of the three C values still puts the equation row on the clipboard.
  for (const char* c : {"25.00", "25.5", "25.25"}) {
    w->lmp_C_TF->setText(c);
    command(nullptr, Quillgrid::ID_COPY_EQUATIONS);
    EXPECT_EQ(qgtest::clipboardText(w), "eqn\n") << c;
  }
  // Across the three copies exactly one warning is raised.
  ASSERT_EQ(script.count(), 1u);
  EXPECT_EQ(script.last().kind, ModalSeam::WARNING_BOX);
  EXPECT_STREQ(script.last().caption.text(), "Round LMP C");
  EXPECT_STREQ(script.last().text.text(), "The LMP C has 2 decimals, you may want to round it to 1 decimal.");
}

TEST_F(CopyingClipboard, FormulaPopUpCopiesItsField) {
  w->excelEqn_TF[2]->setText("=1+2*A2");
  qgtest::ModalScript script;
  // The script takes the place of the pop-up: it sends its first entry's command to that entry's
  // target, as a click on it would.
  script.then([](ModalSeam::Request& req) -> FXuint {
    // Choose the first entry, as the user would.
    FXMenuCommand* entry = dynamic_cast<FXMenuCommand*>(req.popup->getFirst());
    if (entry) entry->getTarget()->handle(entry, FXSEL(SEL_COMMAND, entry->getSelector()), nullptr);
    return 0;
  });
  FXEvent ev;
  // moved is FALSE so the release counts as a click rather than the end of a drag; the root
  // position places the pop-up.
  ev.moved = FALSE;
  ev.root_x = 10;
  ev.root_y = 10;
  EXPECT_EQ(w->handle(w->excelEqn_TF[2], FXSEL(SEL_RIGHTBUTTONRELEASE, Quillgrid::ID_EXCEL_EQUATION_FIRST + 2), &ev), 1);
  ASSERT_EQ(script.count(), 1u);
  EXPECT_EQ(qgtest::clipboardText(w), "=1+2*A2");

  // The clipboard clearer leaves one blank.
  w->clearClipBoard();
  EXPECT_EQ(qgtest::clipboardText(w), " ");
}

TEST_F(CopyingClipboard, AppendingToAFullTableWritesWhatFitsThenWarns) {
  // Eight curve points, x from 1 to 8 and y from 0 to 70.
  for (int r = 0; r < 8; ++r) fill(w->curveData_TBL, r, FXStringVal(r + 1).text(), FXStringVal(10 * r).text());
  w->numRowsInXYTable_LB->setCurrentItem(0, FALSE);  // "100"
  w->setUpXYDataTables();
  ASSERT_EQ(w->xyValues_TBL->getNumRows(), 100);
  for (int r = 0; r < 95; ++r) w->xyValues_TBL->setItemText(r, 0, "x");
  // Row 90 has both x and y empty, while rows 0 to 94 otherwise hold an x, so the append starts at
  // row 90.
  w->xyValues_TBL->setItemText(90, 0, "");  // x and y both empty: the append starts here
  qgtest::ModalScript script;
  command(nullptr, Quillgrid::ID_APPEND_IMAGE_DATA_TO_XY);
  EXPECT_STREQ(w->xyValues_TBL->getItemText(90, 0).text(), "1");
  EXPECT_STREQ(w->xyValues_TBL->getItemText(91, 1).text(), "10");
  EXPECT_STREQ(w->xyValues_TBL->getItemText(97, 1).text(), "70");
  // Eight points fill rows 90 to 97; row 98 stays empty, row 89 is untouched, and no warning is
  // raised.
  EXPECT_STREQ(w->xyValues_TBL->getItemText(98, 0).text(), "");
  EXPECT_STREQ(w->xyValues_TBL->getItemText(89, 0).text(), "x");
  EXPECT_EQ(script.count(), 0u);

  w->xyValues_TBL->setItemText(90, 0, "x");
  // Starting at row 95 of 100 rows, only five points fit (rows 95 to 99, the fifth with y 40); the
  // other three are dropped and the user is warned.
  w->addDataToXYValuesTable(95);
  EXPECT_STREQ(w->xyValues_TBL->getItemText(95, 0).text(), "1");
  EXPECT_STREQ(w->xyValues_TBL->getItemText(99, 0).text(), "5");
  EXPECT_STREQ(w->xyValues_TBL->getItemText(99, 1).text(), "40");
  ASSERT_EQ(script.count(), 1u);
  EXPECT_EQ(script.last().kind, ModalSeam::WARNING_BOX);
  EXPECT_STREQ(script.last().caption.text(), "Error Copying Data");
  EXPECT_STREQ(script.last().text.text(), "Too many points were selected, some were not copied.");

  // A blank Y-value ends the points taken.
  w->curveData_TBL->setItemText(2, 1, " ");
  w->onCmdClearXYValuesTable(nullptr, 0, nullptr);
  // With row 2's y blank, only the first two points are taken: rows 0 and 1 are filled and row 2
  // stays empty.
  w->addDataToXYValuesTable(0);
  EXPECT_STREQ(w->xyValues_TBL->getItemText(1, 0).text(), "2");
  EXPECT_STREQ(w->xyValues_TBL->getItemText(2, 0).text(), "");
}

TEST_F(CopyingClipboard, CopyButtonsShowTheOrderOption) {
  w->autoOrderIncreasingWhenCopying_Chk->setCheck(TRUE);
  // The option's command relabels all three table copy buttons and adds a second line to their
  // tips, without changing the check box.
  command(w->autoOrderIncreasingWhenCopying_Chk, Quillgrid::ID_AUTO_ORDER_ON_COPY);
  for (FXButton* b : {w->copyTable_Btn, w->copyCurveTable_Btn, w->copyXYTable_Btn})
    EXPECT_STREQ(b->getText().text(), "Copy table (O)");
  EXPECT_STREQ(w->copyCurveTable_Btn->getTipText().text(),
               "Copy the table x/y values.\nOrder the data in the table by the x-value before copying.");
  EXPECT_TRUE(w->autoOrderIncreasingWhenCopying_Chk->getCheck());
  w->autoOrderIncreasingWhenCopying_Chk->setCheck(FALSE);
  // Called directly, the relabelling reads the check box and puts the plain texts back.
  w->setCopyButtonsText();
  EXPECT_STREQ(w->copyXYTable_Btn->getText().text(), "Copy table");
  EXPECT_STREQ(w->copyTable_Btn->getTipText().text(), "Copy the table x/y values.");
}

TEST_F(CopyingClipboard, LarsonMillerTableIsEditableInItsTypedColumnsOnly) {
  Table_lom2* t = w->lmpData_TBL;
  // Each ID_LMP_TABLE command recomputes isEditable from the current item or selection: column 3
  // gives false.
  t->setCurrentItem(0, 3, FALSE);
  command(t, Quillgrid::ID_LMP_TABLE);
  EXPECT_FALSE(t->isEditable());
  // Selecting column 1 makes the table editable even though the current item is still in column 3.
  t->selectColumn(1, FALSE);
  command(t, Quillgrid::ID_LMP_TABLE);
  EXPECT_TRUE(t->isEditable());
  t->killSelection(FALSE);
  // Column 4 is not editable and column 2 is, so column 1 and 2 are the typed columns here.
  t->setCurrentItem(5, 4, FALSE);
  command(t, Quillgrid::ID_LMP_TABLE);
  EXPECT_FALSE(t->isEditable());
  t->setCurrentItem(5, 2, FALSE);
  command(t, Quillgrid::ID_LMP_TABLE);
  EXPECT_TRUE(t->isEditable());
}

}  // namespace
