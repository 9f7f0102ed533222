// What the shell promises beyond the screen it is on: the texts' one language,
// the points label following the profile, the settings buttons doing what their
// captions say, and the pixels of header logo, loading bar, footer and points box.
#include <string>

#include "app/ScreenObjects.h"
#include "appdata/Profile.h"
#include "appdata/Settings.h"
#include "appdata/Texts.h"
#include "appdata/Version.h"
#include "framework/Pixels.h"
#include "support/Scenario.h"

namespace {

class ShellDetails : public ScenarioTest {
 protected:
  void Back() { ClickBack(); }
  // Clicks the English or German flag (main and games menu).
  void Flag(TLanguage language) { ClickOn(language == TLanguage::English ? Objects().EnglishFlag : Objects().GermanFlag); }
  bool Dark(TovColor shaded, TovColor plain) { return shaded.r + shaded.g + shaded.b < plain.r + plain.g + plain.b; }
  // The background picture's own colour at a window position of the main menu.
  TovColor BackgroundAt(int x, int y) {
    SDL_Surface* image = Objects().Background.Image;
    Uint8 r, g, b;
    SDL_GetRGB(GetPixel(image, x, y), image->format, &r, &g, &b);
    return MakeColor(r, g, b);
  }
};

// Every text the player sees on the menus and the settings screen is in `language`.
void ExpectAllTexts(TProgram& program, TLanguage language) {
  EXPECT_EQ(program.MainMenu.Start.Caption, Tr(Texts::Start.Caption, language));
  EXPECT_EQ(program.GamesMenu.Quiz.Description, Tr(Texts::Quiz.Description, language));
  EXPECT_EQ(program.SettingsScreen.Fullscreen.Caption, Tr(Texts::FullscreenOff, language));
  EXPECT_EQ(program.SettingsScreen.Apply.Caption, Tr(Texts::Apply, language));
  EXPECT_EQ(Shell().PointsLabel.rfind(Tr(Texts::PointsPrefix, language), 0), 0u) << Shell().PointsLabel;
}

TEST_F(ShellDetails, AfterTheSettingsBackButtonEveryTextIsInTheOneLanguageSettingsHold) {
  Start();
  ClickOn(program->MainMenu.Start);
  Flag(TLanguage::English);  // the games menu does not save the choice
  Back();
  ClickOn(program->MainMenu.Settings);
  Frames(1);
  ExpectAllTexts(*program, TLanguage::English);
  Back();  // reverts to what the file holds: no file, so German
  Frames(1);
  EXPECT_EQ(Settings.Language, TLanguage::German);
  ExpectAllTexts(*program, TLanguage::German);
}

TEST_F(ShellDetails, ThePointsLabelFollowsTheProfileHoweverTheGameIsLeft) {
  Start();
  ClickOn(program->MainMenu.Start);
  Profile().Points = 120;  // as a game books them
  Profile().Trophies = 1;
  Key(SDLK_ESCAPE);
  EXPECT_EQ(Shell().PointsLabel, "Erspielte Punkte: 120  Erspielte Troph\xE4" "en: 1");
  Profile().Points = 150;
  ClickOn(program->MainMenu.Trophies);
  Back();  // the back button still rebuilds it
  EXPECT_EQ(Shell().PointsLabel, "Erspielte Punkte: 150  Erspielte Troph\xE4" "en: 1");
}

TEST_F(ShellDetails, TheResolutionButtonGoesBothWays) {
  Start();
  ClickOn(program->MainMenu.Settings);
  ClickOn(program->SettingsScreen.Resolution);
  EXPECT_EQ(Settings.Width, 1024);
  EXPECT_EQ(Settings.Height, 768);
  ClickOn(program->SettingsScreen.Resolution);
  Frames(1);
  EXPECT_EQ(Settings.Width, 800);
  EXPECT_EQ(Settings.Height, 600);
  EXPECT_EQ(program->SettingsScreen.Resolution.Caption, "Aufloesung: 800x600");
}

TEST_F(ShellDetails, ApplyOpensTheModeTheSettingsHoldNotTheWindowsOwn) {
  Start();
  ClickOn(program->MainMenu.Settings);
  ClickOn(program->SettingsScreen.Fullscreen);  // on, in the settings only
  EXPECT_TRUE(Settings.Fullscreen);
  EXPECT_FALSE(Display()->Fullscreen);
  ClickOn(program->SettingsScreen.Apply);
  EXPECT_TRUE(Display()->Fullscreen);
  EXPECT_TRUE(Display()->Screen->flags & SDL_FULLSCREEN);
  Key(SDLK_w);  // the window leaves full screen; the setting stays
  ClickOn(program->MainMenu.Settings);
  ClickOn(program->SettingsScreen.Apply);
  EXPECT_TRUE(Display()->Screen->flags & SDL_FULLSCREEN) << "Apply follows the setting";
}

TEST_F(ShellDetails, TheHeaderCarriesTheLogoPiece) {
  Start();
  SDL_Surface* header = Objects().Header.Image;
  SDL_Surface* logo = Objects().Logo.Image;
  ASSERT_NE(header, nullptr);
  ASSERT_NE(logo, nullptr);
  // The piece (220, 0, 142, 80) of the logo lands at the header's top-left,
  // wherever the logo is not its key colour.
  int compared = 0;
  for (int y = 0; y < 80; y += 3)
    for (int x = 0; x < 142; x += 3) {
      uint32_t piece = GetPixel(logo, 220 + x, y);
      if (piece == logo->format->colorkey) continue;
      ++compared;
      ASSERT_EQ(GetPixel(header, x, y), piece) << x << "," << y;
    }
  EXPECT_GT(compared, 100);
  Frames(1);
  EXPECT_EQ(Display()->Caption(), "Velmora");
}

TEST_F(ShellDetails, StartupLeavesTheLoadingScreenAfterItsLastStep) {
  Start();  // no frame yet: the screen still shows the loading screen
  TovColor barStart = PixelAt(201, 470), barEnd = PixelAt(200 + 398, 470);
  EXPECT_EQ(std::make_tuple(barStart.r, barStart.g, barStart.b), std::make_tuple(255, 127, 0));
  EXPECT_EQ(std::make_tuple(barEnd.r, barEnd.g, barEnd.b), std::make_tuple(255, 127, 0))
      << "all seven steps were taken";
  TovColor logo = PixelAt(400, 300);
  EXPECT_FALSE(logo.r == 255 && logo.g == 255 && logo.b == 255) << "the logo is in the middle";
  for (TLanguage language : {TLanguage::German, TLanguage::English})
    EXPECT_EQ(Tr(Texts::Loading, language), "Wird geladen...");
}

TEST_F(ShellDetails, TheFooterShowsTheFrameRateAndTheVersionInWhite) {
  Start();
  Frames(1);
  auto whitePixels = [this] {
    int count = 0;
    for (int y = 600 - 13; y < 600; ++y)
      for (int x = 0; x < 800; ++x) {
        TovColor c = PixelAt(x, y);
        count += c.r == 255 && c.g == 255 && c.b == 255;
      }
    return count;
  };
  int without = whitePixels();
  Key(SDLK_f);
  EXPECT_EQ(Objects().FpsFont.GetText(), "FPS: 60");
  EXPECT_EQ(Objects().FooterFont.GetText(),
            std::string(ProductWebAddress) + " | Version: " + VersionHandler().VersionString());
  EXPECT_EQ(VersionHandler().VersionString(), "1.0.0.1");
  EXPECT_GT(whitePixels(), without + 100);
  int leftWhite = 0, rightWhite = 0;
  for (int y = 600 - 13; y < 600; ++y)
    for (int x = 0; x < 60; ++x) {
      TovColor l = PixelAt(x, y), r = PixelAt(799 - x, y);
      leftWhite += l.r == 255 && l.g == 255 && l.b == 255;
      rightWhite += r.r == 255 && r.g == 255 && r.b == 255;
    }
  EXPECT_GT(leftWhite, 20) << "the frame rate at the left";
  EXPECT_GT(rightWhite, 20) << "the version at the right edge";
}

TEST_F(ShellDetails, ThePointsBoxIsAsWideAsItsLabelPlusTwo) {
  Profile().Points = 12345;
  Start();
  Frames(2);
  int width = Objects().StatusFont.MeasureWidth(Shell().PointsLabel);
  ASSERT_GT(width, 100);
  const int left = 800 - width - 2, y = 84;
  EXPECT_TRUE(Dark(PixelAt(left, y), BackgroundAt(left, y))) << "the box starts here";
  TovColor outside = PixelAt(left - 1, y), plain = BackgroundAt(left - 1, y);
  EXPECT_EQ(std::make_tuple(outside.r, outside.g, outside.b), std::make_tuple(plain.r, plain.g, plain.b))
      << "and not a pixel earlier";
  EXPECT_TRUE(Dark(PixelAt(799, 107), BackgroundAt(799, 107))) << "down to y 108, to the right edge";
}

}  // namespace
