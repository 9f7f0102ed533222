// The uniform click test: every widget asks the mouse helper, which reads the
// display's input record.
#pragma once

class TovKeyboardHelper {
 public:
  virtual ~TovKeyboardHelper() = default;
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
