// What the coin-collecting game writes over the field: the panel of a running
// round (coin icon with the coins caught, the points and the seconds left), the
// pause sign, the "+50" over a catch, and the end panel with the result and the
// rank. Texts are German only, UTF-8, in the game's font. Each text has a font
// of its own on the one face, so an unchanged text is never rendered again, and
// a text is composed only when its number changes: a frame that shows the same
// numbers allocates nothing.
#pragma once

#include <cstdint>
#include <string>

#include "framework/TovTrueTypeFont.h"
#include "framework/Types.h"
#include "games/coins/CoinsArt.h"

struct TCoinsResult {
  int32_t Coins = 0;
  int32_t Score = 0;
};

class TCoinsPanels {
 public:
  explicit TCoinsPanels(TCoinsArt& art);

  // The running round's panel at its fixed place.
  void DrawHud(const TCoinsResult& result, int32_t secondsLeft);
  // The pause sign in the middle of the field.
  void DrawPause();
  // "+50" with its top-left corner at the point.
  void DrawCatch(const TovVector2i& at);
  // The end panel, centred on the window; `newBest` adds the "new best" line.
  void DrawResult(const TCoinsResult& result, bool newBest = false);

  // The panel's box of a running round: (590, 90) to (790, 190).
  static constexpr TovRect kHudArea{590, 90, 200, 100};
  // The end panel's 480 x 360 box, centred on a window of the given size.
  static TovRect ResultArea(int32_t width, int32_t height);

 private:
  // A number's line, composed again only when the number changes.
  struct TNumberLine {
    TNumberLine(const char* prefix, const char* suffix) : Prefix(prefix), Suffix(suffix) {}
    const char* Prefix;
    const char* Suffix;
    int32_t Value = -1;
    std::string Text;
    const std::string& For(int32_t value);
  };

  TCoinsArt& Art;
  TovTrueTypeFont CoinsText, PointsText, TimeText, PauseText, CatchText;
  TNumberLine CoinsLine{"x ", ""}, PointsLine{"Punkte: ", ""}, TimeLine{"Zeit: ", " s"};
  const std::string Pause = "Pause", Catch;
  TovTrueTypeFont ResultFonts[4], NewBestFont;
  TNumberLine ResultCoins{"Münzen gesammelt: ", ""}, ResultPoints{"Punkte: ", ""};
  int32_t RankFor = -1;
  std::string RankLine;
};
