// Play of the jump'n'run on the fixture level: the jump table, the ticks at their
// speeds on an irregular frame clock, the controls, coins, pause and restarts.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "support/JumpAndRunFixture.h"
#include "framework/Pixels.h"
#include "framework/TovKeys.h"
#include "games/jumpnrun/HostedJumpAndRun.h"
#include "games/jumpnrun/TickClock.h"

namespace {

using jnr_fixture::JumpAndRunTest;

class JumpAndRunPlayTest : public JumpAndRunTest {};

std::vector<int> Pos(const TovVector2i& p) { return {p.x, p.y}; }

TEST(JumpStep, FollowsTheTableAndKeepsThePreviousStepOutsideIt) {
  struct Case {
    int height, previous, step;
  };
  const Case cases[] = {{-3, 7, 7}, {-1, 3, 3}, {0, 3, 7},   {69, 0, 7},  {70, 7, 5},  {124, 7, 5},
                        {125, 5, 4}, {164, 5, 4}, {165, 4, 3}, {179, 4, 3}, {180, 3, 3}, {250, 5, 5}};
  for (const Case& c : cases) EXPECT_EQ(JumpRules::JumpStepFor(c.height, c.previous), c.step) << c.height;
}

// 36 rising ticks to 180 (10 of 7, 11 of 5, 10 of 4, 5 of 3), the turn with the
// kept step 3, 37 falling ticks to -3 and the 74th tick ends the jump; the next
// jump starts at -3 with the kept step 7 and ends at -3 again.
TEST_F(JumpAndRunPlayTest, AJumpRisesThirtySixTicksToTheTopAndRestsThreePixelsLower) {
  LoadAndStart();
  Game().StartJump();
  std::vector<int> steps;
  int ticks = 0, top = 0;
  while (Game().Jumping && ticks < 500) {
    const int before = Game().JumpHeight;
    Game().JumpTick();
    ++ticks;
    if (Game().JumpHeight > before) steps.push_back(Game().JumpHeight - before);
    if (ticks == 36) top = Game().JumpHeight;
    EXPECT_EQ(Figure().Position.y, 500 - Game().JumpHeight) << "tick " << ticks;
  }
  std::vector<int> expected;
  for (auto [count, step] : {std::pair{10, 7}, {11, 5}, {10, 4}, {5, 3}}) expected.insert(expected.end(), count, step);
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(top, 180);
  EXPECT_EQ(ticks, 74);
  EXPECT_EQ(Game().JumpHeight, -3);
  EXPECT_EQ(Figure().Position.y, 503);

  Game().StartJump();
  int second = 0, highest = -100;
  while (Game().Jumping && second < 500) {
    Game().JumpTick();
    ++second;
    highest = std::max(highest, Game().JumpHeight);
  }
  EXPECT_EQ(highest, 180);
  EXPECT_EQ(Game().JumpHeight, -3);
  EXPECT_EQ(Figure().Position.y, 503);
  EXPECT_EQ(second, 74);
}

TEST_F(JumpAndRunPlayTest, HoldingSpaceJumpsAgainAsSoonAsAJumpHasLanded) {
  jnr_fixture::WritePicture(tree->DataDir() + "level.png", 2000, 600, jnr_fixture::kLevelColour);
  LoadAndStart();
  TestInput::PressKey(SDLK_SPACE);
  int starts = 0;
  bool wasRising = false;
  for (int f = 0; f < 190; ++f) {  // a little over three seconds
    Frame();
    if (Game().Rising && !wasRising) ++starts;
    wasRising = Game().Rising;
    // Between two jumps the figure never stands still on the ground for a frame.
    if (f > 2) {
      EXPECT_TRUE(Game().Jumping) << "frame " << f;
    }
  }
  EXPECT_EQ(starts, 4);  // each jump lasts 888 ms
  TestInput::ReleaseKey(SDLK_SPACE);
  Frames(60);
  EXPECT_FALSE(Game().Jumping);
  EXPECT_EQ(Figure().Position.y, 503);
}

struct ButtonCase {
  const char* name;
  int button, y;
  bool jumps;
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class MouseJump : public JumpAndRunTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MouseJump, AButtonHeldBelowTheHeaderJumps) {
  LoadAndStart();
  TestInput::MoveMouse(400, GetParam().y);
  TestInput::PressButton(GetParam().button);
  Frames(4);
  EXPECT_EQ(Game().Jumping, GetParam().jumps);
  TestInput::ReleaseButton(GetParam().button);
}

INSTANTIATE_TEST_SUITE_P(Table, MouseJump,
                         ::testing::Values(ButtonCase{"LeftInTheHeader", TovMouseButton::Left, 40, false},
                                           ButtonCase{"LeftOnTheHeaderEdge", TovMouseButton::Left, 80, false},
                                           ButtonCase{"LeftJustBelow", TovMouseButton::Left, 81, true},
                                           ButtonCase{"RightInTheHeader", TovMouseButton::Right, 10, false},
                                           ButtonCase{"RightBelow", TovMouseButton::Right, 400, true},
                                           ButtonCase{"MiddleBelow", TovMouseButton::Middle, 400, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A click in the header is a press and a release: the back button's click never
// makes the figure jump on its way out.
TEST_F(JumpAndRunPlayTest, AClickInTheHeaderDoesNotJump) {
  LoadAndStart();
  TestInput::MoveMouse(765, 40);
  TestInput::PressButton(TovMouseButton::Left);
  Frames(2);
  TestInput::ReleaseButton(TovMouseButton::Left);
  Frames(2);
  EXPECT_FALSE(Game().Jumping);
}

TEST_F(JumpAndRunPlayTest, ACoinCountsOnceAndAHiddenCoinDoesNotCollide) {
  LoadAndStart();
  TGameObject& ground = *Objects()[0];
  int frame = 0;
  while (Game().Coins == 0 && frame++ < 60) Frame();
  ASSERT_EQ(Game().Coins, 1);
  EXPECT_EQ(Game().Score, 50);
  EXPECT_FALSE(ground.Sprite.Visible);
  for (int f = 0; f < 20; ++f) {
    Frame();
    // The figure still overlaps the taken coin's place.
    ground.Sprite.Visible = true;
    EXPECT_TRUE(SpritesCollide(Figure(), ground.Sprite)) << f;
    ground.Sprite.Visible = false;
  }
  EXPECT_EQ(Game().Coins, 1);
  EXPECT_EQ(Game().Score, 50);
  // The air coin and the far one are out of a walker's reach.
  Frames(100);
  EXPECT_TRUE(Game().Finished);
  EXPECT_EQ(Game().Coins, 1);
}

TEST_F(JumpAndRunPlayTest, PDuringAJumpStopsScrollingAndAnimationButTheJumpLands) {
  LoadAndStart();
  TestInput::PressKey(SDLK_SPACE);
  Frames(2);
  TestInput::ReleaseKey(SDLK_SPACE);
  Frames(10);
  ASSERT_TRUE(Game().Rising);
  TestInput::TapKey(SDLK_p);
  Frames(2);
  ASSERT_TRUE(Game().Paused);
  const int levelX = LevelAt().x, figureX = Figure().Position.x;
  const int coinX = Objects()[1]->Sprite.Position.x, frame = Game().AnimationFrame;
  const TovRect clip = Objects()[1]->Sprite.GetClipRect();
  Frames(60);
  EXPECT_EQ(LevelAt().x, levelX);
  EXPECT_EQ(Figure().Position.x, figureX);
  EXPECT_EQ(Objects()[1]->Sprite.Position.x, coinX);
  EXPECT_EQ(Game().AnimationFrame, frame);
  EXPECT_EQ(Objects()[1]->Sprite.GetClipRect().x, clip.x);
  EXPECT_FALSE(Game().Jumping);
  EXPECT_EQ(Figure().Position.y, 503);
  // No new jump while paused.
  TestInput::PressKey(SDLK_SPACE);
  Frames(3);
  EXPECT_FALSE(Game().Jumping);
  TestInput::ReleaseKey(SDLK_SPACE);
  TestInput::TapKey(SDLK_p);
  Frames(3);
  EXPECT_FALSE(Game().Paused);
  EXPECT_LT(LevelAt().x, levelX);
}

TEST_F(JumpAndRunPlayTest, TheRunEndsWhenThePicturesRightEdgeReachesEightHundred) {
  LoadAndStart();
  int frame = 0;
  while (!Game().Finished && frame++ < 200) {
    EXPECT_GT(LevelAt().x, 800 - 1000);
    Frame();
  }
  ASSERT_TRUE(Game().Finished);
  EXPECT_TRUE(Game().Paused);
  // Exactly at the edge, although frames catch up one or two ticks at a time.
  EXPECT_EQ(LevelAt().x, -200);
  EXPECT_EQ(Figure().Position.x, -LevelAt().x / 4);
  const int endX = LevelAt().x;
  TestInput::TapKey(SDLK_p);
  Frames(5);
  EXPECT_TRUE(Game().Paused);
  EXPECT_TRUE(Game().Finished);
  EXPECT_EQ(LevelAt().x, endX);
}

TEST_F(JumpAndRunPlayTest, StartingAgainAfterACompletedRunResetsEverything) {
  LoadAndStart();
  Frames(120);
  ASSERT_TRUE(Game().Finished);
  ASSERT_EQ(Game().Coins, 1);
  Start();
  EXPECT_FALSE(Game().Finished);
  EXPECT_FALSE(Game().Paused);
  EXPECT_EQ(Game().Coins, 0);
  EXPECT_EQ(Game().Score, 0);
  EXPECT_FALSE(Game().ResultBooked);
  EXPECT_EQ(Pos(LevelAt()), Pos({0, 0}));
  EXPECT_EQ(Pos(Figure().Position), Pos({0, 500}));
  EXPECT_EQ(Pos(Shadow().Position), Pos({0, 500}));
  for (auto& o : Objects()) {
    EXPECT_TRUE(o->Sprite.Visible);
    EXPECT_EQ(Pos(o->Sprite.Position), Pos(o->Position));
  }
  Frames(120);
  EXPECT_TRUE(Game().Finished);
  EXPECT_EQ(Game().Coins, 1);
}

// Plays share the level's pictures but not their places: a second play starts
// at the beginning while the first is under way, and neither moves the level's.
TEST_F(JumpAndRunPlayTest, PlaysOnOneLevelMoveOnlyTheirOwnSprites) {
  LoadAndStart();
  Frames(40);
  ASSERT_EQ(Game().Coins, 1);
  TGame second(Context(), level, nullptr);
  EXPECT_EQ(Pos(second.Art.LevelAt), Pos({0, 0}));
  EXPECT_EQ(Pos(second.Art.Figure.Position), Pos({0, 500}));
  for (auto& o : second.Art.Objects) {
    EXPECT_TRUE(o->Sprite.Visible);
    EXPECT_EQ(Pos(o->Sprite.Position), Pos(o->Position));
    EXPECT_EQ(o->Sprite.Image, Objects()[0]->Sprite.Image) << "one decoded strip";
  }
  EXPECT_LT(LevelAt().x, 0);
  EXPECT_FALSE(Objects()[0]->Sprite.Visible);
  for (const auto& entry : Level().Objects) EXPECT_NE(entry.Strip->Image, nullptr);
}

TEST_F(JumpAndRunPlayTest, ARunLeftPausedStartsAgainPausedAtTheStart) {
  LoadAndStart();
  Frames(20);
  TestInput::TapKey(SDLK_p);
  Frames(2);
  ASSERT_TRUE(Game().Paused);
  Pass(3000);  // the player looks at the menus
  play.reset();
  THostedJumpAndRun hosted(Context(), level, carryOver);
  current = &hosted.Game();
  EXPECT_TRUE(Game().Paused);
  EXPECT_EQ(Pos(LevelAt()), Pos({0, 0}));
  // The pause sign's dark box in the middle of the field, above its text.
  auto signShown = [this] {
    Uint8 r, g, b;
    SDL_GetRGB(GetPixel(display->Screen, 400, 283), display->Screen->format, &r, &g, &b);
    return r < 60 && g < 60 && b < 60;
  };
  for (int f = 0; f < 10; ++f) {
    hosted.Frame();
    EXPECT_TRUE(signShown()) << "frame " << f;
    display->Flip();
    Pass(16);
  }
  EXPECT_EQ(Pos(LevelAt()), Pos({0, 0}));
  TestInput::TapKey(SDLK_p);
  Frames(3);
  EXPECT_FALSE(Game().Paused);
  EXPECT_LT(LevelAt().x, 0);
  EXPECT_FALSE(signShown());
}

// Left in mid-air, the jump has landed by the time the player comes back.
TEST_F(JumpAndRunPlayTest, AJumpLeftInTheAirHasLandedAtTheNextStart) {
  LoadAndStart();
  TestInput::PressKey(SDLK_SPACE);
  Frames(10);
  TestInput::ReleaseKey(SDLK_SPACE);
  Frame();
  ASSERT_TRUE(Game().Jumping);
  Pass(2000);
  Start();
  EXPECT_FALSE(Game().Jumping);
  EXPECT_EQ(Game().JumpHeight, 0);
  EXPECT_EQ(Pos(Figure().Position), Pos({0, 500}));
  Frames(5);
  EXPECT_FALSE(Game().Jumping);
}

// ---- Tick speeds on the main thread.

// Frames at irregular gaps of 1 to 40 ms (a fixed pseudo-random sequence).
class IrregularFrames {
 public:
  uint32_t NextGap() {
    state = state * 1103515245u + 12345u;
    return 1 + (state >> 16) % 40;
  }

 private:
  uint32_t state = 2026;
};

TEST(TickClock, KeepsBothIntervalsExactlyOnAnIrregularFrameClock) {
  uint32_t now = 0xFFFFF000u;  // wraps around the 32-bit counter on the way
  TTickClock clock;
  clock.SetSource([&now] { return now; });
  IrregularFrames gaps;
  int jump = 0, scroll = 0;
  uint32_t elapsed = 0;
  std::vector<TTickKind> order;
  while (elapsed < 60000) {
    const uint32_t gap = gaps.NextGap();
    now += gap, elapsed += gap;
    clock.RunDue([&](TTickKind kind) { ++(kind == TTickKind::Jump ? jump : scroll); });
  }
  EXPECT_NEAR(jump, elapsed / 12.0, 1.0);
  EXPECT_NEAR(scroll, elapsed / 15.0, 1.0);
}

TEST(TickClock, RunsTicksInTimeOrderAndDropsTimeBeyondTheCatchUpBound) {
  uint32_t now = 0;
  TTickClock clock;
  clock.SetSource([&now] { return now; });
  std::vector<char> order;
  auto record = [&order](TTickKind kind) { order.push_back(kind == TTickKind::Jump ? 'j' : 's'); };
  now = 60;
  clock.RunDue(record);
  // Due at 12 24 36 48 60 (jump) and 15 30 45 60 (scroll); a tie runs the jump first.
  EXPECT_EQ(std::string(order.begin(), order.end()), "jsjsjsjjs");
  order.clear();
  now += 10000;  // a ten-second stall
  clock.RunDue(record);
  const long jumps = std::count(order.begin(), order.end(), 'j');
  const long scrolls = std::count(order.begin(), order.end(), 's');
  EXPECT_NEAR(jumps, TTickClock::MaxCatchUp / 12, 1);
  EXPECT_NEAR(scrolls, TTickClock::MaxCatchUp / 15, 1);
  order.clear();
  now += 30;
  clock.RunDue(record);
  // Back to the normal pace after the stall: 30 ms hold two scroll ticks and
  // two or three jump ticks, depending on where the stall left the phase.
  EXPECT_EQ(std::count(order.begin(), order.end(), 's'), 2);
  EXPECT_GE(std::count(order.begin(), order.end(), 'j'), 2);
  EXPECT_LE(std::count(order.begin(), order.end(), 'j'), 3);
}

TEST_F(JumpAndRunPlayTest, ScrollAndAnimationKeepFifteenMillisecondsOnAnIrregularFrameClock) {
  jnr_fixture::WritePicture(tree->DataDir() + "level.png", 5000, 600, jnr_fixture::kLevelColour);
  LoadAndStart();
  IrregularFrames gaps;
  uint64_t elapsedMs = 0;
  while (elapsedMs < 30000) {
    const uint32_t gap = gaps.NextGap();
    elapsedMs += gap;
    nowUs += gap * 1000;
    Game().Update();
  }
  ASSERT_FALSE(Game().Finished);
  const int scrollTicks = -LevelAt().x / 2;
  EXPECT_NEAR(scrollTicks, elapsedMs / 15.0, elapsedMs / 15.0 * 0.02);
  EXPECT_NEAR(scrollTicks, elapsedMs / 15.0, 1.0);
  EXPECT_EQ(Figure().Position.x, scrollTicks / 2);
  EXPECT_EQ(Game().AnimationFrame, scrollTicks % 4) << "one animation tick per scroll tick";
}

TEST_F(JumpAndRunPlayTest, AJumpLastsSeventyFourJumpTicksOnAnIrregularFrameClock) {
  LoadAndStart();
  IrregularFrames gaps;
  uint64_t jumpsTimed = 0, totalMs = 0;
  uint32_t gap = 0;
  for (int jump = 0; jump < 20; ++jump) {
    Game().StartJump();
    uint64_t airMs = 0;
    // Bounded: a jump that never lands must fail here, not hang the test.
    while (Game().Jumping && airMs < 10 * 74 * 12u) {
      gap = gaps.NextGap();
      airMs += gap;
      nowUs += gap * 1000;
      Game().Update();
    }
    ASSERT_FALSE(Game().Jumping) << "jump " << jump << " still in the air after " << airMs << " ms";
    // Landed in the frame in which the 74th tick came due.
    EXPECT_GE(airMs + 12, 74 * 12u);
    EXPECT_LT(airMs, 74 * 12u + 40 + 12);
    totalMs += airMs, ++jumpsTimed;
  }
  EXPECT_NEAR(totalMs / double(jumpsTimed), 888.0, 888 * 0.02 + 20);
}

TEST_F(JumpAndRunPlayTest, AStallIsNotRushedThroughAndStartRebasesTheClock) {
  LoadAndStart();
  Frames(30);
  const int before = LevelAt().x;
  nowUs += 5000 * 1000;  // the window was dragged for five seconds
  Game().Update();
  const int ticks = (before - LevelAt().x) / 2;
  EXPECT_LE(ticks, static_cast<int>(TTickClock::MaxCatchUp / 15) + 1);
  EXPECT_GE(ticks, static_cast<int>(TTickClock::MaxCatchUp / 15) - 1);

  Pass(60000);
  Start();
  Frame();
  EXPECT_GE(LevelAt().x, -2) << "time before Start moves nothing";
}

}  // namespace
