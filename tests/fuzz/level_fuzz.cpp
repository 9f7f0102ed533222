// Fuzz target: any bytes as the jump'n'run's level.xml, read by the level file and
// then loaded as the game's level into sprites (in a real window under SDL's dummy video
// driver), with stand-ins for the level's pictures beside the file.
#include <cstdlib>

#include "FuzzTree.h"
#include "framework/TovImageCache.h"
#include "games/jumpnrun/JumpAndRunLevel.h"
#include "games/jumpnrun/LevelFile.h"

namespace {
// The level's pictures, scaled down: a strip of 48 square frames, a two-frame
// player sheet.
void WritePictures(const TFuzzTree& tree) {
  tree.WriteStandIns({{"data/level.png", 320, 60},
                      {"data/player.png", 40, 20},
                      {"data/backdrop.jpg", 80, 60},
                      {"data/coins.png", 96, 2},
                      {"data/coin.png", 30, 30}});
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TFuzzTree tree;
  static bool window = TFuzzTree::OpenWindow();
  static bool pictures = (WritePictures(tree), true);
  (void)pictures;
  if (!window) std::abort();
  tree.WriteData("level.xml", data, size);

  TLevelFile file;
  if (file.Read(tree.DataDir() + "level.xml")) {
    if (file.LevelImage.empty()) std::abort();
    for (const TLevelObjectEntry& entry : file.Objects)
      if (entry.Frames < 1) std::abort();
  } else if (!file.Objects.empty() || !file.LevelImage.empty()) {
    std::abort();
  }
  TJumpAndRunLevel::Load();
  // The picture cache keeps copies for the next start-up; the framework frees them
  // when it shuts down, which a fuzz process never does.
  TovImageCache::Clear();
  return 0;
}
