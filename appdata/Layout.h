// The window layout every part draws against: the smallest window (the one the
// pictures and panels were laid out for), the header band over every screen, and
// the result panel the games show at their end.
#pragma once

#include <cstdint>

// The smallest window; larger windows keep these places and add room.
constexpr int32_t kLayoutWidth = 800, kLayoutHeight = 600;
// The header picture's band: the map and the games' play start below it, and
// the pointer steers a game only below it.
constexpr int32_t kHeaderHeight = 80;
// The games' result panel, centred in the window.
constexpr int32_t kResultPanelWidth = 480, kResultPanelHeight = 360;
