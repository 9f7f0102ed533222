/*
 * Keeps one card as two sprites cut from the shared sheet. The back is clipped to the plain or
 * hovered tile of the upper row, and the face to its picture's tile in the lower row. Uncover,
 * Cover and MarkSolved switch the sprites' visibility and the Uncovered and Solved flags that the
 * game reads.
 */
#include "games/memory/MemoryData.h"

#include "framework/TovKeys.h"

TMemoryData::TMemoryData(const TovSprite& sheet) {
  Back.ShareImage(sheet);
  Face.ShareImage(sheet);
  Back.SetClipRect(BackRect);
  SetValue(0);
}

void TMemoryData::SetValue(int32_t value) {
  Value = value;
  // Picture 3 takes the tile at x 240, y 80.
  Face.SetClipRect(MakeRect(kCardSize * value, kCardSize, kCardSize, kCardSize));
}

void TMemoryData::SetPosition(const TovVector2i& position) {
  Back.Position = position;
  Face.Position = position;
}

void TMemoryData::Draw() {
  if (Back.Visible)
    Back.Draw();
  else
    Face.Draw();
}

int32_t TMemoryData::Uncover() {
  Uncovered = true;
  Back.Visible = false;
  return Value;
}

void TMemoryData::UpdateHover(const TovVector2i& cursor) { Back.SetClipRect(Under(cursor) ? HoverRect : BackRect); }

bool TMemoryData::Clicked(const TovInputRecord& input) const {
  return Under(input.Cursor) && input.MouseReleased[TovMouseButton::Left];
}

void TMemoryData::Cover() {
  Uncovered = false;
  Back.Visible = true;
  Face.Visible = true;
}

void TMemoryData::MarkSolved() {
  Solved = true;
  Back.Visible = false;
  Face.Visible = false;
}
