#include "games/jumpnrun/TickClock.h"

#include <utility>

namespace {
// Whether time `a` lies at or before `b` on the wrapping counter.
bool NotAfter(uint32_t a, uint32_t b) { return static_cast<int32_t>(b - a) >= 0; }

// A due time that lags more than the catch-up bound behind `now` moves up to it.
void Bound(uint32_t& next, uint32_t now) {
  if (NotAfter(next + TTickClock::MaxCatchUp, now)) next = now - TTickClock::MaxCatchUp;
}
}  // namespace

TTickClock::TTickClock(Source source) { SetSource(std::move(source)); }

void TTickClock::SetSource(Source source) {
  Now = source ? std::move(source) : Source(TovTicks);
  Rebase();
}

void TTickClock::Rebase() {
  const uint32_t now = Now();
  NextJump = now + JumpInterval;
  NextScroll = now + ScrollInterval;
}

void TTickClock::RunDue(const std::function<void(TTickKind)>& tick) {
  const uint32_t now = Now();
  Bound(NextJump, now);
  Bound(NextScroll, now);
  for (;;) {
    const bool jumpDue = NotAfter(NextJump, now), scrollDue = NotAfter(NextScroll, now);
    if (!jumpDue && !scrollDue) return;
    if (jumpDue && (!scrollDue || NotAfter(NextJump, NextScroll))) {
      NextJump += JumpInterval;
      tick(TTickKind::Jump);
    } else {
      NextScroll += ScrollInterval;
      tick(TTickKind::Scroll);
    }
  }
}
