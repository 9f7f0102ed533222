// The line every game's result panel adds when the result is the player's best
// so far (see appdata/Records.h), and its colour: gold, so it stands out from
// the white result lines. ASCII only, so the same bytes serve the games that
// draw Latin-1 and those that draw UTF-8.
#pragma once

#include "framework/Types.h"

constexpr const char* kNewBestLine = "Neue Bestleistung!";
constexpr TovColor kNewBestColor{255, 204, 51};
