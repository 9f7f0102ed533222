#include "app/TrophiesScreen.h"

#include <string>

#include "app/ShellState.h"
#include "appdata/Profile.h"
#include "appdata/Resources.h"
#include "appdata/Texts.h"

void BuildPointsLabel() {
  Shell().PointsLabel = Tr(Texts::PointsPrefix) + std::to_string(Profile().Points) +
                        Tr(Texts::TrophiesPrefix) + std::to_string(Profile().Trophies);
  ++Shell().LookVersion;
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
