// The part of a screen that stays the same from frame to frame (background,
// shaded panels, fixed texts), composed once and kept in a layer cache. The cache
// is keyed by the window size, the language, the shell's look version (bumped
// whenever a shell text or the points label changes) and the screen's own key.
// All layers share one cache: only the screen on show needs its layer, so the
// memory of one window-sized copy serves every screen, and a screen change
// composes the new screen's layer once.
#pragma once

#include <cstdint>
#include <memory>

#include "app/ScreenObjects.h"
#include "app/ShellState.h"
#include "framework/TovLayerCache.h"
#include "framework/Types.h"

class TRun;

class TStaticLayer {
 public:
  explicit TStaticLayer(TRun& run);

  // Restores the layer while the key holds, else clears the screen, draws the
  // shell background for `screen`, then `draw`, and stores the result.
  template <class Draw>
  void Show(TActiveScreen screen, uint64_t ownKey, Draw draw) {
    uint64_t key = FullKey(screen, ownKey);
    if (Cache->Holds(key)) {
      Cache->Restore();
      return;
    }
    ComposeBackground(screen);
    draw();
    Cache->Store(key);
  }
  void Drop() { Cache->Drop(); }

 private:
  uint64_t FullKey(TActiveScreen screen, uint64_t ownKey) const;
  void ComposeBackground(TActiveScreen screen);
  TRun& Run;
  // The run's one layer cache.
  TovLayerCache* Cache;
};

// The part of the background picture a screen shows: the main menu's left half,
// the others' right half. A half wider than the window shows its middle, from
// its top, so a picture drawn for 1024 x 768 shows x 112 to 912 of a half at
// 800 x 600; a half as wide as the window shows all of it. Never larger than
// the window or the picture, so the caller can tell whether it covers the window.
TovRect ShellBackgroundClip(TActiveScreen screen, TovVector2i picture, TovVector2i window);
// Clears what the background will not cover, then draws the background picture
// with the part that belongs to the screen.
void DrawShellBackground(TScreenObjects& objects, TActiveScreen screen);
