// The three ticks that move the jump'n'run, as plain functions on the one game
// and the one player. TGame::Update runs them when they are due (JumpTick every
// 12 ms, ScrollTick and AnimationTick every 15 ms); tests call them directly.
#pragma once

#include <cstdint>

// Begins a jump: the following jump ticks raise the figure.
void StartJump();

// One step of a jump in progress: up by the table's step while rising, the turn
// at 180 pixels, down by the table's step while falling, and the end of the jump
// once the figure is back at or below its start line. Runs while paused too, so a
// jump in progress always lands.
void JumpTick();
// Unless paused: the level and the coins 2 pixels to the left, the figure and
// its shadow 1 pixel to the right on every second tick.
void ScrollTick();
// Unless paused: every coin shows the current animation frame, which then
// advances and wraps at the last object's frame count.
void AnimationTick();

// Pixels a jump tick moves at the given height: 7 up to 69, 5 up to 124, 4 up to
// 164, 3 up to 179. Below 0 and from 180 on the previous step is kept, so the turn
// at the top and the landing below the start line reuse the step before.
int32_t JumpStepFor(int32_t jumpHeight, int32_t previousStep);
