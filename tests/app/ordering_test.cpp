// The Shell sorts: fully sorted keys in both directions for every size,
// companions moved with their keys, null companions skipped. The ordering
// of table rows, and the order button and header of the curve-points table.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "Quillgrid.h"
#include "Table_lom2.h"
#include "TestHarness.h"

// Sizes 0 through 70 cover the empty and one-element cases, where the check loops do not run, as
// well as many longer runs. Each size is sorted in both directions. The fixed seed makes every run
// draw the same keys.
TEST(ShellSort, SortsEverySizeAndCarriesTheCompanions) {
  std::mt19937 rng(7);
  for (int n = 0; n <= 70; ++n) {
    for (bool ascending : {true, false}) {
      std::vector<double> keys(n), a(n), b(n);
      std::vector<unsigned> colors(n);
      std::vector<int> index(n);
      for (int i = 0; i < n; ++i) {
        // rng() % 20 - 10 gives whole numbers from -10 to 9, so any size over 20 must hold
        // repeated keys and ties get exercised.
        keys[i] = (double)(rng() % 20) - 10;  // with repeats
        // Each companion is a fixed function of its key (2k, 3k, k + 100). After the sort it must
        // still match the key at its new position, which proves every companion moved with its key
        // even among equal keys.
        a[i] = keys[i] * 2;
        b[i] = keys[i] * 3;
        colors[i] = (unsigned)(keys[i] + 100);
        index[i] = i;
      }
      // The unsorted keys are kept so the index overload below can be checked against them.
      const std::vector<double> original = keys;
      Quillgrid::shell(keys.data(), a.data(), b.data(), colors.data(), n, ascending);
      for (int i = 1; i < n; ++i) {
        if (ascending) {
          EXPECT_LE(keys[i - 1], keys[i]) << n;
        } else {
          EXPECT_GE(keys[i - 1], keys[i]) << n;
        }
      }
      for (int i = 0; i < n; ++i) {
        EXPECT_EQ(a[i], keys[i] * 2);
        EXPECT_EQ(b[i], keys[i] * 3);
        EXPECT_EQ(colors[i], (unsigned)(keys[i] + 100));
      }
      // The index overload sorts a fresh copy of the same keys, so index[i] must name the original
      // slot the i-th sorted key came from.
      std::vector<double> k2 = original;
      Quillgrid::shell(k2.data(), index.data(), n, ascending);
      for (int i = 0; i < n; ++i) EXPECT_EQ(original[index[i]], k2[i]);
      // Sorting a copy of the index must give 0..n-1. That shows the overload only permutes the
      // slots and never drops or repeats one.
      std::vector<int> sorted = index;
      std::sort(sorted.begin(), sorted.end());
      for (int i = 0; i < n; ++i) EXPECT_EQ(sorted[i], i);
    }
  }
}

TEST(ShellSort, DescendingKeepsKeysAndSkipsNullCompanions) {
  // Magnitudes 7, 3, 2 sorted largest first stay as they are; two equal
  // keys keep their order.
  double keys[3] = {7, 3, 2};
  int index[3] = {0, 1, 2};
  // The keys are already largest first, so a descending sort must leave the index as 0, 1, 2.
  Quillgrid::shell(keys, index, 3, false);
  EXPECT_EQ(index[0], 0);
  EXPECT_EQ(index[1], 1);
  EXPECT_EQ(index[2], 2);
  EXPECT_EQ(keys[0], 7);  // negated back
  double equal[2] = {1, 1};
  int eqIndex[2] = {0, 1};
  // Two equal keys sorted descending must keep index 0 ahead of index 1.
  Quillgrid::shell(equal, eqIndex, 2, false);
  EXPECT_EQ(eqIndex[0], 0);
  // The ascending sort carries y with k while the third companion is null: k becomes 0, 1, 2, 3
  // and y becomes 0, 10, 20, 30.
  double k[4] = {3, 1, 2, 0}, y[4] = {30, 10, 20, 0};
  Quillgrid::shell(k, y, nullptr, 4, true);
  EXPECT_EQ(y[0], 0);
  EXPECT_EQ(y[3], 30);
  // At this point k holds 0, 1, 2, 3, so a descending sort with a null double companion must give
  // 3 first.
  Quillgrid::shell(k, static_cast<double*>(nullptr), 4, false);
  EXPECT_EQ(k[0], 3);
}

// ---- ordering table rows

namespace {
using Rows = std::vector<std::vector<std::string>>;

// Each test gets a fresh main window that owns every table made by table(). TearDown deletes that
// window.
class OrderRows : public ::testing::Test {
protected:
  void SetUp() override { owner = new FX::FXMainWindow(qgtest::app(), "rows"); }
  void TearDown() override { delete owner; }
  // The table can be larger than the rows given. Cells that are never set stay empty, and the
  // tests use those empty cells to mark incomplete rows.
  FX::FXTable* table(const Rows& rows, int numRows, int numCols) {
    FX::FXTable* t = new FX::FXTable(owner, nullptr, 0);
    t->setTableSize(numRows, numCols);
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c) t->setItemText((int)r, (int)c, rows[r][c].c_str());
    return t;
  }
  // Reads the first n cells of column c as std::string, so whole columns can be compared as
  // vectors.
  static std::vector<std::string> column(FX::FXTable* t, int c, int n) {
    std::vector<std::string> out;
    for (int r = 0; r < n; ++r) out.push_back(t->getItemText(r, c).text());
    return out;
  }
  FX::FXMainWindow* owner = nullptr;
};
}  // namespace

TEST_F(OrderRows, OnlyCompleteLeadingRowsAreOrderedAsWholeRows) {
  // A single complete row over empty rows must stay where it is. The empty row 1 must not be
  // pulled into the ordering.
  FX::FXTable* one = table({{"5", "50", "", "7", "8.0000"}}, 10, 5);
  Quillgrid::orderPoints(one, 0, 2, false, true);
  EXPECT_EQ(column(one, 0, 2), (std::vector<std::string>{"5", ""}));

  // Row 2 lacks its Y-value: rows 0 and 1 are ordered, rows 2 and 3 stay.
  FX::FXTable* t = table({{"3", "30", "", "103", "1.5"},
                          {"1", "10", "", "101", "2.5"},
                          {"0.5", "", "", "100", "3.5"},
                          {"0.1", "1", "", "99", "4.5"}},
                         10, 5);
  // Rows 0 and 1 are sorted by x into 1, 3. Rows 2 and 3 keep their places even though their x
  // values (0.5, 0.1) are smaller, because ordering stops at row 2. Column 2 is empty in every row
  // and still does not stop it.
  Quillgrid::orderPoints(t, 0, 2, false, true);
  EXPECT_EQ(column(t, 0, 4), (std::vector<std::string>{"1", "3", "0.5", "0.1"}));
  EXPECT_EQ(column(t, 1, 4), (std::vector<std::string>{"10", "30", "", "1"}));
  // Columns 3 and 4 move with their rows, so each row is moved whole, not one key column alone.
  EXPECT_EQ(column(t, 3, 4), (std::vector<std::string>{"101", "103", "100", "99"}));
  EXPECT_EQ(column(t, 4, 4), (std::vector<std::string>{"2.5", "1.5", "3.5", "4.5"}));
}

TEST_F(OrderRows, ByPercentDifferenceLargestMagnitudeFirst) {
  FX::FXTable* t = table({{"1", "1", "3"}, {"2", "2", "-2"}, {"3", "3", "-7"}}, 5, 3);
  // Sorted by the size of column 2: |-7| = 7, |3| = 3, |-2| = 2 gives -7, 3, -2. Column 0 follows
  // as 3, 1, 2.
  Quillgrid::orderPoints(t, 2, 3, true, false);
  EXPECT_EQ(column(t, 2, 3), (std::vector<std::string>{"-7", "3", "-2"}));
  EXPECT_EQ(column(t, 0, 3), (std::vector<std::string>{"3", "1", "2"}));

  // Values of equal size and opposite sign keep the order given, whichever sign comes first.
  for (const Rows& rows : {Rows{{"1", "1", "1"}, {"2", "2", "-1"}}, Rows{{"1", "1", "-1"}, {"2", "2", "1"}}}) {
    FX::FXTable* equal = table(rows, 5, 3);
    Quillgrid::orderPoints(equal, 2, 3, true, false);
    EXPECT_EQ(column(equal, 2, 2), (std::vector<std::string>{rows[0][2], rows[1][2]}));
  }
  // Text that is no number orders as 0.
  FX::FXTable* words = table({{"b", "1"}, {"-4", "2"}, {"2", "3"}}, 3, 2);
  // "b" counts as 0, so the ascending order is -4, "b", 2.
  Quillgrid::orderPoints(words, 0, 2, false, true);
  EXPECT_EQ(column(words, 0, 3), (std::vector<std::string>{"-4", "b", "2"}));
}

// ---- the order button and the header of the curve-points table

namespace {
// Builds the full main window through makeWindow() in each test.
class OrderingWindow : public MainWindowFixture {};
}  // namespace

TEST_F(OrderingWindow, OrderingTheCurvePointsMarksTheTableAndDisablesTheButton) {
  makeWindow();
  w->curveData_TBL->setItemText(0, 0, "2");
  w->curveData_TBL->setItemText(0, 1, "20");
  w->curveData_TBL->setItemText(1, 0, "1");
  w->curveData_TBL->setItemText(1, 1, "10");
  // Two rows out of x order make the order button available.
  w->allowOrdering();
  EXPECT_TRUE(w->orderPoints_Btn->isEnabled());
  EXPECT_STREQ(w->curveData_TBL->getColumnText(0).text(), "X-value");

  // A return of 1 means the command was handled.
  EXPECT_EQ(w->handle(w->orderPoints_Btn, FXSEL(FX::SEL_COMMAND, Quillgrid::ID_ORDER_CURVE_POINTS), nullptr), 1);
  EXPECT_STREQ(w->curveData_TBL->getItemText(0, 0).text(), "1");
  EXPECT_STREQ(w->curveData_TBL->getItemText(1, 1).text(), "20");
  EXPECT_FALSE(w->orderPoints_Btn->isEnabled());
  EXPECT_STREQ(w->orderPoints_Btn->getText().text(), "Order Points (x)");
  // After ordering, the X-value header gains the arrow suffix that marks the ordered column.
  EXPECT_STREQ(w->curveData_TBL->getColumnText(0).text(), "X-value \xE2\x86\x93");

  // resetOrdering removes the mark and leaves the button disabled.
  w->resetOrdering();
  EXPECT_FALSE(w->orderPoints_Btn->isEnabled());
  EXPECT_STREQ(w->curveData_TBL->getColumnText(0).text(), "X-value");
}

// Ordered by the size of the difference (the pop-up's "Order by % diff"),
// the rows are no longer in x order: the header says so and the order
// button is offered again.
TEST_F(OrderingWindow, OrderingByDifferenceMovesTheMarkAndOffersTheOrderButton) {
  makeWindow();
  // The % diff values 2, -9 and 4 order by size as -9, 4, 2. So x = 2 comes first, then 3, then 1.
  const char* rows[3][3] = {{"1", "10", "2"}, {"2", "20", "-9"}, {"3", "30", "4"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) w->curveData_TBL->setItemText(r, c, rows[r][c]);
  const std::string arrow = " \xE2\x86\x93";
  auto header = [&](int c) { return std::string(w->curveData_TBL->getColumnText(c).text()); };
  w->handle(w->orderPoints_Btn, FXSEL(FX::SEL_COMMAND, Quillgrid::ID_ORDER_CURVE_POINTS), nullptr);
  ASSERT_EQ(header(0), "X-value" + arrow);
  ASSERT_FALSE(w->orderPoints_Btn->isEnabled());

  // The pop-up command is sent with no sender widget.
  EXPECT_EQ(w->handle(nullptr, FXSEL(FX::SEL_COMMAND, Quillgrid::ID_ORDER_CURVE_POINTS_BY_DIFF), nullptr), 1);
  EXPECT_STREQ(w->curveData_TBL->getItemText(0, 0).text(), "2");
  EXPECT_STREQ(w->curveData_TBL->getItemText(1, 0).text(), "3");
  EXPECT_EQ(header(0), "X-value");
  EXPECT_EQ(header(2), "% diff" + arrow);
  // The rows are no longer in x order, so the order button is offered again.
  EXPECT_TRUE(w->orderPoints_Btn->isEnabled());

  // Ordered by x again: the mark goes back to the X-value.
  w->handle(w->orderPoints_Btn, FXSEL(FX::SEL_COMMAND, Quillgrid::ID_ORDER_CURVE_POINTS), nullptr);
  EXPECT_STREQ(w->curveData_TBL->getItemText(0, 0).text(), "1");
  EXPECT_EQ(header(0), "X-value" + arrow);
  EXPECT_EQ(header(2), "% diff");
  EXPECT_FALSE(w->orderPoints_Btn->isEnabled());

  // A cleared table is in no order.
  w->handle(nullptr, FXSEL(FX::SEL_COMMAND, Quillgrid::ID_ORDER_CURVE_POINTS_BY_DIFF), nullptr);
  // After ordering by difference, resetOrdering clears the mark from the % diff header as well.
  w->resetOrdering();
  EXPECT_EQ(header(0), "X-value");
  EXPECT_EQ(header(2), "% diff");
}

TEST_F(OrderingWindow, XYValuesOrderByXAndByDifference) {
  makeWindow();
  // Column 2 of the xy values is left empty, so the ordering by difference has no complete row to
  // move.
  const char* rows[3][4] = {{"3", "30", "", "1"}, {"1", "10", "", "-5"}, {"2", "20", "", "2"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) w->xyValues_TBL->setItemText(r, c, rows[r][c]);
  // By % difference: column 2 (fit y) is empty, so no row is complete.
  w->handle(nullptr, FXSEL(FX::SEL_COMMAND, Quillgrid::ID_ORDER_XY_VALUES_BY_DIFF), nullptr);
  EXPECT_STREQ(w->xyValues_TBL->getItemText(0, 0).text(), "3");
  // With column 2 filled, ordering by difference puts column 3 by size as -5, 2, 1.
  for (int r = 0; r < 3; ++r) w->xyValues_TBL->setItemText(r, 2, "0");
  w->handle(nullptr, FXSEL(FX::SEL_COMMAND, Quillgrid::ID_ORDER_XY_VALUES_BY_DIFF), nullptr);
  EXPECT_STREQ(w->xyValues_TBL->getItemText(0, 3).text(), "-5");
  EXPECT_STREQ(w->xyValues_TBL->getItemText(1, 3).text(), "2");
  // Ordering by x then gives 1, 2, 3, and y = 30 lands in row 2 with its x of 3.
  w->handle(nullptr, FXSEL(FX::SEL_COMMAND, Quillgrid::ID_ORDER_XY_VALUES), nullptr);
  EXPECT_STREQ(w->xyValues_TBL->getItemText(0, 0).text(), "1");
  EXPECT_STREQ(w->xyValues_TBL->getItemText(2, 1).text(), "30");
}
