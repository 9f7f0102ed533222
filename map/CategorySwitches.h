// The six category switches of the city map: which kinds of points of interest
// the map shows. Global for the run, all on at start, never stored; the map reads
// them every frame and the shell's filter buttons toggle them.
#pragma once

#include <string>

extern bool ShowSights;       // points of type "sight"
extern bool ShowNightlife;    // "nightlife"
extern bool ShowRestaurants;  // "restaurant"
extern bool ShowShops;        // "shop"
extern bool ShowCulture;      // "culture"
extern bool ShowLeisure;      // "leisure"

// The switch that governs points of this type (exact, case-sensitive), or nullptr
// for "panorama" and every other type: such points are always shown.
bool* CategorySwitch(const std::string& pointType);
// All six on again, as at program start.
void ShowAllCategories();
