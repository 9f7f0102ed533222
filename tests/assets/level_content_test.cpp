// The jump'n'run's level as it ships: level.xml read the way the game reads it
// (attributes by index), every picture it names loaded back with SDL_image and
// checked against the layout the game clips from, and the coin placement played
// through a model of the game's movement, jump and collision rules.
//
// The model below is written from those rules and stands in until the game's own
// jump'n'run code exists; then these playthroughs should drive the real TGame.
#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "appdata/Resources.h"
#include "framework/TovXmlDocument.h"
#include "framework/Types.h"
#include "support/Harness.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Every picture is read into one known 32-bit ARGB layout.
SurfacePtr LoadArgb(const std::string& path) {
  SurfacePtr raw(IMG_Load(path.c_str()), &SDL_FreeSurface);
  if (!raw) return SurfacePtr(nullptr, &SDL_FreeSurface);
  SDL_PixelFormat argb = *raw->format;
  argb.palette = nullptr;
  argb.BitsPerPixel = 32;
  argb.BytesPerPixel = 4;
  argb.Rmask = 0x00FF0000, argb.Gmask = 0x0000FF00, argb.Bmask = 0x000000FF;
  argb.Amask = 0xFF000000;
  argb.Rshift = 16, argb.Gshift = 8, argb.Bshift = 0, argb.Ashift = 24;
  argb.Rloss = argb.Gloss = argb.Bloss = argb.Aloss = 0;
  argb.colorkey = 0;
  argb.alpha = 255;
  return SurfacePtr(SDL_ConvertSurface(raw.get(), &argb, SDL_SWSURFACE), &SDL_FreeSurface);
}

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

// Opaque cells of one region of a picture. The game converts these pictures to
// the display's alpha format and treats a pixel as empty when its raw value is 0.
struct Mask {
  int w = 0, h = 0;
  std::vector<uint8_t> solid;
  bool At(int x, int y) const { return solid[y * w + x] != 0; }
};

Mask MaskOf(SDL_Surface* s, int x0, int y0, int w, int h) {
  Mask m{w, h, std::vector<uint8_t>(w * h)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) m.solid[y * w + x] = Argb(s, x0 + x, y0 + y) != 0;
  return m;
}

bool Overlap(const Mask& a, int ax, int ay, const Mask& b, int bx, int by) {
  int left = std::max(ax, bx), right = std::min(ax + a.w, bx + b.w);
  int top = std::max(ay, by), bottom = std::min(ay + a.h, by + b.h);
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (a.At(x - ax, y - ay) && b.At(x - bx, y - by)) return true;
  return false;
}

// ---- Model of play: three timers on their own clocks, frames at 60 per second.
struct Timing {
  int scrollOffsetUs, jumpOffsetUs, animOffsetUs;
  bool halfStep;
  int animFrame;
};

// The jump state machine of the 12 ms tick.
struct Jump {
  bool jumping = false, rising = false, falling = false;
  int height = 0, step = 0;

  static int StepFor(int h, int previous) {
    if (h >= 0 && h <= 69) return 7;
    if (h >= 70 && h <= 124) return 5;
    if (h >= 125 && h <= 164) return 4;
    if (h >= 165 && h <= 179) return 3;
    return previous;
  }
  void Start() { jumping = rising = true; }
  void Tick() {
    if (!jumping) return;
    if (height <= 0 && falling) {
      rising = falling = jumping = false;
      return;
    }
    if (height >= 180) rising = false, falling = true;
    if (height < 180 && rising) {
      step = StepFor(height, step);
      height += step;
    } else if (falling) {
      step = StepFor(height, step);
      height -= step;
    }
  }
  auto Key() const { return std::make_tuple(jumping, rising, falling, height, step); }
};

// What the scrolling timers have done by each frame; independent of jumping.
struct FrameView {
  int jumpTicks;   // 12 ms ticks since the previous frame
  int levelX;      // level picture's x on screen
  int figureX;     // figure's x on screen
  int animFrame;   // frame every coin shows
  bool finishes;   // the level end is reached in this frame's update
};

class Playthrough {
 public:
  Playthrough(const LevelData& level, SDL_Surface* sheet, SDL_Surface* strip, int levelWidth)
      : Level(level) {
    Figure = MaskOf(sheet, 0, 0, sheet->w / 2, sheet->h);
    int frames = level.objects.front().frames, size = strip->w / frames;
    for (int i = 0; i < frames; ++i) CoinFrames.push_back(MaskOf(strip, i * size, 0, size, size));
    LevelWidth = levelWidth;
  }

  const std::vector<FrameView>& Frames(const Timing& t) const {
    auto key = std::make_tuple(t.scrollOffsetUs, t.jumpOffsetUs, t.animOffsetUs, t.halfStep,
                               t.animFrame);
    auto found = FrameCache.find(key);
    if (found != FrameCache.end()) return found->second;
    std::vector<FrameView>& views = FrameCache[key];
    long nextScroll = t.scrollOffsetUs, nextJump = t.jumpOffsetUs, nextAnim = t.animOffsetUs;
    int levelX = 0, figureX = 0, anim = t.animFrame;
    bool half = t.halfStep;
    for (int f = 0;; ++f) {
      long now = f * 1000000L / 60;
      FrameView v{0, 0, 0, 0, false};
      while (nextJump <= now) ++v.jumpTicks, nextJump += 12000;
      while (nextScroll <= now) {
        half = !half;
        levelX -= 2;
        if (half) ++figureX;
        nextScroll += 15000;
      }
      while (nextAnim <= now) anim = (anim + 1) % static_cast<int>(CoinFrames.size()), nextAnim += 15000;
      v.levelX = levelX, v.figureX = figureX, v.animFrame = anim;
      v.finishes = 800 - LevelWidth >= levelX;
      views.push_back(v);
      if (v.finishes) return views;  // paused from here on: nothing moves sideways
    }
  }

  // Coins the figure touches in one frame at the given jump height.
  uint64_t Touched(const FrameView& v, int height) const {
    uint64_t hit = 0;
    const Mask& coin = CoinFrames[v.animFrame];
    for (size_t i = 0; i < Level.objects.size(); ++i) {
      const LevelObject& o = Level.objects[i];
      if (Overlap(Figure, v.figureX, 500 - height, coin, o.x + v.levelX, o.y)) hit |= 1ULL << i;
    }
    return hit;
  }

  // Coins collected when the space bar is held in exactly the given frames;
  // `where` receives each coin's screen position at the moment it is taken.
  int Play(const Timing& t, const std::vector<int>& jumpFrames,
           std::vector<std::pair<int, int>>* where = nullptr) const {
    Jump jump;
    uint64_t got = 0;
    const std::vector<FrameView>& views = Frames(t);
    for (int f = 0; f < static_cast<int>(views.size()); ++f) {
      for (int i = 0; i < views[f].jumpTicks; ++i) jump.Tick();
      uint64_t now = Touched(views[f], jump.height) & ~got;
      for (size_t i = 0; where && i < Level.objects.size(); ++i)
        if (now >> i & 1) where->push_back({Level.objects[i].x + views[f].levelX, Level.objects[i].y});
      got |= now;
      if (std::binary_search(jumpFrames.begin(), jumpFrames.end(), f) && !jump.jumping) jump.Start();
    }
    return __builtin_popcountll(got);
  }

  // A search over jump moments: for every frame, the best coin set per jump state.
  std::vector<int> BestSchedule(const Timing& t) const {
    struct Line {
      Jump jump;
      uint64_t got = 0;
      std::vector<int> jumps;
    };
    const std::vector<FrameView>& views = Frames(t);
    std::vector<Line> lines(1);
    for (int f = 0; f < static_cast<int>(views.size()); ++f) {
      std::map<decltype(Jump().Key()), Line> next;
      auto keep = [&next](Line&& l) {
        auto [it, fresh] = next.try_emplace(l.jump.Key(), l);
        if (!fresh && __builtin_popcountll(l.got) > __builtin_popcountll(it->second.got))
          it->second = std::move(l);
      };
      for (Line& l : lines) {
        for (int i = 0; i < views[f].jumpTicks; ++i) l.jump.Tick();
        l.got |= Touched(views[f], l.jump.height);
        if (!l.jump.jumping) {
          Line up = l;
          up.jump.Start();
          up.jumps.push_back(f);
          keep(std::move(up));
        }
        keep(std::move(l));
      }
      lines.clear();
      for (auto& [key, l] : next) lines.push_back(std::move(l));
    }
    auto best = std::max_element(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
      return __builtin_popcountll(a.got) < __builtin_popcountll(b.got);
    });
    return Centred(t, best->jumps);
  }

  // The search returns the earliest frame that works for each jump; a player aims
  // for the middle of the moment. Each jump moves to the middle of the frames
  // that keep the run's total, one jump at a time.
  std::vector<int> Centred(const Timing& t, std::vector<int> jumps) const {
    const int total = Play(t, jumps);
    for (size_t j = 0; j < jumps.size(); ++j) {
      std::vector<int> good;
      for (int f = jumps[j] - 24; f <= jumps[j] + 24; ++f) {
        if (f < 0 || (j > 0 && f <= jumps[j - 1]) || (j + 1 < jumps.size() && f >= jumps[j + 1]))
          continue;
        std::vector<int> moved = jumps;
        moved[j] = f;
        if (Play(t, moved) == total) good.push_back(f);
      }
      if (!good.empty()) jumps[j] = good[good.size() / 2];
    }
    return jumps;
  }

 private:
  const LevelData& Level;
  Mask Figure;
  std::vector<Mask> CoinFrames;
  int LevelWidth = 0;
  mutable std::map<std::tuple<int, int, int, bool, int>, std::vector<FrameView>> FrameCache;
};

// Timer phases against the frames, the shared flip-flop and the coins' frame are
// left over from earlier runs, so the rules must hold for any of them.
const Timing kTimings[] = {
    {0, 0, 0, false, 0},        {7000, 3000, 11000, true, 17},
    {14000, 9000, 5000, false, 40}, {3500, 11500, 1000, true, 5},
};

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
  EXPECT_GE(level.objects.size(), 32u);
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
      {DataDir() + level.rootValues[4], 800, 600},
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
  EXPECT_GE(levelPicture->w, 5000);
  EXPECT_LE(levelPicture->w, 7000);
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

class LevelPlayTest : public LevelContentTest {
 protected:
  void SetUp() override {
    LevelContentTest::SetUp();
    sheet = Data(level.rootValues[3]);
    strip = Data(level.objects.front().image);
    SurfacePtr pic = Data(level.rootValues[0]);
    ASSERT_TRUE(sheet && strip && pic);
    play = std::make_unique<Playthrough>(level, sheet.get(), strip.get(), pic->w);
  }
  SurfacePtr sheet{nullptr, &SDL_FreeSurface}, strip{nullptr, &SDL_FreeSurface};
  std::unique_ptr<Playthrough> play;
};

TEST_F(LevelPlayTest, NeverJumpingCollectsAtMostFifteen) {
  for (const Timing& t : kTimings) {
    int coins = play->Play(t, {});
    std::printf("never jumping: %d coins\n", coins);
    EXPECT_LE(coins, 15);
    EXPECT_GE(coins, 10) << "the street should still offer coins to a walker";
  }
}

TEST_F(LevelPlayTest, WellTimedJumpsCollectTwentySixOrMore) {
  for (const Timing& t : kTimings) {
    std::vector<int> jumps = play->BestSchedule(t);
    int coins = play->Play(t, jumps);
    std::printf("timing %d/%d/%d: %d coins with %zu jumps\n", t.scrollOffsetUs, t.jumpOffsetUs,
                t.animOffsetUs, coins, jumps.size());
    EXPECT_GE(coins, 26);
  }
}

// The sign stays at (20, 420) in front of the coins: a coin taken behind it
// would vanish unseen.
TEST_F(LevelPlayTest, NoCoinIsTakenBehindTheSign) {
  SurfacePtr sign = LoadArgb(ExecutableDirectory() + ImagePath() + "sign.png");
  ASSERT_TRUE(sign);
  for (const Timing& t : kTimings) {
    std::vector<std::pair<int, int>> where;
    play->Play(t, {}, &where);
    play->Play(t, play->BestSchedule(t), &where);
    for (auto [x, y] : where) {
      bool behind = x < 20 + sign->w && x + 30 > 20 && y < 420 + sign->h && y + 30 > 420;
      EXPECT_FALSE(behind) << "coin taken at " << x << "," << y;
    }
  }
}

// A player presses a little early or late; the top rank must not need a
// frame-perfect hand.
TEST_F(LevelPlayTest, TheTopRankForgivesFiftyMillisecondsOfTiming) {
  for (const Timing& t : kTimings) {
    std::vector<int> jumps = play->BestSchedule(t);
    for (int shift = -3; shift <= 3; ++shift) {
      std::vector<int> moved;
      for (int f : jumps) moved.push_back(std::max(0, f + shift));
      EXPECT_GE(play->Play(t, moved), 26) << "jumps moved by " << shift << " frames";
    }
  }
}

TEST_F(LevelPlayTest, HoldingTheSpaceBarAllTheWayIsNoShortcutToTheTopRank) {
  std::vector<int> always(4000);
  for (int f = 0; f < 4000; ++f) always[f] = f;
  for (const Timing& t : kTimings) {
    int coins = play->Play(t, always);
    std::printf("holding space: %d coins\n", coins);
    EXPECT_LT(coins, 26);
  }
}

}  // namespace
