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
//
// Keys over the plain map view: Tab and Shift+Tab walk a focus over the six
// filter buttons in reading order, then the switch and the search symbol
// (the cursor keys stay with the map); Return or space presses the focused one.
// The focus shows as the hover look and goes as soon as the pointer moves. `/`
// (however the layout types it) or Ctrl+F opens the search field.
#pragma once

#include "framework/TovButton.h"
#include "framework/TovFocusRing.h"
#include "framework/TovSprite.h"
#include "app/MapSearch.h"

class TMap;

class TFilterStrip {
 public:
  void Load();
  void SetTexts();
  // A map screen opens: no widget has the focus.
  void Enter() { Ring.Reset(); }
  // One frame of the strip over the map, after the shell's header.
  void Handle(TMap& map);

  // Category grouping, then profile grouping.
  TovButton Sights, Nightlife, Restaurants, Shops, Culture, Leisure;
  TovButton Businessman, Student, Family, Tourist, EatingOut, GoingOut;
  TovSprite LeftMapLabel, RightMapLabel, Switch, Search;
  TMapSearch SearchField;
  // The six buttons of the grouping shown, then the switch and the search symbol.
  TovFocusRing Ring{false};

 private:
  void ButtonsStep(bool profiles);
  // The ring holds the buttons of the grouping shown.
  void RingFor(bool profiles);
  bool RingProfiles = false;
};

// The strip of the live run's city (see app/City.h).
TFilterStrip& FilterStrip();
