// Fuzz target: any bytes as the jump'n'run's level.xml, read by the level file and
// then loaded by the game into sprites (in a real window under SDL's dummy video
// driver, with the game's pictures linked beside the file).
#include <cstdlib>

#include "FuzzTree.h"
#include "framework/TAppContainer.h"
#include "games/jumpnrun/Game.h"
#include "games/jumpnrun/LevelFile.h"

namespace {
bool OpenWindow() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  FrameworkStartup();
  return App->CreateWindow(800, 600, 32, false);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TFuzzTree tree;
  static bool linked = tree.LinkRealData("level.xml");
  static bool window = OpenWindow();
  (void)linked;
  if (!window) std::abort();
  tree.WriteData("level.xml", data, size);

  TLevelFile file;
  if (file.Read(tree.DataDir() + "level.xml")) {
    if (file.LevelImage.empty()) std::abort();
    for (const TLevelObjectEntry& entry : file.Objects)
      if (entry.Frames < 1 || entry.Frames != file.Objects.front().Frames) std::abort();
  } else if (!file.Objects.empty() || !file.LevelImage.empty()) {
    std::abort();
  }
  TGame::Instance().LoadLevel();
  return 0;
}
