/*
 * Provides the drawing and input steps the menu screens build their frames from, reading the
 * window size and language from Settings and writing hints into the shared shell state. Each step
 * is meant to run once per frame against a focus ring the screen has filled: the ring decides
 * which widget is highlighted or activated, and the step draws the widget, sets its look for the
 * next frame and acts. Flag clicks must run before anything showing text, and the hint line after
 * the widgets that set the hint.
 */
#include "app/MenuWidgets.h"

#include "app/Screen.h"
#include "app/Run.h"
#include "appdata/Resources.h"
#include "framework/TovFocusRing.h"

namespace {
constexpr int32_t kButtonWidth = 156;
// With an 800 px window the panel runs from x 312 to 488 while the 156 px buttons start at 322,
// leaving 10 px on each side.
constexpr int32_t kPanelHalfWidth = 88;  // the panel is 176 wide: 10 px around the buttons
constexpr int32_t kFlagWidth = 55, kFlagHeight = 37;

}  // namespace

void TMenuWidgets::FlagClick(const TovFocusRing& ring, const TovSprite& flag, TLanguage language, bool save) {
  // Activating the flag of the language already in use does nothing, so texts are rebuilt and
  // settings saved only on a real change.
  if (ring.Activated(flag) && Settings.Language != language) {
    Settings.Language = language;
    Run.SetTextsEverywhere();
    if (save) SaveSettings();
  }
}

void TMenuWidgets::DrawFlag(const TovFocusRing& ring, TovSprite& flag, int32_t column) {
  flag.Draw();
  bool over = ring.Highlighted(flag);
  // The flag sheet holds one 55 px column per language and a second row for the hover look; the
  // English flag hovered clips at (55, 37). The clip is set after drawing, so it shows from the
  // next frame.
  flag.SetClipRect(MakeRect(column * kFlagWidth, over ? kFlagHeight : 0, kFlagWidth, kFlagHeight));
  if (over) Run.Shell.HintText = flag.Description;
}

void TMenuWidgets::SetUpLargeButton(TovButton& button, int32_t x, int32_t y) {
  // The shared template must already be loaded, since the button takes its picture from it before
  // loading its own font.
  button.ShareResources(Run.Objects.Template);
  button.LoadFont(DefaultFontFile(), 10);
  button.Position = MakeVector2i(x, y);
}

// For an 800 px window this gives (800 - 156) / 2 = 322.
int32_t TMenuWidgets::LargeButtonX() { return (Settings.Width - kButtonWidth) / 2; }

void TMenuWidgets::SetButtonTexts(TovButton& button, const Texts::TButtonTexts& texts) {
  button.Caption = Tr(texts.Caption);
  button.Description = Tr(texts.Description);
}

void TMenuWidgets::MenuPanel(int32_t bottom) {
  int32_t width = Settings.Width;
  // The panel's top is fixed at 190, 10 px above the first large button at 200; `bottom` is chosen
  // by each screen to clear its last button.
  DrawShadeBox((width - 2 * kPanelHalfWidth) / 2, 190, (width + 2 * kPanelHalfWidth) / 2, bottom);
}

void TMenuWidgets::ButtonStep(const TovFocusRing& ring, TovButton& button, const std::function<void()>& action) {
  button.Draw();
  if (ring.Highlighted(button)) {
    button.SetClipRect(Run.Objects.ButtonHover);
    Run.Shell.HintText = button.Description;
  } else {
    button.SetClipRect(Run.Objects.ButtonNormal);
  }
  // The action runs after the button has drawn, so a screen change it asks for still leaves this
  // frame's drawing intact.
  if (ring.Activated(button)) action();
}

void TMenuWidgets::AddFlags(TovFocusRing& ring) {
  ring.AddSide(Run.Objects.GermanFlag);
  ring.AddSide(Run.Objects.EnglishFlag);
}

void TMenuWidgets::FlagClicks(const TovFocusRing& ring, bool save) {
  FlagClick(ring, Run.Objects.GermanFlag, TLanguage::German, save);
  FlagClick(ring, Run.Objects.EnglishFlag, TLanguage::English, save);
}

void TMenuWidgets::DrawFlags(const TovFocusRing& ring) {
  DrawFlag(ring, Run.Objects.GermanFlag, 0);
  DrawFlag(ring, Run.Objects.EnglishFlag, 1);
}

void TMenuWidgets::HintLine() {
  const std::string& hint = Run.Shell.HintText;
  // An empty hint, meaning no widget set one this frame, draws nothing.
  if (!hint.empty()) Run.Objects.HintFont.DrawText(MakeVector2i(0, 0), hint, TovAlign::End, TovAlign::Center);
}

void TMenuWidgets::StatusBarAndBox() {
  TScreenObjects& o = Run.Objects;
  TShellState& shell = Run.Shell;
  int32_t width = Settings.Width, height = Settings.Height;
  // The bar is the bottom 16 px of the window.
  DrawShadeBox(0, height - 16, width, height);
  if (!shell.PointsLabel.empty()) {
    // The box is measured with StatusFont while the label is drawn with PointsFont; they share one
    // face at start-up, so the width fits, with 2 px spare. Name and points sit on two lines at y
    // 80 and 94 inside the 28 px box.
    DrawShadeBox(width - o.StatusFont.MeasureWidth(shell.PointsLabel) - 2, 80, width, 108);
    o.NameFont.DrawText(MakeVector2i(0, 80), Run.Profile.Name, TovAlign::None, TovAlign::End);
    o.PointsFont.DrawText(MakeVector2i(0, 94), shell.PointsLabel, TovAlign::None, TovAlign::End);
  }
}
