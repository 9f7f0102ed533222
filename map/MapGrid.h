// A coarse grid over the map picture that says which points lie near a region,
// so that a frame draws and hit-tests the markers near the view, not every point
// of the map: with thousands of points a frame costs what is visible.
//
// Positions are the markers' hot spots in map-picture pixels (they never change:
// scrolling moves the picture and its markers together). A region is widened by
// the largest marker's extent, so a marker that pokes into the region from a
// neighbouring cell is found too.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/Types.h"

class TMapGrid {
 public:
  // `positions[i]` is point i's hot spot; `reach` the farthest any marker's
  // pixels lie from its hot spot, on either axis.
  void Build(const std::vector<TovVector2i>& positions, int32_t reach);
  // Indices, ascending (file order), of exactly the points whose hot spots lie
  // within the rectangle widened by the reach on every side; the result is kept in
  // the grid and valid until the next call.
  const std::vector<int32_t>& Near(const TovRect& area);
  int32_t CellSize() const { return Cell; }

 private:
  int32_t CellOf(int32_t value, int32_t origin, int32_t count) const;
  // Cells are squares of Cell pixels from (Left, Top); Columns x Rows of them,
  // at most kMaxCells per axis (larger maps get larger cells).
  int32_t Left = 0, Top = 0, Cell = 1, Columns = 0, Rows = 0, Reach = 0;
  std::vector<std::vector<int32_t>> Cells;
  std::vector<TovVector2i> Positions;
  std::vector<int32_t> Found;
};
