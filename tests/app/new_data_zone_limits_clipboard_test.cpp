// Data that replace the data source's table (a paste, "Copy image x/y
// data", "Clear table" and new values) start from even zone limits over
// the new data, as a fresh start does: the limits of the data before would
// squeeze them. Limits read with their data from a data file are kept.
#include <string>

#include "ForeignClipboard.h"
#include "PickedGraphFixture.h"
#include "WidgetInput.h"

using namespace FX;

namespace {

const int ZONES = 6;

class NewDataZoneLimits : public PickedGraphFixture {
protected:
  void SetUp() override {
    PickedGraphFixture::SetUp();
    if (IsSkipped()) return;
    FXListBox* list = w->numOfEquations_LB;
    list->setCurrentItem(ZONES - 1, FALSE);
    list->handle(list, FXSEL(SEL_COMMAND, FXListBox::ID_LIST), (void*)(FXival)(ZONES - 1));
    ASSERT_EQ(w->numEquations, ZONES);
  }
  // n rows of x evenly from `from` to `to`, y = sqrt(x), as text.
  static std::string rowsText(double from, double to, int n) {
    std::string text;
    for (int i = 0; i < n; ++i) {
      const double x = from + (to - from) * i / (n - 1);
      text += FXStringFormat("%.10g\t%.10g\n", x, std::sqrt(x)).text();
    }
    return text;
  }
  void typeRows(double from, double to, int n) {
    for (int i = 0; i < n; ++i) {
      const double x = from + (to - from) * i / (n - 1);
      w->xyValues_TBL->setItemText(i, 0, FXStringFormat("%.10g", x));
      w->xyValues_TBL->setItemText(i, 1, FXStringFormat("%.10g", std::sqrt(x)));
    }
  }
  void fitData() {
    qgtest::ModalScript script;
    qgtest::clickOn(w->fitData_Btn);
    ASSERT_TRUE(w->copyEqns_Btn->isEnabled()) << (script.count() ? script.last().text.text() : "");
  }
  std::vector<double> limits() const {
    return std::vector<double>(w->fitPlotZoneMarkers_real_x, w->fitPlotZoneMarkers_real_x + ZONES);
  }
  void expectEvenLimits(double from, double to) {
    for (int j = 0; j < ZONES; ++j)
      EXPECT_NEAR(w->fitPlotZoneMarkers_real_x[j], from + (to - from) / ZONES * (j + 1), 1e-9 * to) << j;
  }
};

TEST_F(NewDataZoneLimits, ReplacedDataStartFromEvenLimitsAndFileLimitsAreKept) {
  // The first data, on x = 0.5..10, and their fit.
  w->tabBook->setCurrent(1, TRUE);
  typeRows(0.5, 10, 20);
  w->dataSource = 1;
  w->setDataSource();
  fitData();
  expectEvenLimits(0.5, 10);

  // 200 rows on x = 0.5..100 pasted with the tool-bar Paste.
  {
    qgtest::ForeignClipboard elsewhere(rowsText(0.5, 100, 200));
    ASSERT_TRUE(elsewhere.owning());
    qgtest::ModalScript script;
    sendCommandOf(w->paste_TB);
    ASSERT_EQ(w->xyValues_TBL->getItemText(199, 0), "100");
  }
  fitData();
  expectEvenLimits(0.5, 100);

  // The picked points copied over them ("Copy image x/y data"), on
  // x = 10..230.
  defineAxes();
  for (int k = 0; k < 12; ++k) click(60 + 20 * k, 200);
  ASSERT_TRUE(w->copyImageDataToXY_Btn->isEnabled());
  {
    qgtest::ModalScript script;
    script.press(MBOX_CLICKED_YES);  // the table's data are replaced
    qgtest::clickOn(w->copyImageDataToXY_Btn);
  }
  ASSERT_NEAR(FXDoubleVal(w->xyValues_TBL->getItemText(11, 0)), 230, 1e-9);
  // Picking made the image the data source; the XY values are chosen again.
  qgtest::clickOn(w->dataSource_RB[1]);
  ASSERT_EQ(w->dataSource, 1);
  fitData();
  expectEvenLimits(10, 230);

  // "Clear table", then values typed on x = 5..400.
  FXButton* clear = qgtest::buttonSending(w, Quillgrid::ID_CLEAR_XY_VALUES_TABLE);
  ASSERT_NE(clear, nullptr);
  qgtest::clickOn(clear);
  typeRows(5, 400, 40);
  fitData();
  expectEvenLimits(5, 400);

  // Limits moved by the user are saved with their data in a data file; a
  // cleared table and the file opened: the file's limits stay.
  for (int j = 0; j < ZONES - 1; ++j) w->fitPlotZoneMarkers_real_x[j] = 50.0 * (j + 1);
  fitData();
  const std::vector<double> moved = limits();
  ASSERT_TRUE(w->writeSettingsFile("limits.qwr"));
  qgtest::clickOn(clear);
  typeRows(1, 20, 10);
  {
    qgtest::ModalScript script;
    w->openDataFile("limits.qwr");
  }
  ASSERT_EQ(w->xyValues_TBL->getItemText(39, 0), "400");
  fitData();
  for (int j = 0; j < ZONES; ++j) EXPECT_NEAR(w->fitPlotZoneMarkers_real_x[j], moved[j], 1e-9) << j;

  // Ctrl+V in the table from its first cell: rows pasted over part of the
  // data change them, and the limits stay; pasted over all of them they
  // are new data.
  Table_lom2* xy = w->xyValues_TBL;
  auto controlV = [xy](const std::string& text) {
    qgtest::ForeignClipboard elsewhere(text);
    ASSERT_TRUE(elsewhere.owning());
    xy->killSelection(FALSE);
    xy->setCurrentItem(0, 0, FALSE);
    xy->selectRange(0, 0, 0, 0, FALSE);
    ASSERT_EQ(qgtest::typeKey(xy, KEY_v, "v", CONTROLMASK), 1);
  };
  controlV(rowsText(6, 30, 5));
  ASSERT_EQ(xy->getItemText(4, 0), "30");
  fitData();
  for (int j = 0; j < ZONES; ++j) EXPECT_NEAR(w->fitPlotZoneMarkers_real_x[j], moved[j], 1e-9) << j;
  controlV(rowsText(2, 900, 60));
  ASSERT_EQ(xy->getItemText(59, 0), "900");
  fitData();
  expectEvenLimits(2, 900);
}

}  // namespace
