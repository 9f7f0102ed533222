#include "app/TrophiesScreen.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/Run.h"
#include "appdata/Resources.h"
#include "appdata/Settings.h"
#include "appdata/Texts.h"
#include "framework/TAppContainer.h"
#include "framework/TovColorHelper.h"
#include "framework/TovLayerCache.h"

TovVector2i TrophyPosition(int32_t index, int32_t count, TovVector2i trophySize, TovVector2i window) {
  constexpr int32_t kLeft = 10, kTop = 90, kPitch = 170, kRowGap = 10, kBottomGap = 10, kMinRowPitch = 8;
  int32_t perRow = 1;
  while (kLeft + kPitch * perRow + trophySize.x <= window.x) ++perRow;
  const int32_t rows = (std::max(count, 1) + perRow - 1) / perRow;
  int32_t rowPitch = trophySize.y + kRowGap;
  const int32_t room = window.y - kBottomGap - kTop - trophySize.y;
  if (rows > 1 && (rows - 1) * rowPitch > room) rowPitch = std::max(kMinRowPitch, room / (rows - 1));
  return MakeVector2i(kLeft + kPitch * (index % perRow), kTop + rowPitch * (index / perRow));
}

namespace {
// The hint panel: white bold text on the shell's dark shade, centred below the header.
constexpr int32_t kHintTop = 150, kHintTitleY = 166, kHintHowY = 198, kHintBottom = 228, kHintMargin = 20;

void SetUpHintFont(TovTrueTypeFont& font, int size) {
  font.LoadFont(DefaultFontFile(), size);
  font.SetRenderQuality(TovRenderQuality::Blended);
  font.SetEncoding(TovTextEncoding::Latin1);
  font.SetStyle(TovFontStyle::Bold);
  font.SetColor(ColorHelper->White());
}
}  // namespace

void TTrophiesScreen::Load() {
  Trophy.LoadImage(ImagePath() + "pokal.png");
  Trophy.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  SetUpHintFont(EmptyTitleFont, 16);
  SetUpHintFont(EmptyHowFont, 12);
  Best.Load();
}

void TTrophiesScreen::SetTexts() {
  EmptyTitleFont.SetText(Tr(Texts::NoTrophiesYet));
  EmptyHowFont.SetText(Tr(Texts::HowToEarnTrophy));
  Best.SetTexts();
}

void TTrophiesScreen::Handle() {
  const uint64_t key = MixKey(uint64_t(uint32_t(Run.Profile.Trophies)), Best.Key());
  Layer.Show(TActiveScreen::TrophiesScreen, key, [this] {
    if (Run.Profile.Trophies > 0)
      DrawTrophies();
    else
      DrawEmptyHint();
    Best.DrawBox(BestResultsTop());
  });
  Best.Handle();
}

// ---- The best results across runs (below the cups) ----

namespace {
// Space between the cups' last row and the best results' box.
constexpr int32_t kBestGap = 20;
}  // namespace

// The cups' picture size (150 x 190 without one), which the rows are laid out by.
TovVector2i TTrophiesScreen::CupSize() const {
  return Trophy.ImageHeight() > 0 ? MakeVector2i(Trophy.ImageWidth(), Trophy.ImageHeight())
                                  : MakeVector2i(150, 190);
}

// The cups' rows may use the window down to the best results' box, which keeps
// its own height and a gap free at the bottom.
TovVector2i TTrophiesScreen::CupsArea() const {
  return MakeVector2i(Settings.Width, Settings.Height - TRecordsPanel::BoxHeight() - kBestGap);
}

// Below the cups' last row (one row's worth when there are none yet).
int32_t TTrophiesScreen::BestResultsTop() const {
  const int32_t count = std::max<int32_t>(Run.Profile.Trophies, 1);
  const TovVector2i last = TrophyPosition(count - 1, count, CupSize(), CupsArea());
  return last.y + CupSize().y + kBestGap;
}

void TTrophiesScreen::Back() {
  Best.Cancel();
  TScreen::Back();
}

void TTrophiesScreen::Escape() {
  if (Best.Asking())
    Best.Cancel();
  else
    Back();
}

void TTrophiesScreen::DrawTrophies() {
  for (int32_t i = 0; i < Run.Profile.Trophies; ++i) {
    Trophy.Position = TrophyPosition(i, Run.Profile.Trophies, CupSize(), CupsArea());
    Trophy.Draw();
  }
}

void TTrophiesScreen::DrawEmptyHint() {
  const int32_t width = std::max(EmptyTitleFont.TextWidth(), EmptyHowFont.TextWidth()) + 2 * kHintMargin;
  const int32_t left = std::max(0, (Settings.Width - width) / 2);
  DrawShadeBox(left, kHintTop, std::min(Settings.Width - 1, left + width), kHintBottom);
  EmptyTitleFont.DrawText(MakeVector2i(0, kHintTitleY), EmptyTitleFont.GetText(), TovAlign::None, TovAlign::Center);
  EmptyHowFont.DrawText(MakeVector2i(0, kHintHowY), EmptyHowFont.GetText(), TovAlign::None, TovAlign::Center);
}
