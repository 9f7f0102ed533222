// The memory game's ranks, by the whole minutes a finished game took: under one
// minute, under two and under three each win a trophy with a rank of its own;
// slower games win none. The points do not depend on the time.
#pragma once

#include <cstdint>
#include <string>

// Finishing within this many whole minutes wins a trophy.
constexpr int32_t kTrophyMinutes = 3;

// The result panel's rank line (Latin-1) for the minutes taken.
std::string MemoryRankLine(int32_t minutes);
// Whether a game of that many minutes wins a trophy.
bool MemoryWinsTrophy(int32_t minutes);
