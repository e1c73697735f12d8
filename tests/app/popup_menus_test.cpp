// The right-button pop-up menus: their entries, when they are shown, and
// the column layout of the scale-factor menu. The modal seam hands each
// pane to the test instead of running it.
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "MenuRules.h"
#include "Quillgrid.h"
#include "Table_lom2.h"
#include "TestHarness.h"
#include "TextField_lom2.h"

using namespace FX;

namespace {
// Each test sends the window a right-button release for one table or field, with the event kept in
// ev, and then reads the pane the window keeps. A qgtest::ModalScript counts the panes handed to
// the modal seam.
class PopUpMenus : public OneWindowFixture {
protected:
  // A skipped fixture has no window, so ev is left alone. Otherwise each test starts with a press
  // that was not dragged, at screen point 20,20.
  void SetUp() override {
    OneWindowFixture::SetUp();
    if (IsSkipped()) return;
    ev.moved = FALSE;
    ev.root_x = 20;
    ev.root_y = 20;
  }
  // Returns the window's own result: the tests expect 1 when a menu is handled and 0 when none is
  // shown.
  long release(int id, FXEvent* e) { return w->handle(nullptr, FXSEL(SEL_RIGHTBUTTONRELEASE, id), e); }

  // The entries of a pane: command texts, "-" for separators, with
  // "(off)" after a disabled command.
  static std::vector<std::string> entries(FXWindow* pane) {
    std::vector<std::string> out;
    // A null pane gives an empty list. Any child that is neither a command nor a separator shows
    // as "?", so an unexpected widget makes the comparison fail.
    for (FXWindow* c = pane ? pane->getFirst() : nullptr; c; c = c->getNext()) {
      if (FXMenuCommand* m = dynamic_cast<FXMenuCommand*>(c))
        out.push_back(std::string(m->getText().text()) + (m->isEnabled() ? "" : " (off)"));
      else if (dynamic_cast<FXMenuSeparator*>(c))
        out.push_back("-");
      else
        out.push_back("?");
    }
    return out;
  }
  // Replaces the window's factor list. Entry k gets factor k + 1, so the fourth name, at k = 3,
  // shows as "name (4.000000e+00)". An empty name is the column break that the layout tests use.
  void setFactors(const std::vector<std::string>& names) {
    delete[] w->conversionFactors;
    w->numConversionFactors = (int)names.size();
    w->conversionFactors = new MenuRules::ConversionFactor[names.size()];
    for (size_t k = 0; k < names.size(); ++k) {
      w->conversionFactors[k].name = names[k].c_str();
      w->conversionFactors[k].factor = (double)k + 1;
    }
  }
  // The scale-factor pane's first child is taken as the column matrix. This gives null when there
  // is no pane or that child is not a matrix.
  FXMatrix* factorMatrix() { return w->popUpPane ? dynamic_cast<FXMatrix*>(w->popUpPane->getFirst()) : nullptr; }

  FXEvent ev;
};

TEST_F(PopUpMenus, CurvePointsMenuOffersOrderByDiffOnlyWithADifference) {
  qgtest::ModalScript script;
  EXPECT_EQ(release(Quillgrid::ID_CURVE_POINTS_TABLE, &ev), 1);
  ASSERT_EQ(script.count(), 1u);
  EXPECT_EQ(script.last().kind, ModalSeam::POPUP_MENU);
  EXPECT_EQ(entries(w->popUpPane), (std::vector<std::string>{"un-Highlight points", "-", "Delete row(s)", "-",
                                                             "Order by % diff (off)", "-", "Cancel"}));
  // The third child, after "un-Highlight points" and a separator, is "Delete row(s)".
  FXMenuCommand* del = dynamic_cast<FXMenuCommand*>(w->popUpPane->getFirst()->getNext()->getNext());
  ASSERT_NE(del, nullptr);
  EXPECT_EQ(del->getTarget(), w);
  EXPECT_EQ(del->getSelector(), (FXSelector)Quillgrid::ID_DELETE_CURVE_ROWS);
  FXMenuCommand* cancel = dynamic_cast<FXMenuCommand*>(w->popUpPane->getLast());
  ASSERT_NE(cancel, nullptr);
  // Cancel has no target, so choosing it only closes the menu.
  EXPECT_EQ(cancel->getTarget(), nullptr);

  // A value in column 2 of the first row counts as a difference, which enables the ordering entry.
  w->curveData_TBL->setItemText(0, 2, "1.5");
  release(Quillgrid::ID_CURVE_POINTS_TABLE, &ev);
  EXPECT_NE(w->popUpPane, nullptr);
  EXPECT_EQ(entries(w->popUpPane)[4], "Order by % diff");

  // A press dragged across the table shows nothing.
  ev.moved = TRUE;
  // A moved press is still reported as handled, but the seam count stays at 2, so no third menu
  // was shown.
  EXPECT_EQ(release(Quillgrid::ID_CURVE_POINTS_TABLE, &ev), 1);
  EXPECT_EQ(script.count(), 2u);
  w->cleanUpPopUpPane();
  EXPECT_EQ(w->popUpPane, nullptr);
}

TEST_F(PopUpMenus, XYValuesMenuNeedsASelectionAndLarsonMillerMenuDeletesRows) {
  qgtest::ModalScript script;
  w->xyValues_TBL->killSelection(FALSE);
  // With nothing selected the release is not handled and no menu reaches the seam.
  EXPECT_EQ(release(Quillgrid::ID_XY_VALUES_TABLE, &ev), 0);
  EXPECT_EQ(script.count(), 0u);
  w->xyValues_TBL->selectRange(1, 2, 0, 1, FALSE);
  EXPECT_EQ(release(Quillgrid::ID_XY_VALUES_TABLE, &ev), 1);
  EXPECT_EQ(entries(w->popUpPane), (std::vector<std::string>{"Delete row(s)", "-", "Cancel"}));
  EXPECT_EQ(dynamic_cast<FXMenuCommand*>(w->popUpPane->getFirst())->getSelector(),
            (FXSelector)Quillgrid::ID_DELETE_XY_ROWS);

  EXPECT_EQ(release(Quillgrid::ID_LMP_TABLE, &ev), 1);
  EXPECT_EQ(entries(w->popUpPane), (std::vector<std::string>{"Delete row(s)", "-", "Cancel"}));
  EXPECT_EQ(dynamic_cast<FXMenuCommand*>(w->popUpPane->getFirst())->getSelector(),
            (FXSelector)Quillgrid::ID_DELETE_LMP_ROWS);

  // The equation menus use a pane of their own. Their copy command sends back the same equation id
  // that opened it.
  EXPECT_EQ(release(Quillgrid::ID_EXCEL_EQUATION_FIRST + 4, &ev), 1);
  EXPECT_EQ(entries(w->popUpPaneExcelEqn), (std::vector<std::string>{"Copy equation", "-", "Cancel"}));
  EXPECT_EQ(dynamic_cast<FXMenuCommand*>(w->popUpPaneExcelEqn->getFirst())->getSelector(),
            (FXSelector)(Quillgrid::ID_EXCEL_EQUATION_FIRST + 4));
  EXPECT_NE(w->popUpPane, nullptr);  // one pane of each kind
  EXPECT_EQ(script.count(), 3u);
}

TEST_F(PopUpMenus, ScaleFactorMenuStartsANewColumnAfterEachUnnamedEntry) {
  qgtest::ModalScript script;
  // In {"a","b","","c"}, a and b fill column 0 and the empty name ends that column. c is then row
  // 0 of column 1. Empty names add no child, so there are 3 children in 2 rows, and c keeps its
  // list index 3 in its selector.
  setFactors({"a", "b", "", "c"});
  EXPECT_EQ(release(Quillgrid::ID_Y_SCALE_FIELD, nullptr), 1);
  FXMatrix* m = factorMatrix();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->getNumRows(), 2);
  ASSERT_EQ(m->numChildren(), 3);
  FXMenuCommand* c = dynamic_cast<FXMenuCommand*>(m->childAtIndex(2));
  ASSERT_NE(c, nullptr);
  EXPECT_STREQ(c->getText().text(), "c (4.000000e+00)");
  EXPECT_EQ(c->getSelector(), (FXSelector)(Quillgrid::ID_Y_SCALE_FACTOR_FIRST + 3));
  EXPECT_EQ(m->colOfChild(c), 1);
  EXPECT_EQ(m->rowOfChild(c), 0);

  // In {"a","","b","c"}, a stands alone in column 0 and a filler frame pads it to the 2 rows of
  // column 1, which holds b and c. That gives 4 children.
  setFactors({"a", "", "b", "c"});
  release(Quillgrid::ID_Y_SCALE_FIELD, nullptr);
  m = factorMatrix();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->getNumRows(), 2);
  ASSERT_EQ(m->numChildren(), 4);
  EXPECT_NE(dynamic_cast<FXHorizontalFrame*>(m->childAtRowCol(1, 0)), nullptr);  // the filler under a
  FXMenuCommand* b = dynamic_cast<FXMenuCommand*>(m->childAtRowCol(0, 1));
  FXMenuCommand* last = dynamic_cast<FXMenuCommand*>(m->childAtRowCol(1, 1));
  ASSERT_TRUE(b && last);
  EXPECT_STREQ(b->getText().text(), "b (3.000000e+00)");
  EXPECT_EQ(last->getSelector(), (FXSelector)(Quillgrid::ID_Y_SCALE_FACTOR_FIRST + 3));

  // Choosing an entry writes its factor and closes the menu.
  last->getTarget()->handle(last, FXSEL(SEL_COMMAND, last->getSelector()), nullptr);
  EXPECT_STREQ(w->y_axisScaleFactor->getText().text(), "4.000000e+00");
  EXPECT_EQ(script.count(), 2u);
}

TEST_F(PopUpMenus, ScaleFactorMenuShowsNothingWithoutNamedFactors) {
  qgtest::ModalScript script;
  delete[] w->conversionFactors;
  w->conversionFactors = nullptr;
  w->numConversionFactors = 0;
  // Both an empty list and a list of only unnamed entries leave the release unhandled.
  EXPECT_EQ(release(Quillgrid::ID_Y_SCALE_FIELD, &ev), 0);
  setFactors({"", ""});
  EXPECT_EQ(release(Quillgrid::ID_Y_SCALE_FIELD, &ev), 0);
  EXPECT_EQ(script.count(), 0u);
}

TEST_F(PopUpMenus, ScaleFactorMenuOffersOnlyEntriesWithAScaleFactorId) {
  // Entry 101 would send the first data-source id.
  qgtest::ModalScript script;
  // Of the 103 entries, only those inside the scale-factor id range get a command, and the last
  // one sends ID_Y_SCALE_FACTOR_LAST.
  setFactors(std::vector<std::string>(103, "f"));
  release(Quillgrid::ID_Y_SCALE_FIELD, &ev);
  FXMatrix* m = factorMatrix();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->numChildren(), Quillgrid::ID_Y_SCALE_FACTOR_LAST - Quillgrid::ID_Y_SCALE_FACTOR_FIRST + 1);
  EXPECT_EQ(dynamic_cast<FXMenuCommand*>(m->getLast())->getSelector(), (FXSelector)Quillgrid::ID_Y_SCALE_FACTOR_LAST);
}

}  // namespace
