// The jump'n'run's ranks, by the points of a completed run (50 per coin). Every
// rank earns one trophy; a run of 750 points or fewer earns none.
#pragma once

#include <cstdint>
#include <string>

// The end panel's rank line for a run's points (UTF-8).
std::string RankLine(int32_t score);
// Whether the points earn a rank and so a trophy.
bool EarnsTrophy(int32_t score);
