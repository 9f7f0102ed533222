// The jump'n'run's level as loaded from level.xml, once per run of the program
// and shared by every play: the decoded pictures (level, backdrop, player sheet,
// coin strips, panel coin icon, sign), the objects' places and frame counts, and
// the panels' font. A play never changes it: it draws through sprites of its own
// that borrow these pictures (see TJumpAndRunArt), so nothing a run moves is left
// behind for the next.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/TovColumnTiles.h"
#include "framework/TovSprite.h"
#include "framework/TovTrueTypeFont.h"
#include "framework/Types.h"

class TLevelFile;

class TJumpAndRunLevel {
 public:
  // One object of the level as the file places it.
  struct TObjectEntry {
    std::string Kind;  // the file's `type` text; every object counts as a coin
    TovVector2i Position{0, 0};  // top-left corner in level coordinates
    int32_t FrameCount = 1;
    int32_t FrameSize = 0;  // square frames: picture width / FrameCount
    const TovSprite* Strip = nullptr;  // the picture strip, one of Strips
  };

  // Reads level.xml from the data folder and loads every picture and the font.
  // A level file the game cannot use is logged and treated like a missing one:
  // no level picture, no objects; the coin icon, font and sign still load.
  static std::shared_ptr<const TJumpAndRunLevel> Load();

  TJumpAndRunLevel() = default;
  TJumpAndRunLevel(const TJumpAndRunLevel&) = delete;
  TJumpAndRunLevel& operator=(const TJumpAndRunLevel&) = delete;

  // A level picture is loaded: a run can scroll, collide, animate and end.
  bool HasLevel() const { return !Level.Empty(); }

  // The level picture, drawn at the play's scroll position.
  TovColumnTiles Level;
  // Each with the clip rectangle and alpha a play starts from; Figure and Shadow
  // are the two halves of the player sheet.
  TovSprite Backdrop, Figure, Shadow, CoinIcon, Sign;
  // The level picture's rows from this one down are opaque across its whole
  // width: whatever lies under them is never seen.
  int32_t OpaqueFrom = 0;
  std::vector<TObjectEntry> Objects;
  // One decoded picture per strip file, however many objects use it.
  std::vector<std::unique_ptr<TovSprite>> Strips;
  // The counter the animation frame runs through before it starts again at 0:
  // the least common multiple of the objects' frame counts (so each object,
  // showing the frame modulo its own count, runs through its whole strip),
  // capped at kAnimationCycleLimit. Equal counts make it that count.
  int32_t AnimationCycle = 1;
  static constexpr int32_t kAnimationCycleLimit = 1 << 20;
  // The panels' face: UTF-8, blended, bold, white, size 15.
  TovTrueTypeFont Font;

 private:
  void LoadLevelFile();
  void LoadPlayer(const std::string& sheet);
  // The objects of a level file whose pictures exist; `path` names it in the log.
  void LoadObjects(const TLevelFile& file, const std::string& path);
  void LoadPanelPictures();
};
