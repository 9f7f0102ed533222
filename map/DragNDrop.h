// Tracks a drag with the left mouse button: from the first frame the button is
// seen held to the frame it is released, Delta is the pointer's distance from
// where the drag began, as start minus now (pointer left of the start gives a
// positive x, above it a positive y). Delta is (0, 0) while no drag is in
// progress and again in the very frame of the release, so a zero Delta tells the
// user that the pointer is where the button went down or that nothing is held.
// State changes only inside Update; presses while it is not called go unseen.
#pragma once

#include "framework/Types.h"

class TDragNDrop {
 public:
  // Once per frame, after the frame's input has been pumped.
  void Update();

  bool Dragging = false;
  bool WaitingForStart = true;
  TovVector2i StartPos{0, 0};
  TovVector2i CurrentPos{0, 0};
  TovVector2i Delta{0, 0};
};
