// Dealing the memory board: every one of the 15 pictures onto exactly two of the
// 30 cells of the 6 x 5 grid, each cell in turn drawn uniformly among the
// pictures that still lack a card. The random source is asked only for an index
// below the number of pictures still available, and whatever it returns is
// folded into that range, so a deal always ends after 30 draws with every cell
// assigned, even for a source that returns nonsense.
#pragma once

#include <array>
#include <cstdint>

#include "framework/TovRandom.h"

constexpr int32_t kMemoryColumns = 6;
constexpr int32_t kMemoryRows = 5;
constexpr int32_t kMemoryPictures = 15;
// Marks a cell not dealt yet; never a picture number.
constexpr int32_t kMemoryUndealt = 50;

// Picture numbers indexed [column][row].
using TMemoryGrid = std::array<std::array<int32_t, kMemoryRows>, kMemoryColumns>;

// Deals into the grid, column by column, each column from row 0 down. An empty
// source counts as one that always returns 0.
void DealMemory(TMemoryGrid& values, const TovRandom& random);
