/*
 * Keeps widgets as pointers to their sprites in two lists, column then side row, addressed by one
 * index in which the side row's indices follow the column's. Update, once a frame, clears the last
 * press, lets the pointer move the focus, then applies Tab and the vertical keys, Left and Right,
 * and the press keys in that order. FocusIndex is the single focus, ColumnFocus the column place
 * to return to, and PressedIndex the press of this frame only. The ring stores raw pointers, so
 * its widgets must outlive it or be cleared first.
 */
#include "framework/TovFocusRing.h"

#include "framework/TAppContainer.h"
#include "framework/TovButton.h"
#include "framework/TovInputHelper.h"
#include "framework/TovKeys.h"
#include "framework/TovSprite.h"
#include "framework/TovSurface.h"

namespace {
// Null while the global input helper does not exist; Update then does nothing.
const TovKeyboardHelper* Keys() { return InputHelper ? InputHelper->Keyboard : nullptr; }
}  // namespace

void TovFocusRing::Add(TovSprite& hitArea) { Column.push_back(&hitArea); }

void TovFocusRing::Add(TovButton& button) { Add(*button.Sprite); }

void TovFocusRing::AddSide(TovSprite& hitArea) { Side.push_back(&hitArea); }

void TovFocusRing::Replace(int32_t index, TovSprite& hitArea) {
  // Indices outside the column are ignored, and the focus indices stay as they are.
  if (index >= 0 && index < ColumnCount()) Column[static_cast<size_t>(index)] = &hitArea;
}

void TovFocusRing::Replace(int32_t index, TovButton& button) { Replace(index, *button.Sprite); }

void TovFocusRing::Clear() {
  Column.clear();
  Side.clear();
  FocusIndex = PressedIndex = None;
  ColumnFocus = 0;
}

void TovFocusRing::Reset() {
  FocusIndex = Sticky && Count() > 0 ? 0 : None;
  ColumnFocus = 0;
  PressedIndex = None;
  // Taking the cursor now means a pointer resting where it is counts as unmoved in the first
  // Update.
  if (Display()) LastCursor = Display()->Cursor;
}

void TovFocusRing::SetFocus(int32_t index) {
  FocusIndex = index >= 0 && index < Count() ? index : None;
  // Side-row indices leave ColumnFocus alone, so it still names the column widget to return to.
  if (FocusIndex != None && FocusIndex < ColumnCount()) ColumnFocus = FocusIndex;
}

const TovSprite* TovFocusRing::At(int32_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  // With 3 column and 2 side widgets, index 4 is Side[1].
  return index < ColumnCount() ? Column[static_cast<size_t>(index)]
                               : Side[static_cast<size_t>(index - ColumnCount())];
}

int32_t TovFocusRing::IndexOf(const TovSprite& hitArea) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (At(i) == &hitArea) return i;
  return None;
}

// The first widget (in ring order) under the pointer.
int32_t TovFocusRing::UnderPointer() const {
  for (int32_t i = 0; i < Count(); ++i)
    if (At(i)->MouseOver()) return i;
  return None;
}

void TovFocusRing::FollowPointer() {
  TovSurface* display = Display();
  const bool moved = display->Cursor.x != LastCursor.x || display->Cursor.y != LastCursor.y;
  LastCursor = display->Cursor;
  const bool clicked = display->MouseReleased[TovMouseButton::Left];
  if (!moved && !clicked) return;
  const int32_t under = UnderPointer();
  // A click off every widget keeps the focus; a loose ring drops it only when the pointer moves
  // off every widget.
  if (under != None)
    SetFocus(under);
  else if (!Sticky && moved)
    FocusIndex = None;
}

// Tab and the vertical keys stay in the column; from the side row they return
// to the column widget focused before, from no focus they enter at either end.
void TovFocusRing::Walk(int32_t step) {
  const int32_t n = ColumnCount();
  if (n == 0) return;
  // From the side row any step returns to ColumnFocus; within the column, adding n keeps the sum
  // non-negative: with n = 3, from 0 a step of -1 gives (0 - 1 + 3) % 3 = 2.
  if (FocusIndex == None)
    SetFocus(step > 0 ? 0 : n - 1);
  else if (FocusIndex >= n)
    SetFocus(ColumnFocus);
  else
    SetFocus((FocusIndex + step + n) % n);
}

void TovFocusRing::Sideways(bool right) {
  const int32_t n = ColumnCount(), sides = static_cast<int32_t>(Side.size());
  if (sides == 0) return;
  // None is -1, so having no focus counts as being in the column here; writing FocusIndex directly
  // keeps ColumnFocus for the way back.
  if (FocusIndex < n) {
    FocusIndex = right ? n + sides - 1 : n;
    return;
  }
  const int32_t next = FocusIndex + (right ? 1 : -1);
  if (next >= n && next < n + sides) FocusIndex = next;
}

void TovFocusRing::Update() {
  // Cleared first, so a press counts in one frame only, even when the ring returns early.
  PressedIndex = None;
  const TovKeyboardHelper* keys = Keys();
  if (!Display() || !keys || Count() == 0) return;
  FollowPointer();
  const bool back = keys->ReleasedWith(TovKey::Tab, TovKeyMod::Shift) || (VerticalKeys && keys->Released(TovKey::Up));
  // Plain Tab excludes Shift+Tab, so a single Tab release never walks both ways.
  const bool forward = (keys->Released(TovKey::Tab) && !keys->ReleasedWith(TovKey::Tab, TovKeyMod::Shift)) ||
                       (VerticalKeys && keys->Released(TovKey::Down));
  if (forward) Walk(1);
  if (back) Walk(-1);
  if (keys->Released(TovKey::Left)) Sideways(false);
  if (keys->Released(TovKey::Right)) Sideways(true);
  if (FocusIndex != None && (keys->EnterReleased() || keys->Released(TovKey::Space))) PressedIndex = FocusIndex;
}

bool TovFocusRing::Focused(const TovSprite& hitArea) const {
  return FocusIndex != None && At(FocusIndex) == &hitArea;
}

bool TovFocusRing::Focused(const TovButton& button) const { return Focused(*button.Sprite); }

bool TovFocusRing::Highlighted(const TovSprite& hitArea) const {
  if (Focused(hitArea)) return true;
  return !Sticky && FocusIndex == None && hitArea.MouseOver();
}

bool TovFocusRing::Highlighted(const TovButton& button) const { return Highlighted(*button.Sprite); }

bool TovFocusRing::Pressed(const TovSprite& hitArea) const {
  return PressedIndex != None && IndexOf(hitArea) == PressedIndex;
}

bool TovFocusRing::Pressed(const TovButton& button) const { return Pressed(*button.Sprite); }

bool TovFocusRing::Activated(const TovSprite& hitArea) const { return hitArea.Clicked() || Pressed(hitArea); }

bool TovFocusRing::Activated(const TovButton& button) const { return button.Clicked() || Pressed(button); }
