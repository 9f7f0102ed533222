/*
 * Builds the menus' points label from the profile and draws the trophies won.
 */
#include "app/Trophies.h"

#include <string>

#include "appdata/Profile.h"
#include "app/ScreenObjects.h"
#include "app/ShellState.h"
#include "appdata/Texts.h"

void BuildPointsLabel() {
  Shell().PointsLabel = Tr(Texts::PointsPrefix) + std::to_string(Profile().Points) +
                        Tr(Texts::TrophiesPrefix) + std::to_string(Profile().Trophies);
}

void TTrophiesScreen::Handle() {
  TovSprite& trophy = Objects().Trophy;
  for (int32_t i = 0; i < Profile().Trophies; ++i) {
    // All trophies go in one row at y 90, 170 pixels apart, whatever the window width.
    trophy.Position = MakeVector2i(10 + 170 * i, 90);
    trophy.Draw();
  }
}
