/*
 * Holds the six map category flags, all true at start, and finds the flag for a point-type string
 * by a linear search of a fixed table.
 */
#include "map/CategorySwitches.h"

bool ShowSights = true;
bool ShowNightlife = true;
bool ShowRestaurants = true;
bool ShowShops = true;
bool ShowCulture = true;
bool ShowLeisure = true;

bool* CategorySwitch(const std::string& pointType) {
  struct Entry {
    const char* type;
    bool* flag;
  };
  static const Entry kSwitches[] = {{"sight", &ShowSights},   {"nightlife", &ShowNightlife},
                                    {"restaurant", &ShowRestaurants}, {"shop", &ShowShops},
                                    {"culture", &ShowCulture}, {"leisure", &ShowLeisure}};
  // The match is exact and case-sensitive, and the first entry that matches is returned.
  for (const Entry& entry : kSwitches)
    if (pointType == entry.type) return entry.flag;
  // For an unlisted type the map leaves the marker's visibility untouched.
  return nullptr;
}

void ShowAllCategories() {
  ShowSights = ShowNightlife = ShowRestaurants = ShowShops = ShowCulture = ShowLeisure = true;
}
