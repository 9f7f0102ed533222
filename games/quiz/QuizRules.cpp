/*
 * Advances the quiz on each answer and on its single retry. Answer counts right answers up to
 * five, and Retry can return to Asking only once.
 */
#include "games/quiz/QuizRules.h"

bool TQuizRules::Answer(bool right) {
  if (State != TQuizState::Asking || CorrectCount >= QuestionsPerQuiz) return false;
  if (!right) {
    State = TQuizState::Wrong;
    AnswerWrong = true;
    return false;
  }
  // For example, the fifth right answer brings CorrectCount to 5 and finishes the quiz.
  if (++CorrectCount < QuestionsPerQuiz) return false;
  State = TQuizState::Finished;
  return true;
}

bool TQuizRules::Retry() {
  if (!AnswerWrong || TriesLeft != 1) return false;
  TriesLeft = 0;
  State = TQuizState::Asking;
  AnswerWrong = false;
  return true;
}
