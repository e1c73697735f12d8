// A plot above its panel of controls, with a bar between them that the
// user drags to give either more room. The plot takes the height the panel
// leaves.
//
// Until the user moves the bar, the panel shows all its controls where
// that leaves the plot most of the height (three fifths), and otherwise
// its controls from the top down to the end of its main part, scrolling up
// and down to the others. A bar the user moved keeps the panel at the
// height chosen through later changes of the window's size. The panel is
// never higher than its controls need, and leaves the plot a least height
// as long as it keeps a line of its own.
#ifndef QUILLGRID_CONTROLSSPLITTER_H
#define QUILLGRID_CONTROLSSPLITTER_H

#include <fx.h>

class FittedScrollWindow;

class ControlsSplitter : public FX::FXSplitter {
  FXDECLARE(ControlsSplitter)
protected:
  ControlsSplitter() {}

public:
  // The plot is the first child made in the splitter, the panel the last.
  explicit ControlsSplitter(FX::FXComposite* p, FX::FXuint opts = 0);
  // The panel below the plot, the part of it that shows whole at the start
  // where the window has the room, and the plot's least height.
  void setPanel(FittedScrollWindow* panel, FX::FXWindow* mainPart, int leastPlotHeight);
  void layout() override;
  // The end of a drag of the bar: the panes take their new heights at once.
  long onLeftBtnRelease(FX::FXObject* sender, FX::FXSelector sel, void* ptr);

  // The panel's height when the splitter is as high as it is now.
  int panelHeight();
  // True once the user has moved the bar.
  bool barMoved() const { return chosenHeight >= 0; }

private:
  FittedScrollWindow* panel = nullptr;
  FX::FXWindow* mainPart = nullptr;
  int leastPlotHeight = 0;
  // The panel's height that the user chose with the bar (-1: not yet).
  int chosenHeight = -1;
  // The heights of the panel and the plot at the last layout: a moved bar
  // leaves others.
  int placedHeight = -1;
  int placedPlotHeight = -1;
};

#endif
