// The strip over the city map: six filter buttons in two groupings (by category
// and by visitor profile) over the same six category switches, the switch that
// flips the grouping, and the search symbol. Both map screens share one strip.
//
// The strip and its shaded background show only over the plain map view; the
// grouping switch and the search symbol show (and the switch works) in every
// view. A filter button toggles its switch before it picks its picture, so a
// click shows at once; the switch and the search symbol pick their hover
// picture after drawing, so theirs shows one frame late. The switches keep their
// values until the program ends, on both map screens alike.
//
// A click on the search symbol over the plain map view opens the search field
// in the strip's place (a second click closes it); while it is open the filter
// buttons are not shown. The field closes whenever another view covers the map.
#pragma once

#include "framework/TovButton.h"
#include "framework/TovSprite.h"
#include "app/MapSearch.h"

class TMap;

class TFilterStrip {
 public:
  void Load();
  void SetTexts();
  // One frame of the strip over the map, after the shell's header.
  void Handle(TMap& map);

  // Category grouping, then profile grouping.
  TovButton Sights, Nightlife, Restaurants, Shops, Culture, Leisure;
  TovButton Businessman, Student, Family, Tourist, EatingOut, GoingOut;
  TovSprite LeftMapLabel, RightMapLabel, Switch, Search;
  TMapSearch SearchField;

 private:
  void ButtonsStep(bool profiles);
};

// The one strip of this run; created on first use.
TFilterStrip& FilterStrip();
// Frees it (the program's shut-down, and tests between runs).
void FreeFilterStrip();
