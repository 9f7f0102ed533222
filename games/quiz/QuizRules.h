// The quiz's rules as plain data, apart from its pictures and buttons: five
// questions answered in turn, one retry per quiz. A right answer moves to the
// next question, and the fifth finishes the quiz; a wrong one shows "Falsch",
// which the one retry takes back (the same question again, its answers on the
// same buttons); a wrong answer after the retry is the quiz's dead end.
#pragma once

#include <array>
#include <cstdint>

#include "games/quiz/QuizData.h"

enum class TQuizState : uint8_t {
  Wrong = 0,     // "Falsch" on screen
  Asking = 1,    // a question on screen
  Finished = 2,  // the result panel on screen
  // Fewer than five usable questions: a message on screen, nothing to answer.
  Unavailable = 3,
};

struct TQuizRules {
  static constexpr int32_t QuestionsPerQuiz = 5;

  // An answer to the question on screen; only a question on screen takes one.
  // True when this answer finished the quiz.
  bool Answer(bool right);
  // Takes back a wrong answer while the retry is left; false otherwise.
  bool Retry();
  bool UsedRetry() const { return TriesLeft == 0; }
  // A wrong answer after the retry: nothing is left to answer.
  bool DeadEnd() const { return AnswerWrong && TriesLeft != 1; }

  TQuizState State = TQuizState::Asking;
  // Indices into the question pool of this quiz's questions, in the order asked.
  std::array<int32_t, QuestionsPerQuiz> QuestionOrder{};
  // Right answers so far; also the position in QuestionOrder of the question on screen.
  int32_t CorrectCount = 0;
  // Answer k of every question of this quiz is shown on button AnswerSlots[k].
  std::array<int32_t, TQuizData::AnswerCount> AnswerSlots{0, 1, 2, 3};
  // 1 until the retry is used.
  int32_t TriesLeft = 1;
  // The last answer was wrong and has not been retried.
  bool AnswerWrong = false;
};
