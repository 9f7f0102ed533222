// What the jump'n'run's pictures take from level.xml: the file names they are
// saved under, the coin strip's frame count and where the coins lie, so the
// level file stays the one place that names them.
#pragma once

#include <string>
#include <vector>

struct LevelCoin {
  int x, y;  // top-left corner in level coordinates
};

struct LevelFile {
  std::string levelImage, playerImage, backdropImage;
  std::string coinImage;  // the strip of the first object; every object shares it
  int coinFrames = 0;
  std::vector<LevelCoin> coins;
};

// Reads dataDir/level.xml; throws std::runtime_error naming the file and the fault.
LevelFile ReadLevelFile(const std::string& dataDir);
