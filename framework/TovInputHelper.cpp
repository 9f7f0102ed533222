#include "framework/TovInputHelper.h"

#include "framework/TAppContainer.h"

bool TovMouseHelper::LeftReleased() const {
  TovSurface* display = Display();
  return display && display->MouseReleased[SDL_BUTTON_LEFT];
}

TovInputHelper::TovInputHelper()
    : Keyboard(new TovKeyboardHelper()), Joystick(new TovJoystickHelper()), Mouse(new TovMouseHelper()) {}

TovInputHelper::~TovInputHelper() {
  delete Keyboard;
  delete Joystick;
  delete Mouse;
}
