/*
 * Builds one play's sprites from the shared level. Borrow gives each sprite the level's decoded
 * picture and copies its clip, alpha and place. Each coin's clip starts on the first frame of its
 * strip. ShowFrame then moves every coin's clip along its strip.
 */
#include "games/jumpnrun/JumpAndRunArt.h"

#include <algorithm>

#include "games/jumpnrun/JumpRules.h"

namespace {
// The sprite as the level loaded it: picture, clip rectangle, alpha and place.
void Borrow(TovSprite& sprite, const TovSprite& from) {
  sprite.ShareImage(from);
  sprite.SetClipRect(from.GetClipRect());
  sprite.Alpha = from.Alpha;
  sprite.Position = from.Position;
}
}  // namespace

TJumpAndRunArt::TJumpAndRunArt(const TJumpAndRunLevel& level, int32_t shownFrame) {
  Borrow(Backdrop, level.Backdrop);
  Borrow(Sign, level.Sign);
  Borrow(CoinIcon, level.CoinIcon);
  Borrow(Figure, level.Figure);
  Borrow(Shadow, level.Shadow);
  // The figure and its shadow start a run at the fixed start line, not at the places the level
  // loaded them with.
  Figure.Position = Shadow.Position = JumpRules::kFigureStart;
  Objects.reserve(level.Objects.size());
  for (const TJumpAndRunLevel::TObjectEntry& entry : level.Objects) {
    auto object = std::make_unique<TGameObject>();
    object->Kind = entry.Kind;
    object->Position = entry.Position;
    object->FrameCount = entry.FrameCount;
    object->FrameWidth = object->FrameHeight = entry.FrameSize;
    object->Sprite.ShareImage(*entry.Strip);
    object->Sprite.SetClipRect({0, 0, entry.FrameSize, entry.Strip->ImageHeight()});
    object->Sprite.Position = entry.Position;
    Objects.push_back(std::move(object));
  }
  if (shownFrame >= 0) ShowFrame(shownFrame);
}

void TJumpAndRunArt::ShowFrame(int32_t frame) {
  for (auto& object : Objects) {
    // The counter wraps per object, and max(1, …) keeps a zero frame count from dividing by zero.
    // For example, frame 7 on a 4-frame strip shows frame 3, so the clip begins at 3 × FrameWidth.
    const int32_t shown = frame % std::max(1, object->FrameCount);
    object->Sprite.SetClipRect({object->FrameWidth * shown, 0, object->FrameWidth, object->FrameHeight});
  }
}
