#include "app/MenuWidgets.h"

#include "app/Screen.h"
#include "app/ScreenObjects.h"
#include "app/ShellState.h"
#include "appdata/Profile.h"
#include "appdata/Resources.h"

namespace {
constexpr int32_t kButtonWidth = 156;
constexpr int32_t kPanelHalfWidth = 88;  // the panel is 176 wide: 10 px around the buttons
constexpr int32_t kFlagWidth = 55, kFlagHeight = 37;

void FlagStep(TovSprite& flag, int32_t column, TLanguage language, bool save) {
  TShellState& shell = Shell();
  flag.Draw();
  bool over = flag.MouseOver();
  flag.SetClipRect(MakeRect(column * kFlagWidth, over ? kFlagHeight : 0, kFlagWidth, kFlagHeight));
  if (over) shell.HintText = flag.Description;
  if (flag.Clicked() && Settings.Language != language) {
    Settings.Language = language;
    TScreen::SetTextsEverywhere();
    if (save) SaveSettings();
  }
}
}  // namespace

void SetUpLargeButton(TovButton& button, int32_t x, int32_t y) {
  button.ShareResources(Objects().Template);
  button.LoadFont(DefaultFontFile(), 10);
  button.Position = MakeVector2i(x, y);
}

int32_t LargeButtonX() { return (Settings.Width - kButtonWidth) / 2; }

void SetButtonTexts(TovButton& button, const Texts::TButtonTexts& texts) {
  button.Caption = Tr(texts.Caption);
  button.Description = Tr(texts.Description);
}

void MenuPanel(int32_t bottom) {
  int32_t width = Settings.Width;
  DrawShadeBox((width - 2 * kPanelHalfWidth) / 2, 190, (width + 2 * kPanelHalfWidth) / 2, bottom);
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
  if (!shell.HintText.empty())
    o.HintFont.DrawText(MakeVector2i(0, 0), shell.HintText, TovAlign::End, TovAlign::Center);
  if (!shell.PointsLabel.empty()) {
    DrawShadeBox(width - o.StatusFont.MeasureWidth(shell.PointsLabel) - 2, 80, width, 108);
    o.NameFont.DrawText(MakeVector2i(0, 80), Profile().Name, TovAlign::None, TovAlign::End);
    o.PointsFont.DrawText(MakeVector2i(0, 94), shell.PointsLabel, TovAlign::None, TovAlign::End);
  }
}
