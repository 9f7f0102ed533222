// The jump'n'run "Erkunde Dererozi": the level picture scrolls from right to left,
// the mascot drifts right and jumps on the player's command, and touching a coin
// collects it. The run ends when the level picture's right edge reaches x = 800;
// an end panel then shows the rank and the result is booked into the profile once,
// and its coins offered to the best results (the panel says when it is a new best).
//
// There is one game for the whole run of the program. The shell loads the level
// once at start-up (LoadLevel), starts a run when the player opens the game
// (Start) and then calls Update followed by Draw once per frame. All coordinates
// are those of an 800 x 600 window at the window's top-left, whatever its size.
//
// The motion is done by three ticks (JumpTick every 12 ms, ScrollTick and
// AnimationTick every 15 ms) that Update runs on the main thread: every tick that
// has come due on the game's clock since the previous frame runs at the start of
// Update, so nothing moves while the game is not on screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/TovSprite.h"
#include "framework/TovTrueTypeFont.h"
#include "framework/Types.h"
#include "games/jumpnrun/GameObject.h"
#include "games/jumpnrun/TickClock.h"

class TGame {
 public:
  // The one game, created on first use and kept until the program ends.
  static TGame& Instance();

  // Reads level.xml from the data folder and loads every picture and the font.
  // A level file the game cannot use is logged and treated like a missing one:
  // no level picture, no objects; the coin icon, font and sign still load.
  // May be called again: everything loaded before is freed first.
  void LoadLevel();
  // Frees every picture and the font and forgets the level: the state after
  // construction, apart from the play state.
  void Unload();
  // A level picture is loaded: the run can scroll, collide, animate and end.
  bool HasLevel() const;
  // The window area Draw covers with opaque pixels in every frame: the backdrop's
  // when it is an opaque picture and a level is loaded, else empty.
  TovRect OpaqueArea() const;

  // Puts the run back to its beginning (positions, score, coins, booking). A
  // finished run becomes a running one; a run left paused stays paused.
  void Start();
  // One frame: the due ticks, collisions, the level end, jump input, P for pause.
  void Update();
  // One frame of drawing, back to front, then the panel or the end panel.
  void Draw();
  void Finish();
  // The coin and point panel of a run in progress.
  void DrawHud();
  // The end panel with the rank; books the result into the profile once per run.
  void DrawResult();

  // The millisecond clock the ticks follow; SDL's tick count unless a test
  // installs its own. Re-bases the ticks.
  void SetClock(TTickClock::Source source) { Clock.SetSource(std::move(source)); }

  int32_t ObjectCount = 0;
  std::unique_ptr<TovSprite> Backdrop = std::make_unique<TovSprite>();
  std::unique_ptr<TovSprite> CoinIcon = std::make_unique<TovSprite>();
  TovRect HudArea{590, 90, 200, 75};
  int32_t Score = 0;
  int32_t Coins = 0;
  bool Paused = false;
  bool Finished = false;
  std::unique_ptr<TovTrueTypeFont> Font = std::make_unique<TovTrueTypeFont>();
  bool ResultBooked = false;
  // The finished run's coins beat the player's best so far.
  bool NewBest = false;
  std::unique_ptr<TovSprite> Level = std::make_unique<TovSprite>();
  std::unique_ptr<TovSprite> Sign = std::make_unique<TovSprite>();
  std::vector<std::unique_ptr<TGameObject>> Objects;

  // Play state the ticks move; Start leaves the jump flags, JumpStep, HalfStep
  // and AnimationFrame as they are.
  bool Jumping = false;
  bool Rising = false;
  bool Falling = false;
  int32_t JumpHeight = 0;  // pixels above the start line
  int32_t JumpStep = 0;    // pixels of the latest jump tick, kept between jumps
  bool HalfStep = false;   // the figure advances on every second scroll tick
  int32_t AnimationFrame = 0;

 private:
  TGame() = default;
  void LoadLevelFile();
  // The level picture's right edge has reached x = 800.
  bool LevelEndReached() const;
  void LoadFontAndSign();
  // Books the finished run into the profile and the best results, once per run.
  void BookResult();
  void CollectTouchedCoins();
  void HandleInput();
  void DrawNoLevel();
  TovTrueTypeFont& LineFont(size_t line);

  TTickClock Clock;
  // Each text line of the panels has a font sharing Font's handle, so a line
  // that did not change is not rendered again.
  std::vector<std::unique_ptr<TovTrueTypeFont>> LineFonts;
};

// The end panel's rank line for a score, and whether the score earns a trophy.
std::string RankLine(int32_t score);
bool EarnsTrophy(int32_t score);
