// The input record: what the keyboard and the pointer did, as plain data. The
// display window fills it at the end of each frame (TovSurface::PumpEvents) and
// everyone polls it during the next; games receive it read-only. Released flags
// and typed characters last one frame.
#pragma once

#include <cstdint>

#include "framework/Types.h"

struct TovInputRecord {
  // Bounds of the record: SDL key codes 0..321, modifier masks up to
  // KMOD_META (3072), mouse buttons 1..5.
  static constexpr int KeyCount = 322;
  static constexpr int ModCount = 3073;
  static constexpr int MouseButtonCount = 6;  // index 0 unused
  // Typed characters kept per pump: more than anyone types in one frame.
  static constexpr int TypedCapacity = 32;

  bool KeyHeld[KeyCount] = {};
  bool KeyReleased[KeyCount] = {};
  bool ModHeld[ModCount] = {};
  bool ModReleased[ModCount] = {};
  // Per key code: the modifiers (TovKeyMod bits; the lock keys left out) held
  // when the key last went down, kept through its release. Read together with
  // KeyReleased: the shortcut a released key made (Shift+Tab, Ctrl+F), however
  // soon the modifier itself went up.
  uint16_t KeyMods[KeyCount] = {};
  TovVector2i Cursor{0, 0};
  bool MouseHeld[MouseButtonCount] = {};
  bool MouseReleased[MouseButtonCount] = {};
  // The printable Latin-1 characters typed since the previous PumpEvents, in
  // order (SDL's key translation of each key-down); control characters and
  // characters beyond Latin-1 are left out, as are those past TypedCapacity.
  // Cleared by every pump, like the released flags.
  char Typed[TypedCapacity] = {};
  int32_t TypedCount = 0;
  // Counts every event PumpEvents took from SDL's queue, of any kind (keys,
  // pointer, buttons, and the window's expose, resize, focus and close events
  // too): while it stands still, nothing outside the program changed.
  uint64_t InputEvents = 0;
};
