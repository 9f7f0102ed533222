// The whole game with the keyboard alone: every case is one way through the
// program played twice, once by keys and once by the mouse, and both plays must
// end on the same screen in the same state. The menus' focus starts on their
// first button, the cursor keys and Tab walk it, Return and space press; the
// quiz answers by digits, memory turns the card in its frame, and Return leaves
// the trophies and the result panels.
#include <functional>
#include <string>
#include <vector>

#include "app/FilterStrip.h"
#include "appdata/Profile.h"
#include "appdata/Records.h"
#include "appdata/Settings.h"
#include "framework/TAppContainer.h"
#include "games/HostedBasicGame.h"
#include "games/jumpnrun/Game.h"
#include "games/memory/Memory.h"
#include "games/quiz/HostedQuiz.h"
#include "map/CategorySwitches.h"
#include "map/Map.h"
#include "support/JumpAndRunInShell.h"
#include "support/QuizFixture.h"
#include "support/Scenario.h"

namespace {

// Declared ahead so that Step can take a KeyboardPlay& before the class body is complete.
class KeyboardPlay;
using Step = std::function<void(KeyboardPlay&)>;

// One way through the program, written twice: the key steps and the mouse steps run from the same
// fresh start, both must end on screen, and check (null when the screen alone is enough) tests the
// state both plays must share.
struct PlayCase {
  const char* name;
  std::vector<Step> keys;
  std::vector<Step> mouse;
  TActiveScreen screen;
  // The state both plays must reach.
  std::function<void(KeyboardPlay&)> check;
};

// Lets GoogleTest print a case by its name rather than as the raw bytes of the struct.
void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

// The parameter pairs a case with true for the key play or false for the mouse play, so each case
// runs twice under the same fixture.
class KeyboardPlay : public ScenarioTest, public ::testing::WithParamInterface<std::tuple<PlayCase, bool>> {
 public:
  // Presses and releases with the modifier held, then runs two frames so the program has handled
  // the key before the next step.
  void KeyWith(SDLKey key, SDLMod mod) {
    TestInput::PressKey(key, mod);
    TestInput::ReleaseKey(key, mod);
    Frames(2);
  }
  // The character and the key are sent separately and may differ, as '/' on SDLK_7 in the search
  // case.
  void Type(Uint16 character, SDLKey key) {
    TestInput::TypeChar(character, key);
    Frames(2);
  }
  // The reference dynamic_cast throws std::bad_cast if the running game is not a hosted quiz, so
  // only steps taken inside the quiz may call this.
  TQuiz& Quiz() { return dynamic_cast<THostedQuiz&>(*::Shell().RunningGame).Quiz(); }
  // The running game is a THostedBasicGame wrapper; Get yields the wrapped game, which is then
  // cast to TMemory.
  TMemory& Memory() {
    return dynamic_cast<TMemory&>(*dynamic_cast<THostedBasicGame&>(*::Shell().RunningGame).Get());
  }
  // Reading-order place (0 to 3) of the answer button with the solution, or of another.
  int AnswerPlace(bool right) {
    // Returns the first of the four places whose caption matches the solution when right is true,
    // or the first that differs when it is false.
    for (int b = 0; b < 4; ++b)
      if ((Quiz().AnswerButtons[b].Caption == Quiz().CurrentQuestion().Solution) == right) return b;
    // The failure is recorded, but 0 is still returned so the remaining steps run and the end
    // state is reported too.
    ADD_FAILURE() << "no such answer on screen";
    return 0;
  }
  // Clicks the centre of the button's sprite: a button at (300, 200) with a 200 x 50 sprite is
  // clicked at (400, 225).
  void ClickButton(const TovButton& b) {
    ClickAt(b.Position.x + b.Sprite->Width() / 2, b.Position.y + b.Sprite->Height() / 2);
  }
  using ScenarioTest::ClickAt;
  using ScenarioTest::Frames;
  using ScenarioTest::Game;
  using ScenarioTest::Key;
  using ScenarioTest::program;
  using ScenarioTest::Screen;
  using ScenarioTest::SettingsFileText;
};

// Wrapping keys, clicks and direct state changes all as Step lets one list mix them; the key is
// captured by value, so the step outlives this call.
Step Press(SDLKey key) {
  return [key](KeyboardPlay& t) { t.Key(key); };
}
// Used for Shift-Tab and Ctrl-F, where the modifier must be held during both press and release.
Step PressWith(SDLKey key, SDLMod mod) {
  return [key, mod](KeyboardPlay& t) { t.KeyWith(key, mod); };
}
Step Click(int x, int y) {
  return [x, y](KeyboardPlay& t) { t.ClickAt(x, y); };
}
// The menu rows by top edge, as the cases use them on the main menu: 200 Start, 250 map, 300
// trophies, 350 settings, 400 exit.
Step MenuButton(int top) { return Click(kButtonX, ButtonY(top)); }
Step BackButton() { return Click(kBackX, kBackY); }
// Clicks 40 pixels right of and below the card's top-left corner, which lands inside the card.
Step Card(int column, int row) {
  TovVector2i p = TMemory::CardPosition(column, row);
  return Click(p.x + 40, p.y + 40);
}
// An answer of the quiz on screen, by its digit (main keys or keypad) or by a click.
enum class By { Digit, Keypad, Click };
// The place is looked up only when the step runs, since the order of the answers is known only
// once the question is drawn; place 2 sends SDLK_3 or SDLK_KP3, because each digit range is
// contiguous in SDL.
Step Answer(bool right, By by) {
  return [right, by](KeyboardPlay& t) {
    t.Frames(1);  // the quiz has drawn its question
    const int place = t.AnswerPlace(right);
    if (by == By::Digit) t.Key(static_cast<SDLKey>(SDLK_1 + place));
    if (by == By::Keypad) t.Key(static_cast<SDLKey>(SDLK_KP1 + place));
    if (by == By::Click) t.ClickButton(t.Quiz().AnswerButtons[place]);
    t.Frames(1);
  };
}
// Five right answers in a row; the quiz-result case expects one trophy after them.
Step FiveRight(By by) {
  return [by](KeyboardPlay& t) {
    for (int i = 0; i < 5; ++i) Answer(true, by)(t);
  };
}
// Steps that set a game's end directly, the same in both plays.
Step SolveMemory() {
  // Every card is marked solved and the pair count is set to zero, the same in both plays, so only
  // the way of leaving the result panel differs.
  return [](KeyboardPlay& t) {
    for (int c = 0; c < kMemoryColumns; ++c)
      for (int r = 0; r < kMemoryRows; ++r) t.Memory().Card(c, r).MarkSolved();
    t.Memory().RemainingPairs = 0;
    t.Frames(2);
  };
}
// Ends the run directly instead of playing it; the two frames let the shell show the end panel
// before the leaving step.
Step FinishRun() {
  return [](KeyboardPlay& t) {
    RunningJumpAndRun().Finish();
    t.Frames(2);
  };
}

// Takes the path by value and appends to that copy, so shared prefixes such as kKeysToGames stay
// unchanged: one step plus two gives three.
std::vector<Step> Then(std::vector<Step> path, const std::vector<Step>& more) {
  path.insert(path.end(), more.begin(), more.end());
  return path;
}

// The ways to the games, by keys and by the mouse. The games menu lists
// "Erkunde Dererozi", Quiz, Memory, Münzsammler from the top.
const std::vector<Step> kKeysToGames = {Press(SDLK_RETURN)};
// Start is the first button, where the focus starts, so a lone Return in the key play matches this
// click.
const std::vector<Step> kMouseToGames = {MenuButton(200)};
// One Down moves the focus from the first games button to the second, Quiz, the button at 250 in
// the mouse play.
const std::vector<Step> kKeysToQuiz = Then(kKeysToGames, {Press(SDLK_DOWN), Press(SDLK_RETURN)});
const std::vector<Step> kMouseToQuiz = Then(kMouseToGames, {MenuButton(250)});
// Two Downs reach the third games button, Memory, at 300.
const std::vector<Step> kKeysToMemory = Then(kKeysToGames, {Press(SDLK_DOWN), Press(SDLK_DOWN), Press(SDLK_RETURN)});
const std::vector<Step> kMouseToMemory = Then(kMouseToGames, {MenuButton(300)});
// Down moves the main menu's focus from Start to the map button.
const std::vector<Step> kKeysToMap = {Press(SDLK_DOWN), Press(SDLK_RETURN)};
const std::vector<Step> kMouseToMap = {MenuButton(250)};
// The filter strip: Sights is the first of its buttons, the search symbol the last.
const Step kClickSights = Click(158 + 52, 8 + 12);
// The grouping switch at (675, 40) and the search symbol at (720, 40), both measured from the
// right edge of the 800-pixel window.
const Step kClickSwitch = Click(800 - 145 + 20, 40);
const Step kClickSearch = Click(800 - 100 + 20, 40);
// A best result to clear, and the trophies screen's buttons.
const Step kOneRecord = [](KeyboardPlay&) { Records().Offer(TRecordGame::Memory, 95); };
const Step kClickClear = [](KeyboardPlay& t) { t.ClickButton(t.program->TrophiesScreen.Best.Clear); };
const Step kClickYes = [](KeyboardPlay& t) { t.ClickButton(t.program->TrophiesScreen.Best.Yes); };
const Step kClickNo = [](KeyboardPlay& t) { t.ClickButton(t.program->TrophiesScreen.Best.No); };
// A record is offered first so that the trophies screen has something to clear; two Tabs move from
// Start to the third button, trophies.
const std::vector<Step> kKeysToTrophies = {kOneRecord, Press(SDLK_TAB), Press(SDLK_TAB), Press(SDLK_RETURN)};
const std::vector<Step> kMouseToTrophies = {kOneRecord, MenuButton(300)};
const Step kClickRetry = [](KeyboardPlay& t) { t.ClickButton(t.Quiz().RetryButton); };

// Each case yields two tests, _Keys and _Mouse, through the Combine below.
const std::vector<PlayCase> kCases = {
    {"StartOpensTheGamesMenu", kKeysToGames, kMouseToGames, TActiveScreen::GamesMenu, nullptr},
    {"DownReachesTheMap", kKeysToMap, kMouseToMap, TActiveScreen::CityMap, nullptr},
    {"TabReachesTrophies",
     {Press(SDLK_TAB), Press(SDLK_TAB), Press(SDLK_RETURN)},
     {MenuButton(300)},
     TActiveScreen::TrophiesScreen,
     nullptr},
    {"UpWrapsToExitThenSettings",
     {Press(SDLK_UP), Press(SDLK_UP), Press(SDLK_KP_ENTER)},
     {MenuButton(350)},
     TActiveScreen::SettingsScreen,
     nullptr},
    {"ShiftTabWrapsToExit",
     {PressWith(SDLK_TAB, KMOD_LSHIFT), Press(SDLK_SPACE)},
     {MenuButton(400)},
     TActiveScreen::MainMenu,
     [](KeyboardPlay&) { EXPECT_FALSE(App->Run) << "the game ends"; }},
    {"RightReachesTheEnglishFlag",
     {Press(SDLK_RIGHT), Press(SDLK_RETURN)},
     {Click(75 + 27, 600 - 62 + 18)},
     TActiveScreen::MainMenu,
     [](KeyboardPlay& t) {
       // The flag changes the setting and the main menu's texts at once, so the description shows
       // the switch was applied, not only stored.
       EXPECT_EQ(Settings.Language, TLanguage::English);
       EXPECT_EQ(t.program->MainMenu.Start.Description, "Shows the game menu");
     }},
    {"LeftThenDownLeavesTheFlagsForTheButtonBefore",
     {Press(SDLK_DOWN), Press(SDLK_LEFT), Press(SDLK_DOWN), Press(SDLK_RETURN)},
     {MenuButton(250)},
     TActiveScreen::CityMap,
     [](KeyboardPlay&) { EXPECT_EQ(Settings.Language, TLanguage::German) << "no flag was pressed"; }},
    {"SettingsToggleAndApply",
     {Press(SDLK_UP), Press(SDLK_UP), Press(SDLK_RETURN), Press(SDLK_DOWN), Press(SDLK_DOWN), Press(SDLK_SPACE),
      Press(SDLK_DOWN), Press(SDLK_RETURN)},
     {MenuButton(350), MenuButton(300), MenuButton(400)},
     TActiveScreen::MainMenu,
     [](KeyboardPlay& t) {
       // The file check shows that applying saved the setting as well as setting it in memory.
       EXPECT_TRUE(Settings.LowGraphicsMode);
       EXPECT_NE(t.SettingsFileText().find("<LowGraphicsMode>1</LowGraphicsMode>"), std::string::npos)
           << t.SettingsFileText();
     }},
    {"ReturnLeavesTrophies",
     {Press(SDLK_TAB), Press(SDLK_TAB), Press(SDLK_RETURN), Press(SDLK_RETURN)},
     {MenuButton(300), BackButton()},
     TActiveScreen::MainMenu,
     nullptr},
    {"TabReachesClearRecordsAndTheQuestionStartsOnCancel",
     Then(kKeysToTrophies, {Press(SDLK_TAB), Press(SDLK_RETURN), Press(SDLK_RETURN)}),
     Then(kMouseToTrophies, {kClickClear, kClickNo}),
     TActiveScreen::TrophiesScreen,
     [](KeyboardPlay& t) {
       // Cancelling the question keeps the records and closes it, and Return on its first button
       // cancels, so the focus starts on cancel.
       EXPECT_TRUE(Records().Any());
       EXPECT_FALSE(t.program->TrophiesScreen.Best.Asking());
     }},
    {"TabInTheQuestionReachesClear",
     Then(kKeysToTrophies, {Press(SDLK_TAB), Press(SDLK_SPACE), Press(SDLK_TAB), Press(SDLK_RETURN)}),
     Then(kMouseToTrophies, {kClickClear, kClickYes}),
     TActiveScreen::TrophiesScreen,
     [](KeyboardPlay&) { EXPECT_FALSE(Records().Any()); }},
    {"ReturnLeavesTrophiesWithRecords",
     Then(kKeysToTrophies, {Press(SDLK_RETURN)}),
     Then(kMouseToTrophies, {BackButton()}),
     TActiveScreen::MainMenu,
     [](KeyboardPlay&) { EXPECT_TRUE(Records().Any()); }},
    {"MemoryStartsFromTheGamesMenu", kKeysToMemory, kMouseToMemory, TActiveScreen::InGame,
     [](KeyboardPlay& t) { EXPECT_EQ(t.Game(), TActiveGame::MemoryGame); }},
    {"MemoryTurnsTheFirstCard",
     Then(kKeysToMemory, {Press(SDLK_RETURN)}),
     Then(kMouseToMemory, {Card(0, 0)}),
     TActiveScreen::InGame,
     [](KeyboardPlay& t) {
       EXPECT_EQ(t.Memory().OpenCount, 1);
       EXPECT_TRUE(t.Memory().Card(0, 0).Uncovered);
     }},
    {"MemoryFrameWalksAndSpaceTurns",
     Then(kKeysToMemory, {Press(SDLK_RIGHT), Press(SDLK_RIGHT), Press(SDLK_DOWN), Press(SDLK_SPACE), Press(SDLK_LEFT),
                          Press(SDLK_RETURN)}),
     Then(kMouseToMemory, {Card(2, 1), Card(1, 1)}),
     TActiveScreen::InGame,
     [](KeyboardPlay& t) {
       // Right, Right, Down takes the frame from (0, 0) to (2, 1), space turns that card, Left
       // moves to (1, 1) and Return turns it, matching the two mouse clicks.
       EXPECT_EQ(t.Memory().OpenCount, 2);
       EXPECT_EQ(t.Memory().FirstCell.x, 2);
       EXPECT_EQ(t.Memory().FirstCell.y, 1);
       EXPECT_EQ(t.Memory().SecondCell.x, 1);
       EXPECT_EQ(t.Memory().SecondCell.y, 1);
     }},
    {"MemoryFrameStopsAtTheEdge",
     Then(kKeysToMemory, {Press(SDLK_UP), Press(SDLK_LEFT), Press(SDLK_RETURN)}),
     Then(kMouseToMemory, {Card(0, 0)}),
     TActiveScreen::InGame,
     [](KeyboardPlay& t) { EXPECT_TRUE(t.Memory().Card(0, 0).Uncovered); }},
    {"ReturnLeavesMemoryResult",
     Then(kKeysToMemory, {SolveMemory(), Press(SDLK_RETURN)}),
     Then(kMouseToMemory, {SolveMemory(), BackButton()}),
     TActiveScreen::GamesMenu,
     [](KeyboardPlay&) { EXPECT_EQ(Profile().Trophies, 1) << "the result was booked once"; }},
    {"QuizRightAnswerByDigit",
     Then(kKeysToQuiz, {Answer(true, By::Digit)}),
     Then(kMouseToQuiz, {Answer(true, By::Click)}),
     TActiveScreen::InGame,
     [](KeyboardPlay& t) { EXPECT_EQ(t.Quiz().CorrectCount, 1); }},
    {"QuizRightAnswerByKeypad",
     Then(kKeysToQuiz, {Answer(true, By::Keypad)}),
     Then(kMouseToQuiz, {Answer(true, By::Click)}),
     TActiveScreen::InGame,
     [](KeyboardPlay& t) { EXPECT_EQ(t.Quiz().CorrectCount, 1); }},
    {"QuizWrongAnswerThenRRetries",
     Then(kKeysToQuiz, {Answer(false, By::Digit), Press(SDLK_r)}),
     Then(kMouseToQuiz, {Answer(false, By::Click), kClickRetry}),
     TActiveScreen::InGame,
     [](KeyboardPlay& t) {
       // After one wrong answer and one retry the quiz asks again with no tries left.
       EXPECT_EQ(t.Quiz().State, TQuizState::Asking);
       EXPECT_EQ(t.Quiz().TriesLeft, 0);
     }},
    {"QuizWrongAnswerThenReturnRetries",
     Then(kKeysToQuiz, {Answer(false, By::Digit), Press(SDLK_RETURN)}),
     Then(kMouseToQuiz, {Answer(false, By::Click), kClickRetry}),
     TActiveScreen::InGame,
     [](KeyboardPlay& t) {
       EXPECT_EQ(t.Quiz().State, TQuizState::Asking);
       EXPECT_EQ(t.Quiz().TriesLeft, 0);
     }},
    {"QuizLastFalschThenReturnLeaves",
     Then(kKeysToQuiz, {Answer(false, By::Digit), Press(SDLK_r), Answer(false, By::Digit), Press(SDLK_RETURN)}),
     Then(kMouseToQuiz, {Answer(false, By::Click), kClickRetry, Answer(false, By::Click),
                         BackButton()}),
     TActiveScreen::GamesMenu,
     nullptr},
    {"QuizJokerByJ",
     Then(kKeysToQuiz, {Press(SDLK_j)}),
     Then(kMouseToQuiz, {Click(800 - 100 + 36, 500 + 45)}),
     TActiveScreen::QuizMap,
     nullptr},
    {"ReturnLeavesQuizResult",
     Then(kKeysToQuiz, {FiveRight(By::Digit), Press(SDLK_RETURN)}),
     Then(kMouseToQuiz, {FiveRight(By::Click), BackButton()}),
     TActiveScreen::GamesMenu,
     [](KeyboardPlay&) { EXPECT_EQ(Profile().Trophies, 1); }},
    {"ReturnLeavesJumpAndRunResult",
     Then(kKeysToGames, {Press(SDLK_RETURN), FinishRun(), Press(SDLK_RETURN)}),
     Then(kMouseToGames, {MenuButton(200), FinishRun(), BackButton()}),
     TActiveScreen::GamesMenu,
     nullptr},
    {"TabReachesTheFirstFilter",
     Then(kKeysToMap, {Press(SDLK_TAB), Press(SDLK_RETURN)}),
     Then(kMouseToMap, {kClickSights}),
     TActiveScreen::CityMap,
     [](KeyboardPlay&) {
       // The first Tab lands on Sights and Return switches only that filter off; the shop filter
       // stays on.
       EXPECT_FALSE(ShowSights);
       EXPECT_TRUE(ShowShops);
       EXPECT_EQ(CityMapObject()->MapImage.Position.y, 80) << "Tab and Return leave the map where it was";
     }},
    {"TabReachesTheGroupingSwitch",
     Then(kKeysToMap, {Press(SDLK_TAB), Press(SDLK_TAB), Press(SDLK_TAB), Press(SDLK_TAB), Press(SDLK_TAB),
                       Press(SDLK_TAB), Press(SDLK_TAB), Press(SDLK_SPACE)}),
     Then(kMouseToMap, {kClickSwitch}),
     TActiveScreen::CityMap,
     [](KeyboardPlay&) { EXPECT_TRUE(CityMapObject()->FilterPanel); }},
    {"ShiftTabReachesTheSearchSymbol",
     Then(kKeysToMap, {PressWith(SDLK_TAB, KMOD_RSHIFT), Press(SDLK_RETURN)}),
     Then(kMouseToMap, {kClickSearch}),
     TActiveScreen::CityMap,
     [](KeyboardPlay&) { EXPECT_TRUE(FilterStrip().SearchField.IsOpen()); }},
    {"SlashOpensTheSearch",
     Then(kKeysToMap, {[](KeyboardPlay& t) { t.Type('/', SDLK_7); }}),
     Then(kMouseToMap, {kClickSearch}),
     TActiveScreen::CityMap,
     [](KeyboardPlay&) {
       EXPECT_TRUE(FilterStrip().SearchField.IsOpen());
       EXPECT_EQ(FilterStrip().SearchField.Text, "") << "the slash that opened it is not typed";
     }},
    {"CtrlFOpensTheSearchWithoutTheFooter",
     Then(kKeysToMap, {PressWith(SDLK_f, KMOD_LCTRL)}),
     Then(kMouseToMap, {kClickSearch}),
     TActiveScreen::CityMap,
     [](KeyboardPlay&) {
       // The F typed with Ctrl opens the search and leaves the frame counter off.
       EXPECT_TRUE(FilterStrip().SearchField.IsOpen());
       EXPECT_FALSE(::Shell().ShowFps);
     }},
};

TEST_P(KeyboardPlay, KeysEndWhereTheMouseEnds) {
  const auto& [c, byKeys] = GetParam();
  // Written before Start so that the program loads this quiz file, the same in both plays.
  tree->WriteFile("resources/data/quiz.xml", SixQuestionQuiz());
  Start();
  // Two frames settle the main menu before the first step, and two after the last let its effect
  // show before the checks.
  Frames(2);
  for (const Step& step : byKeys ? c.keys : c.mouse) step(*this);
  Frames(2);
  EXPECT_EQ(Screen(), c.screen);
  if (c.check) c.check(*this);
}

// For example "QuizJokerByJ_Keys" and "QuizJokerByJ_Mouse".
std::string CaseName(const ::testing::TestParamInfo<KeyboardPlay::ParamType>& info) {
  return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_Keys" : "_Mouse");
}

INSTANTIATE_TEST_SUITE_P(Shell, KeyboardPlay, ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool()),
                         CaseName);

}  // namespace
