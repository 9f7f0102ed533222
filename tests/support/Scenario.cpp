#include "support/Scenario.h"

#include <cstdlib>
#include <filesystem>

#include "app/Run.h"
#include "appdata/Profile.h"
#include "appdata/Records.h"
#include "app/ScreenObjects.h"
#include "appdata/Settings.h"
#include "framework/Pixels.h"
#include "framework/TovClock.h"
#include "support/Screenshot.h"

namespace fs = std::filesystem;

void ScenarioTest::SetUp() {
  KeepPicturesAcrossCases();
  FrameworkTest::SetUp();
  ShortAudioBuffers();
  std::string real = ExecutableDirectory() + "../resources/";
  tree.reset(new ScratchTree());
  std::string root = tree->Root() + "/resources/";
  fs::remove_all(root + "images");
  fs::remove_all(root + "fonts");
  fs::create_directory_symlink(real + "images", root + "images");
  fs::create_directory_symlink(real + "fonts", root + "fonts");
  for (const auto& entry : fs::directory_iterator(real + "data"))
    if (entry.path().filename() != "settings.xml")
      fs::copy(entry.path(), root + "data/" + entry.path().filename().string(),
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  if (fs::exists(real + "velmora.xpm")) fs::copy(real + "velmora.xpm", root + "velmora.xpm");
  Settings = TSettings();
  // Every scenario starts without best results, however many ran in this process
  // before: its own data folder in the scratch tree.
  const char* before = std::getenv("XDG_DATA_HOME");
  DataHomeBefore = before ? before : "";
  setenv("XDG_DATA_HOME", (tree->Root() + "/share").c_str(), 1);
  // The run exists before the start, so a test may set up the profile first.
  program.reset(new TProgram());
}

void ScenarioTest::TearDown() {
  program.reset();
  FrameworkShutdown();
  setenv("XDG_DATA_HOME", DataHomeBefore.c_str(), 1);
  tree.reset();
  OverrideTicks(nullptr);  // a test that replaced the program's clock gets it back
}

// A program started again is a new run: the old one ends first.
void ScenarioTest::Start() {
  if (!program || started) {
    program.reset();
    program.reset(new TProgram());
  }
  started = true;
  ASSERT_TRUE(program->Startup()) << program->StartupError;
  Display()->FrameLimit = false;
}

void ScenarioTest::Frames(int count) {
  for (int i = 0; i < count; ++i) program->Frame();
}

void ScenarioTest::ClickAt(int x, int y) {
  TestInput::Click(x, y);
  Frames(2);
}

void ScenarioTest::HoverAt(int x, int y) {
  TestInput::MoveMouse(x, y);
  Frames(2);
}

void ScenarioTest::Key(SDLKey key) {
  TestInput::TapKey(key);
  Frames(2);
}

// A screen sets its widgets' clips when it first draws them: before its first
// frame a widget has no size yet, so one frame is drawn first.
void ScenarioTest::ClickOn(const TovSprite& sprite) {
  if (sprite.Width() <= 0 || sprite.Height() <= 0) Frames(1);
  if (sprite.Width() <= 0 || sprite.Height() <= 0) {
    ADD_FAILURE() << "a click on a widget without a picture";
    return;
  }
  ClickAt(sprite.Position.x - sprite.Origin.x + sprite.Width() / 2,
          sprite.Position.y - sprite.Origin.y + sprite.Height() / 2);
}

void ScenarioTest::ClickOn(const TovButton& button) {
  if (button.Sprite && (button.Sprite->Width() <= 0 || button.Sprite->Height() <= 0)) Frames(1);
  if (!button.Sprite || button.Sprite->Width() <= 0 || button.Sprite->Height() <= 0) {
    ADD_FAILURE() << "a click on a button without a picture";
    return;
  }
  ClickAt(button.Position.x + button.Sprite->Width() / 2, button.Position.y + button.Sprite->Height() / 2);
}

void ScenarioTest::ClickBack() { ClickOn(Objects().Back); }

TovColor ScenarioTest::PixelAt(int x, int y) {
  SDL_Surface* screen = Display()->Screen;
  Uint8 r, g, b;
  SDL_GetRGB(GetPixel(screen, x, y), screen->format, &r, &g, &b);
  return MakeColor(r, g, b);
}

uint64_t ScenarioTest::RegionDigest(int x, int y, int w, int h) {
  uint64_t digest = 1469598103934665603ull;  // FNV-1a over the raw pixel values
  for (int row = y; row < y + h; ++row)
    for (int col = x; col < x + w; ++col) {
      digest ^= GetPixel(Display()->Screen, col, row);
      digest *= 1099511628211ull;
    }
  return digest;
}

void ScenarioTest::Screenshot(const std::string& name) {
  SavePng(Display()->Screen, ScreenshotDir() + name + ".png");
}

void ScenarioTest::WriteSettings(const std::string& xml) { tree->WriteFile("resources/data/settings.xml", xml); }

std::string ScenarioTest::SettingsFileText() { return tree->ReadFile("resources/data/settings.xml"); }

namespace {
// A game that asks the shell for the city map in its first frame, as the quiz's
// joker does, and then rests.
class TMapLookingGame : public THostedGame {
 public:
  void Frame() override {
    if (!Asked) Context.ShowCityMap([] {});
    Asked = true;
  }
  TGameContext Context = CurrentRun().GameContext();
  bool Asked = false;
};
}  // namespace

void ScenarioTest::OpenMapLook() {
  ClickOn(program->MainMenu.Start);
  ClickOn(program->GamesMenu.Quiz);
  ::Shell().RunningGame.reset(new TMapLookingGame());
  Frames(1);
  ASSERT_EQ(Screen(), TActiveScreen::QuizMap);
}
