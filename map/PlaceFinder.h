// Finding a place on the city map by name, and the scroll that brings it into
// view. Names are the points' titles (Latin-1); a name matches when it contains
// the searched text, compared without case and with ä/ae, ö/oe, ü/ue and ß/ss
// alike. Up to MaxFound points are found, in file order, hidden categories
// included. Bringing a point into view switches its category on and scrolls the
// map, within its scroll bounds, so that the point lies as near the given
// centre as those bounds allow.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/Types.h"

class TMap;

// The points found for one text: indices into the map's points, in file order.
struct TFoundPlaces {
  static constexpr size_t MaxFound = 5;
  std::array<int32_t, MaxFound> Index{};
  size_t Count = 0;
};

class TPlaceFinder {
 public:
  // The comparison form of a Latin-1 text: lower case (Latin-1 capitals
  // included), ä, ö, ü as ae, oe, ue and ß as ss, every other accented letter as
  // its base letter: "Café" and "cafe" fold alike, as do "Ça" and "ca".
  static std::string Fold(const std::string& latin1);

  // The points whose title contains the text; an empty text finds nothing. The
  // titles are folded once per map, so a search costs no title work after that.
  TFoundPlaces Find(const TMap& map, const std::string& text);

  // Where the map picture goes so that the point's marker lies as near `centre`
  // (screen pixels) as the scroll bounds allow. An axis on which the map does
  // not scroll keeps its position; so does everything for an unknown index.
  static TovVector2i ScrollTarget(const TMap& map, int32_t point, const TovVector2i& centre);

  // Switches the point's category on and scrolls the map to ScrollTarget.
  static void Bring(TMap& map, int32_t point, const TovVector2i& centre);

 private:
  const TMap* FoldedMap = nullptr;
  std::vector<std::string> FoldedTitles;
};
