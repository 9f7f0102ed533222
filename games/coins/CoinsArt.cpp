#include "games/coins/CoinsArt.h"

#include <algorithm>

#include "appdata/Resources.h"
#include "games/coins/CoinsRules.h"

namespace {
constexpr uint8_t kShadowAlpha = 128;  // the shadow lies half transparent on the ground
constexpr int kFontSize = 15;

void LoadPlayer(TovSprite& figure, TovSprite& shadow) {
  std::string sheet = DataPath() + CoinsFiles::PlayerSheet;
  figure.LoadImage(sheet);
  int32_t w = figure.ImageWidth(), h = figure.ImageHeight();
  figure.SetClipRect(MakeRect(0, 0, w / 2, h));
  figure.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  shadow.LoadImage(sheet);
  shadow.SetClipRect(MakeRect(w / 2, 0, w / 2, w / 2));
  shadow.SetColorKey(MakeColor(255, 255, 255));
  shadow.ConvertToDisplayFormat(TovDisplayFormatMode::Opaque);
  shadow.Alpha = kShadowAlpha;
}
}  // namespace

TCoinsArt::TCoinsArt() {
  Backdrop.LoadImage(DataPath() + CoinsFiles::Backdrop);
  Backdrop.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  LoadPlayer(Figure, Shadow);
  Coin.LoadImage(DataPath() + CoinsFiles::CoinStrip);
  Coin.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  if (Coin.ImageHeight() > 0) CoinFrames = std::max(1, Coin.ImageWidth() / Coin.ImageHeight());
  Coin.SetClipRect(CoinFrame(0));
  CoinIcon.LoadImage(DataPath() + CoinsFiles::CoinIcon, MakeRect(0, 0, 30, 30));
  CoinIcon.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  Font.LoadFont(DefaultFontFile(), kFontSize);
  SetUpCoinsFont(Font, Font);
}

TovRect TCoinsArt::CoinFrame(int32_t frame) const {
  int32_t size = Coin.ImageHeight() > 0 ? Coin.ImageHeight() : CoinsRules::kCoinSize;
  return MakeRect(size * (frame % CoinFrames), 0, size, size);
}

void SetUpCoinsFont(TovTrueTypeFont& font, const TovTrueTypeFont& face) {
  if (&font != &face) font.ShareFont(face);
  font.SetRenderQuality(TovRenderQuality::Blended);
  font.SetEncoding(TovTextEncoding::Utf8);
  font.SetStyle(TovFontStyle::Bold);
  font.SetColor(MakeColor(255, 255, 255));
}
