// assetgen OUTDIR DATADIR: draws every picture of the game into OUTDIR.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "kit/AssetRegistry.h"

std::vector<Painter>& Painters() {
  static std::vector<Painter> painters;
  return painters;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: assetgen OUTDIR DATADIR\n");
    return 2;
  }
  AssetContext ctx{argv[1], argv[2]};
  for (const char* sub : {"images", "fonts", "data"})
    std::filesystem::create_directories(std::filesystem::path(ctx.outDir) / sub);
  auto& painters = Painters();
  std::sort(painters.begin(), painters.end(),
            [](const Painter& a, const Painter& b) { return a.name < b.name; });
  try {
    for (const Painter& p : painters) p.paint(ctx);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
