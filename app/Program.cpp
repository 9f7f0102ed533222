#include "app/Program.h"

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <initializer_list>

#include "app/FilterStrip.h"
#include "app/LoadScreen.h"
#include "app/StaticLayer.h"
#include "appdata/Records.h"
#include "appdata/Resources.h"
#include "app/ScreenObjects.h"
#include "appdata/Settings.h"
#include "appdata/Texts.h"
#include "appdata/Version.h"
#include "framework/TAppContainer.h"
#include "framework/TovColorHelper.h"
#include "framework/TovInputHelper.h"
#include "framework/TovKeys.h"

namespace {
constexpr int32_t kLoadSteps = 7;

void SetUpFlags(TScreenObjects& o) {
  o.GermanFlag.LoadImage(ImagePath() + "langflag.jpg", MakeRect(0, 0, 55, 37));
  o.GermanFlag.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  o.GermanFlag.Position = MakeVector2i(10, Settings.Height - 62);
  o.EnglishFlag.ShareImage(o.GermanFlag);
  o.EnglishFlag.SetClipRect(MakeRect(55, 0, 55, 37));
  o.EnglishFlag.Position = MakeVector2i(75, Settings.Height - 62);
}

// The back button and the large buttons' template, shared by several screens.
void LoadShared(TScreenObjects& o) {
  o.Template.LoadImage(ImagePath() + "button.png", o.ButtonNormal);
  o.Template.LoadFont(DefaultFontFile(), 10);
  o.Back.LoadImage(ImagePath() + "back.png", MakeRect(0, 0, 40, 40));
  o.Back.Position = MakeVector2i(Settings.Width - 55, 20);
  o.Back.SetColorKeyFromPixel(MakeVector2i(0, 0));
  o.Back.Alpha = 225;
  o.Back.ConvertToDisplayFormat(TovDisplayFormatMode::Opaque);
}

void SetUpStatusFont(TScreenObjects& o) {
  o.StatusFont.LoadFont(DefaultFontFile(), 10);
  for (TovTrueTypeFont* font : {&o.StatusFont, &o.HintFont, &o.CreditsFont, &o.NameFont, &o.PointsFont,
                                &o.FpsFont, &o.FooterFont}) {
    if (font != &o.StatusFont) font->ShareFont(o.StatusFont);
    font->SetRenderQuality(TovRenderQuality::Solid);
    font->SetEncoding(TovTextEncoding::Latin1);
    font->SetStyle(TovFontStyle::Bold);
    font->SetColor(ColorHelper->White());
  }
}
}  // namespace

bool TProgram::Startup() {
  LoadSettings();
  Run.Records.Load();
  App->CreateWindow(Settings.Width, Settings.Height, Settings.Bits, Settings.Fullscreen);
  TovSurface* display = Display();
  if (display && !display->Screen) OpenDefaultWindow();
  if (!display || !display->Screen) {
    StartupError = "cannot open a " + std::to_string(Settings.Width) + "x" +
                   std::to_string(Settings.Height) + " window: " + TAppContainer::LastError();
    return false;
  }
  display->SetIcon(ResourcePath() + "velmora.xpm");
  display->ShowCursor();
  display->SetCaption(Tr(Texts::Loading));
  display->SetClearColor(ColorHelper->White());
  display->Clear();
  LoadScreenObjects();
  display->SetCaption("Velmora");
  CurrentScreen().Enter();
  return true;
}

void TProgram::LoadScreenObjects() {
  TScreenObjects& o = Run.Objects;
  o.Logo.LoadImage(ImagePath() + "logo.png", MakeRect(0, 0, 220, 124));
  o.Logo.SetColorKeyFromPixel(MakeVector2i(0, 0));
  o.Logo.ConvertToDisplayFormat(TovDisplayFormatMode::Opaque);
  o.Logo.Position = MakeVector2i((Settings.Width - 220) / 2, (Settings.Height - o.Logo.ImageHeight()) / 2);
  o.Logo.Draw();
  TLoadScreen loading(ImagePath() + "logo.png", MakeRect(0, 0, 220, 124), MakeRect(200, 460, 400, 25),
                      MakeColor(255, 127, 0));
  loading.StepCount = kLoadSteps;
  loading.Draw();

  o.HeaderLogo.ShareImage(o.Logo);
  o.HeaderLogo.SetClipRect(MakeRect(362, 0, 142, 80));
  o.HeaderLogo.Position = MakeVector2i(0, 0);
  o.HeaderLogo.SetColorKeyFromPixel(MakeVector2i(0, 0));
  o.HeaderLogo.ConvertToDisplayFormat(TovDisplayFormatMode::Opaque);
  o.HeaderLogo.Alpha = 220;
  loading.Step();

  // Every object exists from the start (the screen objects are plain members).
  loading.Step();

  SetUpFlags(o);
  o.OsmLogo.LoadImage(ImagePath() + "osm_logo.png");
  o.OsmLogo.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  o.OsmLogo.Position = MakeVector2i(Settings.Width - 80, Settings.Height - 80);
  o.Background.LoadImage(ImagePath() + "background.jpg");
  o.Background.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  o.Header.LoadImage(ImagePath() + "header.png");
  o.Header.ConvertToDisplayFormat(TovDisplayFormatMode::Opaque);
  o.Header.Position = MakeVector2i(0, 0);
  o.HeaderLogo.DrawToSprite(o.Header);
  SetUpStatusFont(o);
  o.ButtonNormal = MakeRect(0, 0, 156, 37);
  o.ButtonHover = MakeRect(156, 0, 156, 37);
  loading.Step();

  LoadShared(o);
  for (TScreen* screen : std::initializer_list<TScreen*>{&MainMenu, &GamesMenu, &SettingsScreen, &TrophiesScreen,
                                                         &GameHost, &CityMapScreen, &QuizMapScreen})
    screen->Load();
  loading.Step();
  Run.SetTextsEverywhere();
  loading.Step();
  Run.City.Load();
  loading.Step();
  VersionHandler().LoadFromFile(VersionFile());
  loading.Step();
  Run.Games.Load();

  o.Logo.SetClipRect(MakeRect(220, 0, 142, 80));
  o.Logo.Position = MakeVector2i(0, 0);
  o.Logo.DrawToSprite(o.Header);
}

// SDL started but refused the stored mode (a full-screen size the monitor lacks,
// say): the game opens its default window rather than not at all.
void TProgram::OpenDefaultWindow() {
  const TSettings defaults;
  Settings.Width = defaults.Width;
  Settings.Height = defaults.Height;
  Settings.Bits = defaults.Bits;
  Settings.Fullscreen = defaults.Fullscreen;
  Display()->SetVideoMode(Settings.Width, Settings.Height, Settings.Bits, Settings.Fullscreen);
}

TScreen& TProgram::ScreenFor(TActiveScreen screen) {
  switch (screen) {
    case TActiveScreen::MainMenu: return MainMenu;
    case TActiveScreen::CityMap: return CityMapScreen;
    case TActiveScreen::QuizMap: return QuizMapScreen;
    case TActiveScreen::InGame: return GameHost;
    case TActiveScreen::GamesMenu: return GamesMenu;
    case TActiveScreen::TrophiesScreen: return TrophiesScreen;
    case TActiveScreen::SettingsScreen: return SettingsScreen;
  }
  return MainMenu;
}

TScreen& TProgram::CurrentScreen() { return ScreenFor(Run.Shell.ActiveScreen); }

void TProgram::Frame() {
  TovSurface* display = Display();
  Run.RefreshPointsLabel();
  ReleaseLeftGame();
  TScreen& screen = CurrentScreen();
  display->SetFramerate(screen.FrameRate());
  if (MayRest(screen)) {
    LoadDeferred();
    display->Rest();
    ++RestedFrames;
    NoteInput();
    return;
  }
  if (!screen.ComposesBackground()) DrawBackground();
  GlobalKeys();
  const bool returnGoesBack = screen.ReturnGoesBack() && InputHelper->Keyboard->EnterReleased();
  screen.Handle();
  Run.Objects.Header.Draw();
  ScreenFor(Run.Shell.AfterFrame()).AfterHeader();
  BackButton(returnGoesBack);
  Footer();
  display->Flip();
  NoteInput();
  ChangeScreen();
}

void TProgram::ChangeScreen() {
  TShellState& shell = Run.Shell;
  if (!shell.NextScreen) return;
  const TActiveScreen next = *shell.NextScreen;
  shell.NextScreen.reset();
  if (next == shell.ActiveScreen) return;
  CurrentScreen().Leave();
  shell.ActiveScreen = next;
  CurrentScreen().Enter();
}

// What the first screen does not need (the city map, the jump'n'run's level) is
// decoded one piece per resting frame, after the game is up and before the
// player is likely to open it; a screen that needs a piece earlier loads it then.
bool TProgram::LoadDeferred() {
  if (Run.City.Pending()) {
    Run.City.Map();
    return true;
  }
  return Run.Games.LoadPending();
}

// The footer's text follows the rate, which a new screen may change.
bool TProgram::MayRest(const TScreen& screen) const {
  const TovSurface* display = Display();
  const TShellState& shell = Run.Shell;
  return RestWhenSettled && QuietFrames >= kQuietFrames && display->LastFrameUnchanged() &&
         shell.LookVersion == LookSeen && (!shell.ShowFps || FooterRate == Display()->GetFramerate()) &&
         screen.Settled();
}

void TProgram::NoteInput() {
  const TovSurface* display = Display();
  const TShellState& shell = Run.Shell;
  const bool quiet = display->InputEvents == InputSeen && shell.LookVersion == LookSeen && !shell.NextScreen;
  InputSeen = display->InputEvents;
  LookSeen = shell.LookVersion;
  QuietFrames = quiet ? std::min(QuietFrames + 1, kQuietFrames) : 0;
}

// A game lives while the game screen shows it, and under the map its joker opened.
void TProgram::ReleaseLeftGame() {
  const TActiveScreen screen = Run.Shell.ActiveScreen;
  if (screen == TActiveScreen::InGame || screen == TActiveScreen::QuizMap) return;
  Run.ReleaseGame();
}

// Clears and draws the background for screens that do not compose their own;
// the map and a game that paints the whole window get a clear screen only.
void TProgram::DrawBackground() {
  TShellState& shell = Run.Shell;
  bool gamePaints = shell.ActiveScreen == TActiveScreen::InGame && shell.RunningGame &&
                    shell.RunningGame->PaintsWholeWindow();
  if (gamePaints)
    Display()->ClearOutside(shell.RunningGame->OpaqueArea());
  else if (shell.ActiveScreen == TActiveScreen::CityMap)
    Display()->Clear();
  else
    DrawShellBackground(Run.Objects, shell.ActiveScreen);
}

// w and f with Ctrl, Alt or Meta are shortcuts of a screen (Ctrl+F opens the
// map's search), not the shell's keys.
void TProgram::GlobalKeys() {
  TovSurface* display = Display();
  TShellState& shell = Run.Shell;
  const TovKeyboardHelper& keys = *InputHelper->Keyboard;
  const bool typing = CurrentScreen().Capture().Keyboard;
  if (!typing && keys.ReleasedPlain(TovKey::W)) display->ToggleFullscreen();
  if (!typing && keys.ReleasedPlain(TovKey::F)) shell.ShowFps = !shell.ShowFps;
  if (display->KeyReleased[TovKey::Escape]) CurrentScreen().Escape();
}

// `returnGoesBack`: Return was pressed where it means the back button.
void TProgram::BackButton(bool returnGoesBack) {
  TActiveScreen screen = Run.Shell.AfterFrame();
  if (screen == TActiveScreen::MainMenu) return;
  TovSprite& back = Run.Objects.Back;
  back.Draw();
  back.SetClipRect(back.MouseOver() ? MakeRect(40, 0, 40, 40) : MakeRect(0, 0, 40, 40));
  // The key acts only where it was pressed, not on a screen asked for meanwhile (by Escape).
  if (!back.Clicked() && !(returnGoesBack && screen == Run.Shell.ActiveScreen)) return;
  Run.BuildPointsLabel();
  ScreenFor(screen).Back();
}

// The rate and the version change seldom: their lines are composed only then.
void TProgram::Footer() {
  if (!Run.Shell.ShowFps) return;
  TScreenObjects& o = Run.Objects;
  int32_t rate = Display()->GetFramerate();
  if (rate != FooterRate || FooterLines.first.empty()) {
    FooterRate = rate;
    FooterLines = {"FPS: " + std::to_string(rate),
                   std::string(ProductWebAddress) + " | Version: " + VersionHandler().VersionString()};
  }
  TovVector2i at = MakeVector2i(0, Settings.Height - 13);
  o.FpsFont.DrawText(at, FooterLines.first, TovAlign::None, TovAlign::None);
  o.FooterFont.DrawText(at, FooterLines.second, TovAlign::None, TovAlign::End);
}

bool TProgram::Running() const { return App && App->Run; }

void TProgram::Shutdown() {
  Run.ReleaseGame();
  Run.Games.Free();
  Run.City.Free();
}

TProgram::~TProgram() { Shutdown(); }

namespace {
// Frees the running game and the screen objects however the body is left, an
// exception included, so that they go before SDL and TrueType quit.
struct TShutdownGuard {
  TProgram& Program;
  ~TShutdownGuard() { Program.Shutdown(); }
};
}  // namespace

int RunProgram() {
  TProgram program;
  TShutdownGuard guard{program};
  if (!program.Startup()) {
    std::fprintf(stderr, "velmora: %s\n", program.StartupError.c_str());
    return 1;
  }
  while (program.Running()) program.Frame();
  return 0;
}
