/*
 * Updates the drag state once per frame from the display's held button and cursor and from the
 * input helper's release.
 */
#include "map/DragNDrop.h"

#include "framework/TAppContainer.h"
#include "framework/TovInputHelper.h"
#include "framework/TovKeys.h"
#include "framework/TovSurface.h"

void TDragNDrop::Update() {
  TovSurface* display = Display();
  if (!display) return;
  if (display->MouseHeld[TovMouseButton::Left]) {
    Dragging = true;
    // The start point is taken only in the first held frame, and it then stays fixed until the
    // release.
    if (WaitingForStart) {
      StartPos = display->Cursor;
      WaitingForStart = false;
    }
  }
  if (Dragging) {
    CurrentPos = display->Cursor;
    Delta = VectorDiff(StartPos, CurrentPos);
  }
  // The release resets everything after the drag step, so Delta is (0, 0) in the frame of the
  // release.
  if (InputHelper && InputHelper->Mouse->LeftReleased()) {
    Dragging = false;
    WaitingForStart = true;
    StartPos = CurrentPos = Delta = MakeVector2i(0, 0);
  }
}
