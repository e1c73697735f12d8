#include "ControlsSplitter.h"

#include <algorithm>

#include "FittedScrollWindow.h"

using namespace FX;

namespace {
// The share of the height that the plot keeps when the panel shows all its
// controls at the start: three fifths.
const int PLOT_SHARE_PARTS = 3, PLOT_SHARE_OF = 5;
}  // namespace

FXDEFMAP(ControlsSplitter) ControlsSplitterMap[] = {
    FXMAPFUNC(SEL_LEFTBUTTONRELEASE, 0, ControlsSplitter::onLeftBtnRelease),
};
FXIMPLEMENT(ControlsSplitter, FXSplitter, ControlsSplitterMap, ARRAYNUMBER(ControlsSplitterMap))

ControlsSplitter::ControlsSplitter(FXComposite* p, FXuint opts) : FXSplitter(p, opts | SPLITTER_VERTICAL) {}

long ControlsSplitter::onLeftBtnRelease(FXObject* sender, FXSelector sel, void* ptr) {
  // The toolkit's splitter gives the panes the heights the bar left them;
  // the layout takes them as the user's choice, within its limits.
  const long handled = FXSplitter::onLeftBtnRelease(sender, sel, ptr);
  layout();
  return handled;
}

void ControlsSplitter::setPanel(FittedScrollWindow* panel_, FXWindow* mainPart_, int leastPlotHeight_) {
  panel = panel_;
  mainPart = mainPart_;
  leastPlotHeight = leastPlotHeight_;
  recalc();
}

int ControlsSplitter::panelHeight() {
  if (!panel) return 0;
  const int room = std::max(0, height - getBarSize());
  const int all = panel->heightToShow(width);
  int h;
  if (chosenHeight >= 0)
    h = chosenHeight;
  else if ((room - all) * PLOT_SHARE_OF >= room * PLOT_SHARE_PARTS)
    h = all;
  else
    h = panel->heightToShow(width, mainPart);
  h = std::min(h, all);
  // The plot's least height, as long as the panel keeps a scroll bar and a
  // line of its controls.
  const int leastPanel = std::min(all, 4 * panel->horizontalScrollBar()->getDefaultHeight());
  h = std::max(std::min(h, room - leastPlotHeight), leastPanel);
  return std::max(0, std::min(h, room));
}

void ControlsSplitter::layout() {
  FXWindow* plot = getFirst();
  while (plot && !plot->shown()) plot = plot->getNext();
  if (!panel || !plot || plot == panel || !panel->shown()) {
    FXSplitter::layout();
    return;
  }
  // The bar, moved by the user, leaves the panel (or the plot above it)
  // another height than the last layout gave it: the panel's height is
  // the user's choice from now on.
  if (placedHeight >= 0 && panel->getHeight() != placedHeight)
    chosenHeight = panel->getHeight();
  else if (placedPlotHeight >= 0 && plot->getHeight() != placedPlotHeight)
    chosenHeight = std::max(0, placedPlotHeight + placedHeight - plot->getHeight());
  const int h = panelHeight();
  const int plotH = std::max(0, height - getBarSize() - h);
  plot->position(0, 0, width, plotH);
  panel->position(0, plotH + getBarSize(), width, h);
  placedHeight = h;
  placedPlotHeight = plotH;
  flags &= ~FLAG_DIRTY;
}
