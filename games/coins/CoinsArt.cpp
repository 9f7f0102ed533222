/*
 * Loads the coin game's pictures and font once, in the constructor. File names come from level.xml
 * when it reads and names them, otherwise from the CoinsFiles defaults. The player sheet is loaded
 * twice: clipped to its left half as the mascot, and clipped to its right square as a
 * half-transparent shadow with white keyed out. The coin strip's frame count follows from its
 * width over its height, and CoinFrame gives the square of one spin frame, which callers set as
 * the coin's clip rect.
 */
#include "games/coins/CoinsArt.h"

#include <algorithm>

#include "appdata/Resources.h"
#include "framework/Types.h"
#include "games/coins/CoinsRules.h"
#include "games/jumpnrun/LevelFile.h"

namespace {
constexpr uint8_t kShadowAlpha = 128;  // the shadow lies half transparent on the ground
constexpr int kFontSize = 15;

struct TFileNames {
  std::string Backdrop = CoinsFiles::Backdrop;
  std::string PlayerSheet = CoinsFiles::PlayerSheet;
  std::string CoinStrip = CoinsFiles::CoinStrip;
};

// The names level.xml gives; a name it leaves empty keeps the default.
TFileNames FileNames() {
  TFileNames names;
  TLevelFile level;
  // An unreadable level.xml leaves every default in place.
  if (!level.Read(ExecutableDirectory() + DataPath() + "level.xml")) return names;
  if (!level.BackdropImage.empty()) names.Backdrop = level.BackdropImage;
  if (!level.PlayerImage.empty()) names.PlayerSheet = level.PlayerImage;
  // Only the first object's image is taken as the coin strip.
  if (!level.Objects.empty() && !level.Objects.front().Image.empty())
    names.CoinStrip = level.Objects.front().Image;
  return names;
}

void LoadPlayer(TovSprite& figure, TovSprite& shadow, const std::string& file) {
  std::string sheet = DataPath() + file;
  figure.LoadImage(sheet);
  int32_t w = figure.ImageWidth(), h = figure.ImageHeight();
  figure.SetClipRect(MakeRect(0, 0, w / 2, h));
  figure.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  shadow.LoadImage(sheet);
  // The shadow square is half the sheet's width on each side: a 120 x 60 sheet gives the figure
  // (0, 0, 60, 60) and the shadow (60, 0, 60, 60).
  shadow.SetClipRect(MakeRect(w / 2, 0, w / 2, w / 2));
  shadow.SetColorKey(MakeColor(255, 255, 255));
  shadow.ConvertToDisplayFormat(TovDisplayFormatMode::Opaque);
  shadow.Alpha = kShadowAlpha;
}
}  // namespace

TCoinsArt::TCoinsArt() {
  const TFileNames names = FileNames();
  Backdrop.LoadImage(DataPath() + names.Backdrop);
  Backdrop.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  LoadPlayer(Figure, Shadow, names.PlayerSheet);
  Coin.LoadImage(DataPath() + names.CoinStrip);
  Coin.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  // A 240 x 30 strip gives 8 frames. The count never drops below 1, and a strip of height 0 keeps
  // the initial 1, so the modulo in CoinFrame never divides by zero.
  if (Coin.ImageHeight() > 0) CoinFrames = std::max(1, Coin.ImageWidth() / Coin.ImageHeight());
  Coin.SetClipRect(CoinFrame(0));
  CoinIcon.LoadImage(DataPath() + CoinsFiles::CoinIcon, MakeRect(0, 0, 30, 30));
  CoinIcon.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  Font.LoadFont(DefaultFontFile(), kFontSize);
  SetUpCoinsFont(Font, Font);
}

TovRect TCoinsArt::CoinFrame(int32_t frame) const {
  // Frame 11 of an 8-frame 30-pixel strip wraps to frame 3, at x = 90. Without a loaded strip the
  // size falls back to kCoinSize.
  int32_t size = Coin.ImageHeight() > 0 ? Coin.ImageHeight() : CoinsRules::kCoinSize;
  return MakeRect(size * (frame % CoinFrames), 0, size, size);
}

void SetUpCoinsFont(TovTrueTypeFont& font, const TovTrueTypeFont& face) {
  // Sharing is skipped when both are the same font, so the art's own font can be set up in place.
  if (&font != &face) font.ShareFont(face);
  font.SetRenderQuality(TovRenderQuality::Blended);
  font.SetEncoding(TovTextEncoding::Utf8);
  font.SetStyle(TovFontStyle::Bold);
  font.SetColor(MakeColor(255, 255, 255));
}
