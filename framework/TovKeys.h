// The framework's names for keys and mouse buttons: indices into the display's
// input record (KeyHeld, KeyReleased, MouseHeld, MouseReleased). The values are
// SDL 1.2's key symbols and button numbers, so the record needs no translation;
// code above the framework uses these names and never SDL's.
#pragma once

namespace TovKey {
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
// Letters are their lower-case character codes.
constexpr int A = 'a', F = 'f', P = 'p', W = 'w', Z = 'z';
constexpr int Delete = 127;
constexpr int KeypadEnter = 271;
constexpr int Up = 273;
constexpr int Down = 274;
constexpr int Right = 275;
constexpr int Left = 276;
}  // namespace TovKey

namespace TovMouseButton {
constexpr int Left = 1;
constexpr int Middle = 2;
constexpr int Right = 3;
}  // namespace TovMouseButton
