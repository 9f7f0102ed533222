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

#include "app/ShellState.h"
#include "framework/TovLayerCache.h"

class TStaticLayer {
 public:
  TStaticLayer();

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
  // Made by the first layer, freed with the last.
  std::shared_ptr<TovLayerCache> Cache;
};

// Clears what the background will not cover, then draws the background picture
// with the half that belongs to the screen (the main menu's left, the others' right).
void DrawShellBackground(TActiveScreen screen);
