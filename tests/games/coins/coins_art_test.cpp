// The coin-collecting game shows the jump'n'run's own pictures: the files it
// loads by name are the ones level.xml names, cut the way the jump'n'run cuts
// them; without them the round still runs, drawing and catching nothing.
#include "CoinsFixture.h"

#include <filesystem>

#include "appdata/Resources.h"
#include "framework/TovXmlDocument.h"

namespace {

TEST_F(CoinsRoundTest, LoadsTheFilesLevelXmlNamesCutLikeTheJumpAndRun) {
  TovXmlDocument level;
  ASSERT_TRUE(level.LoadFile(ExecutableDirectory() + DataPath() + "level.xml"));
  TovXmlElement root = level.Root();
  EXPECT_EQ(root.Attribute("playerImage"), CoinsFiles::PlayerSheet);
  EXPECT_EQ(root.Attribute("backdropImage"), CoinsFiles::Backdrop);
  std::vector<TovXmlElement> objects = root.Children();
  ASSERT_FALSE(objects.empty());
  EXPECT_EQ(objects[0].Attribute("image"), CoinsFiles::CoinStrip);

  TCoinsArt art;
  int32_t w = art.Figure.ImageWidth();
  ASSERT_GT(w, 0);
  auto clip = [](const TovSprite& s) {
    TovRect r = s.GetClipRect();
    return std::vector<int>{r.x, r.y, r.w, r.h};
  };
  EXPECT_EQ(clip(art.Figure), (std::vector<int>{0, 0, w / 2, art.Figure.ImageHeight()}));
  EXPECT_EQ(clip(art.Shadow), (std::vector<int>{w / 2, 0, w / 2, w / 2}));
  EXPECT_EQ(art.Shadow.Alpha, 128);
  EXPECT_EQ(art.CoinFrames, std::stoi(objects[0].Attribute("frames")));
  EXPECT_EQ(clip(art.Coin), (std::vector<int>{0, 0, 30, 30}));
  EXPECT_EQ(clip(art.CoinIcon), (std::vector<int>{0, 0, 30, 30}));
  EXPECT_TRUE(art.Font.HasFont());
}

TEST_F(CoinsRoundTest, WithoutItsPicturesARoundStillRunsAndCatchesNothing) {
  ScratchTree empty;  // no pictures, no font
  NewRound(1);
  PlayRound(16, WalkToLowestCoin, true);
  EXPECT_TRUE(game->Finished());
  EXPECT_GT(game->CoinsPlanned(), 0);
  EXPECT_EQ(game->CoinsCaught(), 0);
  EXPECT_EQ(game->CoinsLost(), game->CoinsPlanned());
  EXPECT_EQ(run.Points(), 0);
}

}  // namespace
