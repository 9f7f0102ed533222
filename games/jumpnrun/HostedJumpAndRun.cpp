#include "games/jumpnrun/HostedJumpAndRun.h"

THostedJumpAndRun::THostedJumpAndRun(const TGameContext& context, std::shared_ptr<const TJumpAndRunLevel> level,
                                     TJumpAndRunCarryOver& carryOver)
    : Play(context, std::move(level), &carryOver) {}

void THostedJumpAndRun::Frame() {
  Play.Update();
  Play.Draw();
}

// Paused (the end panel pauses too), only a jump still in the air moves.
bool THostedJumpAndRun::Settled() const { return Play.Paused && !Play.Jumping; }
