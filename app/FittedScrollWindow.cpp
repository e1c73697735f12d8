#include "FittedScrollWindow.h"

#include <algorithm>
#include <climits>

#include "WrapFrame.h"

using namespace FX;

FittedScrollWindow::FittedScrollWindow(FXComposite* p, FXuint opts, int lineStep)
    : WheelScrolled<FXScrollWindow>(p, opts) {
  horizontalScrollBar()->setLine(lineStep);
  verticalScrollBar()->setLine(lineStep);
}

FXint FittedScrollWindow::getDefaultWidth() {
  FXWindow* content = contentWindow();
  FXint w = content ? content->getDefaultWidth() : 0;
  if (!(options & VSCROLLER_NEVER)) w += verticalScrollBar()->getDefaultWidth();
  return w;
}

bool FittedScrollWindow::contentWraps() {
  FXWindow* content = contentWindow();
  return content && content->shown() && wrapping::canWrap(content);
}

int FittedScrollWindow::viewWidthIn(int width, int height) {
  // Wrapping content grows downwards; it leaves room for a vertical scroll
  // bar only when it is taller than the window even so.
  if (!(options & VSCROLLER_NEVER) &&
      ((options & VSCROLLER_ALWAYS) || wrapping::heightForWidth(contentWindow(), width) > height))
    width -= verticalScrollBar()->getDefaultWidth();
  return width;
}

int FittedScrollWindow::contentWidthIn(int width, int height) {
  return std::max(viewWidthIn(width, height), wrapping::minimumWidth(contentWindow()));
}

FXint FittedScrollWindow::getContentWidth() {
  if (!contentWraps()) return FXScrollWindow::getContentWidth();
  return contentWidthIn(width, height);
}

FXint FittedScrollWindow::getContentHeight() {
  if (!contentWraps()) return FXScrollWindow::getContentHeight();
  return wrapping::heightForWidth(contentWindow(), getContentWidth());
}

FXint FittedScrollWindow::getDefaultHeight() {
  if (!contentWraps()) return FXScrollWindow::getDefaultHeight();
  // As high as the content's lines in the width the window gets, and the
  // sideways scroll bar when even that is too narrow.
  return heightToShow(wrapping::expectedWidth(this));
}

int FittedScrollWindow::withScrollBar(int contentHeight, int cw, int width, int height) {
  if (!(options & HSCROLLER_NEVER) && ((options & HSCROLLER_ALWAYS) || cw > viewWidthIn(width, height)))
    contentHeight += horizontalScrollBar()->getDefaultHeight();
  return contentHeight;
}

int FittedScrollWindow::heightToShow(int width, FXWindow* part) {
  FXWindow* content = contentWindow();
  if (!content || !content->shown()) return 0;
  // Not squeezed: the window is as high as the content (no vertical
  // scroll bar takes width from it).
  const int cw = contentWidthIn(width, INT_MAX);
  const int all = withScrollBar(wrapping::heightForWidth(content, cw), cw, width, INT_MAX);
  if (!part) return all;
  // Squeezed: the vertical scroll bar stands beside the content.
  const int squeezedCw = contentWidthIn(width, 0);
  const int bottom = wrapping::bottomWithin(part, content, squeezedCw);
  if (bottom < 0) return all;
  return std::min(all, withScrollBar(bottom, squeezedCw, width, 0));
}
