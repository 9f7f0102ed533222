// A quiz played on its own context, without the program around it: the draws
// come from the context's random source, the keys from its input record, and a
// finished quiz books its result through the context exactly once, with the
// rank the retry decides and the "new best" line the booking answers.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "appdata/Records.h"
#include "framework/TovKeys.h"
#include "games/quiz/Quiz.h"
#include "games/quiz/QuizRank.h"
#include "support/Harness.h"
#include "support/QuizFixture.h"
#include "support/RecordingContext.h"

namespace {

class QuizPlay : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    tree = ScratchTree::WithGameFont();
    tree->WriteFile("resources/data/quiz.xml", SixQuestionQuiz());
  }
  void TearDown() override {
    quiz.reset();
    tree.reset();
    WindowTest::TearDown();
  }

  // A context on the window's input record whose booking records every result
  // and answers `newBest`.
  TGameContext Context(TovRandom random, bool newBest = false) {
    recording.answerNewBest = newBest;
    TGameContext context = recording.Make(display, 0);
    context.Random = std::move(random);
    return context;
  }
  void NewQuiz(const TGameContext& context) { quiz = std::make_unique<TQuiz>(context); }

  // One frame of the quiz with the key released (with the modifiers held as it went down).
  void Frame(int key = -1, uint16_t mods = 0) {
    if (key >= 0) {
      display->KeyReleased[key] = true;
      display->KeyMods[key] = mods;
    }
    quiz->Draw();
    quiz->Update();
    if (key >= 0) display->KeyReleased[key] = false;
  }
  // The digit key of the button that shows the right answer (or a wrong one).
  int AnswerKey(bool right) const {
    const TQuizData& q = quiz->CurrentQuestion();
    for (int k = 0; k < TQuizData::AnswerCount; ++k)
      if ((q.Answers[k] == q.Solution) == right) return TovKey::Num1 + quiz->AnswerSlots[k];
    ADD_FAILURE() << "no such answer";
    return TovKey::Num1;
  }
  void Answer(bool right) {
    Frame(AnswerKey(right));
    Frame();
  }

  std::unique_ptr<ScratchTree> tree;
  std::unique_ptr<TQuiz> quiz;
  RecordingContext recording;
  std::vector<TGameResult>& booked = recording.booked;
};

TEST_F(QuizPlay, TheContextsSourceDrawsTheQuestionsAndThePlacement) {
  NewQuiz(Context([](int32_t) { return 0; }));
  EXPECT_EQ(quiz->QuestionOrder, (std::array<int32_t, 5>{0, 1, 2, 3, 4}));
  EXPECT_EQ(quiz->AnswerSlots, (std::array<int32_t, 4>{0, 1, 2, 3}));
  NewQuiz(Context([](int32_t bound) { return bound - 1; }));
  // The last value not taken yet takes the place of the one drawn.
  EXPECT_EQ(quiz->QuestionOrder, (std::array<int32_t, 5>{5, 0, 1, 2, 3}));
  EXPECT_EQ(quiz->AnswerSlots, (std::array<int32_t, 4>{3, 0, 1, 2}));
  NewQuiz(Context(SeededRandom(7)));
  const auto order = quiz->QuestionOrder;
  const auto slots = quiz->AnswerSlots;
  NewQuiz(Context(SeededRandom(7)));
  EXPECT_EQ(quiz->QuestionOrder, order) << "the same seed replays the quiz";
  EXPECT_EQ(quiz->AnswerSlots, slots);
}

struct FinishCase {
  const char* name;
  bool retry;    // one wrong answer and the retry first
  bool newBest;  // what the booking answers
};

void PrintTo(const FinishCase& c, std::ostream* os) { *os << c.name; }

class QuizFinish : public QuizPlay, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(QuizFinish, BooksOnceWithTheRankTheRetryDecides) {
  const FinishCase& c = GetParam();
  NewQuiz(Context(SeededRandom(3), c.newBest));
  Frame();
  if (c.retry) {
    Answer(false);
    ASSERT_EQ(quiz->State, TQuizState::Wrong);
    Frame(TovKey::R);
    ASSERT_EQ(quiz->State, TQuizState::Asking);
  }
  for (int n = 1; n <= 4; ++n) Answer(true);
  EXPECT_TRUE(booked.empty()) << "nothing is booked before the end";
  Frame(AnswerKey(true));
  EXPECT_EQ(quiz->State, TQuizState::Finished) << "the fifth right answer finishes the quiz";
  ASSERT_EQ(booked.size(), 1u);
  EXPECT_FALSE(quiz->ShowsResult()) << "the end counts as shown once the panel is drawn";
  for (int i = 0; i < 30; ++i) Frame(i % 2 ? TovKey::Num1 : TovKey::Return);
  ASSERT_EQ(booked.size(), 1u) << "the panel drawn every frame books nothing more";
  EXPECT_EQ(booked[0].Game, TRecordGame::Quiz);
  EXPECT_EQ(booked[0].Points, 0);
  EXPECT_TRUE(booked[0].Trophy);
  EXPECT_EQ(booked[0].RecordValue, QuizRecordValue(c.retry));
  EXPECT_EQ(quiz->NewBest, c.newBest);
  EXPECT_EQ(quiz->ResultFonts[2].GetText(), QuizTrophyLine(c.retry));
  EXPECT_EQ(quiz->Rank(), c.retry ? "Quiz-Gewinner" : "Quiz-K\xF6nig(in)");
  EXPECT_EQ(quiz->ResultFonts[3].GetText(), c.newBest ? "Neue Bestleistung!" : "");
  EXPECT_TRUE(quiz->ShowsResult());
}

INSTANTIATE_TEST_SUITE_P(Table, QuizFinish,
                         ::testing::Values(FinishCase{"king", false, false}, FinishCase{"king_new_best", false, true},
                                           FinishCase{"winner", true, false},
                                           FinishCase{"winner_new_best", true, true}));

TEST_F(QuizPlay, ASecondWrongAnswerBooksNothing) {
  NewQuiz(Context(SeededRandom(5)));
  Frame();
  Answer(false);
  Frame(TovKey::Return);
  Answer(false);
  for (int i = 0; i < 10; ++i) Frame(TovKey::R);
  EXPECT_EQ(quiz->State, TQuizState::Wrong);
  EXPECT_TRUE(quiz->ShowsResult());
  EXPECT_TRUE(booked.empty());
}

// Digits are answers only without Ctrl, Alt or Meta (Shift allowed); the
// retry's Return works with any of them.
TEST_F(QuizPlay, ShortcutsAreNoAnswers) {
  NewQuiz(Context(SeededRandom(11)));
  Frame();
  for (uint16_t mods : {TovKeyMod::Ctrl, TovKeyMod::Alt, TovKeyMod::Meta}) Frame(AnswerKey(true), mods);
  EXPECT_EQ(quiz->CorrectCount, 0);
  Frame(AnswerKey(true), TovKeyMod::Shift);
  EXPECT_EQ(quiz->CorrectCount, 1);
  Frame(AnswerKey(false));
  Frame(TovKey::Return, TovKeyMod::Ctrl);
  EXPECT_EQ(quiz->State, TQuizState::Asking);
  EXPECT_EQ(quiz->TriesLeft, 0);
}

// A context that books nothing (a test, a demo) still finishes the quiz.
TEST_F(QuizPlay, WithoutBookingTheQuizStillFinishes) {
  TGameContext context;
  context.Input = display;
  context.Random = SeededRandom(1);
  NewQuiz(context);
  Frame();
  for (int n = 1; n <= 5; ++n) Answer(true);
  EXPECT_EQ(quiz->State, TQuizState::Finished);
  EXPECT_FALSE(quiz->NewBest);
  EXPECT_EQ(quiz->ResultFonts[2].GetText(), QuizTrophyLine(false));
}

}  // namespace
