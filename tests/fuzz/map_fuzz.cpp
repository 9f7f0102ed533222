// Fuzz target: any bytes as map.xml, read by the map's point loader into points
// with their markers (in a real window under SDL's dummy video driver, with the
// game's pictures linked beside the file).
#include <cstdlib>

#include "FuzzTree.h"
#include "framework/TAppContainer.h"
#include "framework/TovImageCache.h"
#include "map/MapPointLoader.h"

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
  static bool linked = tree.LinkRealData("map.xml");
  static bool window = OpenWindow();
  (void)linked;
  if (!window) std::abort();
  tree.WriteData("map.xml", data, size);
  TMapPoints points = LoadMapPoints();
  // The picture cache keeps copies for the next start-up; the framework frees them
  // when it shuts down, which a fuzz process never does.
  TovImageCache::Clear();
  for (const auto& point : points)
    if (!point) std::abort();
  bool value = false;
  ParseClickable(std::string(reinterpret_cast<const char*>(data), size), value);
  return 0;
}
