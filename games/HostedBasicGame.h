// Hosts a TBasicGame (quiz, memory) on the shell's game seam: Draw, the host's
// own step (AfterDraw), then Update, once each per frame.
#pragma once

#include <memory>

#include "games/BasicGame.h"
#include "games/HostedGame.h"

class THostedBasicGame : public THostedGame {
 public:
  explicit THostedBasicGame(std::unique_ptr<TBasicGame> game) : Game(std::move(game)) {}
  void Frame() override;
  bool Settled() const override { return Game && Game->Settled(); }
  bool ShowsResult() const override { return Game && Game->ShowsResult(); }
  TBasicGame* Get() const { return Game.get(); }

 protected:
  // Runs between the game's Draw and its Update (the quiz's joker).
  virtual void AfterDraw() {}

 private:
  std::unique_ptr<TBasicGame> Game;
};
