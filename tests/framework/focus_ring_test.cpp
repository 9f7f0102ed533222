// The focus ring on its own: three widgets in a column and two in a side row,
// 20 x 20 squares on one row of the window. Keys and pointer moves go through
// SDL's queue and the real input record, one frame (Flip) per input.
#include <memory>
#include <string>
#include <vector>

#include "support/GraphicsFixtures.h"
#include "framework/TovFocusRing.h"
#include "framework/TovSprite.h"
#include "support/Harness.h"

namespace {

// Column widgets 0..2 at x 0, 40, 80; side widgets 3, 4 at x 200, 240; all at y 0.
class FocusRing : public WindowTest {
 protected:
  // Each case writes one 20x20 opaque PNG and loads it into all five sprites. Every widget then
  // covers 20 pixels with a 20-pixel gap before the next, so x 50 falls in widget 1 (40..59) and x
  // 400 in none.
  void SetUp() override {
    WindowTest::SetUp();
    tree = std::make_unique<ScratchTree>();
    tree->WriteFile("resources/images/square.png",
                    fixtures::EncodePng(20, 20, std::vector<uint32_t>(400, 0xFF0000FFu)));
    for (int i = 0; i < 5; ++i) {
      widgets[i].LoadImage("../resources/images/square.png");
      widgets[i].Position = MakeVector2i(i < 3 ? 40 * i : 200 + 40 * (i - 3), 0);
    }
  }
  // Column widgets go in first, in index order, then the side row. Reset runs after all five are
  // added, so every ring starts from the same focus.
  void Build(TovFocusRing& ring) {
    for (int i = 0; i < 3; ++i) ring.Add(widgets[i]);
    ring.AddSide(widgets[3]);
    ring.AddSide(widgets[4]);
    ring.Reset();
  }
  // One frame: the input pushed before it reaches the record, then the ring.
  void Step(TovFocusRing& ring) {
    // Flip comes before Update so the ring reads the record of this frame's input.
    display->Flip();
    ring.Update();
  }
  // Press and release are queued together and handled in one frame, so the key arrives already
  // released in that pump.
  void Tap(TovFocusRing& ring, SDLKey key, SDLMod mod = KMOD_NONE) {
    TestInput::PressKey(key, mod);
    TestInput::ReleaseKey(key, mod);
    Step(ring);
  }
  void Point(TovFocusRing& ring, int x, int y) {
    TestInput::MoveMouse(x, y);
    Step(ring);
  }
  std::unique_ptr<ScratchTree> tree;
  TovSprite widgets[5];
};

// A key sequence applied to a fresh ring and the focus index expected after it.
struct KeyWalk {
  const char* name;
  std::vector<std::pair<SDLKey, SDLMod>> keys;
  int focus;
};

TEST_F(FocusRing, KeysWalkTheColumnWrappingAndTheSideRowWithout) {
  const KeyWalk walks[] = {
      {"starts on the first", {}, 0},
      {"Down", {{SDLK_DOWN, KMOD_NONE}}, 1},
      {"Tab Tab Tab wraps", {{SDLK_TAB, KMOD_NONE}, {SDLK_TAB, KMOD_NONE}, {SDLK_TAB, KMOD_NONE}}, 0},
      {"Up wraps to the last", {{SDLK_UP, KMOD_NONE}}, 2},
      {"Shift+Tab goes back", {{SDLK_TAB, KMOD_LSHIFT}}, 2},
      {"Right: the side row's last", {{SDLK_RIGHT, KMOD_NONE}}, 4},
      {"Left: its first", {{SDLK_LEFT, KMOD_NONE}}, 3},
      {"no wrap in the row", {{SDLK_LEFT, KMOD_NONE}, {SDLK_LEFT, KMOD_NONE}}, 3},
      {"Tab returns to the column widget before", {{SDLK_DOWN, KMOD_NONE}, {SDLK_RIGHT, KMOD_NONE},
                                                    {SDLK_TAB, KMOD_NONE}}, 1},
      {"Up from the row too", {{SDLK_DOWN, KMOD_NONE}, {SDLK_DOWN, KMOD_NONE}, {SDLK_LEFT, KMOD_NONE},
                               {SDLK_UP, KMOD_NONE}}, 2},
  };
  // Each walk builds a new ring, so walks do not add up. "Tab Tab Tab wraps", for example, goes 0,
  // 1, 2 and back to 0.
  for (const KeyWalk& w : walks) {
    TovFocusRing ring;
    Build(ring);
    for (const auto& [key, mod] : w.keys) Tap(ring, key, mod);
    EXPECT_EQ(ring.Focus(), w.focus) << w.name;
  }
}

// For each activation key, Down moves the focus to widget 1. The key then marks widget 1 pressed
// and activated for that frame only, and widget 0 stays unpressed.
TEST_F(FocusRing, ReturnKeypadEnterAndSpacePressTheFocusedWidgetForOneFrame) {
  for (SDLKey key : {SDLK_RETURN, SDLK_KP_ENTER, SDLK_SPACE}) {
    TovFocusRing ring;
    Build(ring);
    Tap(ring, SDLK_DOWN);
    Tap(ring, key);
    EXPECT_TRUE(ring.Pressed(widgets[1])) << key;
    EXPECT_TRUE(ring.Activated(widgets[1])) << key;
    EXPECT_FALSE(ring.Pressed(widgets[0])) << key;
    Step(ring);
    EXPECT_FALSE(ring.Pressed(widgets[1])) << "only in the frame of the key";
  }
}

TEST_F(FocusRing, TheMovingPointerTakesTheFocusAndAStickyRingKeepsIt) {
  TestInput::MoveMouse(50, 10);  // rests over widget 1 when the ring starts
  display->Flip();
  // The ring is built after the pointer already rests over widget 1, so the next Step sees no
  // motion and the focus stays on widget 0.
  TovFocusRing ring;
  Build(ring);
  Step(ring);
  EXPECT_EQ(ring.Focus(), 0) << "a resting pointer moves nothing";
  EXPECT_TRUE(ring.Highlighted(widgets[0]));
  EXPECT_FALSE(ring.Highlighted(widgets[1])) << "one widget shows the hover look";
  // Moving onto x 90 and later x 210 takes the focus to widgets 2 and 3. A move off every widget
  // leaves the focus where it was.
  Point(ring, 90, 10);
  EXPECT_EQ(ring.Focus(), 2);
  Point(ring, 400, 300);
  EXPECT_EQ(ring.Focus(), 2) << "off every widget the focus stays";
  Point(ring, 210, 10);
  EXPECT_EQ(ring.Focus(), 3) << "the side row too";
  // Down from the side row returns to column widget 2, the one the pointer chose last.
  Tap(ring, SDLK_DOWN);
  EXPECT_EQ(ring.Focus(), 2) << "back to the column widget the pointer chose before";
}

TEST_F(FocusRing, ALooseRingStartsWithoutFocusAndDropsItWhenThePointerMoves) {
  // Passing false builds a ring that starts with focus None. Turning VerticalKeys off leaves Up
  // and Down to the screen.
  TovFocusRing ring(false);
  ring.VerticalKeys = false;
  Build(ring);
  Step(ring);
  EXPECT_EQ(ring.Focus(), TovFocusRing::None);
  Tap(ring, SDLK_RETURN);
  EXPECT_FALSE(ring.Pressed(widgets[0])) << "nothing to press without focus";
  Tap(ring, SDLK_DOWN);
  EXPECT_EQ(ring.Focus(), TovFocusRing::None) << "the screen keeps Up and Down";
  // Right Shift counts the same as left Shift for going back.
  Tap(ring, SDLK_TAB, KMOD_RSHIFT);
  EXPECT_EQ(ring.Focus(), 2) << "Shift+Tab enters at the end";
  Point(ring, 400, 300);
  EXPECT_EQ(ring.Focus(), TovFocusRing::None);
  Point(ring, 10, 10);
  EXPECT_TRUE(ring.Highlighted(widgets[0])) << "where the mouse rules, the hover look follows it";
  // Replace swaps the sprite at place 0, and that place keeps the focus.
  ring.Replace(0, widgets[4]);
  EXPECT_EQ(ring.Focus(), 0) << "a swapped widget keeps the place's focus";
  EXPECT_TRUE(ring.Focused(widgets[4]));
}

}  // namespace
