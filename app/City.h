// The city of this run: the one city map (its scroll position, open view, six
// category switches and highlight live as long as the run), and the filter strip
// with its grouping and the search field that lies over the map. Both map
// screens show this one city. The big pictures are decoded on first use: where
// the map is first shown, or earlier while the first screen rests.
//
// Each frame on a map screen the city answers one question before anyone reads
// input (Capture): whether the search field takes the keyboard, and which part
// of the window its list covers; the map then scrolls and hit-tests with that
// answer, and the strip over the header handles the rest.
#pragma once

#include <memory>

#include "app/FilterStrip.h"
#include "framework/Types.h"

class TMap;

// Who takes input from the map in this frame.
struct TInputCapture {
  // The search field has the keyboard: the shell's letter keys and the map's
  // cursor keys leave it alone.
  bool Keyboard = false;
  // Screen pixels over the map that an overlay covers; empty covers nothing.
  TovRect Covered{0, 0, 0, 0};
};

class TCity {
 public:
  TCity();
  ~TCity();
  TCity(const TCity&) = delete;
  TCity& operator=(const TCity&) = delete;

  // Shows every category and notes that the map is to be created from
  // images/stadtplan.png and data/map.xml (the loading screen's map step).
  void Load();
  // The map, created on the first call after Load; nullptr before Load.
  TMap* Map();
  // The map if it was created; never creates it.
  TMap* LoadedMap() { return CityMap.get(); }
  const TMap* LoadedMap() const { return CityMap.get(); }
  // Load was called and the map is not created yet.
  bool Pending() const { return MapPending; }
  // Frees the map (the end of the run).
  void Free();

  // This frame's answer, from the state the strip left in the last frame.
  TInputCapture Capture() const;
  // One frame of the map under the strip: the highlight's time, then the map
  // with this frame's capture.
  void MapFrame();

  TFilterStrip Strip;

 private:
  std::unique_ptr<TMap> CityMap;
  bool MapPending = false;
};
