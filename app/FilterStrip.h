// The strip over the city map: six filter buttons in two groupings (by category
// and by visitor profile) over the same six category switches, the switch that
// flips the grouping, and the search symbol. Both map screens share one strip.
#pragma once

#include "framework/TovButton.h"
#include "framework/TovSprite.h"

class TFilterStrip {
 public:
  void Load();
  void SetTexts();

  // Category grouping, then profile grouping.
  TovButton Sights, Nightlife, Restaurants, Shops, Culture, Leisure;
  TovButton Businessman, Student, Family, Tourist, EatingOut, GoingOut;
  TovSprite LeftMapLabel, RightMapLabel, Switch, Search;
};

// The one strip of this run; created on first use.
TFilterStrip& FilterStrip();
// Frees it (the program's shut-down, and tests between runs).
void FreeFilterStrip();
