// A small jump'n'run level in a scratch resource tree, loaded into the one game
// with a clock the test drives: frames at 60 per second of simulated time.
//
// The fixture level: a picture 1000 x 600 in one flat colour (the run ends after
// 100 scroll ticks, 1.5 s), a 120 x 60 player sheet whose figure half is solid, a
// coin strip of 4 solid 30 x 30 frames, and three objects: a ground coin at
// (100, 520) that the walking figure meets after about 17 scroll ticks, an air
// coin at (250, 330) and an unreachable one at (900, 100).
#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "appdata/Profile.h"
#include "appdata/Resources.h"
#include "framework/TovLogger.h"
#include "framework/TovSurface.h"
#include "games/jumpnrun/Game.h"
#include "games/jumpnrun/Player.h"
#include "games/jumpnrun/Ticks.h"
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

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Puts the one game and player back to the state after construction.
inline void ResetGame() {
  TGame& game = TGame::Instance();
  game.Unload();
  game.Jumping = game.Rising = game.Falling = false;
  game.JumpHeight = game.JumpStep = 0;
  game.HalfStep = false;
  game.AnimationFrame = 0;
  game.Paused = game.Finished = game.ResultBooked = false;
  game.Score = game.Coins = 0;
}

class JumpAndRunTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    const std::string font = ReadBytes(ExecutableDirectory() + DefaultFontFile());
    tree = std::make_unique<ScratchTree>();
    tree->WriteFile("resources/fonts/DejaVuSans.ttf", font);
    WriteFixturePictures();
    tree->WriteFile("resources/data/level.xml", kLevelXml);
    Profile() = TProfile();
    ResetGame();
    TGame::Instance().SetClock([this] { return static_cast<uint32_t>(nowUs / 1000); });
  }

  void TearDown() override {
    ResetGame();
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

  // Loads the fixture (or whatever level.xml the test wrote) and starts a run.
  void LoadAndStart() {
    TGame::Instance().LoadLevel();
    TGame::Instance().Start();
  }

  // One frame as the shell runs it: Update, Draw, Flip (which pumps the input
  // pushed so far into the record the next frame reads), then 1/60 s passes.
  void Frame() {
    TGame::Instance().Update();
    TGame::Instance().Draw();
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

  TovSprite& Figure() { return *TPlayer::Instance().Figure; }
  TGame& Game() { return TGame::Instance(); }

  TovColor PixelAt(int x, int y) {
    SDL_Surface* s = display->Screen;
    Uint8 r, g, b;
    SDL_GetRGB(*reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4),
               s->format, &r, &g, &b);
    return {r, g, b};
  }

  std::unique_ptr<ScratchTree> tree;
  uint64_t nowUs = 1000000, startUs = 1000000;
  uint64_t frames = 0;
};

}  // namespace jnr_fixture
