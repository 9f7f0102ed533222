// The shell's screen state machine, driven through the real program frame by frame.
#include <functional>
#include <string>
#include <vector>

#include "appdata/Profile.h"
#include "app/FilterStrip.h"
#include "app/Run.h"
#include "app/ScreenObjects.h"
#include "framework/TovKeys.h"
#include "games/HostedBasicGame.h"
#include "appdata/Settings.h"
#include "games/BasicGame.h"
#include "support/Scenario.h"

namespace {

using Action = std::function<void(ScenarioTest&)>;

// Counts the calls the shell makes on a hosted game.
class FakeGame : public TBasicGame {
 public:
  // Each FakeGame adds one to the counter it points at and takes it off in its destructor, so the
  // fixture's `alive` counts the hosted fakes the shell has not yet destroyed. The counter is not
  // owned and must outlive every fake built on it.
  explicit FakeGame(int* alive) : Alive(alive) { ++*Alive; }
  ~FakeGame() override { --*Alive; }
  // Draw and Update only count their calls. The tests compare the counts with the frames run:
  // three frames give three of each.
  void Draw() override { ++Draws; }
  void Update() override { ++Updates; }
  int* Alive;
  int Draws = 0, Updates = 0;
};

// Hosts a fake game the way the shell hosts quiz and memory; with `mapLook` it
// asks the shell for the city map on a click at the joker's place, as the quiz's
// joker does, and updates once when the player comes back.
class FakeHosted : public THostedBasicGame {
 public:
  // The base takes ownership of `game` through the unique_ptr, so the test keeps only a raw
  // pointer for reading counts. The context is a value member filled from the current run when the
  // object is built, so the fake must be made after Start has created that run.
  FakeHosted(FakeGame* game, bool mapLook)
      : THostedBasicGame(std::unique_ptr<TBasicGame>(game)), MapLook(mapLook), Context(CurrentRun().GameContext()) {}
  bool MapLook;
  TGameContext Context;

 protected:
  // Runs after each draw of the hosted game. A left-button release inside the joker's box hands
  // the shell a callback that updates the game once; the shell runs it when the player returns
  // from the map. The quiz-map test checks this as Updates rising by exactly one.
  void AfterDraw() override {
    const TovInputRecord& input = *Context.Input;
    // The box is half-open, 72 pixels wide and 90 high around the joker's centre: x from 700 to
    // 771 and y from 500 to 589. The tests click its exact centre, (736, 545).
    const bool atJoker = input.Cursor.x >= kJokerX - 36 && input.Cursor.x < kJokerX + 36 &&
                         input.Cursor.y >= kJokerY - 45 && input.Cursor.y < kJokerY + 45;
    if (MapLook && atJoker && input.MouseReleased[TovMouseButton::Left])
      Context.ShowCityMap([this] { Get()->Update(); });
  }
  // 800 - 100 + 36 = 736 and 500 + 45 = 545. The tests write these same sums literally when they
  // click the joker or sample the pixel under it.
  static constexpr int kJokerX = 800 - 100 + 36, kJokerY = 500 + 45;
};

// Inside these tests the name Shell means this fixture, so the shell's state is reached as
// ::Shell().
class Shell : public ScenarioTest {
 protected:
  // Clicks the button with top `top` in the shared button column. On the main menu 200 is Start,
  // 250 Map, 300 Trophies, 350 Settings and 400 Exit; the games and settings screens reuse the
  // same rows.
  void Main(int top) { ClickAt(kButtonX, ButtonY(top)); }
  void Back() { ClickBack(); }
  int alive = 0;  // games alive; outlives the shell state, which TearDown clears
};

// One frame after Start, the state must be the main menu with no game, the window caption set, 60
// frames a second and the run flag still true.
TEST_F(Shell, StartsOnTheMainMenuWithItsCaptionAndTheHeaderLogo) {
  Start();
  Frames(1);
  EXPECT_EQ(Screen(), TActiveScreen::MainMenu);
  EXPECT_EQ(Game(), TActiveGame::NoGame);
  EXPECT_EQ(Display()->Caption(), "Velmora");
  EXPECT_EQ(Display()->GetFramerate(), 60);
  EXPECT_TRUE(App->Run);
}

// One table row: from a fresh start the clicks are made in order, one frame runs, and then the
// screen and the game are compared.
struct TransitionCase {
  const char* name;
  std::vector<std::pair<int, int>> clicks;  // window coordinates, in order
  TActiveScreen screen;
  TActiveGame game;
};

// Found by argument-dependent lookup, so gtest prints the row's name in failure messages and test
// names instead of raw bytes.
void PrintTo(const TransitionCase& c, std::ostream* os) { *os << c.name; }

class Transitions : public Shell, public ::testing::WithParamInterface<TransitionCase> {};

// Every row begins from its own Start, so no row depends on where an earlier one ended.
TEST_P(Transitions, ClicksLeadToTheScreen) {
  Start();
  for (auto [x, y] : GetParam().clicks) ClickAt(x, y);
  Frames(1);  // the new screen runs once
  EXPECT_EQ(Screen(), GetParam().screen);
  EXPECT_EQ(Game(), GetParam().game);
}

// The menus share rows, so DiscoverB equals StartB, QuizB equals MapB, and so on. A click sequence
// means different buttons depending on the screen reached: {StartB, QuizB} is Start on the main
// menu, then Quiz on the games menu. ApplyB is the Exit row of the main menu.
constexpr std::pair<int, int> StartB{kButtonX, ButtonY(200)}, MapB{kButtonX, ButtonY(250)},
    TrophiesB{kButtonX, ButtonY(300)}, SettingsB{kButtonX, ButtonY(350)}, DiscoverB{kButtonX, ButtonY(200)},
    QuizB{kButtonX, ButtonY(250)}, MemoryB{kButtonX, ButtonY(300)}, CoinsB{kButtonX, ButtonY(350)},
    ApplyB{kButtonX, ButtonY(400)}, BackB{kBackX, kBackY};

// Back is not uniform: from a game it leaves one level (twice reaches the main menu), while on the
// settings screen it stays put and only restores stored values. Apply on settings returns to the
// main menu.
INSTANTIATE_TEST_SUITE_P(
    Table, Transitions,
    ::testing::Values(
        TransitionCase{"StartToGamesMenu", {StartB}, TActiveScreen::GamesMenu, TActiveGame::NoGame},
        TransitionCase{"MapToCityMap", {MapB}, TActiveScreen::CityMap, TActiveGame::NoGame},
        TransitionCase{"Trophies", {TrophiesB}, TActiveScreen::TrophiesScreen, TActiveGame::NoGame},
        TransitionCase{"Settings", {SettingsB}, TActiveScreen::SettingsScreen, TActiveGame::NoGame},
        TransitionCase{"Discover", {StartB, DiscoverB}, TActiveScreen::InGame, TActiveGame::JumpAndRun},
        TransitionCase{"Quiz", {StartB, QuizB}, TActiveScreen::InGame, TActiveGame::QuizGame},
        TransitionCase{"Memory", {StartB, MemoryB}, TActiveScreen::InGame, TActiveGame::MemoryGame},
        TransitionCase{"Coins", {StartB, CoinsB}, TActiveScreen::InGame, TActiveGame::CoinsCollector},
        TransitionCase{"GamesMenuBack", {StartB, BackB}, TActiveScreen::MainMenu, TActiveGame::NoGame},
        TransitionCase{"GameBackToGamesMenu", {StartB, CoinsB, BackB}, TActiveScreen::GamesMenu,
                       TActiveGame::NoGame},
        TransitionCase{"GameBackTwiceToMain", {StartB, CoinsB, BackB, BackB}, TActiveScreen::MainMenu,
                       TActiveGame::NoGame},
        TransitionCase{"CityMapBack", {MapB, BackB}, TActiveScreen::MainMenu, TActiveGame::NoGame},
        TransitionCase{"TrophiesBack", {TrophiesB, BackB}, TActiveScreen::MainMenu, TActiveGame::NoGame},
        TransitionCase{"SettingsBackStays", {SettingsB, BackB}, TActiveScreen::SettingsScreen,
                       TActiveGame::NoGame},
        TransitionCase{"SettingsApply", {SettingsB, ApplyB}, TActiveScreen::MainMenu, TActiveGame::NoGame}));

// Same as a transition row without a game to check; only the screen after Escape is compared.
struct EscapeBackCase {
  const char* name;
  std::vector<std::pair<int, int>> clicks;
  TActiveScreen screen;
};

void PrintTo(const EscapeBackCase& c, std::ostream* os) { *os << c.name; }

class EscapeKey : public Shell, public ::testing::WithParamInterface<EscapeBackCase> {};

// Escape must go back exactly one level and must not end the program; the run flag stays true.
TEST_P(EscapeKey, GoesBackOneLevel) {
  Start();
  for (auto [x, y] : GetParam().clicks) ClickAt(x, y);
  Key(SDLK_ESCAPE);
  EXPECT_EQ(Screen(), GetParam().screen);
  EXPECT_TRUE(App->Run);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EscapeKey,
    ::testing::Values(EscapeBackCase{"GamesMenu", {StartB}, TActiveScreen::MainMenu},
                      EscapeBackCase{"Game", {StartB, QuizB}, TActiveScreen::GamesMenu},
                      EscapeBackCase{"CoinsGame", {StartB, CoinsB}, TActiveScreen::GamesMenu},
                      EscapeBackCase{"CityMap", {MapB}, TActiveScreen::MainMenu},
                      EscapeBackCase{"Trophies", {TrophiesB}, TActiveScreen::MainMenu},
                      EscapeBackCase{"Settings", {SettingsB}, TActiveScreen::MainMenu}));

// Escape on the main menu clears the run flag. The flag is set back by hand so that the same
// program can show that the Exit row (400) clears it too.
TEST_F(Shell, EscapeOnTheMainMenuAndTheExitButtonEndTheLoop) {
  Start();
  Key(SDLK_ESCAPE);
  EXPECT_FALSE(App->Run);
  App->Run = true;
  Main(400);
  EXPECT_FALSE(App->Run);
}

// A quit event pushed while on the settings screen must stop the program within one frame, not
// only on the main menu.
TEST_F(Shell, CloseRequestEndsTheLoopOnAnyScreen) {
  Start();
  Main(350);
  TestInput::PushQuit();
  Frames(1);
  EXPECT_FALSE(program->Running());
}

// W toggles the display's full screen and F toggles the footer, both without changing the active
// screen.
TEST_F(Shell, GlobalKeysToggleFullscreenAndFooterWithoutLeavingTheScreen) {
  Start();
  Main(200);
  Key(SDLK_w);
  EXPECT_TRUE(Display()->Fullscreen);
  EXPECT_EQ(Screen(), TActiveScreen::GamesMenu);
  Key(SDLK_w);
  EXPECT_FALSE(Display()->Fullscreen);
  Key(SDLK_f);
  EXPECT_TRUE(::Shell().ShowFps);
  Key(SDLK_f);
  EXPECT_FALSE(::Shell().ShowFps);
}

// The Map row opens the city map, which runs at 120 frames a second; going back restores 60 on the
// main menu.
TEST_F(Shell, MapScreensRunAt120FramesASecondOthersAt60) {
  Start();
  Main(250);
  Frames(1);
  EXPECT_EQ(Display()->GetFramerate(), 120);
  Back();
  Frames(1);
  EXPECT_EQ(Display()->GetFramerate(), 60);
}

// The focus starts on Start (its hover look and hint); the pointer moving over
// Map takes it there: the hint at once, the highlight one frame later, and it
// stays when the pointer moves off every button.
TEST_F(Shell, HoverShowsTheHintAtOnceAndTheHighlightOneFrameLater) {
  Start();
  Frames(2);
  EXPECT_EQ(::Shell().HintText, "Zeigt den Spielebildschirm an");
  // Taken while Start holds the focus, this is the reference hover look; the Map button must later
  // look the same.
  TovColor start = PixelAt(kButtonX - 60, ButtonY(200));
  TestInput::MoveMouse(kButtonX - 60, ButtonY(250));
  Frames(1);  // pumps the motion
  TovColor before = PixelAt(kButtonX - 60, ButtonY(250));
  Frames(1);  // sees the mouse: hint now, hover clip chosen for the next draw
  EXPECT_EQ(::Shell().HintText.rfind("Zeigt den Stadtplan an", 0), 0u) << ::Shell().HintText;
  TovColor stillNormal = PixelAt(kButtonX - 60, ButtonY(250));
  Frames(1);
  TovColor hovered = PixelAt(kButtonX - 60, ButtonY(250));
  EXPECT_EQ(std::make_tuple(before.r, before.g, before.b),
            std::make_tuple(stillNormal.r, stillNormal.g, stillNormal.b));
  EXPECT_NE(std::make_tuple(before.r, before.g, before.b), std::make_tuple(hovered.r, hovered.g, hovered.b));
  EXPECT_EQ(std::make_tuple(start.r, start.g, start.b), std::make_tuple(hovered.r, hovered.g, hovered.b))
      << "Map looks as Start did with the focus";
  TovColor startNow = PixelAt(kButtonX - 60, ButtonY(200));
  EXPECT_EQ(std::make_tuple(startNow.r, startNow.g, startNow.b), std::make_tuple(before.r, before.g, before.b))
      << "Start lost its hover look";
  // The pointer is moved to a spot on no button; the focus and its hint must stay on Map.
  HoverAt(5, 300);
  EXPECT_EQ(::Shell().HintText.rfind("Zeigt den Stadtplan an", 0), 0u) << "the focus stays on Map";
}

// A flag click on the main menu changes the texts of every screen at once and writes the language
// into the settings file.
TEST_F(Shell, EnglishOnTheMainMenuChangesEveryTextAndIsSaved) {
  Start();
  ClickOn(Objects().EnglishFlag);
  EXPECT_EQ(Settings.Language, TLanguage::English);
  EXPECT_EQ(program->MainMenu.Start.Description, "Shows the game menu");
  EXPECT_EQ(program->MainMenu.Trophies.Caption, "Trophies");
  EXPECT_EQ(program->GamesMenu.Coins.Caption, "Coins Collector");
  EXPECT_EQ(FilterStrip().Leisure.Caption, "Book stores");
  EXPECT_EQ(FilterStrip().LeftMapLabel.GetClipRect().x, 26);
  EXPECT_EQ(::Shell().CreditsLine, "Velmora uses maps from Open Street Map (www.openstreetmap.org)");
  EXPECT_EQ(::Shell().PointsLabel, "Points: 0  Trophies: 0");
  EXPECT_NE(SettingsFileText().find("<Language>English</Language>"), std::string::npos);

  // Back to German: the Latin-1 bytes of the umlauts.
  ClickOn(Objects().GermanFlag);
  EXPECT_EQ(program->MainMenu.Trophies.Caption, "Troph\xE4" "en");
  EXPECT_EQ(program->GamesMenu.Coins.Caption, "M\xFCnzsammler");
  EXPECT_EQ(::Shell().PointsLabel, "Erspielte Punkte: 0  Erspielte Troph\xE4" "en: 0");
  EXPECT_NE(SettingsFileText().find("<Language>German</Language>"), std::string::npos);
}

// Simulates a restart. The program is destroyed first, then the global Settings are reset to
// defaults, so English can only come back from the file. A fresh program must then start up.
TEST_F(Shell, LanguageChosenOnTheMainMenuSurvivesARestart) {
  Start();
  ClickOn(Objects().EnglishFlag);
  program.reset();
  Settings = TSettings();
  program.reset(new TProgram());
  App->DestroyWindow(-1);
  ASSERT_TRUE(program->Startup());
  EXPECT_EQ(Settings.Language, TLanguage::English);
  EXPECT_EQ(program->MainMenu.Map.Caption, "Map");
}

// Clicking the language already active writes nothing; the file stays empty. A switch on the games
// menu changes the texts but also leaves the file empty.
TEST_F(Shell, LanguageSwitchOnTheGamesMenuIsNotSavedAndActiveFlagDoesNothing) {
  Start();
  ClickOn(Objects().GermanFlag);  // German is already active: nothing to save
  EXPECT_EQ(SettingsFileText(), "");
  Main(200);
  ClickOn(Objects().EnglishFlag);
  EXPECT_EQ(program->GamesMenu.Quiz.Description, "Play quiz (1-4: answer, R: retry, J: joker)");
  EXPECT_EQ(SettingsFileText(), "");
}

// On the settings screen, row 200 toggles full screen and row 300 toggles low graphics. Back stays
// on the screen and restores the stored values, which here are the defaults, without touching the
// display.
TEST_F(Shell, SettingsToggleAndBackRestoresTheStoredValues) {
  // No settings file yet: the stored values are the defaults.
  Start();
  Main(350);
  ClickAt(kButtonX, ButtonY(200));
  ClickAt(kButtonX, ButtonY(300));
  Frames(1);
  EXPECT_EQ(program->SettingsScreen.Fullscreen.Caption, "Vollbild: An");
  EXPECT_EQ(program->SettingsScreen.LowGraphics.Caption, "LowGraphicsMode: An");
  Back();
  Frames(1);
  EXPECT_EQ(Screen(), TActiveScreen::SettingsScreen);
  EXPECT_EQ(program->SettingsScreen.Fullscreen.Caption, "Vollbild: Aus");
  EXPECT_FALSE(Settings.LowGraphicsMode);
  EXPECT_FALSE(Display()->Fullscreen);
}

// The file sets only low graphics, so Back restores it to on and the width to the default 800,
// undoing both the toggle and the switch to 1024.
TEST_F(Shell, SettingsBackRestoresWhatTheFileHolds) {
  WriteSettings("<Settings><LowGraphicsMode>1</LowGraphicsMode></Settings>");
  Start();
  Main(350);
  ClickAt(kButtonX, ButtonY(300));
  ClickAt(kButtonX, ButtonY(250));
  EXPECT_FALSE(Settings.LowGraphicsMode);
  EXPECT_EQ(Settings.Width, 1024);
  Back();
  EXPECT_TRUE(Settings.LowGraphicsMode);
  EXPECT_EQ(Settings.Width, 800);
}

// Row 250 switches the resolution to 1024x768 and Apply (row 400) reopens the window at that size
// and saves it. The buttons keep their 800-wide layout: Start stays at x (800 - 156) / 2 = 322.
TEST_F(Shell, ApplyingANewResolutionReopensTheWindowAndKeepsTheButtonsWhereTheyWere) {
  Start();
  Main(350);
  ClickAt(kButtonX, ButtonY(250));
  Frames(1);
  EXPECT_EQ(program->SettingsScreen.Resolution.Caption, "Aufloesung: 1024x768");
  ClickAt(kButtonX, ButtonY(400));
  EXPECT_EQ(Screen(), TActiveScreen::MainMenu);
  EXPECT_EQ(Display()->Screen->w, 1024);
  EXPECT_EQ(Display()->Screen->h, 768);
  EXPECT_NE(SettingsFileText().find("<Width>1024</Width>"), std::string::npos);
  EXPECT_EQ(program->MainMenu.Start.Position.x, (800 - 156) / 2);
  Frames(1);
  // The panel follows the new width: its left edge is at (1024 - 176) / 2 = 424.
  TovColor inside = PixelAt(430, 195), outside = PixelAt(420, 195);
  // The panel is darker than the background beside it, so the inside pixel's channel sum is the
  // smaller one.
  EXPECT_LT(inside.r + inside.g + inside.b, outside.r + outside.g + outside.b);
  Screenshot("main_menu_after_1024_apply");
}

// Apply with nothing changed still writes the file, but the window surface pointer stays the same,
// so no new window was opened.
TEST_F(Shell, ApplyWithoutChangeWritesTheFileWithoutReopeningTheWindow) {
  Start();
  SDL_Surface* screen = Display()->Screen;
  Main(350);
  ClickAt(kButtonX, ButtonY(400));
  EXPECT_EQ(Screen(), TActiveScreen::MainMenu);
  EXPECT_EQ(Display()->Screen, screen);
  EXPECT_NE(SettingsFileText().find("<Width>800</Width>"), std::string::npos);
}

// Unlike Back, Escape keeps the toggled value in Settings. It applies it to no window and saves
// nothing until the next language switch, which writes the whole settings, full screen included.
TEST_F(Shell, EscapeFromSettingsKeepsTogglesUnsavedUntilTheNextLanguageSwitch) {
  Start();
  Main(350);
  ClickAt(kButtonX, ButtonY(200));
  Key(SDLK_ESCAPE);
  EXPECT_EQ(Screen(), TActiveScreen::MainMenu);
  EXPECT_TRUE(Settings.Fullscreen);
  EXPECT_FALSE(Display()->Fullscreen);
  EXPECT_EQ(SettingsFileText(), "");
  ClickOn(Objects().EnglishFlag);
  EXPECT_NE(SettingsFileText().find("<Fullscreen>1</Fullscreen>"), std::string::npos);
}

// Both resolution captions are compared exactly as the English texts hold them, and the Apply
// button reads Ok.
TEST_F(Shell, EnglishResolutionCaptionsKeepTheirSpelling) {
  WriteSettings("<Settings><Language>English</Language></Settings>");
  Start();
  Main(350);
  Frames(1);
  EXPECT_EQ(program->SettingsScreen.Resolution.Caption, "Resolution: 800x600");
  ClickAt(kButtonX, ButtonY(250));
  Frames(1);
  EXPECT_EQ(program->SettingsScreen.Resolution.Caption, "Resulotion: 1024x768");
  EXPECT_EQ(program->SettingsScreen.Apply.Caption, "Ok");
}

TEST_F(Shell, FinishedGamesAreFreedInTheFirstFrameAwayFromTheGameScreen) {
  Start();
  Main(200);
  ClickAt(kButtonX, ButtonY(300));  // Memory
  // Once the shell frees the game, this pointer dangles, so the test reads its counts only while
  // `alive` shows it exists.
  auto* memory = new FakeGame(&alive);
  ::Shell().RunningGame.reset(new FakeHosted(memory, false));
  // One Draw and one Update per frame: three frames, three of each.
  Frames(3);
  EXPECT_EQ(memory->Draws, 3);
  EXPECT_EQ(memory->Updates, 3);
  Key(SDLK_ESCAPE);
  EXPECT_EQ(Screen(), TActiveScreen::GamesMenu);
  // The game is still alive right after Escape and is freed in the first frame on the games menu.
  EXPECT_EQ(alive, 1) << "freed in the next frame, not in the one that left";
  Frames(1);
  EXPECT_EQ(alive, 0);
}

// A game that paints the whole window itself (as the jump'n'run does) and records
// the order in which the shell's step runs.
class WholeWindowGame : public THostedGame {
 public:
  // Records each Frame call and claims the whole window, so the shell should draw neither
  // background nor joker under or over it. The game paints nothing itself, which leaves the clear
  // colour visible.
  explicit WholeWindowGame(std::vector<std::string>* calls) : Calls(calls) {}
  void Frame() override { Calls->push_back("frame"); }
  bool PaintsWholeWindow() const override { return true; }
  std::vector<std::string>* Calls;
};

TEST_F(Shell, AGameThatPaintsTheWholeWindowGetsNoBackgroundAndNoJoker) {
  Start();
  Main(200);
  ClickAt(kButtonX, ButtonY(200));  // Discover
  std::vector<std::string> calls;
  ::Shell().RunningGame.reset(new WholeWindowGame(&calls));
  Frames(2);
  TovColor under = PixelAt(400, 300);
  EXPECT_EQ(std::make_tuple(under.r, under.g, under.b), std::make_tuple(255, 255, 255))
      << "only the clear colour under a game that paints everything";
  // Exactly one Frame per shell frame and nothing else, so two frames give two entries.
  EXPECT_EQ(calls, (std::vector<std::string>{"frame", "frame"}));
  under = PixelAt(800 - 100 + 36, 500 + 45);
  EXPECT_EQ(std::make_tuple(under.r, under.g, under.b), std::make_tuple(255, 255, 255))
      << "and no joker of the shell's over it";
  Key(SDLK_ESCAPE);
  Frames(1);
  under = PixelAt(400, 300);
  EXPECT_NE(std::make_tuple(under.r, under.g, under.b), std::make_tuple(255, 255, 255))
      << "the games menu has its background again in its first frame";
}

// With mapLook set, a joker click asks for the city map. The quiz stays alive on the quiz map, and
// Back returns to it, running the stored callback once.
TEST_F(Shell, QuizIsKeptOnTheQuizMapAndResumedByTheBackButton) {
  Start();
  Main(200);
  ClickAt(kButtonX, ButtonY(250));  // Quiz
  auto* quiz = new FakeGame(&alive);
  ::Shell().RunningGame.reset(new FakeHosted(quiz, true));
  ClickAt(800 - 100 + 36, 500 + 45);  // the joker
  EXPECT_EQ(Screen(), TActiveScreen::QuizMap);
  Frames(2);
  EXPECT_EQ(alive, 1);
  int updates = quiz->Updates;
  Back();
  EXPECT_EQ(Screen(), TActiveScreen::InGame);
  EXPECT_EQ(quiz->Updates, updates + 1) << "one Update when the back button resumes the quiz";
  EXPECT_FALSE(::Shell().BackFromCityMap) << "the way back is taken once";
}

// Escape from the quiz map goes to the games menu and frees the quiz within one frame, so `alive`
// falls to 0.
TEST_F(Shell, EscapeOnTheQuizMapDropsTheQuiz) {
  Start();
  Main(200);
  ClickAt(kButtonX, ButtonY(250));
  ::Shell().RunningGame.reset(new FakeHosted(new FakeGame(&alive), true));
  ClickAt(800 - 100 + 36, 500 + 45);
  ASSERT_EQ(Screen(), TActiveScreen::QuizMap);
  Key(SDLK_ESCAPE);
  Frames(1);
  EXPECT_EQ(Screen(), TActiveScreen::GamesMenu);
  EXPECT_EQ(alive, 0);
}

// The click is queued, so the first frame only pumps it. The second frame switches to the games
// menu and must already draw the back button, so the pixel at its place changes between the two
// frames.
TEST_F(Shell, ALeftMenuGetsTheBackButtonInTheSameFrame) {
  Start();
  TestInput::Click(kButtonX, ButtonY(200));
  Frames(1);  // pumps the click
  TovColor before = PixelAt(kBackX, kBackY);
  Frames(1);  // handles it: games menu, and the back button is drawn in this frame
  TovColor after = PixelAt(kBackX, kBackY);
  EXPECT_EQ(Screen(), TActiveScreen::GamesMenu);
  EXPECT_NE(std::make_tuple(before.r, before.g, before.b), std::make_tuple(after.r, after.g, after.b));
}

}  // namespace

namespace {

// Adds up the render counts of the seven shell fonts and of the font of each of the thirteen menu
// and settings buttons. Any rise between two calls means some text was rasterised again.
int64_t AllRenders(TProgram* program) {
  TScreenObjects& o = Objects();
  int64_t total = 0;
  for (TovTrueTypeFont* f : {&o.StatusFont, &o.HintFont, &o.CreditsFont, &o.NameFont, &o.PointsFont,
                             &o.FpsFont, &o.FooterFont})
    total += f->RenderCount();
  for (TovButton* b : {&program->MainMenu.Start, &program->MainMenu.Map, &program->MainMenu.Trophies, &program->MainMenu.Settings, &program->MainMenu.Exit, &program->GamesMenu.Discover, &program->GamesMenu.Quiz,
                       &program->GamesMenu.Memory, &program->GamesMenu.Coins, &program->SettingsScreen.Fullscreen, &program->SettingsScreen.Resolution, &program->SettingsScreen.LowGraphics, &program->SettingsScreen.Apply})
    total += b->Font->RenderCount();
  return total;
}

// After three settling frames with the footer on and a button hovered, twenty more frames must not
// render any text. Moving the hover to another row changes the hint and must raise the sum.
TEST_F(Shell, SteadyFramesRenderNoTextAgain) {
  Start();
  Key(SDLK_f);  // footer on
  HoverAt(kButtonX, ButtonY(250));
  Frames(3);
  int64_t settled = AllRenders(program.get());
  Frames(20);
  EXPECT_EQ(AllRenders(program.get()), settled) << "unchanged texts are drawn from their cached renderings";
  HoverAt(kButtonX, ButtonY(300));
  EXPECT_GT(AllRenders(program.get()), settled) << "a changed hint renders once";
}

}  // namespace

namespace {

// The points box (rows 80 to 108) and the credits line near the bottom come from
// the main menu's cached layer: a language switch or new points must show.
TEST_F(Shell, TheCachedMenuLayerFollowsTheLanguageAndThePoints) {
  // FNV-1a hash over every second column of rows top to bottom inclusive. A change in those pixels
  // almost surely changes the hash, but equal hashes are not strict proof of equal pixels.
  auto RowsDigest = [this](int top, int bottom) {
    uint64_t hash = 1469598103934665603ull;
    for (int y = top; y <= bottom; ++y)
      for (int x = 0; x < 800; x += 2) {
        TovColor c = PixelAt(x, y);
        for (uint8_t v : {c.r, c.g, c.b}) hash = (hash ^ v) * 1099511628211ull;
      }
    return hash;
  };
  Start();
  Frames(2);
  // Rows 80 to 108 hold the points box and rows 560 to 575 the credits line, both from the menu's
  // cached layer.
  uint64_t box = RowsDigest(80, 108), credits = RowsDigest(560, 575);
  ClickOn(Objects().EnglishFlag);  // English
  EXPECT_NE(RowsDigest(80, 108), box) << "the points box shows the English label";
  EXPECT_NE(RowsDigest(560, 575), credits) << "the credits line is English";
  box = RowsDigest(80, 108);
  // Changed directly on the profile, with no click, so only the cached layer noticing the new
  // value can change the box within two frames.
  Profile().Points += 150;
  Frames(2);
  EXPECT_NE(RowsDigest(80, 108), box) << "new points show in the box";
}

}  // namespace
