// A frame that only redraws what the player already sees must not allocate: no
// strings built, no captions composed, no texts measured again. Every operator
// new in this test binary is counted (it is a binary of its own for that).
#include <atomic>
#include <cstdlib>
#include <new>

#include "app/CityMapScreen.h"
#include "app/FilterStrip.h"
#include "appdata/Profile.h"
#include "framework/TovClock.h"
#include "games/quiz/HostedQuiz.h"
#include "map/Map.h"
#include "support/Scenario.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// This file replaces the global allocation functions, so new and free pair up here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++gAllocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct SteadyCase {
  const char* name;
  TovButton TMainMenuScreen::*menuButton;    // the main-menu button that leads there, if any
  TovButton TGamesMenuScreen::*gamesButton;  // then the games-menu button, if any
};

void PrintTo(const SteadyCase& c, std::ostream* os) { *os << c.name; }

class SteadyFrames : public ScenarioTest, public ::testing::WithParamInterface<SteadyCase> {};

TEST_P(SteadyFrames, AllocateNothing) {
  Profile().Points = 420;
  // A game on screen stands still: its clock does not move, so what it shows
  // stays what the player already sees.
  OverrideTicks([] { return 5000u; });
  Start();
  if (GetParam().menuButton) ClickOn(program->MainMenu.*GetParam().menuButton);
  if (GetParam().gamesButton) ClickOn(program->GamesMenu.*GetParam().gamesButton);
  Key(SDLK_f);                     // the footer too
  HoverAt(kButtonX, ButtonY(250));  // a button hovered, its hint on the status bar
  Frames(30);  // past the first resting frames, which decode the map and the level
  long before = gAllocations;
  Frames(100);
  EXPECT_EQ(gAllocations - before, 0) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Shell, SteadyFrames,
                         ::testing::Values(SteadyCase{"main_menu", nullptr, nullptr},
                                           SteadyCase{"games_menu", &TMainMenuScreen::Start, nullptr},
                                           SteadyCase{"trophies", &TMainMenuScreen::Trophies, nullptr},
                                           SteadyCase{"settings", &TMainMenuScreen::Settings, nullptr},
                                           SteadyCase{"coins_game", &TMainMenuScreen::Start, &TGamesMenuScreen::Coins},
                                           SteadyCase{"city_map", &TMainMenuScreen::Map, nullptr},
                                           SteadyCase{"quiz_question", &TMainMenuScreen::Start, &TGamesMenuScreen::Quiz}));

// The city map with a marker's info panel open and the filter strip over it.
TEST_F(ScenarioTest, CityMapWithAnOpenPanelAllocatesNothing) {
  Start();
  ClickOn(program->MainMenu.Map);
  ASSERT_EQ(Screen(), TActiveScreen::CityMap);
  HoverAt(650, 436 + 80);  // the cathedral's marker
  Frames(30);  // past the first resting frames, which decode the map and the level
  int open = 0;
  for (auto& point : CityMapObject()->MapPoints) open += point->Hovered ? 1 : 0;
  ASSERT_EQ(open, 1);
  long before = gAllocations;
  Frames(100);
  EXPECT_EQ(gAllocations - before, 0);
}

// The quiz's other steady screens: "Falsch" with the retry button, the result
// panel, and the message shown when the question file holds too few questions.
class SteadyQuiz : public ScenarioTest {
 protected:
  TQuiz& Quiz() { return dynamic_cast<THostedQuiz&>(*::Shell().RunningGame).Quiz(); }
  void Answer(bool right) {
    for (const TovButton& b : Quiz().AnswerButtons)
      if ((b.Caption == Quiz().CurrentQuestion().Solution) == right) {
        ClickOn(b);
        return;
      }
  }
  long AllocationsIn100Frames() {
    Frames(30);  // past the first resting frames, which decode the map and the level
    long before = gAllocations;
    Frames(100);
    return gAllocations - before;
  }
};

TEST_F(SteadyQuiz, WrongAnswerResultAndMessageAllocateNothing) {
  Start();
  ClickOn(program->MainMenu.Start);
  ClickOn(program->GamesMenu.Quiz);
  Frames(1);
  Answer(false);
  EXPECT_EQ(AllocationsIn100Frames(), 0) << "Falsch";
  const TovButton& retry = Quiz().RetryButton;
  ClickOn(retry);
  for (int n = 1; n <= 5; ++n) {
    Answer(true);
    Frames(1);
  }
  ASSERT_EQ(Quiz().State, TQuizState::Finished);
  EXPECT_EQ(AllocationsIn100Frames(), 0) << "result";
  ClickBack();
  tree->WriteFile("resources/data/quiz.xml", "<quiz/>");
  ClickOn(program->GamesMenu.Quiz);
  ASSERT_EQ(Quiz().State, TQuizState::Unavailable);
  EXPECT_EQ(AllocationsIn100Frames(), 0) << "message";
}

// The map's search field open, its list showing and a row under the pointer.
TEST_F(ScenarioTest, CityMapWithTheSearchListOpenAllocatesNothing) {
  Start();
  ClickOn(program->MainMenu.Map);
  ClickAt(800 - 100 + 20, 40);  // the search symbol
  ASSERT_TRUE(FilterStrip().SearchField.IsOpen());
  TestInput::TypeText("an");
  HoverAt(400, 76 + 38 + 17);  // the second row
  ASSERT_GE(FilterStrip().SearchField.Found.Count, 2u);
  Frames(30);  // past the first resting frames, which decode the map and the level
  long before = gAllocations;
  Frames(100);
  EXPECT_EQ(gAllocations - before, 0);
}

}  // namespace
