// The landmark quiz driven through the real program: the games menu starts it,
// clicks answer it, the joker opens the city map and the back button returns.
// A fixture question file with known solutions stands in for the real one, except
// in the screenshots, which show the real quiz of Dererozi.
#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <tuple>
#include <string>
#include <stdexcept>
#include <vector>

#include "app/Run.h"
#include "appdata/Profile.h"
#include "games/quiz/HostedQuiz.h"
#include "support/Scenario.h"

namespace {

// Question i (1 to 6) has the answers "Antwort i.0" to "Antwort i.3"; the right
// one is number i % 4. Question 3 shows the picture of St. Ulrich.
std::string Fixture(int questions = 6) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
  for (int i = 1; i <= questions; ++i) {
    std::string n = std::to_string(i);
    xml += "<item type=\"" + std::string(i == 3 ? "Bilder" : "Text") + "\" question=\"Frage " + n +
           "?\" solution=\"Antwort " + n + "." + std::to_string(i % 4) + "\" picturename=\"St. Ulrich\">";
    for (int k = 0; k < 4; ++k) xml += "<answer>Antwort " + n + "." + std::to_string(k) + "</answer>";
    xml += "</item>\n";
  }
  return xml + "</quiz>\n";
}

const char* const kKing = "Quiz-K\xF6nig(in)";
const char* const kTrophyLine = "Sie haben eine Troph\xE4" "e erspielt. Ihr Rang: ";
constexpr int kJokerX = 800 - 100 + 36, kJokerY = 500 + 45;

class QuizScenario : public ScenarioTest {
 protected:
  // Writes the question file (none for nullptr), starts the program and the quiz.
  void StartQuiz(const char* file) {
    std::string path = tree->DataDir() + "quiz.xml";
    if (file)
      tree->WriteFile("resources/data/quiz.xml", file);
    else
      std::filesystem::remove(path);
    Start();
    ClickOn(program->MainMenu.Start);
    OpenQuiz();
  }
  void StartQuiz(const std::string& file = Fixture()) { StartQuiz(file.c_str()); }
  void OpenQuiz() {
    ClickOn(program->GamesMenu.Quiz);
    Frames(1);
    ASSERT_EQ(Screen(), TActiveScreen::InGame);
    ASSERT_NE(Running(), nullptr);
  }
  TQuiz* Running() {
    auto* hosted = dynamic_cast<THostedQuiz*>(::Shell().RunningGame.get());
    return hosted ? &hosted->Quiz() : nullptr;
  }
  // The running quiz; without one the test fails with a message instead of crashing.
  TQuiz& Quiz() {
    TQuiz* quiz = Running();
    if (!quiz) throw std::runtime_error("no quiz is running");
    return *quiz;
  }
  void Click(const TovButton& button) {
    ClickAt(button.Position.x + button.Sprite->Width() / 2, button.Position.y + button.Sprite->Height() / 2);
  }
  // The answer button showing the solution (right) or another answer (wrong).
  // Swaps the running quiz for one drawn by the script (then zeros).
  void ReplaceQuiz(std::vector<int32_t> script) {
    auto next = std::make_shared<size_t>(0);
    TGameContext context = CurrentRun().GameContext();
    context.Random = [script, next](int32_t) { return *next < script.size() ? script[(*next)++] : 0; };
    ::Shell().RunningGame = std::make_unique<THostedQuiz>(std::make_unique<TQuiz>(context), context);
    Frames(1);
  }
  TovButton& AnswerButton(bool right) {
    for (TovButton& b : Quiz().AnswerButtons)
      if ((b.Caption == Quiz().CurrentQuestion().Solution) == right) return b;
    ADD_FAILURE() << "no such answer on screen";
    return Quiz().AnswerButtons[0];
  }
  // Answers, and draws one more frame so the screen shows the outcome.
  void Answer(bool right) {
    Click(AnswerButton(right));
    Frames(1);
  }
  std::vector<std::string> Captions() {
    std::vector<std::string> captions;
    for (const TovButton& b : Quiz().AnswerButtons) captions.push_back(b.Caption);
    return captions;
  }
  THostedQuiz& Hosted() { return *static_cast<THostedQuiz*>(::Shell().RunningGame.get()); }
  bool JokerShown() { return Hosted().Joker.Visible; }
  void Back() { ClickBack(); }
};

TEST_F(QuizScenario, FiveRightAnswersGiveTheKingAndOneTrophy) {
  StartQuiz();
  std::vector<int32_t> asked;
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(Quiz().CounterButton.Caption, std::to_string(n) + "/5");
    EXPECT_EQ(Quiz().TriesButton.Caption, "1 Versuch uebrig");
    EXPECT_EQ(Quiz().QuestionFont.GetText(), Quiz().CurrentQuestion().Question);
    EXPECT_TRUE(JokerShown());
    asked.push_back(Quiz().QuestionOrder[n - 1]);
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(Quiz().AnswerButtons[Quiz().AnswerSlots[k]].Caption, Quiz().CurrentQuestion().Answers[k])
          << "answer " << k << " on its button for the whole quiz";
    Answer(true);
  }
  Frames(30);  // the panel is drawn every frame; the trophy is booked once
  EXPECT_EQ(Quiz().State, TQuizState::Finished);
  EXPECT_EQ(Quiz().ResultFonts[0].GetText(), "Glueckwunsch. Sie haben das Quiz gemeistert.");
  EXPECT_EQ(Quiz().ResultFonts[1].GetText(), "Probieren Sie es doch noch einmal.");
  EXPECT_EQ(Quiz().ResultFonts[2].GetText(), std::string(kTrophyLine) + kKing);
  EXPECT_EQ(Profile().Trophies, 1);
  EXPECT_EQ(Profile().Points, 0);
  EXPECT_FALSE(JokerShown());
  std::sort(asked.begin(), asked.end());
  EXPECT_EQ(std::unique(asked.begin(), asked.end()), asked.end()) << "five different questions";
  // The panel darkens the middle of the window (160,120)-(640,480), not outside it.
  TovColor inside = PixelAt(600, 400), outside = PixelAt(600, 490);
  EXPECT_LT(inside.r + inside.g + inside.b, 3 * 100);
  EXPECT_GT(outside.r + outside.g + outside.b, inside.r + inside.g + inside.b);
  Back();
  Frames(1);
  EXPECT_EQ(Running(), nullptr);
  EXPECT_EQ(::Shell().PointsLabel, "Erspielte Punkte: 0  Erspielte Troph\xE4" "en: 1");
}

// A question wider than the question bar (644 pixels between its end pieces) wraps onto a
// second line, and one too long for two ends in "...": beside the bar the screen
// looks as it does under a short question.
TEST_F(QuizScenario, LongQuestionsStayInsideTheQuestionBar) {
  std::string xml = Fixture();
  const std::string longer = "Welcher Baumeister setzte im Jahr 1611 die gr\xC3\xBCne Kuppel auf den Dom";
  const std::string longest = longer + ", und wie hoch ist sie, vom Boden des Domplatzes bis zur Spitze gemessen";
  for (int n = 2; n <= 6; ++n) {
    const std::string label = "Frage " + std::to_string(n) + "?";
    xml.replace(xml.find(label), label.size(), (n % 2 ? longest : longer) + " (" + std::to_string(n) + ")?");
  }
  StartQuiz(xml);
  ReplaceQuiz({0, 1, 3, 2, 4, 0, 1, 2, 3});
  ASSERT_EQ(Quiz().CurrentQuestion().Question, "Frage 1?");
  auto besideTheBar = [this] {
    std::vector<std::array<int, 3>> pixels;
    for (int y = 265; y < 340; ++y)
      for (int x : {2, 20, 45, 755, 780, 797}) {
        const TovColor c = PixelAt(x, y);
        pixels.push_back({c.r, c.g, c.b});
      }
    return pixels;
  };
  const auto beside = besideTheBar();
  for (int n = 2; n <= 5; ++n) {
    Answer(true);
    const std::string shown = Quiz().CurrentQuestion().Question;
    Screenshot("quiz_question_" + std::to_string(n));
    EXPECT_TRUE(besideTheBar() == beside) << shown << ": text beside the question bar";
    const std::string second = Quiz().SecondLineFont.GetText();
    EXPECT_FALSE(second.empty()) << shown;
    const bool cut = shown.size() > longer.size() + 8;
    EXPECT_EQ(second.size() >= 3 && second.substr(second.size() - 3) == "...", cut) << shown << " / " << second;
  }
}

TEST_F(QuizScenario, WrongAnswerAndRetryKeepTheQuestionAndGiveTheWinner) {
  StartQuiz();
  Answer(true);
  int32_t question = Quiz().QuestionOrder[Quiz().CorrectCount];
  std::vector<std::string> captions = Captions();
  Answer(false);
  EXPECT_EQ(Quiz().State, TQuizState::Wrong);
  Frames(1);
  EXPECT_EQ(Quiz().WrongButton.Caption, "Falsch");
  EXPECT_EQ(Quiz().RetryButton.Caption, "Die Frage nochmals versuchen");
  EXPECT_FALSE(JokerShown());
  // The retry button reaches under the joker's place; its click opens no map.
  ClickAt(kJokerX, Quiz().RetryButton.Position.y + 20);
  EXPECT_EQ(Screen(), TActiveScreen::InGame);
  EXPECT_TRUE(Hosted().JokerUnused());
  EXPECT_EQ(Quiz().State, TQuizState::Asking) << "the question is back in the frame of the retry click";
  EXPECT_EQ(Quiz().CorrectCount, 1);
  EXPECT_EQ(Quiz().QuestionOrder[1], question);
  EXPECT_EQ(Captions(), captions) << "same answers on the same buttons";
  EXPECT_EQ(Quiz().CounterButton.Caption, "2/5");
  EXPECT_EQ(Quiz().TriesButton.Caption, "0 Versuche uebrig");
  for (int n = 2; n <= 5; ++n) Answer(true);
  Frames(2);
  EXPECT_EQ(Quiz().State, TQuizState::Finished);
  EXPECT_EQ(Quiz().ResultFonts[2].GetText(), std::string(kTrophyLine) + "Quiz-Gewinner");
  EXPECT_EQ(Profile().Trophies, 1);
}

TEST_F(QuizScenario, SecondWrongAnswerLeavesOnlyFalsch) {
  StartQuiz();
  TovColor answerPlace = PixelAt(Quiz().AnswerButtons[0].Position.x + 5, Quiz().AnswerButtons[0].Position.y + 5);
  Answer(false);
  TovButton& retry = Quiz().RetryButton;
  TovVector2i retryAt = MakeVector2i(retry.Position.x + 5, retry.Position.y + 5);
  TovColor retryShown = PixelAt(retryAt.x, retryAt.y);
  Click(retry);
  Answer(false);
  Frames(3);
  EXPECT_EQ(Quiz().State, TQuizState::Wrong);
  EXPECT_EQ(Quiz().TriesLeft, 0);
  TovColor retryGone = PixelAt(retryAt.x, retryAt.y);
  EXPECT_NE(std::make_tuple(retryShown.r, retryShown.g, retryShown.b),
            std::make_tuple(retryGone.r, retryGone.g, retryGone.b)) << "no retry button";
  TovColor answerGone = PixelAt(Quiz().AnswerButtons[0].Position.x + 5, Quiz().AnswerButtons[0].Position.y + 5);
  EXPECT_NE(std::make_tuple(answerPlace.r, answerPlace.g, answerPlace.b),
            std::make_tuple(answerGone.r, answerGone.g, answerGone.b)) << "no answers";
  Click(retry);  // where the retry button was
  Frames(2);
  EXPECT_EQ(Quiz().State, TQuizState::Wrong);
  EXPECT_EQ(Quiz().CorrectCount, 0);
  EXPECT_EQ(Profile().Trophies, 0);
}

// Clicks where the answer buttons stand, while they are not shown.
TEST_F(QuizScenario, ClicksOnTheAnswerPlacesDoNothingOnFalschOrTheResult) {
  StartQuiz();
  Answer(false);
  for (TovButton& place : Quiz().AnswerButtons) Click(place);
  EXPECT_EQ(Quiz().State, TQuizState::Wrong);
  EXPECT_EQ(Quiz().TriesLeft, 1);
  EXPECT_TRUE(Quiz().AnswerWrong);
  Click(Quiz().RetryButton);
  for (int n = 1; n <= 5; ++n) Answer(true);
  Frames(1);
  ASSERT_EQ(Quiz().State, TQuizState::Finished);
  for (TovButton& place : Quiz().AnswerButtons) Click(place);
  EXPECT_EQ(Quiz().State, TQuizState::Finished);
  EXPECT_EQ(Quiz().CorrectCount, 5);
  EXPECT_FALSE(Quiz().AnswerWrong);
  EXPECT_EQ(Profile().Trophies, 1);
}

// Every fixture question names St. Ulrich's picture; only the one of kind
// "Bilder" (question 3, index 2) shows it.
TEST_F(QuizScenario, PictureQuestionShowsItsLandmarkTextQuestionsNone) {
  StartQuiz();
  ReplaceQuiz({0, 1, 0, 0, 0});  // questions 1, 3 (swapped to place 1), 2, 4, 5
  ASSERT_EQ(Quiz().QuestionOrder, (std::array<int32_t, 5>{0, 2, 1, 3, 4}));
  TovSprite& ulrich = Quiz().LandmarkPictures[2];
  TovVector2i middle = MakeVector2i(ulrich.Position.x + ulrich.Width() / 2, ulrich.Position.y + ulrich.Height() / 2);
  std::vector<std::tuple<int, int, int>> seen;
  for (int n = 1; n <= 3; ++n) {
    TovColor c = PixelAt(middle.x, middle.y);
    seen.emplace_back(c.r, c.g, c.b);
    Answer(true);
  }
  EXPECT_NE(seen[0], seen[1]) << "the picture question shows a picture";
  EXPECT_EQ(seen[0], seen[2]) << "text questions show none";
}

TEST_F(QuizScenario, JokerRoundTripKeepsTheQuizAndWorksOnce) {
  StartQuiz();
  Answer(true);
  Answer(true);
  std::array<int32_t, 5> order = Quiz().QuestionOrder;
  std::vector<std::string> captions = Captions();
  TQuiz* quiz = Running();
  ASSERT_NE(quiz, nullptr);
  ClickAt(kJokerX, kJokerY);
  ASSERT_EQ(Screen(), TActiveScreen::QuizMap);
  Frames(3);
  ASSERT_EQ(Running(), quiz) << "the quiz lives under the map";
  Back();
  EXPECT_EQ(Screen(), TActiveScreen::InGame);
  EXPECT_FALSE(Hosted().JokerUnused());
  ASSERT_EQ(Running(), quiz);
  EXPECT_EQ(Quiz().State, TQuizState::Asking);
  EXPECT_EQ(Quiz().CorrectCount, 2);
  EXPECT_EQ(Quiz().QuestionOrder, order);
  EXPECT_EQ(Captions(), captions);
  Frames(1);
  EXPECT_EQ(Quiz().CounterButton.Caption, "3/5");
  EXPECT_EQ(Hosted().Joker.GetClipRect().x, 72) << "shown used";
  ClickAt(kJokerX, kJokerY);
  EXPECT_EQ(Screen(), TActiveScreen::InGame) << "a second click does nothing";
  for (int n = 3; n <= 5; ++n) Answer(true);
  Frames(1);
  EXPECT_EQ(Quiz().ResultFonts[2].GetText(), std::string(kTrophyLine) + kKing);
}

TEST_F(QuizScenario, EscapeOnTheJokersMapDropsTheQuizAndTheNextStartsFresh) {
  StartQuiz();
  Answer(true);
  ClickAt(kJokerX, kJokerY);
  ASSERT_EQ(Screen(), TActiveScreen::QuizMap);
  Key(SDLK_ESCAPE);
  Frames(1);
  EXPECT_EQ(Screen(), TActiveScreen::GamesMenu);
  EXPECT_EQ(Running(), nullptr);
  OpenQuiz();
  EXPECT_TRUE(Hosted().JokerUnused());
  EXPECT_EQ(Quiz().CorrectCount, 0);
  EXPECT_EQ(Quiz().TriesLeft, 1);
  EXPECT_EQ(Hosted().Joker.GetClipRect().x, 0);
  ClickAt(kJokerX, kJokerY);
  EXPECT_EQ(Screen(), TActiveScreen::QuizMap);
}

TEST_F(QuizScenario, ResultPanelFollowsTheWindowSize) {
  WriteSettings("<Settings><Width>1024</Width><Height>768</Height></Settings>");
  StartQuiz();
  for (int n = 1; n <= 5; ++n) Answer(true);
  // The panel spans (272, 204) to (752, 564); the first line starts at (277, 209).
  auto sum = [this](int x, int y) {
    TovColor c = PixelAt(x, y);
    return c.r + c.g + c.b;
  };
  EXPECT_LT(sum(750, 562), sum(755, 562));
  EXPECT_LT(sum(274, 206), sum(269, 206));
  EXPECT_LT(sum(274, 206), sum(274, 201));
}

// An answer without text shows an empty button, not the caption an earlier
// question left on it.
TEST_F(QuizScenario, EmptyAnswersShowNoStaleCaption) {
  std::string file = Fixture();
  size_t at = file.find("<answer>Antwort 2.0</answer><answer>Antwort 2.1</answer>");
  ASSERT_NE(at, std::string::npos);
  file.replace(at, std::string("<answer>Antwort 2.0</answer><answer>Antwort 2.1</answer>").size(),
               "<answer/><answer></answer>");
  StartQuiz(file);
  ReplaceQuiz({0, 0, 0, 0, 0, 0, 0, 0, 0});
  Answer(true);
  ASSERT_EQ(Quiz().CurrentQuestion().Question, "Frage 2?");
  const TovButton& a = Quiz().AnswerButtons[0];
  const TovButton& b = Quiz().AnswerButtons[1];
  int middle = a.Sprite->Height() / 2;
  for (int dx = 20; dx < a.Sprite->Width() - 20; ++dx) {
    TovColor ca = PixelAt(a.Position.x + dx, a.Position.y + middle);
    TovColor cb = PixelAt(b.Position.x + dx, b.Position.y + middle);
    ASSERT_EQ(std::make_tuple(ca.r, ca.g, ca.b), std::make_tuple(cb.r, cb.g, cb.b)) << dx;
  }
}

int64_t QuizRenders(TQuiz& quiz) {
  int64_t total = quiz.QuestionFont.RenderCount();
  for (TovTrueTypeFont& f : quiz.ResultFonts) total += f.RenderCount();
  for (TovButton* b : {&quiz.CounterButton, &quiz.WrongButton, &quiz.RetryButton, &quiz.TriesButton})
    total += b->Font->RenderCount();
  for (TovButton& b : quiz.AnswerButtons) total += b.Font->RenderCount();
  return total;
}

// A question, "Falsch" and the result panel stay on screen for many frames; their
// unchanged texts are drawn from the kept renderings.
TEST_F(QuizScenario, SteadyScreensRenderNoTextAgain) {
  StartQuiz();
  for (auto step : std::vector<std::function<void()>>{[] {}, [this] { Answer(false); },
                                                     [this] {
                                                       Click(Quiz().RetryButton);
                                                       for (int n = 1; n <= 5; ++n) Answer(true);
                                                     }}) {
    step();
    Frames(2);
    int64_t settled = QuizRenders(Quiz());
    Frames(20);
    EXPECT_EQ(QuizRenders(Quiz()), settled) << static_cast<int>(Quiz().State);
  }
  EXPECT_EQ(Quiz().State, TQuizState::Finished);
}

TEST_F(QuizScenario, LeavingEarlyBooksNothing) {
  StartQuiz();
  for (int n = 1; n <= 4; ++n) Answer(true);
  Back();
  Frames(1);
  EXPECT_EQ(Running(), nullptr);
  EXPECT_EQ(Profile().Trophies, 0);
}

struct ShortCase {
  const char* name;
  const char* file;  // nullptr: no file
  int errors;        // Error lines naming quiz.xml
  int skipped;       // Warning lines about skipped questions
};

void PrintTo(const ShortCase& c, std::ostream* os) { *os << c.name; }

class TooFewQuestions : public QuizScenario, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(TooFewQuestions, ShowTheMessageAndLeaveCleanly) {
  StartQuiz(GetParam().file);
  Frames(2);
  EXPECT_EQ(Quiz().State, TQuizState::Unavailable);
  EXPECT_EQ(Quiz().QuestionFont.GetText(), "Das Quiz ist nicht verf\xFCgbar: zu wenige Fragen.");
  EXPECT_FALSE(JokerShown());
  for (const TovButton& b : Quiz().AnswerButtons) EXPECT_EQ(b.Caption, "");
  for (TovButton& place : Quiz().AnswerButtons) Click(place);
  ClickAt(kJokerX, kJokerY);
  EXPECT_EQ(Screen(), TActiveScreen::InGame);
  EXPECT_EQ(Profile().Trophies, 0);
  Screenshot(std::string("quiz_unavailable_") + GetParam().name);
  EXPECT_EQ(CountLogLines("- Error") , GetParam().errors) << ReadLog();
  EXPECT_EQ(CountLogLines("attributes (type, question, solution, picturename); skipped"), GetParam().skipped);
  EXPECT_EQ(CountLogLines("usable questions, the quiz needs 5"), 1);
  Back();
  EXPECT_EQ(Screen(), TActiveScreen::GamesMenu);
  Frames(1);
  EXPECT_EQ(Running(), nullptr);
  OpenQuiz();
  Key(SDLK_ESCAPE);
  Frames(1);
  EXPECT_EQ(Screen(), TActiveScreen::GamesMenu);
  EXPECT_EQ(Running(), nullptr);
}

const std::string kThreeGoodOneShort =
    Fixture(3).substr(0, Fixture(3).size() - 8) + "<item type=\"Text\" question=\"Kurz?\"><answer>x</answer></item>\n</quiz>\n";

INSTANTIATE_TEST_SUITE_P(
    Table, TooFewQuestions,
    ::testing::Values(ShortCase{"missing", nullptr, 0, 0}, ShortCase{"empty", "", 1, 0},
                      ShortCase{"no_questions", "<quiz></quiz>", 0, 0},
                      ShortCase{"malformed", "<quiz><item type=\"Text\" question=\"", 1, 0},
                      ShortCase{"three_good_one_short", kThreeGoodOneShort.c_str(), 0, 1}));

// The real quiz of Dererozi, with a fixed draw: first the picture of St. Ulrich
// (question 2 of the file), then the first text question (15), and the answers
// of every question on the buttons 1, 0, 3, 2.
class RealQuiz : public QuizScenario {
 protected:
  void StartReal() {
    Start();
    ClickOn(program->MainMenu.Start);
    OpenQuiz();
    ReplaceQuiz({2, 14, 0, 0, 0, 1, 0, 1, 0});
    HoverAt(5, 595);
  }
};

TEST_F(RealQuiz, Screenshots) {
  StartReal();
  ASSERT_EQ(Quiz().QuestionOrder, (std::array<int32_t, 5>{2, 15, 0, 3, 4}));
  ASSERT_EQ(Quiz().AnswerSlots, (std::array<int32_t, 4>{1, 0, 3, 2}));
  EXPECT_EQ(Quiz().CurrentQuestion().PictureName, "St. Ulrich");
  Screenshot("quiz_picture_question");
  Answer(true);
  HoverAt(5, 595);
  EXPECT_FALSE(Quiz().CurrentQuestion().IsPictureQuestion());
  Screenshot("quiz_text_question");
  Answer(false);
  HoverAt(5, 595);
  EXPECT_EQ(Quiz().State, TQuizState::Wrong);
  Screenshot("quiz_wrong_answer");
  Click(Quiz().RetryButton);
  ClickAt(kJokerX, kJokerY);
  HoverAt(5, 595);
  ASSERT_EQ(Screen(), TActiveScreen::QuizMap);
  Screenshot("quiz_joker_map");
  Back();
  for (int n = 2; n <= 5; ++n) Answer(true);
  HoverAt(5, 595);
  EXPECT_EQ(Quiz().State, TQuizState::Finished);
  Screenshot("quiz_result");
}

}  // namespace
