// What a fit input sets off: the "Equations lose their fit" warning shows
// once per change of the fit or of how it is written, not again for the
// same one; a field left with its value unchanged does not fit again; and
// ticking the y-intercept's "Set" with no value waits for one.
#include <fxkeys.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "FitWindowFixture.h"
#include "TextField_lom2.h"
#include "WidgetInput.h"

using namespace FX;

namespace {

const char* const CAPTION = "Equations lose their fit";

class FitInputChanges : public FitWindowFixture {
protected:
  void SetUp() override {
    FitWindowFixture::SetUp();
    if (IsSkipped()) return;
    // The window has the keyboard, as the user's own window has: a field
    // then hears when the focus leaves it.
    w->setFocus();
    ASSERT_TRUE(qgtest::runUntil([this] { return w->hasFocus() == TRUE; }));
    // Every run of the fit starts with this step.
    w->fitStepTimes = [this](const char* step, double) {
      if (std::string(step) == "clearing and options") ++runs;
    };
  }
  void TearDown() override {
    if (w) w->fitStepTimes = nullptr;
    FitWindowFixture::TearDown();
  }
  static void typeReturn(FXTextField* field) { qgtest::typeKey(field, KEY_Return, "\r"); }
  // The keyboard focus moved from a field to another widget, as a click
  // elsewhere moves it.
  void leave(FXTextField* field) {
    w->fitData_Btn->setFocus();
    EXPECT_TRUE(qgtest::runUntil([field] { return !field->hasFocus(); }));
  }
  // An item of a list box clicked in its drop-down list: the list box
  // tells its target, also when the item was already the current one.
  void choose(FXListBox* list, int number) {
    for (int i = 0; i < list->getNumItems(); ++i)
      if (FXIntVal(list->getItemText(i), 10) == number) {
        list->setCurrentItem(i, FALSE);
        list->handle(list, FXSEL(SEL_COMMAND, FXListBox::ID_LIST), (void*)(FXival)i);
        return;
      }
    ADD_FAILURE() << "no item " << number;
  }
  // 400 scattered points on x = 66..100, y about sin(x / 5).
  void typeScattered() {
    std::vector<Row> rows;
    uint32_t a = 12345, b = 777;
    for (int i = 0; i < 400; ++i) {
      a = a * 1664525u + 1013904223u;
      b = b * 1664525u + 1013904223u;
      const double x = 66 + 34 * (a >> 8) / 16777216.0;
      rows.push_back({x, std::sin(x / 5) + 0.1 * ((b >> 8) / 16777216.0 - 0.5), 0});
    }
    typeXY(rows);
  }
  size_t warnings() const {
    size_t n = 0;
    for (const ModalSeam::Request& r : script.requests()) n += str(r.caption) == CAPTION;
    return n;
  }
  int runs = 0;
  qgtest::ModalScript script;
};

// Order 8 on x = 66..100 loses its fit at 6 decimals. The warning shows
// at the first fit; choosing "6" again fits nothing again, and fitting
// again repeats the same fit and says nothing; decimals that carry the fit
// and then 6 again are a change, told once. Data cleared and typed anew
// give a new fit, told again.
TEST_F(FitInputChanges, EquationsLosingTheirFitAreToldOncePerChange) {
  typeScattered();
  choose(w->maxFitOrder_LB, 15);
  choose(w->numOfDecimalsInCoefficients_LB, 6);  // fits at order 1, which carries
  EXPECT_EQ(warnings(), 0u);
  setOrder(0, 8);
  pressFitData();
  ASSERT_EQ(warnings(), 1u);
  const int before = runs;
  choose(w->numOfDecimalsInCoefficients_LB, 6);
  choose(w->numOfDecimalsInCoefficients_LB, 6);
  pressFitData();
  EXPECT_EQ(runs, before + 1);  // only "Fit data" fits again ...
  EXPECT_EQ(warnings(), 1u);    // ... and the same warning is not shown again
  EXPECT_EQ(script.count(), 1u);

  choose(w->numOfDecimalsInCoefficients_LB, 20);
  EXPECT_EQ(warnings(), 1u);  // 20 decimals carry it
  choose(w->numOfDecimalsInCoefficients_LB, 6);
  EXPECT_EQ(warnings(), 2u);
  choose(w->numOfDecimalsInCoefficients_LB, 6);
  EXPECT_EQ(warnings(), 2u);
  // Another order is another fit.
  w->handle(w->decreaseFitOrder_Btn[0], FXSEL(SEL_COMMAND, Quillgrid::ID_DECREASE_FIT_ORDER), nullptr);
  ASSERT_EQ(w->fit_order[0], 7);
  EXPECT_EQ(warnings(), 3u);

  // "Clear table", as its button sends it.
  w->handle(w->xyValues_TBL, FXSEL(SEL_COMMAND, Quillgrid::ID_CLEAR_XY_VALUES_TABLE), nullptr);
  typeScattered();
  pressFitData();
  EXPECT_EQ(warnings(), 4u);
}

// The y scale factor: a text edited back to the factor of the fit shown,
// or the field left without an edit, fits nothing again; a new factor
// fits.
TEST_F(FitInputChanges, LeavingTheScaleFactorUnchangedDoesNotFitAgain) {
  typeQuadratic();
  setOrder(0, 2);
  pressFitData();
  ASSERT_TRUE(w->copyEqns_Btn->isEnabled());
  FXTextField* factor = w->y_axisScaleFactor;
  const int before = runs;

  factor->setFocus();
  factor->setCursorPos(factor->getText().length());
  qgtest::typeText(factor, "5");
  qgtest::typeKey(factor, KEY_BackSpace, "\b");
  ASSERT_STREQ(factor->getText().text(), "1.0");
  leave(factor);
  factor->setFocus();
  qgtest::typeText(factor, "0");  // 1.00
  leave(factor);
  factor->setFocus();
  leave(factor);
  EXPECT_EQ(runs, before);

  factor->setFocus();
  factor->selectAll();
  qgtest::typeText(factor, "2");
  leave(factor);
  EXPECT_EQ(runs, before + 1);
  EXPECT_NEAR(coefficient(0, 2), 4, 1e-9);
  EXPECT_EQ(script.count(), 0u);
}

// "Set" ticked with the field empty: no fit and no error yet; the field
// has the focus, and the value typed with Return is the one fitted
// through.
TEST_F(FitInputChanges, SetWithAnEmptyInterceptWaitsForTheValue) {
  typeQuadratic();  // y = 2x^2 - 3x + 5
  setOrder(0, 2);
  pressFitData();
  const int before = runs;
  FXTextField* intercept = w->equation_Y_intercept_TF;
  ASSERT_TRUE(intercept->getText().empty());

  qgtest::clickOn(w->setEqnYIntercept_Chk);
  ASSERT_TRUE(w->setEqnYIntercept_Chk->getCheck());
  EXPECT_EQ(script.count(), 0u) << script.last().caption.text();
  EXPECT_EQ(runs, before);
  EXPECT_TRUE(intercept->isEnabled());
  EXPECT_TRUE(qgtest::runUntil([intercept] { return intercept->hasFocus(); }));

  qgtest::typeText(intercept, "3");
  typeReturn(intercept);
  EXPECT_EQ(runs, before + 1);
  EXPECT_NEAR(coefficient(0, 0), 3, 1e-9);
  // Leaving the field after Return changes nothing more.
  leave(intercept);
  EXPECT_EQ(runs, before + 1);
  EXPECT_EQ(script.count(), 0u) << script.last().caption.text();
}

// A value that is not a number waits too; the value entered by leaving
// the field is fitted through, and leaving it unchanged fits nothing.
TEST_F(FitInputChanges, InterceptEnteredByLeavingTheFieldIsFittedThrough) {
  typeQuadratic();
  setOrder(0, 2);
  FXTextField* intercept = w->equation_Y_intercept_TF;
  intercept->setText("abc");
  pressFitData();
  const int before = runs;

  qgtest::clickOn(w->setEqnYIntercept_Chk);
  EXPECT_EQ(runs, before);
  EXPECT_EQ(script.count(), 0u) << script.last().caption.text();
  ASSERT_TRUE(qgtest::runUntil([intercept] { return intercept->hasFocus(); }));
  leave(intercept);  // still "abc"
  EXPECT_EQ(runs, before);

  intercept->setFocus();
  intercept->selectAll();
  qgtest::typeText(intercept, "4");
  leave(intercept);
  EXPECT_EQ(runs, before + 1);
  EXPECT_NEAR(coefficient(0, 0), 4, 1e-9);
  intercept->setFocus();
  leave(intercept);
  EXPECT_EQ(runs, before + 1);

  // Fit data with a text that is no number is refused, as an empty one is.
  intercept->setText("4x");
  pressFitData();
  ASSERT_EQ(script.count(), 1u);
  EXPECT_STREQ(script.last().caption.text(), "Illegal Y-intercept value");

  // Unticked: the fit goes free at once.
  qgtest::clickOn(w->setEqnYIntercept_Chk);
  EXPECT_FALSE(w->setEqnYIntercept_Chk->getCheck());
  EXPECT_NEAR(coefficient(0, 0), 5, 1e-9);
  EXPECT_EQ(script.count(), 1u);
}

}  // namespace
