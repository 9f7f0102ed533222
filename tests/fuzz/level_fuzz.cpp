// Fuzz target: any bytes as the jump'n'run's level.xml, read by the level file and
// then loaded by the game into sprites (in a real window under SDL's dummy video
// driver). Small stand-ins under the real pictures' names lie beside the file: the
// real ones take a tenth of a second to decode, which would starve the fuzzer.
#include <SDL/SDL.h>

#include <cstdlib>

#include "FuzzTree.h"
#include "framework/TAppContainer.h"
#include "framework/TovImageCache.h"
#include "games/jumpnrun/Game.h"
#include "games/jumpnrun/LevelFile.h"

namespace {
// Plain pictures (BMP inside; the decoder goes by content) in the level's sizes,
// scaled down: a strip of 48 square frames, a two-frame player sheet.
void WritePictures(const TFuzzTree& tree) {
  const struct {
    const char* name;
    int w, h;
  } pictures[] = {{"level.png", 320, 60},  {"player.png", 40, 20}, {"backdrop.jpg", 80, 60},
                  {"coins.png", 96, 2},    {"coin.png", 30, 30}};
  for (const auto& picture : pictures) {
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, picture.w, picture.h, 32, 0xFF0000,
                                                0xFF00, 0xFF, 0);
    SDL_FillRect(surface, nullptr, 0x3080C0);
    SDL_SaveBMP(surface, (tree.DataDir() + picture.name).c_str());
    SDL_FreeSurface(surface);
  }
}

bool OpenWindow() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  FrameworkStartup();
  return App->CreateWindow(800, 600, 32, false);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TFuzzTree tree;
  static bool window = OpenWindow();
  static bool pictures = (WritePictures(tree), true);
  (void)pictures;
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
  // The picture cache keeps copies for the next start-up; the framework frees them
  // when it shuts down, which a fuzz process never does.
  TovImageCache::Clear();
  return 0;
}
