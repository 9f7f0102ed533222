// A screen at rest draws nothing: the program keeps its pace and reads input but
// neither draws nor sends a frame until something changes. What the player sees
// must stay exactly what a drawn frame would show, the first input of any kind
// must wake the screen, and anything that moves by itself keeps it drawing.
#include <functional>
#include <vector>

#include "app/CityMapScreen.h"
#include "app/FilterStrip.h"
#include "appdata/Resources.h"
#include "framework/TovClock.h"
#include "games/HostedBasicGame.h"
#include "games/coins/CoinsGame.h"
#include "games/jumpnrun/Game.h"
#include "games/memory/Memory.h"
#include "map/Map.h"
#include "support/JumpAndRunInShell.h"
#include "support/Scenario.h"

namespace {

// Frames enough for any screen to come to rest: the quiet frames after the last
// input plus a run of whole frames after a screen change.
constexpr int kSettleFrames = 20;

std::vector<uint8_t> ScreenBytes() {
  SDL_Surface* s = Display()->Screen;
  const auto* p = static_cast<const uint8_t*>(s->pixels);
  return std::vector<uint8_t>(p, p + size_t(s->pitch) * s->h);
}

class Settled : public ScenarioTest {
 public:
  uint64_t Rested() const { return program->RestedFrames; }
  // Frames run, and how many of them rested.
  uint64_t RestedIn(int frames) {
    uint64_t before = Rested();
    Frames(frames);
    return Rested() - before;
  }
  // From the main menu: the games menu, then one of its games.
  void OpenGame(TovButton TGamesMenuScreen::*game) {
    ClickOn(program->MainMenu.Start);
    ClickOn(program->GamesMenu.*game);
  }
  void OpenCityMap() { ClickOn(program->MainMenu.Map); }
  TMap& Map() { return *CityMapObject(); }
  // Puts the first clickable marker of the kind at (400, 300) and clicks it.
  void OpenMarker(bool panorama) {
    OpenCityMap();
    for (auto& point : Map().MapPoints) {
      const TMapPoint& p = *point;
      if (!p.Info.Clickable || (p.Info.PointType == "panorama") != panorama) continue;
      const TovVector2i at = p.Marker.Position;
      Map().MoveBy(MakeVector2i(400 - at.x, 300 - at.y));
      ClickAt(400, 300);
      break;
    }
  }
  int HoveredMarkers() {
    int n = 0;
    for (auto& point : Map().MapPoints) n += point->Hovered ? 1 : 0;
    return n;
  }
  // The memory game on a program clock the test moves.
  TMemory& MemoryOnTestClock() {
    OverrideTicks([this] { return clock; });
    OpenGame(&TGamesMenuScreen::Memory);
    return dynamic_cast<TMemory&>(*dynamic_cast<THostedBasicGame&>(*Shell().RunningGame).Get());
  }
  void ClickCard(int column, int row) {
    TovVector2i p = TMemory::CardPosition(column, row);
    ClickAt(p.x + 40, p.y + 40);
  }

  // How each screen is reached and left at rest; pointer positions hold nothing
  // that moves (no arrow of the map under them).
  void MainMenuHover() { HoverAt(kButtonX, ButtonY(250)); }
  void MainMenuFooter() { Key(SDLK_f), HoverAt(5, 300); }
  void GamesMenu() { ClickOn(program->MainMenu.Start), HoverAt(kButtonX, ButtonY(300)); }
  void Trophies() { ClickOn(program->MainMenu.Trophies); }
  void SettingsScreen() { ClickOn(program->MainMenu.Settings), HoverAt(kButtonX, ButtonY(250)); }
  void MapPointerOnMap() {
    OpenCityMap();
    HoverAt(200, 450);
    ASSERT_EQ(HoveredMarkers(), 0);
  }
  void MapPanelOpen() {
    OpenCityMap();
    HoverAt(650, 436 + 80);  // the cathedral's marker
    ASSERT_EQ(HoveredMarkers(), 1);
  }
  void MapSearchOpen() {
    OpenCityMap();
    ClickOn(FilterStrip().Search);
    TestInput::TypeText("an");
    Frames(2);
    ASSERT_TRUE(FilterStrip().SearchField.IsOpen());
  }
  void DetailPicture() {
    OpenMarker(false);
    ASSERT_EQ(Map().Mode, TMapMode::PictureView);
  }
  void Panorama() {
    OpenMarker(true);
    ASSERT_EQ(Map().Mode, TMapMode::PanoramaView);
    HoverAt(400, 300);
  }
  void QuizQuestion() { OpenGame(&TGamesMenuScreen::Quiz), HoverAt(400, 150); }
  void QuizJokerMap() {
    OpenGame(&TGamesMenuScreen::Quiz);
    ClickAt(800 - 100 + 36, 500 + 45);
    ASSERT_EQ(Screen(), TActiveScreen::QuizMap);
    HoverAt(200, 450);
  }
  void MemoryOneCardTurned() {
    MemoryOnTestClock();
    ClickCard(0, 0);
  }
  // The round starts once a key leaves its start panel.
  void OpenCoinsRound() {
    OpenGame(&TGamesMenuScreen::Coins);
    Key(SDLK_SPACE);
  }
  void CoinsStartPanel() { OpenGame(&TGamesMenuScreen::Coins); }
  void CoinsPaused() {
    OpenCoinsRound();
    Key(SDLK_p);
  }
  void CoinsFinished() {
    OverrideTicks([this] { return clock; });
    OpenCoinsRound();
    clock += 61000;
    Frames(2);
    auto* coins = dynamic_cast<TCoinsGame*>(Shell().RunningGame.get());
    ASSERT_TRUE(coins && coins->Finished());
  }
  void JumpAndRunPaused() {
    OpenGame(&TGamesMenuScreen::Discover);
    Key(SDLK_p);
    for (int frame = 0; frame < 600 && RunningJumpAndRun().Jumping; ++frame) Frames(1);
    ASSERT_FALSE(RunningJumpAndRun().Jumping) << "the jump never landed";
  }

  // Screens with something that moves by itself.
  void MapArrow() { OpenCityMap(), HoverAt(775, 300); }  // the right arrow scrolls a long way
  void MapKeyHeld() {
    OpenCityMap();
    TestInput::PressKey(SDLK_RIGHT);
  }
  void MapDrag() {
    OpenCityMap();
    HoverAt(500, 400);
    TestInput::PressButton(1);
    HoverAt(300, 300);
  }
  void SearchHighlight() {
    OpenCityMap();
    FilterStrip().SearchField.HighlightClock = TovTimer([this] { return clock; });
    FilterStrip().SearchField.Choose(Map(), 0);
  }
  void MemoryReveal() {
    TMemory& m = MemoryOnTestClock();
    for (int c = 0; c < kMemoryColumns; ++c)
      if (m.Values[c][0] != m.Values[0][0]) {
        ClickCard(0, 0);
        ClickCard(c, 0);
        return;
      }
  }
  void CoinsRunning() { OpenCoinsRound(); }
  void JumpAndRunRunning() {
    OpenGame(&TGamesMenuScreen::Discover);
  }

  uint32_t clock = 5000;
};

struct RestCase {
  const char* name;
  void (Settled::*reach)();
};
void PrintTo(const RestCase& c, std::ostream* os) { *os << c.name; }

class RestingScreens : public Settled, public ::testing::WithParamInterface<RestCase> {};

TEST_P(RestingScreens, RestAndLookAsIfDrawn) {
  Start();
  (this->*GetParam().reach)();
  Frames(kSettleFrames);
  EXPECT_EQ(RestedIn(10), 10u) << "the screen rests";
  std::vector<uint8_t> rested = ScreenBytes();
  program->RestWhenSettled = false;
  EXPECT_EQ(RestedIn(2), 0u);
  EXPECT_TRUE(ScreenBytes() == rested) << "a frame drawn now looks like the one kept";
  EXPECT_EQ(Display()->Presenter.LastSentPixels, 0u) << "and sends nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Shell, RestingScreens,
    ::testing::Values(RestCase{"main_menu", &Settled::MainMenuHover},
                      RestCase{"main_menu_footer", &Settled::MainMenuFooter},
                      RestCase{"games_menu", &Settled::GamesMenu},
                      RestCase{"trophies", &Settled::Trophies},
                      RestCase{"settings", &Settled::SettingsScreen},
                      RestCase{"map_pointer_on_map", &Settled::MapPointerOnMap},
                      RestCase{"map_panel_open", &Settled::MapPanelOpen},
                      RestCase{"map_search_open", &Settled::MapSearchOpen},
                      RestCase{"detail_picture", &Settled::DetailPicture},
                      RestCase{"panorama", &Settled::Panorama},
                      RestCase{"quiz_question", &Settled::QuizQuestion},
                      RestCase{"quiz_joker_map", &Settled::QuizJokerMap},
                      RestCase{"memory_one_card", &Settled::MemoryOneCardTurned},
                      RestCase{"coins_start_panel", &Settled::CoinsStartPanel},
                      RestCase{"coins_paused", &Settled::CoinsPaused},
                      RestCase{"coins_finished", &Settled::CoinsFinished},
                      RestCase{"jumpnrun_paused", &Settled::JumpAndRunPaused}),
    [](const ::testing::TestParamInfo<RestCase>& info) { return std::string(info.param.name); });

// Every kind of event the window can get wakes a resting screen at once.
struct WakeCase {
  const char* name;
  std::function<void()> push;
};
void PrintTo(const WakeCase& c, std::ostream* os) { *os << c.name; }

void PushEvent(SDL_Event event) { SDL_PushEvent(&event); }

class Waking : public Settled, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(Waking, TheFirstInputWakesARestingScreen) {
  Start();
  HoverAt(5, 300);
  Frames(kSettleFrames);
  ASSERT_EQ(RestedIn(5), 5u);
  GetParam().push();
  Frames(1);  // the frame whose pump reads the event (it rests: the event came after its start)
  EXPECT_EQ(RestedIn(1), 0u) << "the frame after the event is drawn";
  EXPECT_EQ(RestedIn(TProgram::kQuietFrames - 1), 0u) << "and the quiet frames after it";
  Frames(kSettleFrames);
  EXPECT_EQ(RestedIn(5), 5u) << "then the screen rests again";
}

INSTANTIATE_TEST_SUITE_P(
    Shell, Waking,
    ::testing::Values(
        WakeCase{"key", [] { TestInput::TapKey(SDLK_a); }},
        WakeCase{"key_down_only", [] { TestInput::PressKey(SDLK_LSHIFT); }},
        WakeCase{"mouse_move", [] { TestInput::MoveMouse(6, 301); }},
        WakeCase{"click", [] { TestInput::Click(5, 300); }},
        WakeCase{"wheel", [] { TestInput::PressButton(4), TestInput::ReleaseButton(4); }},
        WakeCase{"expose", [] { PushEvent(SDL_Event{SDL_VIDEOEXPOSE}); }},
        WakeCase{"resize",
                 [] {
                   SDL_Event e{};
                   e.resize = SDL_ResizeEvent{SDL_VIDEORESIZE, 800, 600};
                   PushEvent(e);
                 }},
        WakeCase{"focus",
                 [] {
                   SDL_Event e{};
                   e.active = SDL_ActiveEvent{SDL_ACTIVEEVENT, 1, SDL_APPINPUTFOCUS};
                   PushEvent(e);
                 }}),
    [](const ::testing::TestParamInfo<WakeCase>& info) { return std::string(info.param.name); });

// The pointer moved onto a button of a resting menu: the hover picture and the
// hint show as on a screen that never rested, and the menu rests again.
TEST_F(Settled, AHoverOnARestingMenuShows) {
  Start();
  HoverAt(5, 300);
  Frames(kSettleFrames);
  std::vector<uint8_t> before = ScreenBytes();
  ASSERT_EQ(RestedIn(5), 5u);
  HoverAt(kButtonX, ButtonY(250));
  Frames(kSettleFrames);
  std::vector<uint8_t> hovered = ScreenBytes();
  EXPECT_FALSE(hovered == before);
  EXPECT_EQ(RestedIn(5), 5u);
  program->RestWhenSettled = false;
  Frames(2);
  EXPECT_TRUE(ScreenBytes() == hovered);
}

// Anything that moves by itself keeps the screen drawing every frame.
struct MovingCase {
  const char* name;
  void (Settled::*start)();
};
void PrintTo(const MovingCase& c, std::ostream* os) { *os << c.name; }

class MovingScreens : public Settled, public ::testing::WithParamInterface<MovingCase> {};

TEST_P(MovingScreens, DrawEveryFrame) {
  Start();
  (this->*GetParam().start)();
  EXPECT_EQ(RestedIn(kSettleFrames), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Shell, MovingScreens,
    ::testing::Values(MovingCase{"map_arrow_hovered", &Settled::MapArrow},
                      MovingCase{"map_key_held", &Settled::MapKeyHeld},
                      MovingCase{"map_drag_held", &Settled::MapDrag},
                      MovingCase{"search_highlight", &Settled::SearchHighlight},
                      MovingCase{"memory_reveal", &Settled::MemoryReveal},
                      MovingCase{"coins_running", &Settled::CoinsRunning},
                      MovingCase{"jumpnrun_running", &Settled::JumpAndRunRunning}),
    [](const ::testing::TestParamInfo<MovingCase>& info) { return std::string(info.param.name); });

// The memory clock: at rest between its seconds, drawn when the next one is due.
TEST_F(Settled, TheMemoryClockDrawsOncePerSecond) {
  Start();
  MemoryOnTestClock();
  HoverAt(700, 500);
  Frames(kSettleFrames);
  ASSERT_EQ(RestedIn(5), 5u);
  std::vector<uint8_t> before = ScreenBytes();
  clock += 999;
  EXPECT_EQ(RestedIn(5), 5u) << "the same second";
  clock += 1;
  EXPECT_EQ(RestedIn(1), 0u) << "the next second is drawn";
  EXPECT_FALSE(ScreenBytes() == before);
  Frames(kSettleFrames);
  EXPECT_EQ(RestedIn(5), 5u);
}

}  // namespace
