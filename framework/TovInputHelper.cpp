#include "framework/TovInputHelper.h"

#include "framework/TovKeys.h"
#include "framework/TovSurface.h"

bool TovMouseHelper::LeftReleased() const {
  TovSurface* display = Display();
  return display && display->MouseReleased[TovMouseButton::Left];
}

TovInputHelper::TovInputHelper()
    : Keyboard(new TovKeyboardHelper()), Joystick(new TovJoystickHelper()), Mouse(new TovMouseHelper()) {}

TovInputHelper::~TovInputHelper() {
  delete Keyboard;
  delete Joystick;
  delete Mouse;
}
