// The jump'n'run's level as it ships: level.xml read the way the game reads it
// (attributes by index), every picture it names loaded back with SDL_image and
// checked against the layout the game clips from, and whole runs played by the
// game itself on a simulated clock by players of different skill.
#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "appdata/Resources.h"
#include "framework/TovXmlDocument.h"
#include "framework/Types.h"
#include "framework/TovKeys.h"
#include "games/jumpnrun/Game.h"
#include "games/jumpnrun/JumpAndRunLevel.h"
#include "games/jumpnrun/JumpRank.h"
#include "support/Harness.h"
#include "support/JumpAndRunFixture.h"
#include "support/ResourcePictures.h"

namespace {

uint32_t Argb(SDL_Surface* s, int x, int y) {
  return *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                            y * s->pitch + x * 4);
}
int AlphaOf(uint32_t argb) { return argb >> 24; }

struct LevelObject {
  int x, y;
  std::string kind, image;
  int frames;
};

struct LevelData {
  std::vector<std::string> rootNames, rootValues;
  std::vector<std::vector<std::string>> objectNames;
  std::vector<LevelObject> objects;
};

// Where a coin in the air lies ahead of the figure's front when the player
// presses the space bar: as it comes within 18 pixels (a press lands on the
// first frame inside the window). The figure reaches its top 432 ms after the
// press, while the coins come 2.5 pixels nearer every 15 ms, so the figure
// passes the pair of high coins at the top of its jump.
constexpr int kJumpNear = -10, kJumpFar = 18;

std::string DataDir() { return ExecutableDirectory() + DataPath(); }

LevelData ReadLevel() {
  LevelData level;
  TovXmlDocument doc;
  if (!doc.LoadFile(DataDir() + "level.xml")) return level;
  TovXmlElement root = doc.Root();
  for (int i = 0; i < root.AttributeCount(); ++i) {
    level.rootNames.push_back(root.AttributeName(i));
    level.rootValues.push_back(root.AttributeValue(i));
  }
  for (const TovXmlElement& obj : root.Children()) {
    std::vector<std::string> names;
    for (int i = 0; i < obj.AttributeCount(); ++i) names.push_back(obj.AttributeName(i));
    level.objectNames.push_back(names);
    if (obj.AttributeCount() < 5) continue;
    level.objects.push_back({std::stoi(obj.AttributeValue(0)), std::stoi(obj.AttributeValue(1)),
                             obj.AttributeValue(2), obj.AttributeValue(3),
                             std::stoi(obj.AttributeValue(4))});
  }
  return level;
}

class LevelContentTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    level = ReadLevel();
    ASSERT_EQ(level.rootValues.size(), 5u) << "level.xml missing or malformed";
    ASSERT_FALSE(level.objects.empty());
  }
  SurfacePtr Data(const std::string& name) { return LoadArgb(DataDir() + name); }
  LevelData level;
};

TEST_F(LevelContentTest, AttributesSortIntoTheIndicesTheLoaderReads) {
  EXPECT_EQ(level.rootNames, (std::vector<std::string>{"image", "reserved1", "reserved2",
                                                       "playerImage", "backdropImage"}));
  const std::vector<std::string> objectOrder{"PosX", "PosY", "type", "image", "frames"};
  for (const auto& names : level.objectNames) EXPECT_EQ(names, objectOrder);
  EXPECT_EQ(level.objects.size(), level.objectNames.size());
}

TEST_F(LevelContentTest, EveryObjectSharesOneCoinStripAndFrameCount) {
  EXPECT_GE(level.objects.size(), 24u);
  EXPECT_LE(level.objects.size(), 64u) << "the playthrough model tracks coins in 64 bits";
  for (const LevelObject& o : level.objects) {
    EXPECT_EQ(o.image, level.objects.front().image);
    EXPECT_EQ(o.frames, level.objects.front().frames);
    EXPECT_GE(o.frames, 1);
  }
}

TEST_F(LevelContentTest, EveryNamedPictureLoadsWithTheLayoutTheGameClips) {
  struct Case {
    std::string path;
    int w, h;  // 0: checked below
  };
  const Case cases[] = {
      {DataDir() + level.rootValues[3], 120, 60},  // figure and shadow squares
      {DataDir() + level.rootValues[4], 1024, 768},  // covers the large window too
      {DataDir() + "coin.png", 30, 30},
      {DataDir() + level.rootValues[0], 0, 600},
      {DataDir() + level.objects.front().image, 0, 0},
      {ExecutableDirectory() + ImagePath() + "sign.png", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ASSERT_TRUE(FileExists(c.path));
    SurfacePtr s = LoadArgb(c.path);
    ASSERT_TRUE(s) << IMG_GetError();
    if (c.w) {
      EXPECT_EQ(s->w, c.w);
    }
    if (c.h) {
      EXPECT_EQ(s->h, c.h);
    }
  }
  SurfacePtr levelPicture = Data(level.rootValues[0]);
  // The figure, 60 pixels wide, ends a run at x = (width - 800) / 4: at most
  // 740 keeps it in the window to the end.
  EXPECT_GE(levelPicture->w, 3200);
  EXPECT_LE(levelPicture->w, 3760);
  SurfacePtr strip = Data(level.objects.front().image);
  int frames = level.objects.front().frames;
  EXPECT_EQ(strip->w % frames, 0);
  EXPECT_EQ(strip->w / frames, strip->h) << "frames are square";
  SurfacePtr sign = LoadArgb(ExecutableDirectory() + ImagePath() + "sign.png");
  EXPECT_LE(20 + sign->w, 800);
  EXPECT_LE(420 + sign->h, 600);
}

// The collision test counts only raw value 0 as empty, so a transparent pixel
// that kept a colour would collect coins the player never touched.
TEST_F(LevelContentTest, TransparentPixelsOfFigureAndCoinsAreZero) {
  SurfacePtr sheet = Data(level.rootValues[3]);
  SurfacePtr strip = Data(level.objects.front().image);
  struct Region {
    SDL_Surface* s;
    int w;
  };
  for (Region r : {Region{sheet.get(), sheet->w / 2}, Region{strip.get(), strip->w}}) {
    int transparent = 0, stray = 0;
    for (int y = 0; y < r.s->h; ++y)
      for (int x = 0; x < r.w; ++x) {
        uint32_t p = Argb(r.s, x, y);
        if (AlphaOf(p) == 0) ++transparent, stray += p != 0;
      }
    EXPECT_GT(transparent, 0);
    EXPECT_EQ(stray, 0);
  }
}

// The shadow half is converted without alpha and keyed on white: it must be
// opaque everywhere and hold no pale fringe that would show around the shadow.
TEST_F(LevelContentTest, ShadowHalfIsOpaqueWhiteAroundADarkShadow) {
  SurfacePtr sheet = Data(level.rootValues[3]);
  int white = 0, dark = 0, other = 0;
  for (int y = 0; y < sheet->h; ++y)
    for (int x = sheet->w / 2; x < sheet->w; ++x) {
      uint32_t p = Argb(sheet.get(), x, y);
      int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      ASSERT_EQ(AlphaOf(p), 255) << x << "," << y;
      if ((p & 0xFFFFFF) == 0xFFFFFF) {
        ++white;
      } else if (r + g + b < 3 * 128) {
        ++dark;
      } else {
        ++other;
      }
    }
  EXPECT_GT(dark, 200);
  EXPECT_GT(white, dark);
  EXPECT_EQ(other, 0);
}

// The sky lets the backdrop through; the street under the figure is solid along
// the whole level, so the figure never walks on air.
TEST_F(LevelContentTest, LevelPictureHasOpenSkyAndASolidStreet) {
  SurfacePtr pic = Data(level.rootValues[0]);
  int skyOpaque = 0, streetHoles = 0;
  for (int x = 0; x < pic->w; ++x) {
    for (int y = 0; y < 120; ++y) skyOpaque += AlphaOf(Argb(pic.get(), x, y)) != 0;
    for (int y = 548; y < pic->h; ++y) streetHoles += AlphaOf(Argb(pic.get(), x, y)) != 255;
  }
  EXPECT_EQ(skyOpaque, 0);
  EXPECT_EQ(streetHoles, 0);
  for (const LevelObject& o : level.objects) {
    EXPECT_GE(o.x, 0);
    EXPECT_LE(o.x + 30, pic->w);
    EXPECT_GE(o.y, 0);
    EXPECT_LE(o.y + 30, 600);
  }
}

// ---- Whole runs of the real game on a simulated clock: an Update every
// 1000/60 ms, the ticks on their own 12 and 15 ms schedules.

// Decides once per frame whether the space bar is held.
using Player = std::function<bool()>;

struct RunResult {
  int coins = 0;
  int jumps = 0;
  bool figureAlwaysInside = true;
  std::vector<std::pair<int, int>> takenAt;  // screen position of each coin when taken
};

class LevelRunTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    level = TJumpAndRunLevel::Load();
    ASSERT_TRUE(level->HasLevel());
    ASSERT_GE(level->Objects.size(), 24u);
    NewPlay();
  }
  void TearDown() override {
    play.reset();
    level.reset();
    WindowTest::TearDown();
  }

  // The player opens the game: a fresh play of the one loaded level.
  void NewPlay() {
    play.reset();
    play = std::make_unique<TGame>(
        jnr_fixture::TestContext(display, [this] { return static_cast<uint32_t>(nowUs / 1000); }, booked), level,
        &carryOver);
  }

  // One run from Start to the end panel. `phase` shifts the frames against the
  // ticks, as the moment the player opens the game does.
  RunResult Play(const Player& player, uint64_t phaseUs = 0) {
    nowUs += phaseUs;
    NewPlay();
    TGame& game = *play;
    TovSprite& figure = game.Art.Figure;
    const uint64_t startUs = nowUs;
    RunResult result;
    for (uint64_t frame = 1; !game.Finished && frame < 60 * 120; ++frame) {
      nowUs = startUs + frame * 1000000 / 60;
      const bool wasJumping = game.Jumping;
      display->KeyHeld[TovKey::Space] = player();
      std::vector<bool> visible;
      for (auto& o : game.Art.Objects) visible.push_back(o->Sprite.Visible);
      game.Update();
      result.jumps += game.Jumping && !wasJumping;
      for (size_t i = 0; i < visible.size(); ++i)
        if (visible[i] && !game.Art.Objects[i]->Sprite.Visible)
          result.takenAt.push_back({game.Art.Objects[i]->Sprite.Position.x, game.Art.Objects[i]->Sprite.Position.y});
      const bool inside = figure.Position.x >= 0 && figure.Position.x + figure.Width() <= 800 &&
                          figure.Position.y >= 0 && figure.Position.y + figure.Height() <= 600;
      result.figureAlwaysInside = result.figureAlwaysInside && inside;
    }
    display->KeyHeld[TovKey::Space] = false;
    EXPECT_TRUE(game.Finished);
    result.coins = game.Coins;
    return result;
  }

  // Holds the space bar while no jump is on and a coin that a walker would
  // miss lies between `near` and `far` pixels ahead of the figure's front;
  // after `budget` jumps it only walks.
  Player CoinJumper(int nearPx, int farPx, int budget = 1000) {
    return [this, nearPx, farPx, budget, used = 0]() mutable {
      const TGame& game = *play;
      const TovSprite& figure = game.Art.Figure;
      if (game.Jumping || used >= budget) return false;
      const int front = figure.Position.x + figure.Width();
      for (auto& o : game.Art.Objects) {
        const TovSprite& coin = o->Sprite;
        const bool inTheAir = coin.Position.y + o->FrameHeight <= 500;
        const int ahead = coin.Position.x - front;
        if (coin.Visible && inTheAir && ahead >= nearPx && ahead <= farPx) {
          ++used;
          return true;
        }
      }
      return false;
    };
  }

  std::shared_ptr<const TJumpAndRunLevel> level;
  // The runs follow each other as one player's in one run of the program.
  TJumpAndRunCarryOver carryOver;
  std::unique_ptr<TGame> play;
  TProfile booked;
  uint64_t nowUs = 5000000;
};

// Frames meet the ticks at different phases from run to run.
const uint64_t kPhasesUs[] = {0, 3000, 7500, 11000, 13900};

TEST_F(LevelRunTest, AWalkerWhoNeverJumpsGetsNoTrophy) {
  for (uint64_t phase : kPhasesUs) {
    RunResult run = Play([] { return false; }, phase);
    std::printf("never jumping: %d coins\n", run.coins);
    EXPECT_LE(run.coins, 15);
    EXPECT_GE(run.coins, 8) << "the street should still offer coins to a walker";
  }
}

TEST_F(LevelRunTest, APlayerWhoJumpsForTheCoinsInTheAirBecomesFaehrtenleser) {
  for (uint64_t phase : kPhasesUs) {
    RunResult run = Play(CoinJumper(kJumpNear, kJumpFar), phase);
    std::printf("jumping for air coins: %d coins with %d jumps\n", run.coins, run.jumps);
    EXPECT_GE(run.coins, 26);
  }
}

// A player who is a little early or late still makes the top rank.
TEST_F(LevelRunTest, TheTopRankForgivesAnEarlyOrLateJump) {
  for (int shift : {-12, 12}) {
    RunResult run = Play(CoinJumper(kJumpNear + shift, kJumpFar + shift));
    std::printf("jumping %+d px off: %d coins\n", shift, run.coins);
    EXPECT_GE(run.coins, 26) << "window moved by " << shift;
  }
}

TEST_F(LevelRunTest, EveryRankLiesBetweenNeverJumpingAndJumpingForEveryCoin) {
  std::set<std::string> ranks;
  for (int budget = 0; budget <= 10; ++budget) {
    RunResult run = Play(CoinJumper(kJumpNear, kJumpFar, budget));
    std::printf("%d jumps: %d coins\n", run.jumps, run.coins);
    ranks.insert(RankLine(50 * run.coins));
  }
  for (const char* rank : {"Sie haben leider keine Trophäe erspielt.", "Ihr Rang: Pfadfinder",
                           "Ihr Rang: Kolumbus", "Ihr Rang: Fährtenleser"})
    EXPECT_EQ(ranks.count(rank), 1u) << rank;
}

TEST_F(LevelRunTest, HoldingTheSpaceBarAllTheWayIsNoShortcutToTheTopRank) {
  for (uint64_t phase : kPhasesUs) {
    RunResult run = Play([] { return true; }, phase);
    std::printf("holding space: %d coins\n", run.coins);
    EXPECT_LT(run.coins, 26);
  }
}

TEST_F(LevelRunTest, TheFigureStaysInsideTheWindowInEveryFrameOfARun) {
  for (const Player& player : {Player([] { return false; }), CoinJumper(kJumpNear, kJumpFar)}) {
    RunResult run = Play(player);
    EXPECT_TRUE(run.figureAlwaysInside);
    EXPECT_LE(play->Art.Figure.Position.x + 60, 800);
  }
}

// The sign stays at (20, 420) in front of the coins: a coin taken behind it
// would vanish unseen.
TEST_F(LevelRunTest, NoCoinIsTakenBehindTheSign) {
  const TovSprite& sign = level->Sign;
  for (const Player& player : {Player([] { return false; }), CoinJumper(kJumpNear, kJumpFar)}) {
    for (auto [x, y] : Play(player).takenAt) {
      const bool behind = x < 20 + sign.Width() && x + 30 > 20 && y < 420 + sign.Height() && y + 30 > 420;
      EXPECT_FALSE(behind) << "coin taken at " << x << "," << y;
    }
  }
}

}  // namespace
