// Hosts a TBasicGame (quiz, memory) on the shell's game seam: Draw, the shell's
// step, then Update, once each per frame.
#pragma once

#include <memory>

#include "games/BasicGame.h"
#include "games/HostedGame.h"

class THostedBasicGame : public THostedGame {
 public:
  explicit THostedBasicGame(std::unique_ptr<TBasicGame> game) : Game(std::move(game)) {}
  void Frame(const std::function<void()>& between) override;
  bool Settled() const override { return Game && Game->Settled(); }
  bool ShowsResult() const override { return Game && Game->ShowsResult(); }
  TBasicGame* Get() const { return Game.get(); }

 private:
  std::unique_ptr<TBasicGame> Game;
};
