// A small jump'n'run level in a scratch resource tree, loaded once per test and
// played by fresh plays (each Start is the player opening the game) with a clock
// the test drives: frames at 60 per second of simulated time. The plays book into
// the fixture's own profile and share one carry-over, as the shell's do.
//
// The fixture level: a picture 1000 x 600 in one flat colour (the run ends after
// 100 scroll ticks, 1.5 s), a 120 x 60 player sheet whose figure half is solid, a
// coin strip of 4 solid 30 x 30 frames, and three objects: a ground coin at
// (100, 520) that the walking figure meets after about 17 scroll ticks, an air
// coin at (250, 330) and an unreachable one at (900, 100).
#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "appdata/Profile.h"
#include "framework/TovLogger.h"
#include "framework/TovSurface.h"
#include "games/GameContext.h"
#include "games/jumpnrun/Game.h"
#include "games/jumpnrun/JumpAndRunLevel.h"
#include "games/jumpnrun/JumpRank.h"
#include "games/jumpnrun/JumpRules.h"
#include "support/Harness.h"
#include "support/Screenshot.h"

namespace jnr_fixture {

constexpr TovColor kLevelColour{120, 160, 200};

inline const char* const kLevelXml =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<level image="level.png" reserved1="" reserved2="" playerImage="player.png" backdropImage="backdrop.png">
  <object PosX="100" PosY="520" type="coin" image="coins.png" frames="4"/>
  <object PosX="250" PosY="330" type="gem" image="coins.png" frames="4"/>
  <object PosX="900" PosY="100" type="coin" image="coins.png" frames="4"/>
</level>
)";

// A picture in one colour with optional solid rectangles, saved as PNG.
struct Box {
  int x, y, w, h;
  TovColor colour;
};

inline void WritePicture(const std::string& path, int w, int h, TovColor fill,
                         std::initializer_list<Box> boxes = {}) {
  SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, fill.r, fill.g, fill.b));
  for (const Box& b : boxes) {
    SDL_Rect r{static_cast<Sint16>(b.x), static_cast<Sint16>(b.y), static_cast<Uint16>(b.w),
               static_cast<Uint16>(b.h)};
    SDL_FillRect(s, &r, SDL_MapRGB(s->format, b.colour.r, b.colour.g, b.colour.b));
  }
  SavePng(s, path);
  SDL_FreeSurface(s);
}

// A play's context: the display's input, the given clock, and a booking that
// adds to `profile` and, when given, keeps each result in `results` (the result
// is never a new best).
inline TGameContext TestContext(TovSurface* display, TovTickSource clock, TProfile& profile,
                                std::vector<TGameResult>* results = nullptr) {
  TGameContext context;
  context.Input = display;
  context.Clock = std::move(clock);
  context.Book = [&profile, results](const TGameResult& result) {
    profile.Points += result.Points;
    if (result.Trophy) profile.Trophies += 1;
    if (results) results->push_back(result);
    return false;
  };
  return context;
}

class JumpAndRunTest : public WindowTest {
 protected:
  void SetUp() override {
    KeepPicturesAcrossCases();
    WindowTest::SetUp();
    tree = ScratchTree::WithGameFont();
    WriteFixturePictures();
    tree->WriteFile("resources/data/level.xml", kLevelXml);
  }

  void TearDown() override {
    play.reset();
    level.reset();
    tree.reset();
    WindowTest::TearDown();
  }

  void WriteFixturePictures() {
    const std::string data = tree->DataDir(), images = tree->ImageDir();
    WritePicture(data + "level.png", 1000, 600, kLevelColour);
    WritePicture(data + "backdrop.png", 800, 600, {30, 30, 90});
    // Figure half solid green; shadow half white around a dark patch.
    WritePicture(data + "player.png", 120, 60, {255, 255, 255},
                 {{0, 0, 60, 60, {62, 107, 72}}, {70, 40, 40, 12, {40, 40, 40}}});
    WritePicture(data + "coins.png", 120, 30, {224, 164, 88},
                 {{30, 0, 30, 30, {230, 180, 100}}, {60, 0, 30, 30, {236, 196, 112}}});
    WritePicture(data + "coin.png", 30, 30, {224, 164, 88});
    WritePicture(images + "sign.png", 40, 40, {200, 85, 61});
  }

  // Loads the fixture (or whatever level.xml the test wrote).
  void LoadLevel() { level = TJumpAndRunLevel::Load(); }
  // The player opens the game: a fresh play, after the one before is freed.
  void Start() {
    play.reset();
    play = std::make_unique<TGame>(Context(), level, &carryOver);
    current = play.get();
  }
  TGameContext Context() {
    return TestContext(display, [this] { return static_cast<uint32_t>(nowUs / 1000); }, booked, &results);
  }
  void LoadAndStart() {
    LoadLevel();
    Start();
  }

  // One frame as the shell runs it: Update, Draw, Flip (which pumps the input
  // pushed so far into the record the next frame reads), then 1/60 s passes.
  void Frame() {
    Game().Update();
    Game().Draw();
    display->Flip();
    ++frames;
    nowUs = startUs + frames * 1000000 / 60;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Moves the clock without a frame (the player is elsewhere).
  void Pass(uint64_t milliseconds) {
    startUs = nowUs + milliseconds * 1000;
    nowUs = startUs;
    frames = 0;
  }

  // The play on screen: the fixture's own, or one a test hosts itself.
  TGame& Game() { return *current; }
  const TJumpAndRunLevel& Level() { return *level; }
  TovSprite& Figure() { return Game().Art.Figure; }
  TovSprite& Shadow() { return Game().Art.Shadow; }
  // Where the play draws the level picture's top-left corner.
  TovVector2i& LevelAt() { return Game().Art.LevelAt; }
  std::vector<std::unique_ptr<TGameObject>>& Objects() { return Game().Art.Objects; }

  TovColor PixelAt(int x, int y) {
    SDL_Surface* s = display->Screen;
    Uint8 r, g, b;
    SDL_GetRGB(*reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4),
               s->format, &r, &g, &b);
    return {r, g, b};
  }

  std::unique_ptr<ScratchTree> tree;
  std::shared_ptr<const TJumpAndRunLevel> level;
  TJumpAndRunCarryOver carryOver;
  std::unique_ptr<TGame> play;
  TGame* current = nullptr;
  TProfile booked;  // what the plays booked
  std::vector<TGameResult> results;
  uint64_t nowUs = 1000000, startUs = 1000000;
  uint64_t frames = 0;
};

}  // namespace jnr_fixture
