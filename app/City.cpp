#include "app/City.h"

#include "appdata/Resources.h"
#include "map/CategorySwitches.h"
#include "map/Map.h"

TCity::TCity() = default;
TCity::~TCity() = default;

void TCity::Load() {
  ShowAllCategories();
  CityMap.reset();
  MapPending = true;
}

TMap* TCity::Map() {
  if (MapPending) {
    MapPending = false;
    CityMap.reset(new TMap(ImagePath() + "stadtplan.png"));
  }
  return CityMap.get();
}

void TCity::Free() {
  CityMap.reset();
  MapPending = false;
}

TInputCapture TCity::Capture() const {
  const TMapSearch& search = Strip.SearchField;
  return {search.IsOpen(), search.ListArea()};
}

// A highlight whose time ran out (also while the map was not shown) ends before
// the map draws.
void TCity::MapFrame() {
  TMap* map = Map();
  if (!map) return;
  Strip.SearchField.Tick(*map);
  const TInputCapture capture = Capture();
  map->KeysScroll = !capture.Keyboard;
  map->CoveredArea = capture.Covered;
  map->Update();
}
