#include "games/jumpnrun/Ticks.h"

#include <algorithm>

#include "games/jumpnrun/Game.h"
#include "games/jumpnrun/Player.h"

namespace {
// The top of every jump, in pixels above the start line.
constexpr int32_t kJumpTop = 180;
}  // namespace

int32_t JumpStepFor(int32_t jumpHeight, int32_t previousStep) {
  // Fast off the ground, slower towards the top: the jump eases in and out.
  struct Band {
    int32_t upTo, step;
  };
  static constexpr Band kBands[] = {{69, 7}, {124, 5}, {164, 4}, {179, 3}};
  if (jumpHeight < 0) return previousStep;
  for (const Band& band : kBands)
    if (jumpHeight <= band.upTo) return band.step;
  return previousStep;
}

void StartJump() {
  TGame& game = TGame::Instance();
  game.Jumping = true;
  game.Rising = true;
}

void JumpTick() {
  TGame& game = TGame::Instance();
  if (!game.Jumping) return;
  if (game.JumpHeight <= 0 && game.Falling) {
    game.Rising = game.Falling = game.Jumping = false;
    return;
  }
  if (game.JumpHeight >= kJumpTop) {
    game.Rising = false;
    game.Falling = true;
  }
  TovSprite& figure = *TPlayer::Instance().Figure;
  if (game.JumpHeight < kJumpTop && game.Rising) {
    game.JumpStep = JumpStepFor(game.JumpHeight, game.JumpStep);
    game.JumpHeight += game.JumpStep;
    figure.Move({0, -game.JumpStep});
  } else if (game.Falling) {
    game.JumpStep = JumpStepFor(game.JumpHeight, game.JumpStep);
    game.JumpHeight -= game.JumpStep;
    figure.Move({0, game.JumpStep});
  }
}

void ScrollTick() {
  TGame& game = TGame::Instance();
  if (game.Paused || !game.HasLevel()) return;
  game.HalfStep = !game.HalfStep;
  game.Level->Position.x -= 2;
  for (auto& object : game.Objects) object->Sprite.Move({-2, 0});
  if (game.HalfStep) {
    TPlayer& player = TPlayer::Instance();
    player.Figure->Move({1, 0});
    player.Shadow->Move({1, 0});
  }
}

void AnimationTick() {
  TGame& game = TGame::Instance();
  if (game.Paused || !game.HasLevel() || game.Objects.empty()) return;
  // Each object shows the shared counter modulo its own frame count, so one
  // object's longer or shorter strip changes only its own animation.
  for (auto& object : game.Objects) {
    const int32_t frame = game.AnimationFrame % std::max(1, object->FrameCount);
    object->Sprite.SetClipRect({object->FrameWidth * frame, 0, object->FrameWidth, object->FrameHeight});
  }
  game.AnimationFrame += 1;
  if (game.AnimationFrame >= game.AnimationCycle) game.AnimationFrame = 0;
}
