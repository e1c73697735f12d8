// Pictures on which a trace by colour can leave the curve it was started
// on: two straight lines of nearly the same blue that cross (their
// channels differ by 11, 23 and 24, inside every colour difference the
// program offers), and a line with a legend's sample line of its own
// colour lying just under it. White 600 x 400 pictures, lines 3 pixels
// high in each column. Used by the tests of the rules and of the window.
#ifndef QUILLGRID_TESTS_CROSSINGCURVES_H
#define QUILLGRID_TESTS_CROSSINGCURVES_H

#include <fx.h>

#include <vector>

namespace crossing {

const int WIDTH = 600, HEIGHT = 400;
const int FIRST_COLUMN = 50, LAST_COLUMN = 550;  // both lines' columns
const int CROSSING_COLUMN = 300;

inline FX::FXColor lineA() { return FXRGB(30, 80, 200); }
inline FX::FXColor lineB() { return FXRGB(41, 103, 224); }

// Line A climbs from row 350 to row 100, line B falls from 100 to 350;
// they cross at column 300, row 225.
inline int rowOfA(int x) { return 350 - (x - FIRST_COLUMN) / 2; }
inline int rowOfB(int x) { return 100 + (x - FIRST_COLUMN) / 2; }

// The legend's sample line: columns 360..420 of row 210, 15 rows under
// line A where it starts.
const int LEGEND_FIRST = 360, LEGEND_LAST = 420, LEGEND_ROW = 210;

inline void drawLine(std::vector<FX::FXColor>& px, int (*row)(int), FX::FXColor c) {
  for (int x = FIRST_COLUMN; x <= LAST_COLUMN; ++x)
    for (int y = row(x) - 1; y <= row(x) + 1; ++y) px[size_t(y) * WIDTH + x] = c;
}

// Lines A and B.
inline std::vector<FX::FXColor> crossingLines() {
  std::vector<FX::FXColor> px(size_t(WIDTH) * HEIGHT, FXRGB(255, 255, 255));
  drawLine(px, rowOfB, lineB());
  drawLine(px, rowOfA, lineA());
  return px;
}

// Line A alone.
inline std::vector<FX::FXColor> lineAOnly() {
  std::vector<FX::FXColor> px(size_t(WIDTH) * HEIGHT, FXRGB(255, 255, 255));
  drawLine(px, rowOfA, lineA());
  return px;
}

// Line A with the legend's sample line, 3 pixels high, in A's colour.
inline std::vector<FX::FXColor> lineWithLegend() {
  std::vector<FX::FXColor> px = lineAOnly();
  for (int x = LEGEND_FIRST; x <= LEGEND_LAST; ++x)
    for (int y = LEGEND_ROW - 1; y <= LEGEND_ROW + 1; ++y) px[size_t(y) * WIDTH + x] = lineA();
  return px;
}

}  // namespace crossing

#endif
