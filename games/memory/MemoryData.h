// One card of the memory board. Both sprites borrow the image of the card sheet
// (the sheet outlives the cards). Face down: the back shows (highlighted under the
// pointer); face up: the picture shows; solved: nothing shows and the card stays
// Uncovered, so it can never be taken again.
#pragma once

#include <cstdint>

#include "framework/TovInputRecord.h"
#include "framework/TovSprite.h"
#include "framework/Types.h"
#include "games/memory/MemoryArt.h"

class TMemoryData {
 public:
  explicit TMemoryData(const TovSprite& sheet);
  TMemoryData(const TMemoryData&) = delete;
  TMemoryData& operator=(const TMemoryData&) = delete;

  void SetValue(int32_t value);
  void SetPosition(const TovVector2i& position);
  // The back while it is visible, else the face (which draws nothing once solved).
  void Draw();
  // Turns the card face up and returns its picture number.
  int32_t Uncover();
  // The highlighted back while the pointer is over the card, else the plain one.
  void UpdateHover(const TovVector2i& cursor);
  void Cover();
  void MarkSolved();
  // The pointer is over the card (a card without a picture never is).
  bool Under(const TovVector2i& cursor) const { return Back.Image && Back.Contains(cursor); }
  // The pointer is over the card and the left button went up in this frame.
  bool Clicked(const TovInputRecord& input) const;

  bool Uncovered = false;
  bool Solved = false;
  TovRect BackRect{0, 0, kCardSize, kCardSize};
  TovRect HoverRect{kCardSize, 0, kCardSize, kCardSize};
  int32_t Value = 0;
  TovSprite Face;
  TovSprite Back;
};
