/*
 * Answers key and mouse queries from the display's input record; each query reads Display() afresh
 * and is false while no display exists. TovInputHelper owns the three helpers, creating them in
 * its constructor and deleting them in its destructor.
 */
#include "framework/TovInputHelper.h"

#include "framework/TovKeys.h"
#include "framework/TovSurface.h"

bool TovKeyboardHelper::Released(int key) const {
  TovSurface* display = Display();
  // Keys outside 0 to KeyCount - 1 are never released.
  return display && key >= 0 && key < TovSurface::KeyCount && display->KeyReleased[key];
}

bool TovKeyboardHelper::ReleasedWith(int key, int modifiers) const {
  if (!Released(key)) return false;
  // Display() is non-null here, since Released succeeded.
  const int held = Display()->KeyMods[key];
  // Each named modifier is a pair of bits (left and right key): one of them will do.
  for (int pair : {TovKeyMod::Shift, TovKeyMod::Ctrl, TovKeyMod::Alt, TovKeyMod::Meta})
    if ((modifiers & pair) && !(held & pair)) return false;
  return true;
}

bool TovKeyboardHelper::ReleasedPlain(int key) const {
  // Shift is left out of the mask, so a shifted key still counts as plain.
  return Released(key) && !(Display()->KeyMods[key] & (TovKeyMod::Ctrl | TovKeyMod::Alt | TovKeyMod::Meta));
}

bool TovKeyboardHelper::EnterReleased() const { return Released(TovKey::Return) || Released(TovKey::KeypadEnter); }

bool TovKeyboardHelper::Typed(char character) const {
  TovSurface* display = Display();
  if (!display) return false;
  // Only the characters typed since the last pump are scanned.
  for (int32_t i = 0; i < display->TypedCount; ++i)
    if (display->Typed[i] == character) return true;
  return false;
}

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
