/*
 * Works out the window manager's frame around a created top-level window on X11. `frameExtentsOf`
 * first reads `_NET_FRAME_EXTENTS`. If that property is missing or malformed, it climbs the window
 * tree to the root's child and derives the frame by comparing that window's geometry with the
 * client's, through `StartUp::frameAround`. A missing window, id or display gives default extents.
 */
#include "WindowFrame.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

using namespace FX;

namespace WindowFrame {

namespace {
// Frames wider than this are no frames but a misreading.
const long MAX_FRAME_PART = 1000;

// True only for four 32-bit cardinals, each from 0 to `MAX_FRAME_PART`; `f` is written only then.
bool frameProperty(Display* d, Window w, StartUp::FrameExtents* f) {
  // Passing True asks only for an existing atom, so `None` means no client has named it and no
  // window can carry the property.
  const Atom atom = XInternAtom(d, "_NET_FRAME_EXTENTS", True);
  if (atom == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(d, w, atom, 0, 4, False, XA_CARDINAL, &type, &format, &n, &after, &data) != Success)
    return false;
  bool ok = data && type == XA_CARDINAL && format == 32 && n == 4;
  if (ok) {
    // Xlib hands back format-32 property items as longs, whatever the platform's long width.
    const long* v = reinterpret_cast<const long*>(data);
    for (int k = 0; k < 4; ++k) ok = ok && v[k] >= 0 && v[k] <= MAX_FRAME_PART;
    if (ok) {
      f->left = (int)v[0];
      f->right = (int)v[1];
      f->top = (int)v[2];
      f->bottom = (int)v[3];
    }
  }
  if (data) XFree(data);
  return ok;
}

// The child of the root window that holds w (w itself when the window
// manager did not put it in a frame of its own).
Window outermostWindow(Display* d, Window w, Window* root) {
  for (;;) {
    Window parent = None, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, w, root, &parent, &children, &n)) return None;
    if (children) XFree(children);
    if (parent == None || parent == *root) return w;
    w = parent;
  }
}

StartUp::FrameExtents frameWindowAround(Display* d, Window w) {
  Window root = None;
  const Window frame = outermostWindow(d, w, &root);
  // `frame == w` means no reparenting window manager framed it, so empty extents.
  if (frame == None || frame == w) return StartUp::FrameExtents();
  XWindowAttributes client, outer;
  if (!XGetWindowAttributes(d, w, &client) || !XGetWindowAttributes(d, frame, &outer)) return StartUp::FrameExtents();
  int cx = 0, cy = 0;
  Window child = None;
  if (!XTranslateCoordinates(d, w, root, 0, 0, &cx, &cy, &child)) return StartUp::FrameExtents();
  // The outer size counts the border on both sides, e.g. width 800 with border_width 1 gives 802.
  return StartUp::frameAround(cx, cy, client.width, client.height, outer.x, outer.y,
                              outer.width + 2 * outer.border_width, outer.height + 2 * outer.border_width);
}
}  // namespace

StartUp::FrameExtents frameExtentsOf(FXTopWindow* window) {
  StartUp::FrameExtents f;
  if (!window || !window->id()) return f;
  Display* d = static_cast<Display*>(window->getApp()->getDisplay());
  const Window w = static_cast<Window>(window->id());
  if (!d || frameProperty(d, w, &f)) return f;
  return frameWindowAround(d, w);
}

bool isViewable(FXTopWindow* window) {
  if (!window || !window->id()) return false;
  Display* d = static_cast<Display*>(window->getApp()->getDisplay());
  XWindowAttributes a;
  return d && XGetWindowAttributes(d, static_cast<Window>(window->id()), &a) && a.map_state == IsViewable;
}

}  // namespace WindowFrame
