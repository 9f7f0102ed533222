/*
 * Sets up and labels the shell's large buttons, overlay sprites, filter buttons and map labels,
 * and runs the main and games menu frames. BuildMenus places every widget once; SetTexts then
 * gives them captions and hints in the current language and is run again whenever the language
 * flag changes it. Each menu frame clears the hint, handles the flags first so a language switch
 * takes effect before any caption is drawn, draws the panel and its buttons, and ends with the
 * status bar, which shows the hint the buttons set that frame.
 */
#include "app/Menus.h"

#include "app/GameFactory.h"
#include "appdata/Profile.h"
#include "appdata/Resources.h"
#include "app/ScreenObjects.h"
#include "app/ShellState.h"
#include "games/BasicGame.h"
#include "appdata/Texts.h"
#include "app/Trophies.h"
#include "framework/TAppContainer.h"

namespace {
constexpr int32_t kButtonWidth = 156;
constexpr int32_t kPanelHalfWidth = 88;  // the panel is 176 wide: 10 px around the buttons

void SetUpLargeButton(TovButton& button, int32_t x, int32_t y) {
  button.ShareResources(Objects().Template);
  button.LoadFont(DefaultFontFile(), 10);
  button.Position = MakeVector2i(x, y);
}

// Each overlay is a 40 by 40 clip whose top-left pixel becomes transparent, drawn at alpha 225.
void SetUpOverlaySprite(TovSprite& sprite, const char* file, TovVector2i position) {
  sprite.LoadImage(ImagePath() + file, MakeRect(0, 0, 40, 40));
  sprite.Position = position;
  sprite.SetColorKeyFromPixel(MakeVector2i(0, 0));
  sprite.Alpha = 225;
  sprite.ConvertToDisplayFormat(TovDisplayFormatMode::Opaque);
}

// Filter buttons use their own 105 by 25 picture rather than the shared template.
void SetUpFilterButton(TovButton& button, int32_t x, int32_t y) {
  button.LoadImage(ImagePath() + "button_s.png", MakeRect(0, 0, 105, 25));
  button.LoadFont(DefaultFontFile(), 10);
  button.Position = MakeVector2i(x, y);
}

void SetButtonTexts(TovButton& button, const Texts::TButtonTexts& texts) {
  button.Caption = Tr(texts.Caption);
  button.Description = Tr(texts.Description);
}

void MenuPanel(int32_t bottom) {
  int32_t width = Settings.Width;
  DrawShadeBox((width - 2 * kPanelHalfWidth) / 2, 190, (width + 2 * kPanelHalfWidth) / 2, bottom);
}

void FlagStep(TovSprite& flag, int32_t column, TLanguage language, bool save) {
  TShellState& shell = Shell();
  flag.Draw();
  bool over = flag.MouseOver();
  // The clip chosen here shows from the next frame: column 0 German, 1 English, with the hover
  // look in the lower row at y 37.
  flag.SetClipRect(MakeRect(column * 55, over ? 37 : 0, 55, 37));
  if (over) shell.HintText = flag.Description;
  // Only a click on the other language's flag changes anything.
  if (flag.Clicked() && Settings.Language != language) {
    Settings.Language = language;
    SetTexts();
    if (save) SaveSettings();
  }
}

// Changing ActiveScreen takes effect for whatever reads the shell state after this frame's step.
void Go(TActiveScreen screen) { Shell().ActiveScreen = screen; }

void EnterGame(TActiveGame game) {
  Shell().ActiveScreen = TActiveScreen::InGame;
  Shell().ActiveGame = game;
}
}  // namespace

void BuildMenus() {
  TScreenObjects& o = Objects();
  // The template is loaded before the placements below, because each large button shares its
  // picture from it.
  o.Template.LoadImage(ImagePath() + "button.png", o.ButtonNormal);
  o.Template.LoadFont(DefaultFontFile(), 10);
  int32_t x = (Settings.Width - kButtonWidth) / 2;
  struct Placement {
    TovButton* button;
    int32_t y;
  } placements[] = {{&o.Start, 200},     {&o.Fullscreen, 200}, {&o.Resolution, 250}, {&o.LowGraphics, 300},
                    {&o.Apply, 400},     {&o.Map, 250},        {&o.Trophies, 300},   {&o.Settings, 350},
                    {&o.Exit, 400},      {&o.Discover, 200},   {&o.Quiz, 250},       {&o.Memory, 300},
                    {&o.Coins, 350}};
  // Buttons of different screens share the same rows at y 200 to 400, since only one screen draws
  // at a time.
  for (const Placement& p : placements) SetUpLargeButton(*p.button, x, p.y);

  o.Back.LoadImage(ImagePath() + "back.png", MakeRect(0, 0, 40, 40));
  o.Back.Position = MakeVector2i(Settings.Width - 55, 20);
  o.Back.SetColorKeyFromPixel(MakeVector2i(0, 0));
  o.Back.Alpha = 225;
  o.Back.ConvertToDisplayFormat(TovDisplayFormatMode::Opaque);
  o.Joker.LoadImage(ImagePath() + "jokerFinal.png", MakeRect(0, 0, 72, 90));
  o.Joker.Position = MakeVector2i(Settings.Width - 100, 500);
  o.Joker.SetColorKeyFromPixel(MakeVector2i(0, 0));
  o.Joker.Alpha = 225;
  o.Joker.ConvertToDisplayFormat(TovDisplayFormatMode::Opaque);
  SetUpOverlaySprite(o.Search, "search.png", MakeVector2i(Settings.Width - 100, 20));
  SetUpOverlaySprite(o.Switch, "switch.png", MakeVector2i(Settings.Width - 145, 20));

  struct FilterPlacement {
    TovButton* button;
    int32_t x, y;
  } filters[] = {{&o.Sights, 158, 8},       {&o.Nightlife, 158, 41}, {&o.Restaurants, 271, 41},
                 {&o.Shops, 271, 8},        {&o.Culture, 384, 8},    {&o.Leisure, 384, 41},
                 {&o.Businessman, 172, 41}, {&o.Student, 172, 8},    {&o.Family, 285, 8},
                 {&o.Tourist, 285, 41},     {&o.EatingOut, 420, 8},  {&o.GoingOut, 420, 41}};
  // The filter buttons form two rows at y 8 and 41, the second set of six shifted from the first.
  for (const FilterPlacement& f : filters) SetUpFilterButton(*f.button, f.x, f.y);
  // Both labels start on the sheet's first two 13 px columns; SetTexts then picks the language's
  // pair.
  o.LeftMapLabel.LoadImage(ImagePath() + "map_stxt.png", MakeRect(0, 0, 13, 66));
  o.LeftMapLabel.Position = MakeVector2i(152, 7);
  o.LeftMapLabel.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  o.RightMapLabel.LoadImage(ImagePath() + "map_stxt.png", MakeRect(13, 0, 13, 66));
  o.RightMapLabel.Position = MakeVector2i(400, 7);
  o.RightMapLabel.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
}

// Runs after BuildMenus and again on each language switch, so every caption and hint is rebuilt
// from the Texts tables each time.
void SetTexts() {
  TScreenObjects& o = Objects();
  SetButtonTexts(o.Start, Texts::Start);
  SetButtonTexts(o.Map, Texts::Map);
  SetButtonTexts(o.Trophies, Texts::Trophies);
  SetButtonTexts(o.Settings, Texts::Settings);
  SetButtonTexts(o.Exit, Texts::Exit);
  SetButtonTexts(o.Discover, Texts::Discover);
  SetButtonTexts(o.Quiz, Texts::Quiz);
  SetButtonTexts(o.Memory, Texts::Memory);
  SetButtonTexts(o.Coins, Texts::Coins);
  o.GermanFlag.Description = Tr(Texts::GermanFlagHint);
  o.EnglishFlag.Description = Tr(Texts::EnglishFlagHint);
  Shell().CreditsLine = Tr(Texts::CreditsPrefix) + MapProviderAddress + ")";

  struct FilterCaption {
    TovButton* button;
    const TLocalized* text;
  } captions[] = {{&o.Sights, &Texts::Sights},           {&o.Nightlife, &Texts::Nightlife},
                  {&o.Restaurants, &Texts::Restaurants}, {&o.Shops, &Texts::Shops},
                  {&o.Culture, &Texts::Culture},         {&o.Leisure, &Texts::Leisure},
                  {&o.Businessman, &Texts::Businessman}, {&o.Student, &Texts::Student},
                  {&o.Family, &Texts::Family},           {&o.Tourist, &Texts::Tourist},
                  {&o.EatingOut, &Texts::EatingOut},     {&o.GoingOut, &Texts::GoingOut}};
  // Filter buttons get only a caption, no hint.
  for (const FilterCaption& c : captions) c.button->Caption = Tr(*c.text);
  // The label sheet holds the German pair at x 0 and 13 and the English pair at 26 and 39; the
  // right label always takes the column after the left.
  int32_t labelX = Settings.Language == TLanguage::German ? 0 : 26;
  o.LeftMapLabel.SetClipRect(MakeRect(labelX, 0, 13, 66));
  o.RightMapLabel.SetClipRect(MakeRect(labelX + 13, 0, 13, 66));
  // Run last, once the other texts are set.
  BuildPointsLabel();
}

void ButtonStep(TovButton& button, const std::function<void()>& action) {
  button.Draw();
  if (button.MouseOver()) {
    button.SetClipRect(Objects().ButtonHover);
    Shell().HintText = button.Description;
  } else {
    button.SetClipRect(Objects().ButtonNormal);
  }
  if (button.Clicked()) action();
}

void FlagSteps(bool save) {
  FlagStep(Objects().GermanFlag, 0, TLanguage::German, save);
  FlagStep(Objects().EnglishFlag, 1, TLanguage::English, save);
}

void StatusBarAndBox() {
  TScreenObjects& o = Objects();
  TShellState& shell = Shell();
  int32_t width = Settings.Width, height = Settings.Height;
  DrawShadeBox(0, height - 16, width, height);
  // The hint draws only when a widget set one earlier in this frame.
  if (!shell.HintText.empty())
    o.HintFont.DrawText(MakeVector2i(0, 0), shell.HintText, TovAlign::End, TovAlign::Center);
  if (!shell.PointsLabel.empty()) {
    DrawShadeBox(width - o.StatusFont.MeasureWidth(shell.PointsLabel) - 2, 80, width, 108);
    o.NameFont.DrawText(MakeVector2i(0, 80), Profile().Name, TovAlign::None, TovAlign::End);
    o.PointsFont.DrawText(MakeVector2i(0, 94), shell.PointsLabel, TovAlign::None, TovAlign::End);
  }
}

void TMainMenuScreen::Handle() {
  TShellState& shell = Shell();
  TScreenObjects& o = Objects();
  // Clearing the hint first means only a widget hovered in this frame can show one.
  shell.HintText.clear();
  shell.ActiveGame = TActiveGame::NoGame;
  // Flags run before the credits and buttons draw, so a switch shows new texts in the same frame;
  // only this menu saves the choice.
  FlagSteps(true);
  o.CreditsFont.DrawText(MakeVector2i(0, Settings.Height - 40), shell.CreditsLine, TovAlign::None,
                        TovAlign::Center);
  o.OsmLogo.Draw();
  // The panel is drawn before the buttons so they lie on top; its bottom at 450 clears the Exit
  // button, which ends at 437.
  MenuPanel(450);
  ButtonStep(o.Start, [] { Go(TActiveScreen::GamesMenu); });
  ButtonStep(o.Map, [] { Go(TActiveScreen::CityMap); });
  ButtonStep(o.Trophies, [] { Go(TActiveScreen::TrophiesScreen); });
  ButtonStep(o.Settings, [] { Go(TActiveScreen::SettingsScreen); });
  ButtonStep(o.Exit, [] { App->Stop(); });
  // Drawn last so the hint set by a hovered button this frame appears.
  StatusBarAndBox();
}

void TGamesMenuScreen::Handle() {
  TShellState& shell = Shell();
  TScreenObjects& o = Objects();
  shell.HintText.clear();
  shell.ActiveGame = TActiveGame::NoGame;
  // A language switch here is not stored.
  FlagSteps(false);
  o.OsmLogo.Draw();
  // Its last button, Coins at 350, ends at 387, inside the panel's bottom at 400.
  MenuPanel(400);
  ButtonStep(o.Memory, [] {
    EnterGame(TActiveGame::MemoryGame);
    // The screen and game are set before the game is created and stored in the shell state.
    Shell().RunningMemory = CreateMemory();
  });
  ButtonStep(o.Discover, [] {
    EnterGame(TActiveGame::JumpAndRun);
    StartJumpAndRun();
  });
  ButtonStep(o.Quiz, [] {
    EnterGame(TActiveGame::QuizGame);
    Shell().RunningQuiz = CreateQuiz();
    // Each new quiz starts with its joker available again.
    Shell().JokerAvailable = true;
  });
  // This game needs no setup here beyond the screen and game choice.
  ButtonStep(o.Coins, [] { EnterGame(TActiveGame::CoinsCollector); });
  StatusBarAndBox();
}
