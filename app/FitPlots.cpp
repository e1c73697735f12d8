// The fit plots of the Curve Fitting tab: the plot-data arrays handed to
// the nine plots, point colours, the note with the equations, and drawing
// all plots after a fit or as blanks.
#include <cmath>

#include "DataPlot.h"
#include "EquationRules.h"
#include "Globals.h"
#include "PipelineRules.h"
#include "Quillgrid.h"
#include "Table_lom2.h"
#include "WidgetHelpers.h"
#include "fox16.h"

using namespace FX;
using namespace WidgetHelpers;

namespace {
const int NUM_ZONES = EquationRules::MAX_ZONES;
// drawFitPlots fills v[0 .. n] with n clamped to at most NUM_ZONES, so this size holds every limit
// from plotXmin to the last zone marker.
const int NUM_SMALL_PLOTS = EquationRules::MAX_ZONES + 1;  // one per zone boundary
const int LMP_TYPE = PipelineRules::LMP;
// The background index at which the default point colour and the Larson-Miller line turn white
// instead of black.
const int BLACK_BACKGROUND = 2;
}  // namespace

// ---- plot-data arrays

void Quillgrid::allocatePlotDataArrays(int n) {
  // Freeing first walks the old numPlotSeries, so it must come before that count is overwritten;
  // calling this twice then loses nothing.
  freePlotDataArrays();
  if (n < 0) n = 0;
  numPlotSeries = n;
  // Without a canvas this is 0 and every curve series falls back to the row count.
  const int canvasThird = fitPlotCanvas ? fitPlotCanvas->getWidth() / 3 : 0;
  const int rows = numRowsWithData < 0 ? 0 : numRowsWithData;
  plotDataCounts = new int[n];
  plotDataX = new double*[n];
  plotDataY = new double*[n];
  plotPointColors = new FXColor*[n];
  for (int s = 0; s < n; ++s) {
    // Series 0 holds the data points; every later one a fitted curve,
    // drawn with at least a point per three pixels.
    const int count = s == 0 ? rows : (canvasThird > rows ? canvasThird : rows);
    plotDataCounts[s] = count;
    // The () value-initialises the coordinates to 0 until the caller writes them.
    plotDataX[s] = new double[count]();
    plotDataY[s] = new double[count]();
    plotPointColors[s] = new FXColor[count];
    // Every point starts black; callers recolour the data points afterwards.
    for (int k = 0; k < count; ++k) plotPointColors[s][k] = FXRGB(0, 0, 0);
  }
}

void Quillgrid::freePlotDataArrays() {
  // A null plotDataX marks nothing allocated; the other arrays are still checked one by one before
  // they are deleted.
  if (!plotDataX) return;
  for (int s = 0; s < numPlotSeries; ++s) {
    delete[] plotDataX[s];
    if (plotDataY) delete[] plotDataY[s];
    if (plotPointColors) delete[] plotPointColors[s];
  }
  delete[] plotDataX;
  delete[] plotDataY;
  delete[] plotPointColors;
  delete[] plotDataCounts;
  // Nulled so a second call returns at once and drawFitPlots sees no data until the next
  // allocation.
  plotDataX = nullptr;
  plotDataY = nullptr;
  plotPointColors = nullptr;
  plotDataCounts = nullptr;
}

FXColor Quillgrid::getPlotPointColor(unsigned index) {
  // Indexes below the table size get a temperature colour; any other index gets white on the black
  // background and black on the others.
  if (index < NUM_LMP_TEMP_COLORS) return LMP_TEMP_COLORS[index];
  return plotBackgroundColorIndex == BLACK_BACKGROUND ? argb(0xFFFFFFFF) : argb(0xFF000000);
}

void Quillgrid::setPlotBackgroundColor() {
  // An index out of range falls back to 0; then exactly the matching radio button is checked.
  if (plotBackgroundColorIndex < 0 || plotBackgroundColorIndex >= NUM_BACK_GROUND_COLORS) plotBackgroundColorIndex = 0;
  for (int k = 0; k < NUM_BACK_GROUND_COLORS; ++k)
    if (plotBackground_RB[k]) plotBackground_RB[k]->setCheck(k == plotBackgroundColorIndex);
}

// ---- note

FXString Quillgrid::zoneRangeText(int z) {
  // A zone outside 0 .. NUM_ZONES - 1 gets an empty text.
  if (z < 0 || z >= NUM_ZONES) return FXString::null;
  // The limits' own values, not their rounded field texts.
  double lo = z == 0 ? (plotDataX && plotDataX[0] && numRowsWithData > 0 ? plotDataX[0][0] : plotXmin)
                     : fitPlotZoneMarkers_real_x[z - 1];
  double hi = fitPlotZoneMarkers_real_x[z];
  // Types 1 and 3 convert both limits with exp, and type 4 with 1/x unless the box asks for the
  // values as they stand; for example, a limit of 2 shows as about 7.389 or as 0.5.
  if (curveFitType == 1 || curveFitType == 3) {
    lo = std::exp(lo);
    hi = std::exp(hi);
  } else if (curveFitType == 4 && !isChecked(writeBoundaryValuesAsNumbersNotLn_Chk)) {
    lo = 1.0 / lo;
    hi = 1.0 / hi;
  }
  return getFormattedNumberFoxAxis(0, lo) + " - " + getFormattedNumberFoxAxis(0, hi);
}

FXString Quillgrid::addNewlinesToPlotNote(FXString note) {
  // The variable followed by '^', used below to find the powers in the note's formulas.
  const FXString token = FXStringFormat("%s^", getVariableName().text());
  if (curveFitType == LMP_TYPE) {
    // The Larson-Miller fit ignores the passed note and uses the stored summary, which still gets
    // the line breaks below.
    note = plotNote;
  } else if (numRowsWithData > 1 && numEquations > 0 && plotDataX && plotDataX[0]) {
    // numEquations is clamped so plotNoteFormula and the field arrays are not read past NUM_ZONES.
    const int n = numEquations < NUM_ZONES ? numEquations : NUM_ZONES;
    for (int z = 0; z < n; ++z) {
      const FXString range = zoneRangeText(z);
      const FXString& formula = plotNoteFormula[z];
      // Author mode drops R² and reads only the max. diff. field (column 2); otherwise column 1
      // supplies R².
      if (authorMode)
        note += FXStringFormat("y %s   %s  Max. diff. = %s%%\n", formula.text(), range.text(),
                               fieldText(eqnFit_TF[2][z]).text());
      else
        note += FXStringFormat("y %s   %s  R^2 = %s   Max. diff. = %s%%\n", formula.text(), range.text(),
                               fieldText(eqnFit_TF[1][z]).text(), fieldText(eqnFit_TF[2][z]).text());
    }
  }
  // Long formulas break after their 4th, 8th and 12th powers.
  for (int k = 4; k <= 12; k += 4) {
    const FXString power = FXStringFormat("%s%d", token.text(), k);
    // Only a power followed by a space matches: with variable x, "x^4 " becomes "x^4\n", while
    // "x^14 " is left alone because it does not contain "x^4 ".
    note.substitute(power + " ", power + "\n", true);
  }
  // The note is built first and then emptied when the image should not show equations.
  if (!isChecked(showEquationOnImage_Chk)) note = FXString::null;
  return note;
}

// ---- drawing

void Quillgrid::sizeHalfWidthPlot() {
  if (!fitPlotCanvas || !halfWidthPlotCanvas) return;
  const int w = fitPlotCanvas->getWidth() / 2;
  const int h = fitPlotCanvas->getHeight() / 2;
  // The half-width canvas is resized only when its size differs from half the main canvas and both
  // halves are positive.
  if (w > 0 && h > 0 && (halfWidthPlotCanvas->getWidth() != w || halfWidthPlotCanvas->getHeight() != h))
    halfWidthPlotCanvas->resize(w, h);
}

void Quillgrid::drawFitPlots(bool blank) {
  // Sizing happens before the early return, so it also runs during start-up.
  sizeHalfWidthPlot();
  if (isStartingUp || !fitPlotCanvas || !halfWidthPlotCanvas || !fitPlot || !halfWidthPlot) return;
  const int backgroundIndex =
      plotBackgroundColorIndex >= 0 && plotBackgroundColorIndex < NUM_BACK_GROUND_COLORS ? plotBackgroundColorIndex : 0;
  const FXColor background = BACK_GROUND_COLORS[backgroundIndex];

  // Both the data series and a curve series are needed; anything less falls through to the blank
  // branch, which also frees the arrays.
  if (!blank && plotDataX && plotDataY && plotDataCounts && numPlotSeries >= 2 && plotDataCounts[0] > 0) {
    FXString xTitle = "x", yTitle = "y";
    FXColor lineColor = argb(0xFF00FF00);
    if (curveFitType == LMP_TYPE) {
      xTitle = "LMP/1000";
      yTitle = "ln(Stress)";
      lineColor = backgroundIndex == BLACK_BACKGROUND ? argb(0xFFFFFFFF) : argb(0xFF000000);
    }
    const FXString note = addNewlinesToPlotNote(FXString::null);
    // Per series: the data (0) gets line width 0 and point size s, the curve (1) width 1 and point
    // size 0.
    const int widths[2] = {0, 1};
    const int sizeIndex = plotPointSize >= 0 && plotPointSize < NUM_PLOT_POINT_SIZES ? plotPointSize : 1;
    const int s = PLOT_POINT_SIZE[sizeIndex];
    const int fullSizes[2] = {s, 0};
    // The half-width plot draws its data points at half size.
    const int halfSizes[2] = {s / 2, 0};
    const int counts[2] = {plotDataCounts[0], plotDataCounts[1]};

    DataPlot* plots[2] = {fitPlot, halfWidthPlot};
    FXCanvas* canvases[2] = {fitPlotCanvas, halfWidthPlotCanvas};
    for (int p = 0; p < 2; ++p) {
      DataPlot* plot = plots[p];
      plot->setData(background, xTitle, yTitle, note, true, -1, -1, useCommaForDecimal, false, counts, plotDataX, 2,
                    plotDataY);
      plot->setLegends(nullptr);
      plot->setMinMax(plotXmin, plotXmax, plotYmin, plotYmax);
      plot->setPlotLineWidth(widths);
      plot->setPlotPointSize(p == 0 ? fullSizes : halfSizes);
      plot->setPlotLineColor(lineColor);
      plot->outlinePoints(true);
      plot->setPlotPointColor(plotPointColors);
      // Every fit type places its note itself: the Larson-Miller summary
      // bottom left, the equations top left.
      plot->setNoteAlignemnt(curveFitType == LMP_TYPE ? DataPlot::BOTTOM_LEFT : DataPlot::TOP_LEFT);
      sizeHalfWidthPlot();
      // Each draw's time is recorded in fitStepTimes under this label while clock is in scope.
      const StepClock clock(fitStepTimes, p == 0 ? "fit plot" : "half-width plot");
      plot->drawPlot(canvases[p]);
    }

    // Small plot i shows the neighbourhood of boundary i: a quarter of
    // each adjacent zone.
    const int n = numEquations < 1 ? 1 : (numEquations > NUM_ZONES ? NUM_ZONES : numEquations);
    double v[NUM_SMALL_PLOTS];
    v[0] = plotXmin;
    for (int j = 1; j <= n; ++j) v[j] = fitPlotZoneMarkers_real_x[j - 1];
    for (int i = 0; i <= n; ++i) {
      DataPlot* plot = smallPlots[i];
      if (!plot || !smallPlotCanvas[i]) continue;
      plot->setData(background, FXString::null, FXString::null, FXStringFormat("#%d", i), true, -1, -1,
                    useCommaForDecimal, false, counts, plotDataX, 2, plotDataY);
      plot->setLegends(nullptr);
      double lo, hi;
      // With v = {0, 10, 30} and n = 2, plot 0 shows 0 .. 2.5, plot 1 shows 7.5 .. 15 and plot 2
      // shows 25 .. 30.
      if (i == 0) {
        lo = v[0];
        hi = v[0] + (v[1] - v[0]) / 4;
      } else if (i == n) {
        lo = v[i] - (v[i] - v[i - 1]) / 4;
        hi = v[i];
      } else {
        lo = v[i] - (v[i] - v[i - 1]) / 4;
        hi = v[i] + (v[i + 1] - v[i]) / 4;
      }
      plot->setMinMax(lo, hi, plotYmin, plotYmax);
      plot->autoScaleY(true);
      plot->setPlotLineWidth(widths);
      plot->setPlotPointSize(fullSizes);
      plot->setPlotLineColor(lineColor);
      plot->outlinePoints(true);
      plot->setPlotPointColor(plotPointColors);
      plot->showAxis(false);
      plot->setNoteAlignemnt(DataPlot::TOP_CENTER);
      const StepClock clock(fitStepTimes, "small plot");
      plot->drawPlot(smallPlotCanvas[i]);
    }
    return;
  }

  const StepClock clock(fitStepTimes, "blank plots");
  // Blanking frees the plot data, so a later redraw request draws blanks again until the arrays
  // are allocated anew.
  freePlotDataArrays();
  fitPlot->setBackgroundColor(background);
  fitPlot->blank(fitPlotCanvas);
  halfWidthPlot->setBackgroundColor(background);
  halfWidthPlot->blank(halfWidthPlotCanvas);
  for (int i = 0; i < NUM_SMALL_PLOTS; ++i) {
    if (!smallPlots[i] || !smallPlotCanvas[i]) continue;
    smallPlots[i]->setBackgroundColor(background);
    smallPlots[i]->blank(smallPlotCanvas[i]);
  }
}

DataPlot* Quillgrid::plotOfCanvas(FXObject* canvas) {
  if (!canvas) return nullptr;
  // Only the two large canvases map to a plot; any other sender gets null and is left untouched by
  // the redraw handler.
  if (canvas == fitPlotCanvas) return fitPlot;
  if (canvas == halfWidthPlotCanvas) return halfWidthPlot;
  return nullptr;
}

long Quillgrid::onCmdRedrawFitPlots(FXObject* sender, FXSelector, void*) {
  // A redraw flagged by the resize handler is done once and the flag cleared, whatever the sender.
  if (redrawFitPlots) {
    drawFitPlots(false);
    redrawFitPlots = false;
    return 1;
  }
  // An exposed canvas is cleared by the display: copy the plot's last
  // picture back, or draw again when the canvas has changed size.
  DataPlot* plot = plotOfCanvas(sender);
  FXCanvas* canvas = static_cast<FXCanvas*>(sender);
  // A canvas without a window id has nothing to paint on yet.
  if (!plot || !canvas->id()) return 1;
  FXImage* picture = plot->getImage();
  // The cached picture is reused only when its size matches the canvas exactly.
  if (picture && picture->id() && picture->getWidth() == canvas->getWidth() &&
      picture->getHeight() == canvas->getHeight()) {
    FXDCWindow dc(canvas);
    dc.drawImage(picture, 0, 0);
  } else {
    drawFitPlots(false);
    drawZoneMarkers(false);
  }
  return 1;
}

long Quillgrid::onCmdFitPlotImageResize(FXObject*, FXSelector, void*) {
  drawZoneMarkers(false);
  // The plots are redrawn on the next redraw command rather than here; only the zone markers are
  // drawn now.
  redrawFitPlots = true;
  return 1;
}

// ---- the plots themselves, which the destructor deletes

void Quillgrid::deletePlots() {
  delete fitPlot;
  // Each pointer is nulled so drawFitPlots returns early at its null checks instead of using a
  // deleted plot.
  fitPlot = nullptr;
  delete halfWidthPlot;
  halfWidthPlot = nullptr;
  for (DataPlot*& plot : smallPlots) {
    delete plot;
    plot = nullptr;
  }
}
