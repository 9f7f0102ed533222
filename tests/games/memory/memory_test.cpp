#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "appdata/Resources.h"
#include "framework/Pixels.h"
#include "games/memory/Memory.h"
#include "support/GraphicsFixtures.h"
#include "support/Harness.h"
#include "support/RecordingContext.h"
#include "support/Screenshot.h"

namespace {

using Cell = std::pair<int, int>;
const TovColor kGrey{200, 200, 200};

// A memory game on the real resources, with its own tick counter, a seeded deal
// and a booking that records; frames run as the shell runs them (Draw, Update,
// then the flip that pumps input for the next frame).
class MemoryTest : public WindowTest {
 protected:
  void TearDown() override {
    game.reset();
    tree.reset();
    WindowTest::TearDown();
  }

  void Start(uint64_t seed = 7) {
    start = now;
    run.booked.clear();
    game = std::make_unique<TMemory>(run.Make(display, seed));
  }

  void Frame() {
    FillScreenRect(MakeRect(0, 0, display->GetWidth(), display->GetHeight()), kGrey);
    game->Draw();
    game->Update();
    display->Flip();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  static TovVector2i Centre(Cell cell) {
    TovVector2i p = TMemory::CardPosition(cell.first, cell.second);
    return MakeVector2i(p.x + 40, p.y + 40);
  }
  // A click on the card: pumped at the end of one frame, handled in the next.
  void ClickCard(Cell cell) {
    TovVector2i p = Centre(cell);
    TestInput::Click(p.x, p.y);
    Frames(2);
  }
  // The cells of every pair, from the dealt values.
  std::vector<std::pair<Cell, Cell>> Pairs() const {
    std::vector<std::vector<Cell>> cells(kMemoryPictures);
    for (int c = 0; c < kMemoryColumns; ++c)
      for (int r = 0; r < kMemoryRows; ++r) cells[game->Values[c][r]].push_back({c, r});
    std::vector<std::pair<Cell, Cell>> pairs;
    for (auto& two : cells) pairs.push_back({two.at(0), two.at(1)});
    return pairs;
  }
  // Two cells holding different pictures.
  std::pair<Cell, Cell> Mismatch() const {
    auto pairs = Pairs();
    return {pairs[0].first, pairs[1].first};
  }
  // Turns both cards of a pair and waits out the reveal delay.
  void SolvePair(const std::pair<Cell, Cell>& pair) {
    ClickCard(pair.first);
    ClickCard(pair.second);
    Frames(kRevealFrames);
  }
  TMemoryData& Card(Cell cell) { return game->Card(cell.first, cell.second); }
  TovColor At(int x, int y) {
    Uint8 r, g, b;
    SDL_GetRGB(GetPixel(display->Screen, x, y), display->Screen->format, &r, &g, &b);
    return MakeColor(r, g, b);
  }
  // The grey background under a black box of alpha 192.
  bool Shaded(int x, int y) {
    TovColor c = At(x, y);
    return c.r < 80 && c.g < 80 && c.b < 80;
  }
  bool Plain(int x, int y) {
    TovColor c = At(x, y);
    return c.r == kGrey.r && c.g == kGrey.g && c.b == kGrey.b;
  }

  RecordingContext run;
  uint32_t& now = run.now;
  uint32_t start = 0;
  std::unique_ptr<ScratchTree> tree;
  std::unique_ptr<TMemory> game;
};

TEST_F(MemoryTest, StartsWithAFreshFaceDownBoard) {
  Start();
  Frame();
  EXPECT_EQ(game->RemainingPairs, 15);
  EXPECT_EQ(game->Points, 0);
  EXPECT_EQ(game->OpenCount, 0);
  EXPECT_EQ(game->Panels.Lines[0].GetText(), "Zeit: 00:00");
  EXPECT_EQ(game->Panels.Lines[1].GetText(), "Punkte: 0");
  EXPECT_EQ(game->Panels.Lines[2].GetText(), "Verbl. Paare: 15");
  EXPECT_EQ(game->TimeText(), "00:00");
  for (int c = 0; c < kMemoryColumns; ++c)
    for (int r = 0; r < kMemoryRows; ++r) {
      TMemoryData& card = game->Card(c, r);
      EXPECT_EQ(card.Value, game->Values[c][r]);
      EXPECT_FALSE(card.Uncovered || card.Solved);
      EXPECT_TRUE(card.Back.Visible);
      EXPECT_EQ(card.Back.Position.x, 20 + 100 * c);
      EXPECT_EQ(card.Back.Position.y, 100 + 100 * r);
      TovRect face = card.Face.GetClipRect();
      EXPECT_EQ((std::vector<int>{face.x, face.y, face.w, face.h}),
                (std::vector<int>{80 * card.Value, 80, 80, 80}));
    }
}

TEST_F(MemoryTest, EveryGameDealsAfresh) {
  Start(1);
  TMemoryGrid first = game->Values;
  Start(2);
  EXPECT_NE(game->Values, first);
  // A context without a source: one seeded from the clock at each game start.
  game = std::make_unique<TMemory>(TGameContext{});
  TMemoryGrid real = game->Values;
  game = std::make_unique<TMemory>(TGameContext{});
  EXPECT_NE(game->Values, real);
}

TEST_F(MemoryTest, HoveredBackIsHighlightedUntilThePointerLeaves) {
  Start();
  TovVector2i p = Centre({2, 3});
  TestInput::MoveMouse(p.x, p.y);
  Frames(2);
  TovRect clip = game->Card(2, 3).Back.GetClipRect();
  EXPECT_EQ(clip.x, 80);
  EXPECT_EQ(game->Card(2, 2).Back.GetClipRect().x, 0);
  // Into the gap between two cards: no card is highlighted.
  TestInput::MoveMouse(p.x + 50, p.y);
  Frames(2);
  EXPECT_EQ(game->Card(2, 3).Back.GetClipRect().x, 0);
  EXPECT_EQ(game->Card(3, 3).Back.GetClipRect().x, 0);
}

// The reveal rule written out, not the game's constant: two cards stay face up for 45
// frames, counting the frame that took the second, so a changed constant fails here.
constexpr int kRuleRevealFrames = 45;

TEST_F(MemoryTest, AMatchLeavesTheBoardAfterTheRevealDelayAndScores) {
  Start();
  auto pair = Pairs()[4];
  ClickCard(pair.first);
  EXPECT_EQ(game->FirstValue, 4);
  EXPECT_TRUE(Card(pair.first).Uncovered);
  ClickCard(pair.second);
  // The frame that took the second card counts already.
  EXPECT_EQ(game->OpenCount, 2);
  EXPECT_EQ(game->RevealFrames, 1);
  Frames(kRuleRevealFrames - 2);
  EXPECT_EQ(game->RevealFrames, kRuleRevealFrames - 1);
  EXPECT_FALSE(Card(pair.first).Solved) << "still up after 44 frames";
  Frame();
  EXPECT_TRUE(Card(pair.first).Solved && Card(pair.second).Solved);
  EXPECT_EQ(game->Points, 10);
  EXPECT_EQ(game->RemainingPairs, 14);
  EXPECT_EQ(game->OpenCount, 0);
  EXPECT_EQ(game->FirstValue, -1);
  Frame();
  // A solved card shows nothing: the background is plain where it lay.
  TovVector2i p = Centre(pair.first);
  EXPECT_TRUE(Plain(p.x, p.y));
}

TEST_F(MemoryTest, AMismatchTurnsBackWithoutPoints) {
  Start();
  auto [a, b] = Mismatch();
  ClickCard(a);
  ClickCard(b);
  Frames(kRuleRevealFrames - 2);
  EXPECT_EQ(game->OpenCount, 2) << "still up after 44 frames";
  Frame();
  EXPECT_EQ(game->OpenCount, 0);
  EXPECT_FALSE(Card(a).Uncovered || Card(b).Uncovered);
  EXPECT_TRUE(Card(a).Back.Visible);
  EXPECT_EQ(game->Points, 0);
  EXPECT_EQ(game->RemainingPairs, 15);
}

TEST_F(MemoryTest, ClicksThatMustNotTakeACard) {
  Start();
  auto pairs = Pairs();
  auto [a, b] = Mismatch();

  // The same face-up card again.
  ClickCard(a);
  ClickCard(a);
  EXPECT_EQ(game->OpenCount, 1);
  EXPECT_EQ(game->SecondValue, -1);

  // A third card while two are face up.
  ClickCard(b);
  Cell third = pairs[5].first;
  ClickCard(third);
  EXPECT_EQ(game->OpenCount, 2);
  EXPECT_FALSE(Card(third).Uncovered);
  Frames(kRevealFrames);

  // A solved card.
  SolvePair(pairs[3]);
  ASSERT_TRUE(Card(pairs[3].first).Solved);
  ClickCard(pairs[3].first);
  EXPECT_EQ(game->OpenCount, 0);
  EXPECT_EQ(game->FirstValue, -1);
  EXPECT_TRUE(Card(pairs[3].first).Solved);
  EXPECT_EQ(game->Points, 10);
}

TEST_F(MemoryTest, TheClockShowsTrueTimeWhateverTheFrameRate) {
  // Frame intervals that a clock counting one second per 1000 ms poll would drift
  // behind with; each frame's side panel polls the clock once.
  for (uint32_t step : {17u, 33u, 250u, 999u, 1001u, 1999u}) {
    Start();
    while (now - start < 180000) {
      now += step;
      game->TimeText();
    }
    const uint32_t elapsed = now - start;
    SCOPED_TRACE("frames every " + std::to_string(step) + " ms, at " + std::to_string(elapsed));
    EXPECT_EQ(game->Minutes, static_cast<int32_t>(elapsed / 60000));
    EXPECT_EQ(game->Seconds, static_cast<int32_t>(elapsed / 1000 % 60));
    if (elapsed < 181000) {
      EXPECT_EQ(game->TimeText(), "03:00");
    }
  }
}

TEST_F(MemoryTest, SteadyFramesRenderOnlyTheLinesThatChanged) {
  Start();
  Frame();
  auto renders = [this] {
    int64_t sum = 0;
    for (auto& line : game->Panels.Lines) sum += line.RenderCount();
    return sum;
  };
  const int64_t before = renders();
  EXPECT_EQ(before, 3);
  Frames(30);
  EXPECT_EQ(renders(), before);
  now += 1000;
  Frames(30);
  EXPECT_EQ(renders(), before + 1) << "only the clock line";
}

TEST_F(MemoryTest, TheClockFormatsMinutesAndSeconds) {
  const std::pair<uint32_t, const char*> cases[] = {
      {0, "00:00"},     {999, "00:00"},    {1000, "00:01"},   {9999, "00:09"},
      {10000, "00:10"}, {59999, "00:59"},  {60000, "01:00"},  {90000, "01:30"},
      {599999, "09:59"}, {600000, "10:00"}, {725000, "12:05"}, {6000000, "100:00"},
  };
  Start();
  for (auto [ms, text] : cases) {
    now = start + ms;
    EXPECT_EQ(game->TimeText(), text) << ms << " ms";
  }
}

// Finishing at a given time: the rank line, the trophy and the points booked.
struct RankCase {
  uint32_t finishMs;
  const char* line;
  int trophies;
};

void PrintTo(const RankCase& c, std::ostream* os) { *os << "finished after " << c.finishMs << " ms"; }

class MemoryRankTest : public MemoryTest, public ::testing::WithParamInterface<RankCase> {};

TEST_P(MemoryRankTest, AFinishedGameShowsTheRankAndBooksOnce) {
  Start();
  auto pairs = Pairs();
  for (size_t i = 0; i + 1 < pairs.size(); ++i) SolvePair(pairs[i]);
  now = start + GetParam().finishMs;
  SolvePair(pairs.back());
  ASSERT_EQ(game->RemainingPairs, 0);
  EXPECT_EQ(game->Points, 150);
  EXPECT_EQ(game->Minutes, static_cast<int32_t>(GetParam().finishMs / 60000));
  // The result panel is drawn in every later frame; the clock stands still.
  now += 600000;
  Frames(30);
  EXPECT_EQ(game->Minutes, static_cast<int32_t>(GetParam().finishMs / 60000));
  EXPECT_EQ(game->Panels.Lines[2].GetText(), GetParam().line);
  EXPECT_TRUE(game->ResultBooked);
  EXPECT_EQ(run.Points(), 150);
  EXPECT_EQ(run.Trophies(), GetParam().trophies);
  ASSERT_EQ(run.booked.size(), 1u) << "booked once";
  EXPECT_EQ(run.booked[0].Game, TRecordGame::Memory);
  EXPECT_EQ(run.booked[0].RecordValue, static_cast<int32_t>(GetParam().finishMs / 1000)) << "the seconds taken";
  game.reset();
  EXPECT_EQ(run.Points(), 150) << "freeing a finished game books nothing more";
}

INSTANTIATE_TEST_SUITE_P(
    MinuteBoundaries, MemoryRankTest,
    ::testing::Values(
        RankCase{0, "Sie haben eine Troph\xE4" "e erspielt. Ihr Rang: Memory-K\xF6nig(in)", 1},
        RankCase{59999, "Sie haben eine Troph\xE4" "e erspielt. Ihr Rang: Memory-K\xF6nig(in)", 1},
        RankCase{60000, "Sie haben eine Troph\xE4" "e erspielt. Ihr Rang: Memory-Meister(in)", 1},
        RankCase{119999, "Sie haben eine Troph\xE4" "e erspielt. Ihr Rang: Memory-Meister(in)", 1},
        RankCase{120000, "Sie haben eine Troph\xE4" "e erspielt. Ihr Rang: Memory-Ass", 1},
        RankCase{179999, "Sie haben eine Troph\xE4" "e erspielt. Ihr Rang: Memory-Ass", 1},
        RankCase{180000, "Sie haben leider keine Troph\xE4" "e erspielt.", 0},
        RankCase{3600000, "Sie haben leider keine Troph\xE4" "e erspielt.", 0}),
    [](const ::testing::TestParamInfo<RankCase>& info) {
      return "After" + std::to_string(info.param.finishMs) + "ms";
    });

// The booking's answer says whether the time is a new best; the result panel
// then adds the gold line with the time.
TEST_F(MemoryTest, TheBookingsAnswerDecidesTheNewBestLine) {
  for (bool best : {true, false}) {
    SCOPED_TRACE(best ? "a new best" : "no new best");
    run.answerNewBest = best;
    Start();
    for (auto& pair : Pairs()) SolvePair(pair);
    ASSERT_EQ(run.booked.size(), 1u) << "booked in the frame that found the last pair";
    EXPECT_EQ(game->NewBest, best);
    Frame();
    const std::string line = game->Panels.Lines[3].GetText();
    // The test's clock stood still: the game took no time.
    EXPECT_EQ(line, best ? "Neue Bestleistung! Zeit: 00:00" : "");
  }
}

TEST_F(MemoryTest, LeavingEarlyBooksNothing) {
  Start();
  auto pairs = Pairs();
  for (size_t i = 0; i < 14; ++i) SolvePair(pairs[i]);
  EXPECT_EQ(game->Points, 140);
  game.reset();
  EXPECT_EQ(run.Points(), 0);
  EXPECT_EQ(run.Trophies(), 0);
}

TEST_F(MemoryTest, AtTenTwentyFourTheBoardStaysAndThePanelsFollowTheWindow) {
  Display()->SetVideoMode(1024, 768, 32, false);
  Start();
  Frame();
  // The board keeps (20, 100) to (600, 580).
  // (The card tiles have rounded corners, so the edges are probed at their middles.)
  const std::pair<int, int> onBoard[] = {{24, 140}, {60, 104}, {595, 540}, {560, 575}};
  const std::pair<int, int> offBoard[] = {{19, 140}, {60, 99}, {600, 540}, {560, 580}};
  for (auto [x, y] : onBoard) EXPECT_FALSE(Plain(x, y)) << x << "," << y;
  for (auto [x, y] : offBoard) EXPECT_TRUE(Plain(x, y)) << x << "," << y;
  // The side panel spans (844, 100) to (1004, 300), both corners included.
  const std::pair<int, int> inside[] = {{844, 100}, {1004, 100}, {844, 300}, {1004, 300}};
  const std::pair<int, int> outside[] = {{843, 100}, {1005, 100}, {844, 99}, {1004, 301}};
  for (auto [x, y] : inside) EXPECT_TRUE(Shaded(x, y)) << x << "," << y;
  for (auto [x, y] : outside) EXPECT_TRUE(Plain(x, y)) << x << "," << y;

  for (auto& pair : Pairs()) SolvePair(pair);
  Frame();
  // The result panel spans (272, 204) to (752, 564); the side panel is gone.
  const std::pair<int, int> result[] = {{272, 204}, {752, 204}, {272, 564}, {752, 564}};
  const std::pair<int, int> around[] = {{271, 204}, {753, 204}, {272, 203}, {752, 565}, {1004, 100}};
  for (auto [x, y] : result) EXPECT_TRUE(Shaded(x, y)) << x << "," << y;
  for (auto [x, y] : around) EXPECT_TRUE(Plain(x, y)) << x << "," << y;
}

// A card sheet that cannot be used: the game runs on with nothing to take.
struct SheetCase {
  const char* name;
  std::string bytes;  // empty: no file at all
  const char* logged;
};

TEST_F(MemoryTest, AnUnusableCardSheetLeavesAnInertBoard) {
  const SheetCase cases[] = {
      {"missing", "", "File not found: "},
      {"not an image", "not a png", "Cannot decode image "},
      {"too small", fixtures::EncodePng(400, 160, std::vector<uint32_t>(400 * 160, 0x336699FF)),
       "Invalid card sheet "},
  };
  for (const SheetCase& c : cases) {
    SCOPED_TRACE(c.name);
    game.reset();
    tree.reset();  // before the next tree points the resource lookup at itself
    tree = std::make_unique<ScratchTree>();
    if (!c.bytes.empty()) tree->WriteFile("resources/images/memory.png", c.bytes);
    Start();
    EXPECT_EQ(CountLogLines(c.logged + tree->BinDir() + ImagePath() + "memory.png"), 1) << ReadLog();
    ClickCard({0, 0});
    EXPECT_EQ(game->OpenCount, 0);
    EXPECT_FALSE(game->Card(0, 0).Uncovered);
    Frame();
    EXPECT_TRUE(Plain(60, 140)) << "no card is drawn";
  }
}

// Pictures of the board at the moments a player sees most: on the real background.
class MemoryScreenshots : public MemoryTest {
 protected:
  void Shot(const std::string& name) {
    background.Draw();
    game->Draw();
    SavePng(display->Screen, ScreenshotDir() + name);
  }
  TovSprite background;
};

TEST_F(MemoryScreenshots, StartTwoOpenHalfSolvedAndResult) {
  background.LoadImage(ImagePath() + "background.jpg");
  Start();
  now += 7000;
  Shot("memory_start.png");
  auto pairs = Pairs();
  auto [a, b] = Mismatch();
  TovVector2i p = Centre(pairs[6].first);
  ClickCard(a);
  ClickCard(b);
  TestInput::MoveMouse(p.x, p.y);
  Frames(2);
  Shot("memory_two_open.png");
  Frames(kRevealFrames);
  for (size_t i = 0; i < 7; ++i) SolvePair(pairs[i]);
  now += 45000;
  ClickCard(pairs[7].first);
  Shot("memory_half_solved.png");
  ClickCard(pairs[7].second);
  Frames(kRevealFrames);
  for (size_t i = 8; i < pairs.size(); ++i) SolvePair(pairs[i]);
  now += 30000;
  Frame();
  Shot("memory_result.png");
  EXPECT_EQ(game->RemainingPairs, 0);
}

// Every picture face up, pairs side by side, to judge at a glance that no two
// pictures are alike.
TEST_F(MemoryScreenshots, AllPicturesFaceUp) {
  background.LoadImage(ImagePath() + "background.jpg");
  Start();
  for (int c = 0; c < kMemoryColumns; ++c)
    for (int r = 0; r < kMemoryRows; ++r) game->Card(c, r).Uncover();
  Shot("memory_all_pictures.png");
  // Each of the 15 pictures looks different, and both cards of a pair alike.
  auto face = [this](Cell cell) {
    TovVector2i p = TMemory::CardPosition(cell.first, cell.second);
    uint64_t digest = 1469598103934665603ull;
    // The face's inside: the card's rounded corners let the background through.
    for (int y = p.y + 12; y < p.y + 68; ++y)
      for (int x = p.x + 12; x < p.x + 68; ++x) digest = (digest ^ GetPixel(display->Screen, x, y)) * 1099511628211ull;
    return digest;
  };
  std::set<uint64_t> faces;
  for (auto [a, b] : Pairs()) {
    EXPECT_EQ(face(a), face(b)) << "the two cards of picture " << game->Values[a.first][a.second];
    faces.insert(face(a));
  }
  EXPECT_EQ(faces.size(), size_t(kMemoryPictures)) << "some pictures look alike";
}

}  // namespace
