// The one reader of the authored data files the pictures depend on. map.xml
// places the city's points; level.xml names the jump'n'run's pictures, the coin
// strip's frame count and where the coins lie, so the data files stay the one
// place that names them. A missing or malformed file throws std::runtime_error
// naming the file and the fault: a picture drawn without its data would be wrong
// silently.
#pragma once

#include <string>
#include <vector>

// One point of map.xml as the painters need it.
struct MapPoint {
  int x = 0, y = 0;
  std::string type, title, picture;
};

// Reads the points of dataDir/map.xml.
std::vector<MapPoint> ReadMapPoints(const std::string& dataDir);

struct LevelCoin {
  int x, y;  // top-left corner in level coordinates
};

struct LevelFile {
  std::string levelImage, playerImage, backdropImage;
  std::string coinImage;  // the strip of the first object; every object shares it
  int coinFrames = 0;
  std::vector<LevelCoin> coins;
};

// Reads dataDir/level.xml.
LevelFile ReadLevelFile(const std::string& dataDir);
