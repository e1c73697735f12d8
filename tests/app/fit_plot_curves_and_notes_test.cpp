// The fit plots after "Fit data": a zone without a fit draws no curve; the
// note stands where a fresh start puts it, whatever fit came before; and
// the note stays readable over the data.
#include <cmath>
#include <string>
#include <vector>

#include "ControlsSplitter.h"
#include "FitWindowFixture.h"
#include "Globals.h"
#include "fox16.h"

using namespace FX;

namespace {

const FXColor GREEN = argb(0xFF00FF00);
const FXColor BLACK = argb(0xFF000000);

class FitPlotPictures : public FitWindowFixture {
protected:
  // The pixels of the main fit plot's last picture.
  std::vector<FXColor> pixels(const char* name) {
    FXImage* img = picture(w->fitPlot, name);
    std::vector<FXColor> p;
    if (!img) return p;
    width = img->getWidth();
    height = img->getHeight();
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) p.push_back(img->getPixel(x, y));
    return p;
  }
  FXColor background() const { return BACK_GROUND_COLORS[w->plotBackgroundColorIndex]; }
  // The fit plot's pictures after "Fit data" with the equations shown on
  // it and without them.
  struct NotePictures {
    std::vector<FXColor> shown, hidden;
  };
  NotePictures picturesWithAndWithoutNote(const char* name) {
    NotePictures p;
    w->showEquationOnImage_Chk->setCheck(TRUE);
    pressFitData();
    p.shown = pixels(name);
    w->showEquationOnImage_Chk->setCheck(FALSE);
    pressFitData();
    p.hidden = pixels((std::string(name) + "_without_note").c_str());
    EXPECT_EQ(p.shown.size(), p.hidden.size());
    EXPECT_FALSE(p.shown.empty());
    return p;
  }
  FXColor at(const std::vector<FXColor>& p, int x, int y) const { return p[(size_t)y * width + x]; }
  int width = 0, height = 0;
  qgtest::ModalScript script;
};

// Zone 1 holds three points at one x: its second-order fit cannot be made.
TEST_F(FitPlotPictures, ZoneWithoutAFitDrawsNoCurve) {
  std::vector<Row> rows;
  for (double x : {1.0, 2.0, 3.0, 4.0, 5.0, 5.0, 5.0, 7.0, 8.0, 9.0, 10.0}) rows.push_back({x, x * x + 3, 0});
  typeXY(rows);
  w->numEquations = 3;
  const double limits[] = {4.5, 6, 10};
  for (int j = 0; j < 3; ++j) w->fitPlotZoneMarkers_real_x[j] = limits[j];
  for (int z = 0; z < 3; ++z) setOrder(z, 2);
  w->numOfOverlapPoints_LB->setCurrentItem(0, FALSE);
  ASSERT_EQ(w->currentItemNumber(w->numOfOverlapPoints_LB), 0);
  pressFitData();
  ASSERT_EQ(field(w->excelEqn_TF[1]), "error - not fitted");
  ASSERT_NE(field(w->excelEqn_TF[0]), "error - not fitted");

  FXImage* img = picture(w->fitPlot, "unfitted_zone");
  ASSERT_NE(img, nullptr);
  const int from = w->fitPlot->getPixelsFromRealX(4.5), to = w->fitPlot->getPixelsFromRealX(6.0);
  // The fitted zones have their curves; the zone between has none, in any
  // row of the picture, beside its points at x = 5.
  const FXColor curve = GREEN;
  const int points = w->fitPlot->getPixelsFromRealX(5.0), disc = PLOT_POINT_SIZE[w->plotPointSize] + 2;
  EXPECT_GT(countInColumns(img, w->fitPlot->getPixelsFromRealX(1.5), from - 2, curve), 0);
  EXPECT_GT(countInColumns(img, to + 2, w->fitPlot->getPixelsFromRealX(9.5), curve), 0);
  EXPECT_EQ(countInColumns(img, from + 2, points - disc, curve), 0);
  EXPECT_EQ(countInColumns(img, points + disc, to - 2, curve), 0);
}

// An x-vs-y fit draws the same picture before and after a Larson-Miller
// fit, whose summary stands bottom left.
TEST_F(FitPlotPictures, NotesStandAsAfterAFreshStartAfterALarsonMillerFit) {
  w->showEquationOnImage_Chk->setCheck(TRUE);
  typeQuadratic();
  setOrder(0, 2);
  pressFitData();
  const std::vector<FXColor> before = pixels("note_before_lmp");
  ASSERT_FALSE(before.empty());

  std::vector<Row> rows;
  for (double T : {800.0, 900.0})
    for (double t : {10.0, 100.0, 1000.0}) rows.push_back({t, std::exp(8 - 0.2 * (std::log10(t) + 20) * T / 1000), T});
  typeLMP(rows);
  setOrder(0, 1);
  pressFitData();
  ASSERT_FALSE(field(w->excelEqn_TF[0]).empty());

  setFitType(0);
  typeQuadratic();
  setOrder(0, 2);
  pressFitData();
  const std::vector<FXColor> after = pixels("note_after_lmp");
  ASSERT_EQ(after.size(), before.size());
  int differing = 0;
  for (size_t i = 0; i < after.size(); ++i) differing += after[i] != before[i];
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(script.count(), 0u);
}

// Points and the fitted curve run through the top left, where the note of
// the equation stands: every pixel of its glyphs stands among the text's
// own pixels and the plot's grey or white background only, never beside
// a coloured point or the curve.
TEST_F(FitPlotPictures, NoteStaysReadableOverTheData) {
  std::vector<Row> rows;
  for (int i = 0; i <= 200; ++i) {
    const double x = 0.05 * i;
    rows.push_back({x, (10 - x) * (10 - x) + 0.5 * std::sin(7 * x), 0});
  }
  typeXY(rows);
  setOrder(0, 4);
  const NotePictures p = picturesWithAndWithoutNote("note_over_data");
  ASSERT_FALSE(HasFailure());
  const std::vector<FXColor>& shown = p.shown;
  const std::vector<FXColor>& hidden = p.hidden;

  const FXColor back = background();
  int glyphs = 0, besideData = 0;
  for (int y = 1; y + 1 < height; ++y)
    for (int x = 1; x + 1 < width; ++x) {
      // A glyph pixel: drawn by the note, where the data left another colour.
      if (!sameRGB(at(shown, x, y), BLACK) || sameRGB(at(hidden, x, y), BLACK)) continue;
      ++glyphs;
      const FXColor around[4] = {at(shown, x - 1, y), at(shown, x + 1, y), at(shown, x, y - 1), at(shown, x, y + 1)};
      // The text is black on the background, smoothed with greys between;
      // points and the curve are coloured.
      for (FXColor c : around) besideData += FXREDVAL(c) != FXGREENVAL(c) || FXGREENVAL(c) != FXBLUEVAL(c);
    }
  EXPECT_GT(glyphs, 100);
  EXPECT_EQ(besideData, 0);
  // The data under the note were there to hide it.
  int dataUnderNote = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      dataUnderNote += sameRGB(at(shown, x, y), back) && !sameRGB(at(hidden, x, y), back);
  EXPECT_GT(dataUnderNote, 0);
}

// Six equations of the fourth order on 200 rows, their note drawn on the
// fit plot at the window's size and with the bar between the plot and its
// controls dragged up and the window lowered until the plot is as low as
// it was at the start before it had that bar (161 pixels): nothing of the note stands outside
// the frame or on it, over the tick labels (the pictures with and without
// the note are the same there), and the note is drawn inside.
TEST_F(FitPlotPictures, ANoteOfSixEquationsStaysInsideTheFrame) {
  std::vector<Row> rows;
  for (int i = 0; i < 200; ++i) {
    const double x = 0.5 + i * 99.5 / 199;
    rows.push_back({x, 50 + 30 * std::sin(x / 12) + 0.02 * x * x, 0});
  }
  typeXY(rows);
  w->numOfEquations_LB->setCurrentItem(5, FALSE);
  w->handle(w->numOfEquations_LB, FXSEL(SEL_COMMAND, Quillgrid::ID_NUM_EQUATIONS), nullptr);
  ASSERT_EQ(w->numEquations, 6);
  for (int z = 0; z < 6; ++z) setOrder(z, 4);
  for (bool squeezed : {false, true}) {
    SCOPED_TRACE(squeezed ? "plot 161 high" : "plot as the window gives it");
    if (squeezed) {
      // The bar as high as it goes (the controls all shown), then the
      // window lower by what the plot has beyond 161 pixels.
      const int bar = w->fittingControlsScroll->getY() - 2;
      dragSplitterBar(w->fitPlotSplitter, bar, 0);
      settle();
      w->resize(w->getWidth(), w->getHeight() - (w->fitPlotCanvas->getHeight() - 161));
      settle();
      ASSERT_EQ(w->fitPlotCanvas->getHeight(), 161);
    }
    const NotePictures p = picturesWithAndWithoutNote("six_equations_note");
    ASSERT_FALSE(HasFailure());
    ASSERT_FALSE(field(w->excelEqn_TF[5]).empty());
    const std::vector<FXColor>& shown = p.shown;
    const std::vector<FXColor>& hidden = p.hidden;

    // The frame: its left and right edges are the plot's X range, its top
    // and bottom edges the rows above and below the middle that are black
    // from the one to the other (but where points at the ends of the data
    // stand on them).
    int left = 0, right = 0;
    w->fitPlot->getMinMaxXPixels(&left, &right);
    auto edgeRow = [&](int r) {
      int black = 0;
      for (int x = left; x <= right; ++x) black += sameRGB(at(hidden, x, r), BLACK);
      return black > (right - left) * 9 / 10;
    };
    int top = height / 2, bottom = height / 2;
    while (top > 0 && !edgeRow(top)) --top;
    while (bottom < height - 1 && !edgeRow(bottom)) ++bottom;
    ASSERT_TRUE(edgeRow(top) && edgeRow(bottom) && bottom - top > 40) << top << " " << bottom;

    int outside = 0, inside = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const bool differs = !sameRGB(at(shown, x, y), at(hidden, x, y));
        if (x > left && x < right && y > top && y < bottom)
          inside += differs;
        else
          outside += differs;
      }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 1000);
  }
  EXPECT_EQ(script.count(), 0u);
}

}  // namespace
