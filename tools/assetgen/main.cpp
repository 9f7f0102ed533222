// assetgen OUTDIR DATADIR [ICONDIR]: draws every picture of the game into OUTDIR and,
// when ICONDIR is given, the desktop icons of an install (velmora-SIZE.png) into it.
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
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: assetgen OUTDIR DATADIR [ICONDIR]\n");
    return 2;
  }
  AssetContext ctx{argv[1], argv[2], argc == 4 ? argv[3] : ""};
  if (!ctx.iconDir.empty()) std::filesystem::create_directories(ctx.iconDir);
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
