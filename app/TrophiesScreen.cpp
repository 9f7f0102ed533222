#include "app/TrophiesScreen.h"

#include <cstdint>
#include <string>

#include "app/ShellState.h"
#include "appdata/Profile.h"
#include "appdata/Resources.h"
#include "appdata/Texts.h"
#include "framework/TovLayerCache.h"

namespace {
// The profile values the label was last built from.
struct TLabelSource {
  std::string Name;
  int32_t Points = 0, Trophies = 0;
};

TLabelSource& BuiltFrom() {
  static TLabelSource source;
  return source;
}
}  // namespace

void BuildPointsLabel() {
  Shell().PointsLabel = Tr(Texts::PointsPrefix) + std::to_string(Profile().Points) +
                        Tr(Texts::TrophiesPrefix) + std::to_string(Profile().Trophies);
  ++Shell().LookVersion;
  BuiltFrom() = TLabelSource{Profile().Name, Profile().Points, Profile().Trophies};
}

// Compared field by field, without copies: steady frames allocate nothing.
void RefreshPointsLabel() {
  const TLabelSource& built = BuiltFrom();
  const TProfile& now = Profile();
  if (Shell().PointsLabel.empty()) return;
  if (built.Points != now.Points || built.Trophies != now.Trophies || built.Name != now.Name)
    BuildPointsLabel();
}

void TTrophiesScreen::Load() {
  Trophy.LoadImage(ImagePath() + "pokal.png");
  Trophy.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  Best.Load();
}

void TTrophiesScreen::Handle() {
  const uint64_t key = MixKey(uint64_t(uint32_t(Profile().Trophies)), Best.Key());
  Layer.Show(TActiveScreen::TrophiesScreen, key, [this] {
    for (int32_t i = 0; i < Profile().Trophies; ++i) {
      Trophy.Position = MakeVector2i(10 + 170 * i, 90);
      Trophy.Draw();
    }
    Best.DrawBox(BestResultsTop());
  });
  Best.Handle();
}

// ---- The best results across runs (below the cups) ----

void TTrophiesScreen::SetTexts() { Best.SetTexts(); }

// The cups' row starts at y 90 and is as high as the cup picture (190 without one).
int32_t TTrophiesScreen::BestResultsTop() const {
  constexpr int32_t kCupsTop = 90, kGap = 20;
  const int32_t cupHeight = Trophy.ImageHeight() > 0 ? Trophy.ImageHeight() : 190;
  return kCupsTop + cupHeight + kGap;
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
