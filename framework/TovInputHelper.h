// The uniform click test: every widget asks the mouse helper, which reads the
// display's input record. The keyboard helper answers the same way for keys:
// a key counts when it went up between the previous two frames.
#pragma once

class TovKeyboardHelper {
 public:
  virtual ~TovKeyboardHelper() = default;
  // The key (a TovKey name) went up between the previous two frames.
  bool Released(int key) const;
  // Released, and every modifier of `modifiers` (TovKeyMod bits, either key of a
  // pair) was held as it went down.
  bool ReleasedWith(int key, int modifiers) const;
  // Released without Ctrl, Alt or Meta (Shift allowed): a key meant for the game,
  // not part of a shortcut.
  bool ReleasedPlain(int key) const;
  // Return or the keypad's Enter went up: the "press" of whatever has the focus.
  bool EnterReleased() const;
  // The character was typed since the previous frame (the key translation of a
  // key-down), whichever key gave it: '/' is Shift+7 on some layouts.
  bool Typed(char character) const;
};

class TovJoystickHelper {
 public:
  virtual ~TovJoystickHelper() = default;
};

class TovMouseHelper {
 public:
  virtual ~TovMouseHelper() = default;
  // The left button went up between the previous two frames.
  bool LeftReleased() const;
};

class TovInputHelper {
 public:
  TovInputHelper();
  virtual ~TovInputHelper();
  TovInputHelper(const TovInputHelper&) = delete;
  TovInputHelper& operator=(const TovInputHelper&) = delete;

  TovKeyboardHelper* Keyboard;
  TovJoystickHelper* Joystick;
  TovMouseHelper* Mouse;
};
