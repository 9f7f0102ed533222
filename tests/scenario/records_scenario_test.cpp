// Best results in the running program: the trophies screen lists them below the
// cups in the current language, its clear button asks before it clears, and a
// quiz that beats the best so far says so on its result panel (once).
#include <string>
#include <tuple>

#include "app/ScreenObjects.h"
#include "appdata/Records.h"
#include "games/quiz/HostedQuiz.h"
#include "support/Scenario.h"

namespace {

// Five questions whose right answer is the first.
std::string QuizFixture() {
  std::string xml = "<quiz>\n";
  for (int i = 1; i <= 5; ++i) {
    std::string n = std::to_string(i);
    // The solution text is exactly the first answer's text, and PlayQuiz picks buttons by
    // comparing their captions with it; the item number keeps the five questions apart.
    xml += "<item type=\"Text\" question=\"Frage " + n + "?\" solution=\"Richtig " + n + "\" picturename=\"\">";
    xml += "<answer>Richtig " + n + "</answer><answer>Falsch A</answer><answer>Falsch B</answer>";
    xml += "<answer>Falsch C</answer></item>\n";
  }
  return xml + "</quiz>\n";
}

// One record per game, each with a date. The trophies test expects Seconds="95" to show as 01:35
// (95 = 1 * 60 + 35), and 2026-11-02 to show as 02.11.2026 in German and as 2 Nov 2026 in English.
const char* const kAllFour =
    "<Records><Quiz Retry=\"1\" Date=\"2026-11-02\"/><Memory Seconds=\"95\" Date=\"2026-12-01\"/>"
    "<JumpAndRun Coins=\"1\" Date=\"2026-12-14\"/><CoinsCollector Points=\"3650\" Date=\"2026-12-15\"/></Records>";

class RecordsScenario : public ScenarioTest {
 protected:
  // Each test calls this before Start(), so the program finds the records when it starts; the same
  // path is read back to check what was saved.
  void WriteRecords(const std::string& xml) { tree->WriteFile("share/velmora/records.xml", xml); }
  void OpenTrophies() {
    ClickOn(program->MainMenu.Trophies);
    HoverAt(5, 300);
    ASSERT_EQ(Screen(), TActiveScreen::TrophiesScreen);
  }
  TRecordsPanel& Panel() { return program->TrophiesScreen.Best; }
  TQuiz* RunningQuiz() {
    // Gives null unless the running game is a THostedQuiz, so a wrong game shows up as the
    // EXPECT_NE failure in PlayQuiz.
    auto* hosted = dynamic_cast<THostedQuiz*>(Shell().RunningGame.get());
    return hosted ? &hosted->Quiz() : nullptr;
  }
  // From the games menu: a quiz answered right five times, `wrongFirst` with one
  // wrong answer and the retry first.
  TQuiz& PlayQuiz(bool wrongFirst) {
    ClickOn(program->GamesMenu.Quiz);
    Frames(1);  // the first question on screen
    TQuiz* quiz = RunningQuiz();
    EXPECT_NE(quiz, nullptr);
    for (int n = 0; n < 5; ++n) {
      EXPECT_EQ(quiz->State, TQuizState::Asking) << n;
      for (const TovButton& b : quiz->AnswerButtons)
        if ((b.Caption == quiz->CurrentQuestion().Solution) != (wrongFirst && n == 0)) {
          ClickOn(b);
          Frames(1);
          break;
        }
      // The wrong answer left question one unanswered. After the retry, --n runs that question
      // again, and clearing wrongFirst makes that second try pick the right answer.
      if (wrongFirst && n == 0) {
        ClickOn(quiz->RetryButton);
        Frames(1);
        --n;
        wrongFirst = false;
      }
    }
    HoverAt(5, 590);
    EXPECT_EQ(quiz->State, TQuizState::Finished);
    return *quiz;
  }
};

TEST_F(RecordsScenario, TrophiesScreenListsTheBestResultsInEitherLanguage) {
  WriteRecords(kAllFour);
  Start();
  OpenTrophies();
  EXPECT_EQ(program->TrophiesScreen.Best.Line(TRecordGame::Quiz), "Quiz: Quiz-Gewinner, mit Wiederholung (02.11.2026)");
  EXPECT_EQ(program->TrophiesScreen.Best.Line(TRecordGame::Memory), "Memory: 01:35 (01.12.2026)");
  EXPECT_EQ(program->TrophiesScreen.Best.Line(TRecordGame::JumpAndRun), "Erkunde Dererozi: 1 M\xFCnze (14.12.2026)");
  EXPECT_EQ(program->TrophiesScreen.Best.Line(TRecordGame::CoinsCollector), "M\xFCnzsammler: 3650 Punkte (15.12.2026)");
  Screenshot("trophies_records_german");

  Key(SDLK_ESCAPE);
  ClickOn(Objects().EnglishFlag);
  OpenTrophies();
  EXPECT_EQ(program->TrophiesScreen.Best.Line(TRecordGame::Quiz), "Quiz: Quiz-Gewinner, with the retry (2 Nov 2026)");
  EXPECT_EQ(program->TrophiesScreen.Best.Line(TRecordGame::Memory), "Memory: 01:35 (1 Dec 2026)");
  EXPECT_EQ(program->TrophiesScreen.Best.Line(TRecordGame::JumpAndRun), "Discover Dererozi: 1 coin (14 Dec 2026)");
  EXPECT_EQ(program->TrophiesScreen.Best.Line(TRecordGame::CoinsCollector), "Coins Collector: 3650 points (15 Dec 2026)");
  Screenshot("trophies_records_english");
}

TEST_F(RecordsScenario, ClearingAsksFirstAndEscapeOrCancelKeepsThem) {
  WriteRecords(kAllFour);
  Start();
  OpenTrophies();
  const TovColor withButton = PixelAt(Panel().Clear.Position.x + 4, Panel().Clear.Position.y + 18);

  ClickOn(Panel().Clear);
  ASSERT_TRUE(Panel().Asking());
  HoverAt(Panel().Yes.Position.x + 20, Panel().Yes.Position.y + 18);
  Screenshot("trophies_records_clear_question");
  Key(SDLK_ESCAPE);  // closes the question, not the screen
  EXPECT_FALSE(Panel().Asking());
  EXPECT_EQ(Screen(), TActiveScreen::TrophiesScreen);

  ClickOn(Panel().Clear);
  ClickOn(Panel().No);
  EXPECT_FALSE(Panel().Asking());
  EXPECT_TRUE(Records().Any());

  ClickOn(Panel().Clear);
  ClickBack();  // leaving closes the question unanswered
  EXPECT_EQ(Screen(), TActiveScreen::MainMenu);
  OpenTrophies();
  EXPECT_FALSE(Panel().Asking());
  EXPECT_TRUE(Records().Any());

  ClickOn(Panel().Clear);
  ClickOn(Panel().Yes);
  HoverAt(5, 300);
  EXPECT_FALSE(Panel().Asking());
  EXPECT_FALSE(Records().Any());
  EXPECT_EQ(program->TrophiesScreen.Best.Line(TRecordGame::Memory), "Memory: noch keine");
  // Clearing also rewrites the records file, so no Memory entry is left in it.
  EXPECT_EQ(tree->ReadFile("share/velmora/records.xml").find("Memory"), std::string::npos);
  // No records, no clear button.
  const TovColor now = PixelAt(Panel().Clear.Position.x + 4, Panel().Clear.Position.y + 18);
  // Only r, g and b are compared, packed into tuples so one check covers all three.
  EXPECT_NE(std::make_tuple(now.r, now.g, now.b), std::make_tuple(withButton.r, withButton.g, withButton.b));
  Screenshot("trophies_records_cleared");
}

TEST_F(RecordsScenario, AQuizBetterThanTheBestSaysSoOnceOnItsPanel) {
  tree->WriteFile("resources/data/quiz.xml", QuizFixture());
  WriteRecords("<Records><Quiz Retry=\"1\" Date=\"2026-11-02\"/></Records>");
  Start();
  ClickOn(program->MainMenu.Start);

  // The stored record is a win with the retry (Retry="1"). Playing the same way only equals it, so
  // there is no new best and the fourth result line stays empty.
  TQuiz& equal = PlayQuiz(true);  // the retry again: no better than the record
  EXPECT_FALSE(equal.NewBest);
  EXPECT_EQ(equal.ResultFonts[3].GetText(), "");
  Key(SDLK_ESCAPE);

  // A win without the retry beats the stored one. The panel says so, and the record becomes
  // Retry="0" both in memory and in the file.
  TQuiz& better = PlayQuiz(false);
  EXPECT_TRUE(better.NewBest);
  EXPECT_EQ(better.ResultFonts[3].GetText(), "Neue Bestleistung!");
  Screenshot("quiz_result_new_best");
  EXPECT_EQ(Records().Best(TRecordGame::Quiz).Value, QuizRecordValue(false));
  EXPECT_NE(tree->ReadFile("share/velmora/records.xml").find("<Quiz Retry=\"0\""), std::string::npos);
  Key(SDLK_ESCAPE);

  // This equals the record that was just set, and an equal result never counts as a new best, so
  // the message shows once.
  TQuiz& again = PlayQuiz(false);
  EXPECT_FALSE(again.NewBest) << "the same result is no new best";
}

}  // namespace
