// The game screen: hosts the game named by ActiveGame, and the quiz's joker.
#pragma once

#include "app/Screen.h"

class TGameHost : public TScreen {
 public:
  void Handle() override;

 private:
  void HostQuiz();
};
