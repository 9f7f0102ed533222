/*
 * Shift only adds to Offset, and indexing moves a point's marker by the difference between Offset
 * and that point's Taken entry, then records Offset there.
 */
#include "map/MapPointList.h"

TMapPointList::TMapPointList(TMapPoints points) : Points(std::move(points)), Taken(Points.size(), TovVector2i{0, 0}) {}

const TMapPointList::TEntry& TMapPointList::operator[](size_t index) const {
  const TEntry& point = Points[index];
  TovVector2i& taken = Taken[index];
  if (taken.x != Offset.x || taken.y != Offset.y) {
    point->Move(TovVector2i{Offset.x - taken.x, Offset.y - taken.y});
    taken = Offset;
  }
  return point;
}

void TMapPointList::Shift(const TovVector2i& d) {
  Offset.x += d.x;
  Offset.y += d.y;
}
