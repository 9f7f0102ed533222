#include "map/PlaceFinder.h"

#include <algorithm>

#include "appdata/Layout.h"
#include "framework/TAppContainer.h"
#include "framework/TovSurface.h"
#include "map/CategorySwitches.h"
#include "map/Map.h"

namespace {

// Latin-1 capitals: A-Z, and 0xC0-0xDE without the multiplication sign 0xD7.
unsigned char Lower(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  return c;
}

// The folded forms of Latin-1 0xC0 to 0xFF after Lower: the German umlauts and
// ß as they are spelt without them (ä ae, ö oe, ü ue, ß ss, like æ ae and þ th),
// every other accented letter as its base letter (é e, à a, ç c, ñ n, ø o, ý y).
// The capitals' half is never reached (Lower maps them) but for the
// multiplication sign, which stays itself.
const char* const kLowerAccentFolds[64] = {
    "a", "a", "a", "a", "ae", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "oe", "\xD7", "o", "u", "u", "u", "ue", "y", "th", "ss",
    "a", "a", "a", "a", "ae", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "oe", "\xF7", "o", "u", "u", "u", "ue", "y", "th", "y"};

// The scroll bounds follow the 800 x 600 layout (see TMap): the picture's near
// edges at or before (0, kMapTop), its far edges at or beyond (800, 600).
// One axis: the picture's near edge `at` moved by `wanted`, kept within
// [end - size, start]. A picture that fits the window on this axis does not
// scroll, nor does one too small to fill the bounds.
int32_t Clamped(int32_t at, int32_t wanted, int32_t size, int32_t window, int32_t start, int32_t end) {
  if (size == window) return at;
  const int32_t lowest = end - size;
  if (lowest > start) return at;
  return std::clamp(at + wanted, lowest, start);
}
}  // namespace

std::string TPlaceFinder::Fold(const std::string& latin1) {
  std::string folded;
  folded.reserve(latin1.size() + 4);
  for (char raw : latin1) {
    const unsigned char c = Lower(static_cast<unsigned char>(raw));
    folded += c < 0xC0 ? std::string(1, static_cast<char>(c)) : kLowerAccentFolds[c - 0xC0];
  }
  return folded;
}

TFoundPlaces TPlaceFinder::Find(const TMap& map, const std::string& text) {
  TFoundPlaces found;
  if (text.empty()) return found;
  if (FoldedMap != &map || FoldedTitles.size() != map.MapPoints.size()) {
    FoldedMap = &map;
    FoldedTitles.clear();
    for (const auto& point : map.MapPoints) FoldedTitles.push_back(Fold(point->Info.Title));
  }
  const std::string wanted = Fold(text);
  for (size_t i = 0; i < FoldedTitles.size() && found.Count < TFoundPlaces::MaxFound; ++i)
    if (FoldedTitles[i].find(wanted) != std::string::npos) found.Index[found.Count++] = static_cast<int32_t>(i);
  return found;
}

TovVector2i TPlaceFinder::ScrollTarget(const TMap& map, int32_t point, const TovVector2i& centre) {
  const TovVector2i at = map.MapImage.Position;
  const TovSurface* display = Display();
  if (point < 0 || point >= static_cast<int32_t>(map.MapPoints.size()) || !display) return at;
  const TovVector2i marker = map.MapPoints[point]->Marker.Position;
  return MakeVector2i(
      Clamped(at.x, centre.x - marker.x, map.MapImage.ImageWidth(), display->GetWidth(), 0, kLayoutWidth),
      Clamped(at.y, centre.y - marker.y, map.MapImage.ImageHeight(), display->GetHeight(), kMapTop, kLayoutHeight));
}

void TPlaceFinder::Bring(TMap& map, int32_t point, const TovVector2i& centre) {
  if (point < 0 || point >= static_cast<int32_t>(map.MapPoints.size())) return;
  if (bool* shown = CategorySwitch(map.MapPoints[point]->Info.PointType)) *shown = true;
  const TovVector2i target = ScrollTarget(map, point, centre);
  map.MoveBy(MakeVector2i(target.x - map.MapImage.Position.x, target.y - map.MapImage.Position.y));
}
