#include "support/Harness.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "appdata/Resources.h"
#include "framework/TovImageCache.h"
#include "framework/TovLogger.h"

namespace fs = std::filesystem;

namespace {
// CTest runs the cases of one binary as parallel processes in one folder; each
// process works in a folder of its own so that logs and scratch files never mix.
struct PrivateWorkingDirectory {
  fs::path dir;
  PrivateWorkingDirectory() {
    dir = fs::current_path() / ("run-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::current_path(dir);
    // Settings of a read-only scratch tree go to a configuration folder of the
    // test's own, and best results to a data folder of its own: never to the home
    // folder of whoever runs the tests.
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    // Headless: SDL's dummy drivers unless whoever runs the binary chose others.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  ~PrivateWorkingDirectory() {
    std::error_code ignored;
    fs::current_path(dir.parent_path(), ignored);
    fs::remove_all(dir, ignored);
  }
} gPrivateWorkingDirectory;
// Every test starts with no log file and ends with its logger closed, so a test
// reads only its own lines also when one process runs many tests (the logger
// appends once the process has opened it).
class FreshLogPerTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { std::remove(LogFileName().c_str()); }
  void OnTestEnd(const ::testing::TestInfo&) override { FreeLogger(); }
};

// Pictures kept across cases (KeepPicturesAcrossCases) are freed when the cases are
// done, so that the leak check at the process's end finds none of them.
class FreeKeptPictures : public ::testing::Environment {
  void TearDown() override {
    TovImageCache::KeepAcrossRuns(0);
    TovImageCache::Clear();
  }
};
::testing::Environment* const gFreeKeptPictures =
    ::testing::AddGlobalTestEnvironment(new FreeKeptPictures());

const bool gFreshLogListener = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshLogPerTest());
  return true;
}();
}  // namespace

void KeepPicturesAcrossCases() {
  // Every picture of the game decoded is about 60 MB; the least recently used go first.
  TovImageCache::KeepAcrossRuns(size_t(256) << 20);
}

void ShortAudioBuffers() { App->AudioChunkSize = 512; }

void FrameworkTest::SetUp() {
  FrameworkStartup();
}

void FrameworkTest::TearDown() { FrameworkShutdown(); }

void WindowTest::SetUp() {
  FrameworkTest::SetUp();
  ShortAudioBuffers();
  ASSERT_TRUE(App->CreateWindow(800, 600, 32, false));
  display = Display();
  display->FrameLimit = false;
}

namespace TestInput {
namespace {
void PushButton(Uint8 type, int button) {
  SDL_Event event = {};
  event.type = type;
  event.button.type = type;
  event.button.button = static_cast<Uint8>(button);
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  event.button.x = static_cast<Uint16>(x);
  event.button.y = static_cast<Uint16>(y);
  SDL_PushEvent(&event);
}

void PushKey(Uint8 type, SDLKey key, SDLMod mod, Uint16 unicode = 0) {
  SDL_Event event = {};
  event.type = type;
  event.key.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  event.key.keysym.mod = mod;
  event.key.keysym.unicode = unicode;
  SDL_PushEvent(&event);
}
}  // namespace

void MoveMouse(int x, int y) {
  SDL_WarpMouse(static_cast<Uint16>(x), static_cast<Uint16>(y));
  SDL_Event event = {};
  event.type = SDL_MOUSEMOTION;
  event.motion.type = SDL_MOUSEMOTION;
  event.motion.x = static_cast<Uint16>(x);
  event.motion.y = static_cast<Uint16>(y);
  SDL_PushEvent(&event);
}

void PressButton(int button) { PushButton(SDL_MOUSEBUTTONDOWN, button); }
void ReleaseButton(int button) { PushButton(SDL_MOUSEBUTTONUP, button); }

void Click(int x, int y) {
  MoveMouse(x, y);
  PressButton(SDL_BUTTON_LEFT);
  ReleaseButton(SDL_BUTTON_LEFT);
}

void PressKey(SDLKey key, SDLMod mod) { PushKey(SDL_KEYDOWN, key, mod); }
void ReleaseKey(SDLKey key, SDLMod mod) { PushKey(SDL_KEYUP, key, mod); }

void TypeChar(Uint16 unicode, SDLKey key) {
  PushKey(SDL_KEYDOWN, key, KMOD_NONE, unicode);
  PushKey(SDL_KEYUP, key, KMOD_NONE);
}

void TypeText(const std::string& latin1) {
  for (char c : latin1) {
    const Uint8 code = static_cast<Uint8>(c);
    const bool letter = (code >= 'a' && code <= 'z') || (code >= '0' && code <= '9') || code == ' ';
    TypeChar(code, letter ? static_cast<SDLKey>(code) : SDLK_UNKNOWN);
  }
}

void TapKey(SDLKey key) {
  PressKey(key);
  ReleaseKey(key);
}

void PushQuit() {
  SDL_Event event = {};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}
}  // namespace TestInput

ScratchTree::ScratchTree() {
  std::string pattern = (fs::temp_directory_path() / "velmora-test-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  RootDir = made ? made : pattern;
  fs::create_directories(RootDir + "/bin");
  fs::create_directories(RootDir + "/resources/data");
  fs::create_directories(RootDir + "/resources/images");
  fs::create_directories(RootDir + "/resources/fonts");
  OverrideExecutableDirectory(BinDir());
}

std::unique_ptr<ScratchTree> ScratchTree::WithGameFont() {
  std::ifstream in(ExecutableDirectory() + DefaultFontFile(), std::ios::binary);
  std::ostringstream font;
  font << in.rdbuf();
  auto tree = std::make_unique<ScratchTree>();
  tree->WriteFile("resources/fonts/DejaVuSans.ttf", font.str());
  return tree;
}

ScratchTree::~ScratchTree() {
  OverrideExecutableDirectory("");
  std::error_code ignored;
  fs::remove_all(RootDir, ignored);
}

void ScratchTree::WriteFile(const std::string& relativePath, const std::string& bytes) const {
  fs::path path = fs::path(RootDir) / relativePath;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ScratchTree::ReadFile(const std::string& relativePath) const {
  std::ifstream in(fs::path(RootDir) / relativePath, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

int LeftoverTemporaries(const std::string& folder, const std::string& name) {
  int count = 0;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder, ignored))
    if (entry.path().filename().string().rfind(name + ".tmp", 0) == 0) ++count;
  return count;
}

std::string ReadLog() {
  std::ifstream in(LogFileName(), std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

int CountLogLines(const std::string& text) {
  std::istringstream lines(ReadLog());
  std::string line;
  int count = 0;
  while (std::getline(lines, line))
    if (line.find(text) != std::string::npos) ++count;
  return count;
}
