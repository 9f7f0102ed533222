// The quiz's rules on their own: which sequences of right and wrong answers and
// retries finish the quiz, which end on the last "Falsch", and that nothing acts
// out of turn (answers on "Falsch" or the result, a second retry).
#include <gtest/gtest.h>

#include <string>

#include "games/quiz/QuizRules.h"

namespace {

struct RulesCase {
  const char* name;
  const char* moves;  // r right answer, w wrong answer, t the retry
  TQuizState state;
  int32_t correct, triesLeft;
  bool deadEnd;
  int finishedAt;  // the move whose answer finished the quiz, -1: none
};

void PrintTo(const RulesCase& c, std::ostream* os) { *os << c.name; }

class QuizRules : public ::testing::TestWithParam<RulesCase> {};

TEST_P(QuizRules, MovesLeadToTheState) {
  const RulesCase& c = GetParam();
  TQuizRules rules;
  int finishedAt = -1;
  for (int i = 0; c.moves[i]; ++i) {
    const char move = c.moves[i];
    if (move == 't') {
      rules.Retry();
    } else if (rules.Answer(move == 'r')) {
      EXPECT_EQ(finishedAt, -1) << "finished twice";
      finishedAt = i;
    }
  }
  EXPECT_EQ(rules.State, c.state);
  EXPECT_EQ(rules.CorrectCount, c.correct);
  EXPECT_EQ(rules.TriesLeft, c.triesLeft);
  EXPECT_EQ(rules.UsedRetry(), c.triesLeft == 0);
  EXPECT_EQ(rules.DeadEnd(), c.deadEnd);
  EXPECT_EQ(finishedAt, c.finishedAt);
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuizRules,
    ::testing::Values(RulesCase{"five_right", "rrrrr", TQuizState::Finished, 5, 1, false, 4},
                      RulesCase{"answers_after_the_end_count_nothing", "rrrrrrwt", TQuizState::Finished, 5, 1, false, 4},
                      RulesCase{"wrong_retry_then_right", "rwtrrrr", TQuizState::Finished, 5, 0, false, 6},
                      RulesCase{"wrong_waits_for_the_retry", "rwrr", TQuizState::Wrong, 1, 1, false, -1},
                      RulesCase{"a_retry_without_a_wrong_answer_is_none", "trwt", TQuizState::Asking, 1, 0, false, -1},
                      RulesCase{"second_wrong_is_the_dead_end", "wtwtrr", TQuizState::Wrong, 0, 0, true, -1},
                      RulesCase{"wrong_at_the_last_question", "rrrrwtr", TQuizState::Finished, 5, 0, false, 6}));

}  // namespace
