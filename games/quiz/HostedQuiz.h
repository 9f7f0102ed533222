// The quiz on the shell's game seam. The quiz has the one look at the city map
// (the joker): it is offered while a question is on screen (but not in the frame
// whose click brought the question back by the retry), and coming back from the
// map the quiz handles one frame's input and goes on where it was.
#pragma once

#include <memory>

#include "games/HostedBasicGame.h"
#include "games/quiz/Quiz.h"

class THostedQuiz : public THostedBasicGame {
 public:
  explicit THostedQuiz(std::unique_ptr<TQuiz> quiz);
  bool HasMapLook() const override { return true; }
  bool MapLookOffered() const override { return Quiz().State == TQuizState::Asking && !Quiz().ClickTaken(); }
  void ReturnFromMapLook() override { Quiz().Update(); }
  TQuiz& Quiz() const { return *QuizGame; }

 private:
  TQuiz* QuizGame;  // owned by the base
};
