// Soak: a seeded random player runs the whole program for many frames with the
// frame limit off. It clicks anywhere (now and then on a menu button's place, so
// every screen is reached; on the games menu it favours a game it has not played
// yet, so a long run never misses one by chance), drags, taps and holds keys (Escape, w, f, p, space,
// Return, Tab, the arrows) but never ends the game: no click on Exit, no Escape on
// the main menu and no key press of Exit. Checked: the loop keeps running, and neither the open files nor the live
// heap (which holds every SDL surface and its pixels) grow once every screen has
// been seen. Leaks at exit are the sanitizer build's to find; this test runs its
// full length there (50,000 frames) and a short one in the plain build.
// VELMORA_SOAK_SEED and VELMORA_SOAK_FRAMES replay or resize a run.
#include <dirent.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <tuple>
#include <vector>

#include "framework/TovImageCache.h"
#include "support/Scenario.h"

#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_ASAN 1
#endif
#endif
#ifdef VELMORA_ASAN
// The sanitizer runtime's count of live heap bytes (gcc ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

#ifdef VELMORA_ASAN
constexpr int kDefaultFrames = 50000;
size_t LiveHeapBytes() { return __sanitizer_get_current_allocated_bytes(); }
#else
constexpr int kDefaultFrames = 5000;
size_t LiveHeapBytes() {
  struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}
#endif

// Heap the program may still gain after the warm-up: caches filled late by a
// screen first drawn at another size, the font cache, glyphs of new texts. A leak
// of even a few dozen bytes a frame passes it within the run.
constexpr size_t kHeapSlack = 3 * 1024 * 1024;
// Frames a screen or game met for the first time gets to fill its caches.
constexpr int kSettleFrames = 300;

int OpenFiles() {
  int count = 0;
  if (DIR* dir = opendir("/proc/self/fd")) {
    while (readdir(dir)) ++count;
    closedir(dir);
  }
  return count;
}

long long EnvNumber(const char* name, long long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoll(text) : fallback;
}

const SDLKey kKeys[] = {SDLK_ESCAPE, SDLK_w,     SDLK_f,  SDLK_p,    SDLK_SPACE, SDLK_RETURN,
                        SDLK_TAB,    SDLK_LEFT,  SDLK_RIGHT, SDLK_UP, SDLK_DOWN};

class Soak : public ScenarioTest {
 protected:
  // The soak measures the game's own memory: its pictures are kept as the game keeps
  // them, not as the other scenario cases keep them across cases.
  void SetUp() override {
    ScenarioTest::SetUp();
    TovImageCache::KeepAcrossRuns(0);
  }
  // Escape from wherever the player is, at most four times, never on the main menu
  // itself (where it would end the game). Its frames are not counted, so that it
  // works also once the run's frames are used up.
  void BackToMainMenu() {
    for (int i = 0; i < 4 && Screen() != TActiveScreen::MainMenu; ++i) {
      TestInput::TapKey(SDLK_ESCAPE);
      for (int f = 0; f < 3; ++f) program->Frame();
    }
    ASSERT_EQ(Screen(), TActiveScreen::MainMenu) << "four Escapes did not reach the main menu";
  }
  // Steps frames, keeping count.
  void Step(int count) {
    for (int i = 0; i < count && done < total; ++i, ++done) program->Frame();
  }
  int Width() const { return Display()->Screen->w; }
  int Height() const { return Display()->Screen->h; }

  bool OnExitButton(int x, int y) const {
    if (Screen() != TActiveScreen::MainMenu) return false;
    // A large button is 156 x 36; a margin keeps the pointer clear of its edge.
    const TovVector2i at = program->MainMenu.Exit.Position;
    return x >= at.x - 4 && x < at.x + 160 && y >= at.y - 4 && y < at.y + 40;
  }

  // The middle of the games menu's button for a game not played yet, if any.
  std::optional<std::pair<int, int>> UnplayedGameButton() const {
    if (Screen() != TActiveScreen::GamesMenu) return std::nullopt;
    const TGamesMenuScreen& menu = program->GamesMenu;
    const std::pair<TActiveGame, const TovButton*> buttons[] = {
        {TActiveGame::QuizGame, &menu.Quiz},
        {TActiveGame::MemoryGame, &menu.Memory},
        {TActiveGame::JumpAndRun, &menu.Discover},
        {TActiveGame::CoinsCollector, &menu.Coins}};
    for (auto [game, button] : buttons)
      if (!played.count(game)) return std::make_pair(button->Position.x + 78, button->Position.y + 18);
    return std::nullopt;
  }

  // A random point of the window, or the place of a menu button or of the back
  // button, never on Exit.
  std::pair<int, int> Point() {
    if (auto unplayed = UnplayedGameButton(); unplayed && Chance(2)) return *unplayed;
    for (;;) {
      int x, y;
      if (Chance(4)) {
        const int tops[] = {200, 250, 300, 350, 400};
        x = (Width() - 156) / 2 + 78;
        y = tops[Uniform(0, 4)] + 18;
        if (Chance(5)) x = Width() - 35, y = 40;
      } else {
        x = Uniform(0, Width() - 1);
        y = Uniform(0, Height() - 1);
      }
      if (!OnExitButton(x, y)) return {x, y};
    }
  }

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
  bool Chance(int oneIn) { return Uniform(1, oneIn) == 1; }

  SDLKey RandomKey() {
    SDLKey key = kKeys[Uniform(0, static_cast<int>(std::size(kKeys)) - 1)];
    if (Screen() != TActiveScreen::MainMenu) return key;
    // Escape on the main menu ends the game like Exit does, and so do Return and
    // space while Exit has the keyboard's focus.
    const bool onExit = program->MainMenu.Ring.Focused(program->MainMenu.Exit);
    if (key == SDLK_ESCAPE) key = SDLK_SPACE;
    if (onExit && (key == SDLK_SPACE || key == SDLK_RETURN)) key = SDLK_DOWN;
    return key;
  }

  // Each action ends with two frames at least: its last input is read at the end of
  // the first and handled in the second, after whose flip a screen change applies.
  // The next action's choices (no Escape on the main menu, no click on Exit) then see
  // the screen that input led to, not the one it was given on.
  void Act() {
    switch (Uniform(0, 5)) {
      case 0:
      case 1: {
        auto [x, y] = Point();
        TestInput::Click(x, y);
        Step(Uniform(2, 5));
        break;
      }
      case 2: {  // drag in a few moves with the left button held
        auto [x, y] = Point();
        TestInput::MoveMouse(x, y);
        TestInput::PressButton(SDL_BUTTON_LEFT);
        Step(1);
        for (int moves = Uniform(1, 6); moves > 0; --moves) {
          x = std::clamp(x + Uniform(-120, 120), 0, Width() - 1);
          y = std::clamp(y + Uniform(-120, 120), 0, Height() - 1);
          TestInput::MoveMouse(x, y);
          Step(Uniform(1, 3));
        }
        if (OnExitButton(x, y)) TestInput::MoveMouse(0, 0);
        TestInput::ReleaseButton(SDL_BUTTON_LEFT);
        Step(2);
        break;
      }
      case 3:
        TestInput::TapKey(RandomKey());
        Step(Uniform(2, 4));
        break;
      case 4: {  // hold a key for a while: runs and jumps in the jump'n'run
        // Not Escape: a hold that leads back to the main menu would end the game there.
        SDLKey key = RandomKey();
        if (key == SDLK_ESCAPE) key = SDLK_RIGHT;
        TestInput::PressKey(key);
        Step(Uniform(2, 60));
        TestInput::ReleaseKey(key);
        Step(2);
        break;
      }
      default: {
        auto [x, y] = Point();
        TestInput::MoveMouse(x, y);
        Step(Uniform(2, 30));
      }
    }
  }

  std::mt19937 random;
  int total = 0, done = 0;
  std::set<TActiveGame> played;
};

TEST_F(Soak, RandomPlayerLeavesNoGrowthBehind) {
  const unsigned seed = static_cast<unsigned>(EnvNumber("VELMORA_SOAK_SEED", std::random_device{}()));
  total = static_cast<int>(EnvNumber("VELMORA_SOAK_FRAMES", kDefaultFrames));
  random.seed(seed);
  SCOPED_TRACE("soak seed " + std::to_string(seed) + " (VELMORA_SOAK_SEED=" + std::to_string(seed) +
               " replays it), " + std::to_string(total) + " frames");
  Start();

  // The warm-up ends once every screen and game has run at least once (or at half time);
  // the figures are taken from there on.
  std::set<TActiveScreen> seen;
  bool warm = false, coverageReached = false;
  int filesAtWarm = 0;
  size_t heapAtWarm = 0, heapPeak = 0, heapAtHalf = 0;
  int filesPeak = 0;
  std::vector<std::pair<int, size_t>> samples;
  // Each screen keeps caches of the window's size, and each game its fonts and
  // pictures: a screen or game first met at a window size in the second half fills
  // them then (a 1024x768 layer is 3 MB). The second half's figures are taken a
  // little after the last such first meeting, not before it.
  std::set<std::tuple<TActiveScreen, TActiveGame, int>> places;
  int baselineFrame = total / 2;
  while (done < total) {
    Act();
    ASSERT_TRUE(App->Run) << "the game ended at frame " << done;
    seen.insert(Screen());
    played.insert(Game());
    if (places.insert({Screen(), Game(), Width()}).second && done >= total / 2) {
      baselineFrame = done + kSettleFrames;
      heapAtHalf = 0;
    }
    // Every game opens its fonts and pictures when first played: the figures are
    // taken once all screens and games have run.
    if (!warm && ((seen.size() >= 6 && played.size() >= 5) || done >= total / 2)) {
      warm = true;
      coverageReached = seen.size() >= 6 && played.size() >= 5;
      BackToMainMenu();
      filesAtWarm = OpenFiles();
      heapAtWarm = LiveHeapBytes();
    }
    if (heapAtHalf == 0 && done >= baselineFrame) heapAtHalf = LiveHeapBytes();
    if (warm) {
      filesPeak = std::max(filesPeak, OpenFiles());
      heapPeak = std::max(heapPeak, LiveHeapBytes());
      if (samples.empty() || done - samples.back().first >= total / 10)
        samples.emplace_back(done, LiveHeapBytes());
    }
  }
  // A place first met in the run's last frames leaves no time to measure after it.
  if (heapAtHalf == 0) heapAtHalf = LiveHeapBytes();
  const size_t heapAtEnd = LiveHeapBytes();
  // Open files are counted where the warm-up counted them, on the main menu: a game
  // or the map holds its own files open while it runs.
  BackToMainMenu();
  const int filesAtEnd = OpenFiles();
  std::ostringstream trail;
  for (auto [frame, bytes] : samples) trail << " " << frame << ":" << bytes / 1024 << "K";
  SCOPED_TRACE("live heap after the warm-up (" + std::to_string(heapAtWarm / 1024) + "K, peak " +
               std::to_string(heapPeak / 1024) + "K), compared from frame " +
               std::to_string(std::min(baselineFrame, total)) + ":" + trail.str());

  // A short run that met some game only in its second half cannot tell a first
  // load from growth; the full run always reaches every game early.
  if (coverageReached || total >= 50000) {
    EXPECT_LE(filesAtEnd, filesAtWarm) << "open files on the main menu grew (" << filesAtWarm
                                       << " after the warm-up, peak " << filesPeak << ")";
    // Caches fill while new sizes and screens come up (the heap rises to a plateau
    // in the first half); a leak keeps growing through the second half.
    EXPECT_LE(heapAtEnd, heapAtHalf + kHeapSlack) << "live heap grew in the second half";
  }
  if (total >= kDefaultFrames && total >= 50000) {
    // A full run reaches every screen but the quiz's map look.
    EXPECT_GE(seen.size(), 6u);
    EXPECT_GE(played.size(), 5u);
  }
}

}  // namespace
