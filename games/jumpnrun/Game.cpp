#include "games/jumpnrun/Game.h"

#include <algorithm>

#include "framework/TovKeys.h"
#include "games/jumpnrun/JumpRank.h"
#include "games/jumpnrun/JumpRules.h"

using namespace JumpRules;

namespace {
// A play needs a level to draw from: without one it plays an empty level.
std::shared_ptr<const TJumpAndRunLevel> OrEmpty(std::shared_ptr<const TJumpAndRunLevel> level) {
  return level ? std::move(level) : std::make_shared<const TJumpAndRunLevel>();
}

const TJumpAndRunCarryOver& CarriedOrFresh(const TJumpAndRunCarryOver* carryOver) {
  static const TJumpAndRunCarryOver fresh;
  return carryOver ? *carryOver : fresh;
}
}  // namespace

TGame::TGame(const TGameContext& context, std::shared_ptr<const TJumpAndRunLevel> level,
             TJumpAndRunCarryOver* carryOver)
    : Paused(CarriedOrFresh(carryOver).Paused),
      HalfStep(CarriedOrFresh(carryOver).HalfStep),
      AnimationFrame(CarriedOrFresh(carryOver).AnimationFrame),
      Context(context),
      Level(OrEmpty(std::move(level))),
      CarryOver(carryOver),
      ShownFrame(CarriedOrFresh(carryOver).ShownFrame),
      Art(*Level, ShownFrame),
      Clock(Context.Clock) {}

// A finished run leaves no pause behind.
TGame::~TGame() {
  if (CarryOver) *CarryOver = {Paused && !Finished, HalfStep, AnimationFrame, ShownFrame};
}

TovRect TGame::OpaqueArea() const {
  if (!HasLevel()) return {0, 0, 0, 0};
  return Art.Backdrop.OpaqueArea();
}

bool TGame::LevelEndReached() const { return kLevelEndX - Level->Level.Width() >= Art.LevelAt.x; }

void TGame::Update() {
  if (!HasLevel()) return;
  Clock.RunDue([this](TTickKind kind) {
    if (kind == TTickKind::Jump) {
      JumpTick();
    } else if (!LevelEndReached()) {
      // Scroll ticks due after the end in the same frame are dropped: the
      // level stops exactly at its end, whatever the frame timing.
      ScrollTick();
      AnimationTick();
    }
  });
  CollectTouchedCoins();
  if (LevelEndReached()) Finish();
  HandleInput();
}

// The one place a run's result is booked: Update reaches the level end in every
// later frame too, but a play books once.
void TGame::Finish() {
  Finished = true;
  Paused = true;
  if (ResultBooked) return;
  ResultBooked = true;
  NewBest = Context.BookResult({TRecordGame::JumpAndRun, Score, EarnsTrophy(Score), Coins});
}

void TGame::CollectTouchedCoins() {
  for (auto& object : Art.Objects) {
    if (!SpritesCollide(Art.Figure, object->Sprite)) continue;
    Coins += 1;
    Score += kPointsPerCoin;
    object->Sprite.Visible = false;
  }
}

void TGame::HandleInput() {
  const TovInputRecord* input = Context.Input;
  if (!input) return;
  if (!Paused) {
    if (input->KeyHeld[TovKey::Space] && !Jumping) StartJump();
    const bool buttonHeld = input->MouseHeld[TovMouseButton::Left] || input->MouseHeld[TovMouseButton::Right];
    if (buttonHeld && input->Cursor.y > kHeaderBottom && !Jumping) StartJump();
  }
  if (!Finished && input->KeyReleased[TovKey::P]) Paused = !Paused;
}

void TGame::Draw() {
  if (!HasLevel()) {
    Panels.DrawNoLevel();
    return;
  }
  DrawBackdrop();
  Level->Level.DrawAt(Art.LevelAt);
  for (auto& object : Art.Objects) object->Sprite.Draw();
  Art.Sign.Draw();
  Art.Shadow.Draw();
  Art.Figure.Draw();
  if (Finished) {
    Panels.DrawResult(Coins, Score, NewBest);
  } else {
    Panels.DrawHud(Coins, Score);
    if (Paused) Panels.DrawPause();
  }
}

// The backdrop only where the level picture lets it show: above and below the
// level's opaque band, and beside the level picture (in a window wider than the
// level's end). Under the band the level's pixels replace whatever lies there, so
// the picture is the same as with the whole backdrop drawn, for a third less copying.
void TGame::DrawBackdrop() {
  TovSprite& backdrop = Art.Backdrop;
  const TovRect whole = backdrop.GetClipRect();
  const TovVector2i at = backdrop.Position;
  // The band and the level picture's sides in the backdrop's clip coordinates.
  const TovVector2i level = Art.LevelAt;
  const int32_t top = std::clamp(level.y + Level->OpaqueFrom - at.y, 0, whole.h);
  const int32_t bottom = std::clamp(level.y + Level->Level.Height() - at.y, top, whole.h);
  const int32_t left = std::clamp(level.x - at.x, 0, whole.w);
  const int32_t right = std::clamp(level.x + Level->Level.Width() - at.x, left, whole.w);
  const TovRect pieces[] = {{0, 0, whole.w, top},
                            {0, top, left, bottom - top},
                            {right, top, whole.w - right, bottom - top},
                            {0, bottom, whole.w, whole.h - bottom}};
  for (const TovRect& piece : pieces) {
    if (piece.w <= 0 || piece.h <= 0) continue;
    backdrop.SetClipRect({whole.x + piece.x, whole.y + piece.y, piece.w, piece.h});
    backdrop.Position = {at.x + piece.x, at.y + piece.y};
    backdrop.Draw();
  }
  backdrop.SetClipRect(whole);
  backdrop.Position = at;
}

void TGame::StartJump() {
  Jumping = true;
  Rising = true;
}

void TGame::JumpTick() {
  if (!Jumping) return;
  if (JumpHeight <= 0 && Falling) {
    Rising = Falling = Jumping = false;
    return;
  }
  if (JumpHeight >= kJumpTop) {
    Rising = false;
    Falling = true;
  }
  if (JumpHeight < kJumpTop && Rising) {
    JumpStep = JumpStepFor(JumpHeight, JumpStep);
    JumpHeight += JumpStep;
    Art.Figure.Move({0, -JumpStep});
  } else if (Falling) {
    JumpStep = JumpStepFor(JumpHeight, JumpStep);
    JumpHeight -= JumpStep;
    Art.Figure.Move({0, JumpStep});
  }
}

void TGame::ScrollTick() {
  if (Paused || !HasLevel()) return;
  HalfStep = !HalfStep;
  Art.LevelAt.x -= kScrollStep;
  for (auto& object : Art.Objects) object->Sprite.Move({-kScrollStep, 0});
  if (HalfStep) {
    Art.Figure.Move({1, 0});
    Art.Shadow.Move({1, 0});
  }
}

// Each object shows the shared counter modulo its own frame count, so one
// object's longer or shorter strip changes only its own animation.
void TGame::AnimationTick() {
  if (Paused || !HasLevel() || Art.Objects.empty()) return;
  Art.ShowFrame(AnimationFrame);
  ShownFrame = AnimationFrame;
  AnimationFrame += 1;
  if (AnimationFrame >= Level->AnimationCycle) AnimationFrame = 0;
}
