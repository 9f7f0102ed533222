#include "map/MapGrid.h"

#include <algorithm>

namespace {
// A cell of 128 pixels holds a handful of markers of a dense city; at most 256
// cells a side keep the grid's own size small whatever the coordinates (up to
// 65,536 cells, about 1.5 MB empty).
constexpr int32_t kMinCell = 128;
constexpr int64_t kMaxCells = 256;
}  // namespace

void TMapGrid::Build(const std::vector<TovVector2i>& positions, int32_t reach) {
  Cells.clear();
  Found.clear();
  Positions = positions;
  Reach = std::max(0, reach);
  if (positions.empty()) {
    Columns = Rows = 0;
    return;
  }
  int32_t right = positions[0].x, bottom = positions[0].y;
  Left = right, Top = bottom;
  for (const TovVector2i& p : positions) {
    Left = std::min(Left, p.x), Top = std::min(Top, p.y);
    right = std::max(right, p.x), bottom = std::max(bottom, p.y);
  }
  const int64_t extent = std::max<int64_t>(int64_t(right) - Left, int64_t(bottom) - Top) + 1;
  Cell = static_cast<int32_t>(std::max<int64_t>(kMinCell, (extent + kMaxCells - 1) / kMaxCells));
  Columns = static_cast<int32_t>((int64_t(right) - Left) / Cell + 1);
  Rows = static_cast<int32_t>((int64_t(bottom) - Top) / Cell + 1);
  Cells.assign(size_t(Columns) * size_t(Rows), {});
  for (size_t i = 0; i < positions.size(); ++i) {
    const int32_t column = CellOf(positions[i].x, Left, Columns), row = CellOf(positions[i].y, Top, Rows);
    Cells[size_t(row) * size_t(Columns) + size_t(column)].push_back(static_cast<int32_t>(i));
  }
}

int32_t TMapGrid::CellOf(int32_t value, int32_t origin, int32_t count) const {
  const int64_t cell = (int64_t(value) - origin) / Cell;
  return static_cast<int32_t>(std::clamp<int64_t>(cell, 0, count - 1));
}

const std::vector<int32_t>& TMapGrid::Near(const TovRect& area) {
  Found.clear();
  if (Cells.empty() || area.w <= 0 || area.h <= 0) return Found;
  const int64_t x1 = int64_t(area.x) - Reach, y1 = int64_t(area.y) - Reach;
  const int64_t x2 = int64_t(area.x) + area.w + Reach, y2 = int64_t(area.y) + area.h + Reach;
  // Outside the points' box altogether: nothing near.
  if (x2 < Left || y2 < Top || x1 > Left + int64_t(Columns) * Cell || y1 > Top + int64_t(Rows) * Cell)
    return Found;
  auto clampTo = [](int64_t v, int32_t lo, int32_t hi) { return static_cast<int32_t>(std::clamp<int64_t>(v, lo, hi)); };
  const int32_t c1 = clampTo((x1 - Left) / Cell, 0, Columns - 1), c2 = clampTo((x2 - Left) / Cell, 0, Columns - 1);
  const int32_t r1 = clampTo((y1 - Top) / Cell, 0, Rows - 1), r2 = clampTo((y2 - Top) / Cell, 0, Rows - 1);
  for (int32_t row = r1; row <= r2; ++row)
    for (int32_t column = c1; column <= c2; ++column)
      for (int32_t index : Cells[size_t(row) * size_t(Columns) + size_t(column)]) {
        // Cells are coarse: only the points really within reach are kept, so a
        // crowded cell at the edge of the view costs nothing beyond this test.
        const TovVector2i& p = Positions[size_t(index)];
        if (p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2) Found.push_back(index);
      }
  std::sort(Found.begin(), Found.end());
  return Found;
}
