// The fitting run of the main window: each step reads its widgets, has
// FitComputation do the arithmetic (the rows read as points of the curve
// fit type, the equation zones, one polynomial per zone, the results of
// every row, the fitted curve and the equation texts) and writes what it
// returns: differences per row, statistics, coefficient tables, formulas,
// the results table, the Larson-Miller summary and the series of the fit
// plots. The messages of a refused run and the warning that equations as
// written lose their fit are the window's.
#include <algorithm>
#include <cmath>
#include <vector>

#include "DataPlot.h"
#include "EquationRules.h"
#include "FitComputation.h"
#include "ModalSeam.h"
#include "PipelineRules.h"
#include "Quillgrid.h"
#include "Table_lom2.h"
#include "TextField_lom2.h"
#include "WidgetHelpers.h"
#include "fox16.h"

using namespace FX;
using namespace WidgetHelpers;

namespace {
const int NUM_ZONES = EquationRules::MAX_ZONES;
const int LMP_TYPE = PipelineRules::LMP;
const FXColor RED = argb(0xFFFF0000);
const FXColor YELLOW = argb(0xFFFFFF00);

void setFieldText(FXTextField* field, const FXString& text) {
  if (field) field->setText(text);
}

// Writes a cell only where the table has it (a value table's own
// setItemText for a Table_lom2).
template <class Table>
void setCell(Table* table, int row, int column, const FXString& text) {
  if (table && row >= 0 && column >= 0 && row < table->getNumRows() && column < table->getNumColumns())
    table->setItemText(row, column, text);
}

const char* sourceTableName(int dataSource) {
  switch (dataSource) {
    case 0: return "the image data points table";
    case 1: return "the xy values data points table";
    case 2: return "the LMP data points table";
    default: return "unknown";
  }
}

// The cells of a data row that must hold numbers, as the messages name them.
const char* dataCellsName(bool lmp) { return lmp ? "time, stress or temperature" : "x or y"; }

// The rows from `first` on (the first row with an empty data cell, where
// the data ends) that still hold a value in a data cell: none of them is
// fitted. Empty when there are none.
FXString rowsNotFittedText(Table_lom2* table, bool lmp, int first) {
  if (!table) return FXString::null;
  const int columns = std::min(lmp ? 3 : 2, table->getNumColumns());
  int count = 0;
  for (int r = first; r < table->getNumRows(); ++r)
    for (int c = 0; c < columns; ++c)
      if (!table->isEmpty(r, c)) {
        ++count;
        break;
      }
  return count ? PipelineRules::rowsAfterDataText(count, first + 1, dataCellsName(lmp)) : FXString::null;
}
}  // namespace

// The working data of one fitting run, filled step by step.
struct Quillgrid::FitRun {
  bool lmp = false;
  // The options, read from their widgets by the steps that need them.
  FitComputation::Options options;
  // The table row of every data point (table order) and its cells.
  std::vector<int> rows;
  std::vector<FitComputation::Row> cells;
  // What the steps of the computation returned.
  FitComputation::Result result;
  // The slopes the rows and the fitted curve have.
  bool positiveSlope = false, negativeSlope = false;
};

std::vector<int> Quillgrid::getDataPointRows(int n, int* leftOut) {
  std::vector<int> rows;
  if (leftOut) *leftOut = 0;
  const bool lmp = curveFitType == LMP_TYPE;
  Table_lom2* table = lmp ? lmpData_TBL : dataSourceTable;
  if (!table) return rows;
  const int columns = lmp ? 3 : 2;
  rows.reserve(n > 0 ? n : 0);
  for (int i = 0; i < n && i < table->getNumRows(); ++i) {
    bool numbers = true;
    for (int c = 0; c < columns && numbers; ++c) numbers = PipelineRules::isNumberText(table->cellText(i, c));
    if (numbers)
      rows.push_back(i);
    else if (leftOut)
      ++*leftOut;
  }
  return rows;
}

void Quillgrid::getPlotXYData(int n, bool* xOk, bool* yOk, bool* tOk, double* temperatures, FXString* temperatureList,
                              double* xs, double* ys, const std::vector<int>* dataPointRows) {
  FitRun run;
  // Rows whose cells hold text that is not a number are no data points.
  run.rows = dataPointRows ? *dataPointRows : getDataPointRows(n, nullptr);
  readFitPoints(n, run, temperatureList ? *temperatureList : FXString::null);
  const FitComputation::Points& points = run.result.points;
  *xOk = points.xOk;
  *yOk = points.yOk;
  *tOk = points.tOk;
  if (temperatureList) *temperatureList = points.temperatureList;
  for (size_t k = 0; k < points.x.size(); ++k) {
    if (temperatures && k < points.temperatures.size()) temperatures[k] = points.temperatures[k];
    if (xs && ys) {
      xs[k] = points.x[k];
      ys[k] = points.y[k];
    }
  }
}

void Quillgrid::readFitPoints(int n, FitRun& run, const FXString& temperatureList) {
  plotXmin = plotYmin = 1e99;
  plotXmax = plotYmax = -1e99;
  plotRangeKnown = true;
  minTemperature = 1e100;
  maxTemperature = -1;
  readRowOptions(run);
  FitComputation::Points& points = run.result.points;
  points = FitComputation::Points();
  points.temperatureList = temperatureList;
  if (!run.lmp && n > 0 && (!checkDataSourceIsSetCorrectly() || !dataSourceTable)) {
    points.xOk = points.yOk = false;
    return;
  }
  // The Larson-Miller parameters go in as one change of their table.
  const CellBatch_lom2 batch(run.lmp ? lmpData_TBL : nullptr);
  readFitCells(run);
  points = FitComputation::readPoints(run.cells, run.options, temperatureList);
  for (size_t k = 0; k < points.lmp.size(); ++k)
    setCell(lmpData_TBL, run.rows[k], 3, FXStringFormat("%.0lf", points.lmp[k]));
  plotXmin = points.xmin;
  plotXmax = points.xmax;
  plotYmin = points.ymin;
  plotYmax = points.ymax;
  minTemperature = points.minTemperature;
  maxTemperature = points.maxTemperature;
}

void Quillgrid::readRowOptions(FitRun& run) {
  FitComputation::Options& options = run.options;
  run.lmp = curveFitType == LMP_TYPE;
  options.type = curveFitType;
  options.C = lmp_C_TF ? lmp_C_TF->toDouble() : 20.0;
  onCmdXaxisTemperatureUnits(nullptr, 0, nullptr);
  options.temperatureScale = isChecked(xAxisIsTemperature_Chk) ? temperatureScale : -1;
  if (y_axisScaleFactor) {
    yAxisScaleFactor = y_axisScaleFactor->toDouble();
    if (yAxisScaleFactor < 1e-50) {
      y_axisScaleFactor->setText("1.0");
      yAxisScaleFactor = y_axisScaleFactor->toDouble();
    }
  }
  setScaleFactorTextfieldBackColor();
  options.scaleFactor = yAxisScaleFactor;
}

void Quillgrid::readFitCells(FitRun& run) {
  Table_lom2* table = run.lmp ? lmpData_TBL : dataSourceTable;
  run.cells.assign(table ? run.rows.size() : 0, FitComputation::Row());
  for (size_t k = 0; k < run.cells.size(); ++k) {
    FitComputation::Row& row = run.cells[k];
    row.x = table->toDouble(run.rows[k], 0);
    row.y = table->toDouble(run.rows[k], 1);
    if (run.lmp) row.temperature = table->toDouble(run.rows[k], 2);
  }
}

bool Quillgrid::getQuillgrid() {
  const StepClock clock(fitStepTimes, "whole run");
  FitRun run;
  if (!startFitRun(run) || !gatherFitData(run) || !splitIntoZones(run) || !fitZones(run)) return false;
  writeZoneMismatches(run);
  writeRowResults(run);
  writeZoneResults(run);
  computeFittedCurve(run);
  writeLarsonMillerSummary(run);
  writeEquationTexts(run);
  finishFitRun(run);
  decimalsOfFit = run.options.decimals;
  warnOfEquationsLosingTheirFit(run);
  return true;
}

// Clears every result, and reads the options of the run's texts: the
// variable of the formulas, the Larson-Miller constant as shown, the
// decimals and the forms of the numbers and limits.
bool Quillgrid::startFitRun(FitRun& run) {
  const StepClock clock(fitStepTimes, "clearing and options");
  maxAbsPercentDiff = 0;
  plotNote = FXString::null;
  if (lmp_C_TF) lmp_C_TF->setBackColor(defaultTextFieldBackColor);
  clearFitResults();
  if (!checkDataSourceIsSetCorrectly()) return false;
  clearFitColumnsOfDataSource();

  FitComputation::Options& options = run.options;
  // The spreadsheet cell that stands for x.
  if (excel_cell_TF) {
    FXString cell = excel_cell_TF->getText();
    cell.upper();
    cell.trim();
    excel_cell_TF->setText(cell);
    // Without a cell the formulas would read LN() or (1/): no name.
    if (!cell.empty() || isChecked(lmp_ZELK_formatting_Chk)) {
      options.variable = getVariableName();
      options.noteVariable = getVariableName(true);
    }
  }
  if (options.variable.empty() && excel_cell_TF) excel_cell_TF->setBackColor(RED);

  run.lmp = curveFitType == LMP_TYPE;
  options.cText = fieldText(lmp_C_TF);
  options.decimals = currentItemNumber(numOfDecimalsInCoefficients_LB);
  options.commaDecimal = useCommaForDecimal;
  options.simpleFormat = isChecked(lmp_ZELK_formatting_Chk);
  options.authorMode = authorMode;
  options.xIsTemperature = isChecked(xAxisIsTemperature_Chk);
  options.wholeNumberLimits = isChecked(forceXBoundariesToWholeNumbers_Chk);
  options.limitsAsNumbers = isChecked(writeBoundaryValuesAsNumbersNotLn_Chk);
  return true;
}

// The rows to fit, and series 0 of the plots: the transformed points.
bool Quillgrid::gatherFitData(FitRun& run) {
  const StepClock clock(fitStepTimes, "gathering the rows");
  const int leading = getNumberOfRowsWithData();
  int leftOut = 0;
  run.rows = getDataPointRows(leading, &leftOut);
  numRowsWithData = (int)run.rows.size();
  if (numRowsWithData == 0) {
    drawFitPlots(true);
    FXString text = FXStringFormat("You have your data source as %s but there is no data in this table.",
                                   sourceTableName(dataSource));
    const FXString notFitted = rowsNotFittedText(run.lmp ? lmpData_TBL : dataSourceTable, run.lmp, leading);
    if (!notFitted.empty()) text += "\n" + notFitted;
    ModalSeam::error(this, MBOX_OK, "Missing data", text);
    return false;
  }
  tellLeftOutRows(run, leading, leftOut);

  freePlotDataArrays();
  allocatePlotDataArrays(2);
  readFitPoints(leading, run, FXString::null);
  const FitComputation::Points& points = run.result.points;
  if (points.ok()) {
    std::copy(points.x.begin(), points.x.end(), plotDataX[0]);
    std::copy(points.y.begin(), points.y.end(), plotDataY[0]);
    scaleFactorOfFit = yAxisScaleFactor;
    return true;
  }
  freePlotDataArrays();
  const bool xOk = points.xOk, yOk = points.yOk;
  FXString text;
  if (!points.tOk && xOk && yOk) {
    text = "Some of your time/stress/temperature values are too small, all values must be greater than 0.";
  } else {
    const char* which = !xOk && !yOk ? "x and y" : (!xOk ? "x" : "y");
    text = FXStringFormat("Some of your %s values are 0 or negative, pick a different plot type.", which);
  }
  ModalSeam::error(this, MBOX_OK, "Illegal values", text);
  return false;
}

// Rows whose cells hold text (a pasted header row) are no data, and the
// data ends at the first row with an empty data cell: the user hears how
// many rows were left out or not fitted, once for the same rows.
void Quillgrid::tellLeftOutRows(FitRun& run, int leading, int leftOut) {
  const FXString notFitted = rowsNotFittedText(run.lmp ? lmpData_TBL : dataSourceTable, run.lmp, leading);
  if (leftOut == 0 && notFitted.empty()) {
    leftOutRowsTold = FXString::null;
    return;
  }
  FXString told = FXStringFormat("%d:", run.lmp ? 2 : dataSource);
  for (int row = 0, k = 0; row < leading; ++row) {
    if (k < (int)run.rows.size() && run.rows[k] == row)
      ++k;
    else
      told += FXStringFormat("%d,", row);
  }
  told += notFitted;
  if (told == leftOutRowsTold) return;
  leftOutRowsTold = told;
  FXString text;
  if (leftOut > 0) text = PipelineRules::leftOutRowsText(leftOut, dataCellsName(run.lmp));
  if (leftOut > 0 && !notFitted.empty()) text += "\n";
  text += notFitted;
  ModalSeam::information(this, MBOX_OK, "Rows left out", text);
}

// The zone limits, the points sorted by x and split into zones, and the
// check that every zone's fit takes more points than its order.
bool Quillgrid::splitIntoZones(FitRun& run) {
  const StepClock clock(fitStepTimes, "sorting and zones");
  FitComputation::Options& options = run.options;
  options.overlap = currentItemNumber(numOfOverlapPoints_LB);
  if (numEquations < 1) numEquations = 1;
  if (numEquations > NUM_ZONES) numEquations = NUM_ZONES;
  options.zones = numEquations;
  for (int z = 0; z < NUM_ZONES; ++z) options.orders[z] = fit_order[z];
  // The limits are kept inside the data, or spread evenly over data that
  // replaced the table's earlier data; the plot is drawn only once the
  // fit is made, so a refused run shows no fit.
  const int source = run.lmp ? 2 : dataSource;
  const bool newData = source >= 0 && source < 3 && zoneLimitsForNewData[source];
  if (newData) zoneLimitsForNewData[source] = false;
  placeZoneMarkers(newData, false);

  // The inner limits are the limits' own values; their fields show them
  // rounded.
  const FitComputation::Zones& zones = run.result.zones =
      FitComputation::splitIntoZones(run.result.points, options, fitPlotZoneMarkers_real_x);
  // Series 0 in the order of x; the Larson-Miller points keep the colour of
  // their temperature.
  const int numPoints = (int)zones.x.size();
  if (run.lmp) {
    assignLMPcellColorIcons(run.result.points.temperatureList, run.rows);
    const std::vector<FXColor> colors(plotPointColors[0], plotPointColors[0] + numPoints);
    for (int i = 0; i < numPoints; ++i) plotPointColors[0][i] = colors[zones.sortedRow[i]];
  }
  std::copy(zones.x.begin(), zones.x.end(), plotDataX[0]);
  std::copy(zones.y.begin(), zones.y.end(), plotDataY[0]);
  const int j = zones.shortZone;
  if (j < 0) return true;
  freePlotDataArrays();
  ModalSeam::error(this, MBOX_OK, "Bad boundaries",
                   FXStringFormat("There are not enough points between %s and %s for a %d-order fit (Eqn. #%d) "
                                  "with %d overlap points.",
                                  getFormattedNumberFoxAxis(0, zones.b[j]).text(),
                                  getFormattedNumberFoxAxis(0, zones.b[j + 1]).text(), zones.orders[j], j + 1,
                                  zones.overlap));
  return false;
}

// One least-squares fit per zone, through the fixed y-intercept where it
// is asked for; the points take their zone's colour.
bool Quillgrid::fitZones(FitRun& run) {
  const StepClock clock(fitStepTimes, "least-squares solves");
  FitComputation::Options& options = run.options;
  options.interceptAsked = isChecked(setEqnYIntercept_Chk);
  if (equation_Y_intercept_TF) equation_Y_intercept_TF->setBackColor(defaultTextFieldBackColor);
  // An empty text, or one that is not a number, has no intercept to give.
  double intercept = 0;
  options.haveIntercept = interceptValue(&intercept);
  options.intercept = intercept;
  interceptOfFit = NAN;
  const FitComputation::Zones& zones = run.result.zones;
  if (FitComputation::interceptMissing(zones, options)) {
    if (equation_Y_intercept_TF) equation_Y_intercept_TF->setBackColor(RED);
    freePlotDataArrays();
    ModalSeam::error(this, MBOX_OK, "Illegal Y-intercept value", "Check your value for the Y-intercept.");
    return false;
  }
  run.result.fits = FitComputation::fitZones(zones, options);
  if (run.result.fits.interceptFixed) interceptOfFit = intercept;
  if (!run.lmp)
    for (int z = 0; z < zones.n; ++z)
      for (int i : zones.members[z]) plotPointColors[0][i] = getPlotPointColor(static_cast<unsigned>(zones.zoneOf[i]));
  return true;
}

// The mismatch of neighbouring zones at their common limit.
void Quillgrid::writeZoneMismatches(FitRun& run) {
  const StepClock clock(fitStepTimes, "zone mismatches");
  const FitComputation::Fits& fits = run.result.fits;
  for (int j = 0; j + 1 < run.result.zones.n; ++j)
    if (fits.haveMismatch[j]) setFieldText(eqnFit_TF[3][j], FXStringFormat("%.4lf%%", fits.mismatch[j]));
}

// Per data row, in table order: the fitted value and the % difference
// beside the row, and the row of the results table. Cells a row gets no
// value for stay empty (they were cleared when the run started).
void Quillgrid::writeRowResults(FitRun& run) {
  const StepClock clock(fitStepTimes, "row results into cells");
  const FitComputation::RowResults& results = run.result.rows =
      FitComputation::rowResults(run.result.points, run.result.zones, run.result.fits, run.options);
  // Fitted values go into the XY table only when they are in its units.
  const bool keepFitOutOfXYTable = isChecked(xAxisIsTemperature_Chk) || std::fabs(1 - yAxisScaleFactor) > 1e-50;
  if (copyConvertedTableAll_Btn) copyConvertedTableAll_Btn->enable();
  if (copyConvertedTableXY_Btn) copyConvertedTableXY_Btn->enable();

  // The rows' results go into each table as one change, repainted once.
  const CellBatch_lom2 sourceBatch(dataSourceTable), resultsBatch(convertedXYValues_TBL), lmpBatch(lmpData_TBL);
  const bool xyTable = dataSourceTable == xyValues_TBL;
  Table_lom2* diffTable = run.lmp ? lmpData_TBL : dataSourceTable;
  const int diffColumn = run.lmp ? 4 : (xyTable ? 3 : 2);
  for (size_t k = 0; k < results.rows.size(); ++k) {
    const int j = run.rows[k];
    const FitComputation::RowResult& row = results.rows[k];
    // Each text is written once and put into every cell that shows it.
    const FXString fitText = row.haveFit ? getFormattedNumberFoxAxis(1, row.fit) : FXString::null;
    const FXString diffText = row.haveDiff ? EquationRules::fixedText(1, row.diff) : FXString::null;
    if (row.haveDiff) setCell(diffTable, j, diffColumn, diffText);
    if (row.haveFit && !run.lmp && xyTable && !keepFitOutOfXYTable) setCell(dataSourceTable, j, 2, fitText);
    // The results table lists the fitted rows one after the other.
    // x as the table it came from holds it (the Larson-Miller parameter
    // as its table shows it).
    setCell(convertedXYValues_TBL, (int)k, 0,
            run.lmp ? getFormattedBoundaryValueForOutput(row.x) : EquationRules::valueText(row.x, useCommaForDecimal));
    setCell(convertedXYValues_TBL, (int)k, 1, getFormattedNumberFoxAxis(1, row.y));
    if (row.haveFit) setCell(convertedXYValues_TBL, (int)k, 2, fitText);
    if (row.haveDiff) setCell(convertedXYValues_TBL, (int)k, 3, diffText);
  }
  maxAbsPercentDiff = results.maxAbsPercentDiff;
  run.positiveSlope = results.positiveSlope;
  run.negativeSlope = results.negativeSlope;
  if (run.lmp) writeLarsonMillerRange(run);
}

// The range of the Larson-Miller parameter (LMP/1000) in its two fields,
// each with the value in full as its tool tip; the last zone ends at its
// largest value.
void Quillgrid::writeLarsonMillerRange(FitRun& run) {
  const FitComputation::RowResults& results = run.result.rows;
  if (results.smallestX < 1000000) {
    const double x = results.smallestX;
    setFieldText(lmpMin_TF, getFormattedBoundaryValueForOutput(std::floor(x * 1000) / 1000));
    if (lmpMin_TF) lmpMin_TF->setTipText(getFormattedBoundaryValueForOutput(x));
  }
  if (results.largestX > 0) {
    const double x = results.largestX;
    setFieldText(lmpMax_TF, getFormattedBoundaryValueForOutput(std::ceil(x * 1000) / 1000));
    if (lmpMax_TF) lmpMax_TF->setTipText(getFormattedBoundaryValueForOutput(x));
  }
  fitPlotZoneMarkers_real_x[run.result.zones.n - 1] = results.largestX;
}

// Per zone: R², largest difference, coefficient table and formula; a zone
// that was not fitted says so in its formula field.
void Quillgrid::writeZoneResults(FitRun& run) {
  const StepClock clock(fitStepTimes, "statistics, coefficient tables, formulas");
  FitComputation::Result& result = run.result;
  // The copied equations write their limits as the fit plot resolves x.
  run.options.resolutionPerPixel = fitPlot ? fitPlot->getXaxisResolutionPerPixel() : 0.0;
  const FitComputation::Texts& texts = result.texts =
      FitComputation::zoneTexts(result.points, result.zones, result.fits, result.rows, run.options);
  for (int z = 0; z < result.zones.n; ++z) {
    if (result.fits.fitted[z]) {
      setFieldText(eqnFit_TF[1][z], texts.r2[z]);
      setFieldText(eqnFit_TF[2][z], texts.largestDiff[z]);
      fillCoefficientsTable(z, result.zones.orders[z], result.fits.coef[z]);
    }
    setFieldText(excelEqn_TF[z], texts.formula[z]);
    plotNoteFormula[z] = texts.noteFormula[z];
  }
}

// Series 1, the fitted curve: evenly spaced over the data, each point from
// its zone's polynomial. A zone that was not fitted has no curve: its
// points are not a number, which the plots leave out.
void Quillgrid::computeFittedCurve(FitRun& run) {
  const StepClock clock(fitStepTimes, "fitted curve");
  const FitComputation::Curve& curve = run.result.curve =
      FitComputation::fittedCurve(plotDataCounts[1], run.result.points, run.result.zones, run.result.fits);
  std::copy(curve.x.begin(), curve.x.end(), plotDataX[1]);
  std::copy(curve.y.begin(), curve.y.end(), plotDataY[1]);
  if (curve.ymin < plotYmin) plotYmin = curve.ymin;
  if (curve.ymax > plotYmax) plotYmax = curve.ymax;
  if (curve.positiveSlope) run.positiveSlope = true;
  if (curve.negativeSlope) run.negativeSlope = true;
}

// The Larson-Miller summary: temperature range, the copy table's cells and
// the note of the fit plots.
void Quillgrid::writeLarsonMillerSummary(FitRun& run) {
  const StepClock clock(fitStepTimes, "Larson-Miller summary");
  if (!run.lmp) return;
  const FitComputation::Result& result = run.result;
  for (int z = 0; z < result.zones.n; ++z) {
    if (!result.fits.fitted[z]) continue;
    const FXString minT = getFormattedNumber(1, minTemperature);
    const FXString maxT = getFormattedNumber(1, maxTemperature);
    setFieldText(lmpMinTemperature_TF, minT);
    setFieldText(lmpMaxTemperature_TF, maxT);
    const FXString lower = z == 0 ? getFormattedNumber(3, plotXmin) : fieldText(eqnFit_TF[0][z - 1]);
    setCell(hiddenLMPStuff_TBL, 0, 2, "'" + run.options.cText);
    setCell(hiddenLMPStuff_TBL, 0, 0, "'" + lower);
    setCell(hiddenLMPStuff_TBL, 0, 1, "'" + fieldText(eqnFit_TF[0][z]));
    setCell(hiddenLMPStuff_TBL, 0, 3, "'" + minT);
    setCell(hiddenLMPStuff_TBL, 0, 4, "'" + maxT);
    setCell(hiddenLMPStuff_TBL, z, 5, "'" + result.texts.largestDiff[z] + "%");
    setCell(hiddenLMPStuff_TBL, z, 6, result.texts.formula[z]);
  }
  const FXString lmpLow = lmpMin_TF ? lmpMin_TF->getTipText() : FXString::null;
  const FXString lmpHigh = lmpMax_TF ? lmpMax_TF->getTipText() : FXString::null;
  plotNote = FitComputation::larsonMillerNote(result, run.options, lmpLow, lmpHigh);
  if (run.positiveSlope && lmp_C_TF) lmp_C_TF->setBackColor(YELLOW);
}

// The coefficients adjusted so that neighbouring zones meet (coefficient
// row 2), and the two equation texts for copying: not adjusted and
// adjusted.
void Quillgrid::writeEquationTexts(FitRun& run) {
  const StepClock clock(fitStepTimes, "adjusted tables, equation texts");
  const FitComputation::Texts& texts = run.result.texts;
  writeAdjustedCoefficients(texts.adjusted, run.result.fits.fitted);
  for (int t = 0; t < 2; ++t) setCell(hiddenLMPStuff_TBL, hiddenTableEqnRows[t], 0, texts.copied[t]);
}

// The plots, the copy button, the slope labels, the wheel step and the
// zone markers.
void Quillgrid::finishFitRun(FitRun& run) {
  const StepClock clock(fitStepTimes, "plots, labels, wheel step, markers");
  drawFitPlots(false);
  if (copyEqns_Btn) copyEqns_Btn->enable();
  setEquationSlopeLabels(run.positiveSlope, run.negativeSlope);
  defineMinMouseWheelStepSize();
  drawZoneMarkers(false);
}

// Whether the equations as written carry their fits: each fitted zone's
// coefficients at the chosen decimals, as the tables, formulas and copied
// equations hold them, evaluated on the points the zone's fit took and
// compared with the fit's own values there (the rule of
// EquationRules::checkWrittenFit). High powers of an x far from 0 cancel to more
// digits than the coefficients hold. The zones whose written equations
// lose the fit are named in one warning per run, with what would help;
// the results stay as shown, as the coefficients in full give them.
void Quillgrid::warnOfEquationsLosingTheirFit(FitRun& run) {
  heldFitWarning = FXString::null;
  if (!plotDataX || !plotDataY) {
    fitWarningTold = FXString::null;
    return;
  }
  const int decimals = run.options.decimals;
  const FitComputation::Zones& zones = run.result.zones;
  const FitComputation::Fits& fits = run.result.fits;
  // The most decimals "# decimals" offers.
  int maxDecimals = decimals;
  if (FXListBox* list = numOfDecimalsInCoefficients_LB)
    if (list->getNumItems() > 0) maxDecimals = FXIntVal(list->getItemText(list->getNumItems() - 1), 10);
  FXString lost;
  for (int z = 0; z < zones.n; ++z) {
    if (!fits.fitted[z] || fits.fittedValues[z].size() != zones.members[z].size()) continue;
    std::vector<double> fx, fy;
    for (int i : zones.members[z]) {
      fx.push_back(zones.x[i]);
      fy.push_back(zones.y[i]);
    }
    const EquationRules::WrittenFit check = EquationRules::checkWrittenFit((int)fx.size(), fx.data(), fy.data(),
                                                       fits.fittedValues[z].data(), fits.coef[z], zones.orders[z],
                                                       decimals, maxDecimals);
    if (check.carries) continue;
    FXString help;
    if (check.decimalsThatCarry > 0) {
      help = FXStringFormat("%d decimals would carry it", check.decimalsThatCarry);
    } else {
      if (zones.orders[z] > 1) help = "a lower order";
      if (zones.n < NUM_ZONES) help += help.empty() ? "more equations" : " or more equations";
      help = help.empty() ? FXString("no number of decimals carries it") : help + " would help";
    }
    // R² as its field shows it; one of the size a lost fit can give in
    // exponent form.
    auto r2Text = [this, &check](double r2) {
      if (!check.r2Defined) return FXString(EquationRules::UNDEFINED_R2_TEXT);
      return std::fabs(r2) < 1e6 ? getFormattedNumber(6, r2) : EquationRules::roundedText('e', 3, r2);
    };
    lost += FXStringFormat("Eqn. #%d (%s, %s = %s): R^2 of the fit %s, of the written equation %s; %s.\n", z + 1,
                           EquationRules::fitOrderLabel(zones.orders[z]).text(), run.lmp ? "LMP/1000" : "x",
                           zoneRangeText(z).text(), r2Text(check.fitR2).text(), r2Text(check.writtenR2).text(),
                           help.text());
  }
  if (lost.empty()) {
    fitWarningTold = FXString::null;
    return;
  }
  const FXString text = FXStringFormat(
      "The coefficients written with %d decimals do not give the curve that was fitted:\n\n%s\n"
      "The R^2, differences and plots shown are those of the coefficients in full; copied equations and "
      "formulas give the R^2 of the written equation.",
      decimals, lost.text());
  // A search that fits many times (the Larson-Miller constant) tells only
  // of the fit it ends with.
  if (holdFitWarnings)
    heldFitWarning = text;
  else
    tellEquationsLosingTheirFit(text);
}

void Quillgrid::tellEquationsLosingTheirFit(const FXString& text) {
  // Once per change of the fit or of how it is written: a run that only
  // repeats the last one (the same "# decimals" chosen again) says nothing.
  if (text == fitWarningTold) return;
  fitWarningTold = text;
  ModalSeam::warning(this, MBOX_OK, "Equations lose their fit", text);
}
