// The magnified views beside (or under) the image view, the scan-direction
// view (a press on it chooses the search direction), and the home-made
// cursors of the image view, with the handlers of their options.
#include <exception>

#include "ChangeWidgetColors.h"
#include "Globals.h"
#include "Quillgrid.h"
#include "Table_lom2.h"
#include "Utilities_lom2.h"
#include "WidgetHelpers.h"
#include "fox16.h"

using namespace FX;
using namespace WidgetHelpers;

namespace {
const int M = Quillgrid::MAGNIFIED_SIZE;       // side of the magnified pixel window
const int S = Quillgrid::MAGNIFIED_VIEW_SIZE;  // side of the enlarged view
// Side of each cursor image in pixels; every cursor array here holds C x C colours.
const int C = Quillgrid::CURSOR_SIZE;
// Used as both the x and the y of the hot spot of every cursor made here.
const int HOT = Quillgrid::CURSOR_HOT_SPOT;
const FXColor BLACK = argb(0xFF000000);
const FXColor WHITE = argb(0xFFFFFFFF);

// Integer halving, rounding down for the non-negative values it gets here, e.g. half(5) is 2; it
// sets the half-widths of the arrowheads.
int half(int n) { return n / 2; }

// An image over a 60 x 60 pixel window, enlarged three times with
// nearest-pixel scaling and shown in the view; the image shown before is
// released afterwards.
void showMagnified(FXApp* app, FXImage*& image, FXColor* pixels, FXImageView* view) {
  // The image is scaled before create, so the server-side image already has the enlarged size; the
  // old image is released only once the view holds the new one, so the view never points at a
  // released image.
  FXImage* fresh = new FXImage(app, pixels, IMAGE_KEEP | IMAGE_SHMI | IMAGE_SHMP, M, M);
  fresh->scale(S, S, 0);
  fresh->create();
  view->setWidth(S);
  view->setImage(fresh);
  releaseAndDelete(image);
  image = fresh;
}

void renew(FXColor*& pixels) {
  delete[] pixels;
  pixels = nullptr;  // a failed allocation must not leave a freed array behind
  // M x M colours, uninitialised; each caller fills every cell.
  pixels = new FXColor[M * M];
}

// Writes a pixel of the 60 x 60 window when it lies inside.
void put(FXColor* pixels, int col, int row, FXColor c) {
  // Points outside the window are dropped, so marks near the edge are clipped: col -1 or col M
  // writes nothing.
  if (col >= 0 && col < M && row >= 0 && row < M) pixels[row * M + col] = c;
}

// A cross of two bars centred at (col, row): arms reach `arm` pixels out,
// bars are 2 * across + 1 pixels thick.
void crossMark(FXColor* pixels, int col, int row, int arm, int across, FXColor c) {
  // With arm 8 and across 1 this gives two bars 17 pixels long and 3 thick; with arm 2 and across
  // 0, a plus 5 pixels across.
  for (int d = -arm; d <= arm; ++d)
    for (int t = -across; t <= across; ++t) {
      put(pixels, col + d, row + t, c);
      put(pixels, col + t, row + d, c);
    }
}

FXColor pixelOf(FXImage* img, int x, int y, FXColor outside) {
  // A null image, an image without client-side pixel data, or a point outside it all give the
  // outside colour.
  if (!img || !img->getData() || x < 0 || y < 0 || x >= img->getWidth() || y >= img->getHeight()) return outside;
  return img->getPixel(x, y);
}

FXCursor* makeColorCursor(FXApp* app, const FXColor* pixels) {
  // A C x C colour cursor with its hot spot at (HOT, HOT), created at once; the caller owns it and
  // releases it with releaseAndDelete.
  FXCursor* c = new FXCursor(app, pixels, C, C, HOT, HOT);
  c->create();
  return c;
}
}  // namespace

// Shows or hides the three magnified frames and the two containers that can hold them, with the
// bottom option deciding which container shows. The scan-direction frame is shown here, and
// updateScanDirectionImage may hide it again when its own conditions fail. Nothing happens until
// the frames exist.
void Quillgrid::setShowMagnifiedImage() {
  if (!magnifiedViewsFrame || !imageBottomFrame || !magnifiedViewFrame[2]) return;
  if (showMagnifiedImage) {
    for (FXHorizontalFrame* f : magnifiedViewFrame) f->show();
    const bool bottom = isChecked(magnifiedViewsOnBottom_MRB);
    if (bottom) {
      imageBottomFrame->show();
      magnifiedViewsFrame->hide();
    } else {
      imageBottomFrame->hide();
      magnifiedViewsFrame->show();
    }
    updateScanDirectionImage();
  } else {
    for (FXHorizontalFrame* f : magnifiedViewFrame) f->hide();
    imageBottomFrame->hide();
    magnifiedViewsFrame->hide();
  }
  for (FXHorizontalFrame* f : magnifiedViewFrame) f->recalc();
  imageBottomFrame->recalc();
  magnifiedViewsFrame->recalc();
}

// Moves the five magnified windows into the bottom or the side container, moving only those whose
// parent differs. When the bottom option is off, the radio items are set to the side, so they
// match whichever caller got here.
void Quillgrid::setPositionMagnifiedViews() {
  if (!magnifiedViewsFrame || !imageBottomFrame) return;
  setShowMagnifiedImage();
  const bool bottom = isChecked(magnifiedViewsOnBottom_MRB);
  FXComposite* target = imageBottomFrame;
  FXComposite* other = magnifiedViewsFrame;
  if (!bottom) {
    target = magnifiedViewsFrame;
    other = imageBottomFrame;
    if (magnifiedViewsOnRightSide_MRB) magnifiedViewsOnRightSide_MRB->setCheck(TRUE);
    if (magnifiedViewsOnBottom_MRB) magnifiedViewsOnBottom_MRB->setCheck(FALSE);
  }
  // The windows are moved in this array's order.
  FXWindow* moved[5] = {magnifiedViewFrame[0], magnifiedViewColumn[0], magnifiedViewFrame[1],
                        magnifiedViewColumn[1], magnifiedViewFrame[2]};
  for (FXWindow* w : moved) {
    if (w->getParent() != target) w->reparent(target);
    w->recalc();
  }
  // With the views switched off the container stays hidden too, so that
  // no empty column or row keeps its room.
  if (showMagnifiedImage) target->show();
  // The other container is hidden whether the views are on or off.
  other->hide();
  target->recalc();
  other->recalc();
}

// Copies the three menu checks into their flags; the scan-direction view reads two of them when
// the layout is redone.
long Quillgrid::onCmdShowMagnifiedImage(FXObject*, FXSelector, void*) {
  showMagnifiedImage = showMagnifiedImage_MC->getCheck() != FALSE;
  showLineOnMagnifiedImage = showLineOnMagnifiedImage_MC->getCheck() != FALSE;
  showScanDirectionMagnifiedImage = showScanDirectionMagnifiedImage_MC->getCheck() != FALSE;
  setShowMagnifiedImage();
  return 1;
}

long Quillgrid::onCmdPositionMagnifiedViews(FXObject*, FXSelector sel, void*) {
  // Any id but the bottom one puts the views at the side.
  const bool bottom = FXSELID(sel) == ID_MAGNIFIED_VIEWS_BOTTOM;
  magnifiedViewsOnRightSide_MRB->setCheck(!bottom);
  magnifiedViewsOnBottom_MRB->setCheck(bottom);
  setPositionMagnifiedViews();
  // Resizing the window and clearing the axes each follow only their own option.
  if (resizeWindowWithNewImage->getCheck()) autoSizeWindow();
  if (clearAxisDefinitionsWithNewImage->getCheck()) resetAxis();
  return 1;
}

// Fills the 60 x 60 arrow picture: an edge colour on the four arms outside the central block, a
// two-pixel shaft and a triangular head pointing up (0), down (1), left (2) or right (3).
void Quillgrid::scanDirectionPixels(int direction, FXColor arrow, FXColor* pixels) {
  const FXColor edge = argb(0xFFD2D2D2), rest = argb(0xFFC8C8C8);
  for (int r = 0; r < M; ++r)
    for (int k = 0; k < M; ++k) {
      // Rows and columns 20 to 39 form the middle bands; cells of one band outside the other
      // band's range take the edge colour.
      const bool midCols = k >= 20 && k <= 39, midRows = r >= 20 && r <= 39;
      const bool edgeCell = (midCols && (r <= 19 || r >= 41)) || (midRows && (k <= 19 || k >= 41));
      pixels[r * M + k] = edgeCell ? edge : rest;
    }
  const bool vertical = direction == 0 || direction == 1;
  if (vertical) {
    // The shaft runs down columns 29 and 30 for up and down, along rows 29 and 30 for left and
    // right; any other value gets no shaft.
    for (int r = 0; r < M; ++r) pixels[r * M + 29] = pixels[r * M + 30] = arrow;
  } else if (direction == 2 || direction == 3) {
    for (int k = 0; k < M; ++k) pixels[29 * M + k] = pixels[30 * M + k] = arrow;
  }
  switch (direction) {
    case 0:
      // Up: row 0 spans half(2) = 1 to each side, columns 29 to 30, widening to half(16) = 8,
      // columns 22 to 37, at row 14, so the tip is at the top.
      for (int r = 0; r <= 14; ++r)
        for (int k = 30 - half(r + 2); k <= 29 + half(r + 2); ++k) pixels[r * M + k] = arrow;
      break;
    case 1:
      // Down: row 44 spans half(18) = 9, columns 21 to 38, narrowing to columns 29 to 30 at row
      // 59, so the tip is at the bottom.
      for (int r = 44; r <= 59; ++r)
        for (int k = 30 - half(62 - r); k <= 29 + half(62 - r); ++k) pixels[r * M + k] = arrow;
      break;
    case 2:
      // Left is the up head with rows and columns swapped.
      for (int k = 0; k <= 14; ++k)
        for (int r = 30 - half(k + 2); r <= 29 + half(k + 2); ++r) pixels[r * M + k] = arrow;
      break;
    default:  // Right, and any value outside the four directions
      for (int k = 44; k <= 59; ++k)
        for (int r = 30 - half(62 - k); r <= 29 + half(62 - k); ++r) pixels[r * M + k] = arrow;
      break;
  }
}

// Shows the arrow only when the scan-direction option, the magnified views and auto-find are all
// on; otherwise the frame is hidden and nothing is drawn. Each time it is drawn afresh in
// dataPointColor for the current searchDirection.
void Quillgrid::updateScanDirectionImage() {
  if (!magnifiedViewFrame[2] || !magnifiedImageView[2]) return;
  const bool show = showScanDirectionMagnifiedImage && showMagnifiedImage && autoFindPoint_Chk &&
                    autoFindPoint_Chk->getCheck();
  if (!show) {
    magnifiedViewFrame[2]->hide();
    magnifiedViewFrame[2]->recalc();
    return;
  }
  magnifiedViewFrame[2]->show();
  magnifiedViewFrame[2]->recalc();
  renew(magnifiedPixels[2]);
  scanDirectionPixels(searchDirection, dataPointColor, magnifiedPixels[2]);
  showMagnified(getApp(), magnifiedImage[2], magnifiedPixels[2], magnifiedImageView[2]);
}

// e and f are the press position as fractions of the view's width and height. The middle third of
// the columns gives 0 in the top third and 1 in the bottom third; the middle third of the rows
// gives 2 on the left and 3 on the right; the centre and the corners give -1. E.g. e = 0.5, f =
// 0.1 gives 0.
int Quillgrid::scanDirectionForPress(double e, double f) {
  const double lo = 1.0 / 3.0, hi = 2.0 / 3.0;
  // Bounds are inclusive and the column test comes first, so e exactly 1/3 with f = 0.2 gives 0.
  if (e >= lo && e <= hi) {
    if (f <= lo) return 0;
    if (f >= hi) return 1;
    return -1;
  }
  if (f >= lo && f <= hi) {
    if (e <= lo) return 2;
    if (e >= hi) return 3;
  }
  return -1;
}

// Only presses on the scan-direction view count: the pointer's root position less the view's root
// position, divided by its size, gives the fractions. A press off the four arrows changes nothing,
// and focus goes back to the image view afterwards.
long Quillgrid::onClickMagnifiedImageView(FXObject* sender, FXSelector, void*) {
  FXImageView* view = magnifiedImageView[2];
  if (!view || sender != view) return 1;  // the two magnified views take no clicks
  FXint px = 0, py = 0;
  FXuint buttons = 0;
  getCursorPosition(px, py, buttons);
  const int w = view->getWidth(), h = view->getHeight();
  if (w > 0 && h > 0) {
    const double e = double(px - Utilities_lom2::getWidget_X_InRoot(view)) / w;
    const double f = double(py - Utilities_lom2::getWidget_Y_InRoot(view)) / h;
    const int direction = scanDirectionForPress(e, f);
    if (direction >= 0) {
      searchDirection = direction;
      setSearchDirection();
      updateScanDirectionImage();
    }
  }
  setFocusToImageView();
  return 1;
}

// Fills both magnified views from a 60 x 60 window centred on (x, y): view 0 from the picture the
// image view shows, view 1 from image, both taking the background colour off the picture. View 0
// gets a full cross-hair; view 1 a broken one, the user line and the marks.
void Quillgrid::updateMagnifiedImage(int x, int y) {
  if (!imageView || !magnifiedImageView[0] || !magnifiedImageView[1]) return;
  FXImage* shown = imageView->getImage();
  if (!shown) return;
  const int W = shown->getWidth(), H = shown->getHeight();
  // extraPixels turn main-window positions into image pixels.
  const int cx = x - extraPixels[0], cy = y - extraPixels[1];
  const int left = cx - M / 2, top = cy - M / 2;  // image pixel of window cell (0, 0)
  // Images under 60 pixels a side are skipped, as is a window lying wholly off the picture; with
  // cx = 10, left is -20 and the first 20 columns take the background colour.
  if (W <= 59 || H <= 59 || left < -M || top < -M || left >= W || top >= H) return;
  try {
    renew(magnifiedPixels[0]);
    renew(magnifiedPixels[1]);
    FXColor* view0 = magnifiedPixels[0];
    FXColor* view1 = magnifiedPixels[1];
    const FXColor back = getBackColor();
    for (int j = 0; j < M; ++j)
      for (int i = 0; i < M; ++i) {
        const int ix = left + i, iy = top + j;
        const bool inside = ix >= 0 && iy >= 0 && ix < W && iy < H;
        view0[j * M + i] = inside ? pixelOf(shown, ix, iy, back) : back;
        view1[j * M + i] = inside ? pixelOf(image, ix, iy, back) : back;
      }

    const int mid = M / 2;
    if (showLineOnMagnifiedImage) {
      for (int d = 0; d < M; ++d) {
        view0[mid * M + d] = view0[d * M + mid] = dataPointColor;
        // In view 1 the seven pixels from mid - 3 to mid + 3 stay clear, so the pixel under the
        // centre stays visible.
        if (d - mid > 3 || mid - d > 3) view1[mid * M + d] = view1[d * M + mid] = dataPointColor;
      }
      // The user line, held in image pixels.
      if (lineClickCount > 0 && lineX[0] != lineX[1]) {
        const double m = double(lineY[1] - lineY[0]) / double(lineX[1] - lineX[0]);
        const double b = lineY[0] - m * lineX[0];
        const int dx = lineX[1] - lineX[0], dy = lineY[1] - lineY[0];
        // Steps one pixel at a time along the longer axis, so the line has no gaps; the last end
        // pixel is not drawn. In the steep branch dx is non-zero and |dy| >= |dx|, so m is
        // non-zero.
        if ((dy < 0 ? -dy : dy) < (dx < 0 ? -dx : dx)) {
          const int x0 = lineX[0] < lineX[1] ? lineX[0] : lineX[1];
          const int x1 = lineX[0] < lineX[1] ? lineX[1] : lineX[0];
          // Image pixels less left and top give window cells; put drops those outside.
          for (int lx = x0; lx < x1; ++lx) put(view1, lx - left, int(lx * m + b) - top, referencePointColor);
        } else {
          const int y0 = lineY[0] < lineY[1] ? lineY[0] : lineY[1];
          const int y1 = lineY[0] < lineY[1] ? lineY[1] : lineY[0];
          for (int ly = y0; ly < y1; ++ly) put(view1, int((ly - b) / m) - left, ly - top, referencePointColor);
        }
      }
    }

    // Axis reference points and curve points are stored as main-window
    // positions, the same convention as (x, y).
    const int refs[3][2] = {{0, 0}, {0, 1}, {1, 1}};  // {table, row}: origin, X max, Y max
    for (const auto& ref : refs) {
      Table_lom2* t = axisDataPoints_TBL[ref[0]];
      // Tables or rows too short, or with an empty X or Y cell, are skipped; columns 1 and 2 hold
      // the position.
      if (!t || t->getNumRows() <= ref[1] || t->getNumColumns() < 3) continue;
      if (t->isEmpty(ref[1], 1) || t->isEmpty(ref[1], 2)) continue;
      // Positions are taken relative to (x, y) and moved to the window centre; each mark is 17
      // pixels long and 3 thick.
      crossMark(view1, t->toInt(ref[1], 1) - x + mid, t->toInt(ref[1], 2) - y + mid, 8, 1, referencePointColor);
    }
    if (curveData_TBL && curveData_TBL->getNumColumns() > 4) {
      for (int r = 0; r < curveData_TBL->getNumRows(); ++r) {
        // Rows are read up to the first with an empty column 3 or 4; rows after it are not marked.
        if (curveData_TBL->isEmpty(r, 3) || curveData_TBL->isEmpty(r, 4)) break;
        crossMark(view1, curveData_TBL->toInt(r, 3) - x + mid, curveData_TBL->toInt(r, 4) - y + mid, 2, 0,
                  dataPointColor);
      }
    }

    // Only views 0 and 1 are drawn here; view 2 is drawn by updateScanDirectionImage.
    for (int k = 0; k < 2; ++k) {
      showMagnified(getApp(), magnifiedImage[k], magnifiedPixels[k], magnifiedImageView[k]);
      magnifiedImageView[k]->update();
    }
  } catch (...) {
    // A failed refresh leaves the views as they were drawn last.
  }
}

// Takes an out-of-range colour index back to 0 and any type but 0 or 1 to 2, updates the radio
// items and the colour list without sending their messages, then rebuilds the cursors.
void Quillgrid::setCursorType() {
  if (cursorColorIndex < 0 || cursorColorIndex >= NUM_CURSOR_COLORS) cursorColorIndex = 0;
  if (cursorType != 0 && cursorType != 1) cursorType = 2;
  if (cursorType_RB[0]) {
    for (int i = 0; i < 3; ++i) cursorType_RB[i]->setCheck(i == cursorType, FALSE);
    // The spacing option is enabled only for type 2.
    if (cursorType == 2)
      cursorSpacing_Chk->enable();
    else
      cursorSpacing_Chk->disable();
  }
  if (cursorColor_LB) cursorColor_LB->setCurrentItem(cursorColorIndex, FALSE);
  makeCursors();
}

long Quillgrid::onCmdCursorType(FXObject* sender, FXSelector, void*) {
  // A change in the colour list keeps the type; radio item 0 or 1 sets that type, and any other
  // sender sets 2. The colour index is read from the list in every case.
  if (sender != cursorColor_LB) {
    if (sender == cursorType_RB[0])
      cursorType = 0;
    else if (sender == cursorType_RB[1])
      cursorType = 1;
    else
      cursorType = 2;
  }
  cursorColorIndex = cursorColor_LB->getCurrentItem();
  setCursorType();
  setFocusToImageView();
  return 1;
}

// Draws one C x C cursor: shape 0 is a cross on rows and columns 14 and 15; shape 1 the same cross
// with a 4 x 4 hole in its middle, 6 x 6 when wide; shape 2 two parallel lines each way at HOT - g
// and HOT + g, cut out inside the square they enclose. Off pixels are 0.
void Quillgrid::cursorShapePixels(int shape, bool wide, FXColor color, bool blackWhite, FXColor* pixels) {
  const int g = wide ? 2 : 1;
  for (int j = 0; j < C; ++j)
    for (int k = 0; k < C; ++k) {
      bool on;
      if (shape == 0) {
        on = j == 14 || j == 15 || k == 14 || k == 15;
      } else if (shape == 1) {
        const int c = wide ? 12 : 13, d = wide ? 17 : 16;
        on = (j == 14 || j == 15 || k == 14 || k == 15) && !(j >= c && j <= d && k >= c && k <= d);
      } else {
        const int a = HOT - g, b = HOT + g;
        on = (j == a || j == b || k == a || k == b) && !(j >= a && j <= b && k >= a && k <= b);
      }
      const int index = j * C + k;
      // In black-white mode the on pixels alternate black and white by the parity of their index.
      pixels[index] = !on ? 0 : blackWhite ? (index % 2 == 0 ? BLACK : WHITE) : color;
    }
}

// A one-pixel cross through the hot spot plus a square outline on rows and columns 7 and 23, 17
// pixels a side; every other pixel is 0.
void Quillgrid::pickColorCursorShapePixels(FXColor color, FXColor* pixels) {
  for (int j = 0; j < C; ++j)
    for (int k = 0; k < C; ++k) {
      const bool cross = j == HOT || k == HOT;
      const bool square = ((j == 7 || j == 23) && k >= 7 && k <= 23) || ((k == 7 || k == 23) && j >= 7 && j <= 23);
      pixels[j * C + k] = cross || square ? color : 0;
    }
}

// Rebuilds the pick-colour cursor in the chosen colour and one cursor per colour in the chosen
// shape, then sets the image view's default. With colour index 2 every cursor is drawn black and
// white, and shape 1 with that index uses the toolkit's cross-hair instead.
void Quillgrid::makeCursors() {
  if (cursorColorIndex < 0 || cursorColorIndex >= NUM_CURSOR_COLORS) cursorColorIndex = 0;
  const bool wait = !isStartingUp;
  if (wait) getApp()->beginWaitCursor();

  // The view lets go of the cursor it shows before the old cursors go: a
  // new cursor may be given the freed one's address, and the view would
  // then not notice the change.
  if (imageView) imageView->setDefaultCursor(getApp()->getDefaultCursor(DEF_ARROW_CURSOR));
  releaseAndDelete(pickColorCursor);
  pickColorCursorShapePixels(CURSOR_COLORS[cursorColorIndex], pickColorCursorPixels);
  pickColorCursor = makeColorCursor(getApp(), pickColorCursorPixels);

  const bool wide = isChecked(cursorSpacing_Chk);
  for (int n = 0; n < NUM_CURSOR_COLORS; ++n) {
    releaseAndDelete(cursors[n]);
    cursorShapePixels(cursorType, wide, CURSOR_COLORS[n], cursorColorIndex == 2, cursorPixels[n]);
    cursors[n] = makeColorCursor(getApp(), cursorPixels[n]);
  }

  if (imageView) {
    if (cursorType == 1 && cursorColorIndex == 2)
      imageView->setDefaultCursor(getApp()->getDefaultCursor(DEF_CROSSHAIR_CURSOR));
    else
      imageView->setDefaultCursor(cursors[cursorColorIndex]);
  }
  if (wait) getApp()->endWaitCursor();
}

void Quillgrid::setCursorColor(double r, double g, double b) {
  // Clamps each channel to 0..255 and drops the fraction: 300 gives 255, -4 gives 0, 12.7 gives
  // 12.
  auto channel = [](double v) { return FXuchar(v < 0 ? 0 : v > 255 ? 255 : v); };
  const FXColor c = FXRGB(channel(r), channel(g), channel(b));
  const bool white = ChangeWidgetColors::getFontColor(c) == WHITE;
  // Index 1 when a white font would suit colour c, else 0; the view's cursor changes only when
  // that choice changes and the cursor exists, but the choice is recorded either way.
  const int index = white ? 1 : 0;
  if (index != adaptiveCursorIndex && imageView && cursors[index]) imageView->setDefaultCursor(cursors[index]);
  adaptiveCursorIndex = index;
}
