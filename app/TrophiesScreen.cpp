#include "app/TrophiesScreen.h"

#include <cstdint>
#include <string>

#include "app/ShellState.h"
#include "appdata/Profile.h"
#include "appdata/Resources.h"
#include "appdata/Texts.h"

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
}

void TTrophiesScreen::Handle() {
  Layer.Show(TActiveScreen::TrophiesScreen, uint64_t(uint32_t(Profile().Trophies)), [this] {
    for (int32_t i = 0; i < Profile().Trophies; ++i) {
      Trophy.Position = MakeVector2i(10 + 170 * i, 90);
      Trophy.Draw();
    }
  });
}
