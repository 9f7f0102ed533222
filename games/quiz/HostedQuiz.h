// The quiz on the shell's game seam, with its one look at the city map (the
// joker): a button at the bottom right, or the key j, offered while a question is
// on screen (but not in the frame whose click brought the question back by the
// retry). Using it asks the shell for the city map through the context; coming
// back, the quiz handles one frame's input and goes on where it was, and the
// joker shows used for the rest of this quiz.
#pragma once

#include <memory>

#include "framework/TovSprite.h"
#include "games/GameContext.h"
#include "games/HostedBasicGame.h"
#include "games/quiz/Quiz.h"

class THostedQuiz : public THostedBasicGame {
 public:
  THostedQuiz(std::unique_ptr<TQuiz> quiz, const TGameContext& context);
  TQuiz& Quiz() const { return *QuizGame; }
  // The look at the map has not been taken yet in this quiz.
  bool JokerUnused() const { return Unused; }

  TovSprite Joker;

 private:
  void AfterDraw() override;
  bool LookOffered() const { return Quiz().State == TQuizState::Asking && !Quiz().ClickTaken(); }
  void BackFromMap();

  TQuiz* QuizGame;  // owned by the base
  TGameContext Context;
  bool Unused = true;
};
