// The points of the city map, each marker kept at its place on the scrolled map.
//
// Scrolling moves every marker with the map picture. Moving thousands of markers
// one by one costs a frame far more than drawing the few on screen, so a shift
// is only recorded (Shift, constant time); a point's marker is brought to its
// place when the point is looked at: by index or while iterating. A frame that
// looks at the points near the view therefore costs what is visible, however
// many points exist, and whoever reads a point through the list sees its marker
// where it is drawn.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "framework/Types.h"
#include "map/MapPointLoader.h"

class TMapPointList {
 public:
  using TEntry = std::unique_ptr<TMapPoint>;

  TMapPointList() = default;
  explicit TMapPointList(TMapPoints points);

  size_t size() const { return Points.size(); }
  bool empty() const { return Points.empty(); }
  // The point, its marker moved to its place first.
  const TEntry& operator[](size_t index) const;
  // Moves every marker by d (when each is next looked at).
  void Shift(const TovVector2i& d);

  class const_iterator {
   public:
    const_iterator(const TMapPointList* list, size_t index) : List(list), Index(index) {}
    const TEntry& operator*() const { return (*List)[Index]; }
    const TEntry* operator->() const { return &(*List)[Index]; }
    const_iterator& operator++() {
      ++Index;
      return *this;
    }
    bool operator!=(const const_iterator& other) const { return Index != other.Index || List != other.List; }
    bool operator==(const const_iterator& other) const { return !(*this != other); }

   private:
    const TMapPointList* List;
    size_t Index;
  };
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, Points.size()); }

 private:
  TMapPoints Points;
  // The shift of the whole map, and the shift each point's marker has taken.
  TovVector2i Offset{0, 0};
  mutable std::vector<TovVector2i> Taken;
};
