// Fuzz target: any bytes as map.xml, read by the map's point loader into points
// with their markers, pictures and texts (in a real window under SDL's dummy video
// driver), with stand-ins for the map's pictures and the build's font beside it.
#include <cstdlib>

#include "FuzzTree.h"
#include "framework/TovImageCache.h"
#include "map/MapPointLoader.h"

namespace {
// The pictures the shipped map.xml names, scaled down: markers are two frames
// side by side, detail pictures 4:3, the info panel's backdrop in the images folder.
void WritePictures(const TFuzzTree& tree) {
  tree.WriteStandIns({{"images/mapeffect.png", 33, 12},
                      {"data/marker_culture.png", 16, 8},
                      {"data/marker_leisure.png", 16, 8},
                      {"data/marker_nightlife.png", 16, 8},
                      {"data/marker_panorama.png", 16, 8},
                      {"data/marker_restaurant.png", 16, 8},
                      {"data/marker_shop.png", 16, 8},
                      {"data/marker_sight.png", 16, 8},
                      {"data/bild_annakirche.png", 40, 30},
                      {"data/bild_bootsverleih.png", 40, 30},
                      {"data/bild_bruecke.png", 40, 30},
                      {"data/bild_dom.png", 40, 30},
                      {"data/bild_jazzkeller.png", 40, 30},
                      {"data/bild_markthalle.png", 40, 30},
                      {"data/bild_maximilianmuseum.png", 40, 30},
                      {"data/bild_rathaus.png", 40, 30},
                      {"data/bild_stadtgarten.png", 40, 30},
                      {"data/bild_theater.png", 40, 30},
                      {"data/bild_ulrich.png", 40, 30},
                      {"data/bild_ulrichsbraeu.png", 40, 30},
                      {"data/bild_zapfen.png", 40, 30},
                      {"data/bild_zeughaus.png", 40, 30}});
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TFuzzTree tree;
  static bool window = TFuzzTree::OpenWindow();
  static bool prepared = (WritePictures(tree), tree.LinkBuiltFonts());
  if (!window || !prepared) std::abort();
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
