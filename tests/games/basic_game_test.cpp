/*
 * Checks that TBasicGame's screen size follows the harness window and reads zero with no window.
 * It also checks that the rule for the 480 x 360 result panel centres it on whatever size the
 * window has.
 */
#include "games/BasicGame.h"
#include "support/Harness.h"

namespace {

class BasicGameTest : public FrameworkTest {};

// The corners every game centres its 480 x 360 result panel on.
TovRect ResultPanel() {
  return MakeRect((TBasicGame::ScreenWidth() - 480) / 2, (TBasicGame::ScreenHeight() - 360) / 2,
                  (TBasicGame::ScreenWidth() + 480) / 2, (TBasicGame::ScreenHeight() + 360) / 2);
}

TEST_F(BasicGameTest, ScreenSizeFollowsTheDisplayAndIsZeroWithoutOne) {
  EXPECT_EQ(TBasicGame::ScreenWidth(), 0);
  EXPECT_EQ(TBasicGame::ScreenHeight(), 0);
  ASSERT_TRUE(App->CreateWindow(800, 600, 32, false));
  TovRect panel = ResultPanel();
  // At 800 x 600 the corners are (800 - 480) / 2 = 160 and (600 + 360) / 2 = 480, so w and h hold
  // the far corner, not a width and height.
  EXPECT_EQ((std::vector<int>{panel.x, panel.y, panel.w, panel.h}), (std::vector<int>{160, 120, 640, 480}));
  Display()->SetVideoMode(1024, 768, 32, false);
  panel = ResultPanel();
  EXPECT_EQ((std::vector<int>{panel.x, panel.y, panel.w, panel.h}), (std::vector<int>{272, 204, 752, 564}));
  App->DestroyWindow(-1);
  EXPECT_EQ(TBasicGame::ScreenWidth(), 0);
}

}  // namespace
