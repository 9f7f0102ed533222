// The memory game inside the real program: started from the games menu, played
// to the end by clicks at window coordinates, booked into the profile, and freed
// when the player goes back.
#include <vector>

#include "appdata/Profile.h"
#include "appdata/Records.h"
#include "games/HostedBasicGame.h"
#include "games/memory/Memory.h"
#include "support/Scenario.h"

namespace {

class MemoryInShell : public ScenarioTest {
 protected:
  // Goes from the main menu to the games menu and starts the memory game; returns nullptr when the
  // running game is not a hosted TMemory, so the test can fail through its ASSERT instead of
  // crashing.
  TMemory* StartMemory() {
    Start();
    ClickOn(program->MainMenu.Start);
    ClickOn(program->GamesMenu.Memory);
    auto* hosted = dynamic_cast<THostedBasicGame*>(Shell().RunningGame.get());
    return hosted ? dynamic_cast<TMemory*>(hosted->Get()) : nullptr;
  }
  // Clicks at an offset of 40, 40 from the position TMemory::CardPosition gives for that column
  // and row.
  void ClickCard(int column, int row) {
    TovVector2i p = TMemory::CardPosition(column, row);
    ClickAt(p.x + 40, p.y + 40);
  }
};

TEST_F(MemoryInShell, APlayedGameIsBookedOnceAndFreedOnTheWayBack) {
  TMemory* game = StartMemory();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(Game(), TActiveGame::MemoryGame);
  Frames(1);
  Screenshot("memory_in_shell_start");
  // Groups the cells by the picture value each card holds, so every group is one matching pair to
  // click in turn.
  std::vector<std::vector<TovVector2i>> cells(kMemoryPictures);
  for (int c = 0; c < kMemoryColumns; ++c)
    for (int r = 0; r < kMemoryRows; ++r) cells[game->Values[c][r]].push_back(MakeVector2i(c, r));
  for (auto& pair : cells) {
    ASSERT_EQ(pair.size(), 2u) << "every picture lies on exactly two cards";
    ClickCard(pair[0].x, pair[0].y);
    ClickCard(pair[1].x, pair[1].y);
    // Lets the reveal frames pass before the next pair is clicked.
    Frames(kRevealFrames);
  }
  Frames(5);
  EXPECT_EQ(game->RemainingPairs, 0);
  EXPECT_EQ(Profile().Points, 150);
  EXPECT_EQ(Profile().Trophies, 1) << "a game of a few hundred frames wins a trophy";
  EXPECT_TRUE(game->NewBest) << "the first finished game is the best so far";
  EXPECT_EQ(Records().Best(TRecordGame::Memory).Value, game->Minutes * 60 + game->Seconds);
  Screenshot("memory_in_shell_result");
  Key(SDLK_ESCAPE);
  Frames(1);
  EXPECT_EQ(Shell().RunningGame, nullptr);
  // Points unchanged after Escape: leaving the finished game books nothing a second time.
  EXPECT_EQ(Profile().Points, 150);
}

}  // namespace
