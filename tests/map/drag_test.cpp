// The drag helper: distance from the start of a drag, reset in the frame of the
// release.
#include "MapFixture.h"
#include "map/DragNDrop.h"

namespace {

// Uses the plain window fixture rather than MapTest, since the helper needs only the display that
// pumps queued input, with no map or resource tree.
class DragHelper : public WindowTest {
 protected:
  // One frame: the queued input is pumped, then the helper looks at it.
  TovVector2i Frame() {
    display->Flip();
    drag.Update();
    return drag.Delta;
  }
  TDragNDrop drag;
};

void ExpectVector(TovVector2i v, int x, int y, const char* when) {
  EXPECT_EQ(v.x, x) << when;
  EXPECT_EQ(v.y, y) << when;
}

// Delta is start minus current position: a press at (400, 300) and a move to (360, 310) gives (40,
// -10). It holds while the pointer rests, and the release frame resets Delta and StartPos to zero.
TEST_F(DragHelper, DeltaIsStartMinusNowWhileHeldAndZeroInTheFrameOfTheRelease) {
  TestInput::MoveMouse(400, 300);
  TestInput::PressButton(SDL_BUTTON_LEFT);
  ExpectVector(Frame(), 0, 0, "pressed, not moved");
  EXPECT_TRUE(drag.Dragging);
  ExpectVector(Frame(), 0, 0, "held still");
  TestInput::MoveMouse(360, 310);
  ExpectVector(Frame(), 40, -10, "moved left and down");
  ExpectVector(Frame(), 40, -10, "resting away from the start");
  ExpectVector(drag.StartPos, 400, 300, "start");
  TestInput::ReleaseButton(SDL_BUTTON_LEFT);
  ExpectVector(Frame(), 0, 0, "released");
  EXPECT_FALSE(drag.Dragging);
  EXPECT_TRUE(drag.WaitingForStart);
  ExpectVector(drag.StartPos, 0, 0, "start after the release");
}

// The first press and release leave the helper waiting, and the second press at (700, 500) becomes
// the new start. Moving to (690, 520) then gives 700 - 690 = 10 and 500 - 520 = -20.
TEST_F(DragHelper, ANewDragStartsWhereTheButtonGoesDownAgain) {
  TestInput::MoveMouse(100, 100);
  TestInput::PressButton(SDL_BUTTON_LEFT);
  Frame();
  TestInput::ReleaseButton(SDL_BUTTON_LEFT);
  Frame();
  TestInput::MoveMouse(700, 500);
  TestInput::PressButton(SDL_BUTTON_LEFT);
  Frame();
  TestInput::MoveMouse(690, 520);
  ExpectVector(Frame(), 10, -20, "second drag");
}

// Press and release are queued before a single Frame, so the helper never sees the button held,
// and both positions stay at zero.
TEST_F(DragHelper, PressAndReleaseInOneFrameLeaveItIdle) {
  TestInput::Click(250, 250);
  ExpectVector(Frame(), 0, 0, "click");
  EXPECT_FALSE(drag.Dragging);
  EXPECT_TRUE(drag.WaitingForStart);
  ExpectVector(drag.StartPos, 0, 0, "start");
  ExpectVector(drag.CurrentPos, 0, 0, "current");
}

// Only the left button starts a drag: a 100-pixel move with the right button held gives no delta.
TEST_F(DragHelper, TheRightButtonIsNoDrag) {
  TestInput::MoveMouse(400, 300);
  TestInput::PressButton(SDL_BUTTON_RIGHT);
  Frame();
  TestInput::MoveMouse(300, 300);
  ExpectVector(Frame(), 0, 0, "right button held");
  EXPECT_FALSE(drag.Dragging);
}

}  // namespace
