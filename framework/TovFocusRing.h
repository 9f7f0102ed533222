// Keyboard focus over one screen's widgets, so the screen plays without a mouse.
// Each widget is given by the sprite that is its picture and hit area (a
// button's Sprite, a flag). The widgets of the column are walked with Tab and
// Shift+Tab (and with Up and Down unless the screen keeps those keys), wrapping
// at both ends; the widgets of the side row (the language flags) are reached
// with Left and Right: Left the row's first, Right its last, each step one
// further without wrapping, and Tab, Up or Down return to the column widget
// focused before. Return, the keypad's Enter and space press the focused widget.
//
// The pointer takes part: moving it over a widget, or clicking one, moves the
// focus there. A sticky ring (the menus) keeps its focus when the pointer moves
// off every widget, and starts on the first widget; a loose ring (the map's
// strip) starts without focus and drops it as soon as the pointer moves, so
// that where the mouse rules the widgets look as they did without the ring.
//
// Owners call Reset when the screen opens, Update once per frame before their
// widgets act, then ask Highlighted for the hover look and Activated for
// "clicked or pressed". Keys act on release, like every key of the program.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/Types.h"

class TovButton;
class TovSprite;

class TovFocusRing {
 public:
  // No widget has the focus.
  static constexpr int32_t None = -1;

  explicit TovFocusRing(bool sticky = true) : Sticky(sticky) {}

  void Add(TovSprite& hitArea);
  void Add(TovButton& button);
  void AddSide(TovSprite& hitArea);
  // Puts another widget in the place of the column's `index`-th, keeping the
  // focus on that place (a grouping of buttons swapped for another).
  void Replace(int32_t index, TovSprite& hitArea);
  void Replace(int32_t index, TovButton& button);
  // Forgets every widget and the focus.
  void Clear();

  // The screen opens: the focus goes to the first widget (sticky) or nowhere
  // (loose); a pointer resting where it is moves nothing until it moves.
  void Reset();
  // One frame's pointer and keys.
  void Update();

  // Index of the focused widget: the column's in the order added, then the side
  // row's; None without focus.
  int32_t Focus() const { return FocusIndex; }
  void SetFocus(int32_t index);
  bool Focused(const TovSprite& hitArea) const;
  bool Focused(const TovButton& button) const;
  // Shows the hover look: the focused widget; in a loose ring without focus,
  // whatever the pointer is over.
  bool Highlighted(const TovSprite& hitArea) const;
  bool Highlighted(const TovButton& button) const;
  // Return, keypad Enter or space pressed this widget in this frame.
  bool Pressed(const TovSprite& hitArea) const;
  bool Pressed(const TovButton& button) const;
  // Clicked with the mouse or pressed with a key in this frame.
  bool Activated(const TovSprite& hitArea) const;
  bool Activated(const TovButton& button) const;

  // Up and Down walk the column (off where they scroll the map).
  bool VerticalKeys = true;

 private:
  int32_t Count() const { return static_cast<int32_t>(Column.size() + Side.size()); }
  int32_t ColumnCount() const { return static_cast<int32_t>(Column.size()); }
  const TovSprite* At(int32_t index) const;
  int32_t IndexOf(const TovSprite& hitArea) const;
  int32_t UnderPointer() const;
  void FollowPointer();
  void Walk(int32_t step);
  void Sideways(bool right);

  const bool Sticky;
  std::vector<TovSprite*> Column;
  std::vector<TovSprite*> Side;
  int32_t FocusIndex = None;
  // The column widget to return to from the side row.
  int32_t ColumnFocus = 0;
  int32_t PressedIndex = None;
  TovVector2i LastCursor{-1, -1};
};
