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
constexpr int Slash = '/';
// Digits and letters are their (lower-case) character codes.
constexpr int Num0 = '0', Num1 = '1', Num2 = '2', Num3 = '3', Num4 = '4';
constexpr int A = 'a', F = 'f', J = 'j', P = 'p', R = 'r', W = 'w', Z = 'z';
constexpr int Delete = 127;
constexpr int Keypad0 = 256, Keypad1 = 257, Keypad2 = 258, Keypad3 = 259, Keypad4 = 260;
constexpr int KeypadEnter = 271;
constexpr int Up = 273;
constexpr int Down = 274;
constexpr int Right = 275;
constexpr int Left = 276;
}  // namespace TovKey

// Modifier bits of the input record's KeyMods (either key of a pair counts).
namespace TovKeyMod {
constexpr int Shift = 0x0003;
constexpr int Ctrl = 0x00C0;
constexpr int Alt = 0x0300;
constexpr int Meta = 0x0C00;
}  // namespace TovKeyMod

namespace TovMouseButton {
constexpr int Left = 1;
constexpr int Middle = 2;
constexpr int Right = 3;
}  // namespace TovMouseButton
