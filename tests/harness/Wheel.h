// The mouse wheel for tests, the two ways a notch reaches the program.
#ifndef QUILLGRID_WHEEL_H
#define QUILLGRID_WHEEL_H

#include <fx.h>

namespace qgtest {

// One wheel event as the toolkit hands it on: the wheel message with the
// amount (120 a notch, positive away from the user) and the modifier
// state, given to the window under the pointer and, while no window takes
// it, to each of its parents in turn; then the release of the wheel's
// button (amount 0) the same way. True when some window took the notch.
bool wheel(FX::FXWindow* under, int code, FX::FXuint state = 0);

// A notch from the display itself: the X button press (or release) of
// wheel button 4 (away from the user) or 5 (towards), sent into the
// innermost X window at (x, y) of `over` and passed up the windows as the
// X server passes a real button (naming the window it came from). The test
// then runs the event loop. xState holds X modifier bits (ShiftMask is 1).
void xWheelButton(FX::FXWindow* over, int x, int y, int button, bool press, unsigned xState = 0);

}  // namespace qgtest

#endif
