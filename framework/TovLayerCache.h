// A copy of the display's screen, kept to be put back: a screen composes what
// stays the same from frame to frame (background, shaded panels, fixed texts)
// once, stores it with a key that names everything it depends on, and restores it
// each frame while the key is unchanged, drawing only what changes on top.
#pragma once

#include <cstdint>

struct SDL_Surface;

class TovLayerCache {
 public:
  TovLayerCache() = default;
  ~TovLayerCache();
  TovLayerCache(const TovLayerCache&) = delete;
  TovLayerCache& operator=(const TovLayerCache&) = delete;

  // A stored copy of the screen's current size exists for this key.
  bool Holds(uint64_t key) const;
  // Copies the whole screen under the key; nothing without a window.
  void Store(uint64_t key);
  // Copies the stored picture back onto the screen.
  void Restore() const;
  // Forgets the copy (the next Holds is false).
  void Drop();

 private:
  SDL_Surface* Copy = nullptr;
  uint64_t Key = 0;
};

// Mixes one more value into a cache key (64-bit FNV-1a over its bytes).
uint64_t MixKey(uint64_t key, uint64_t value);
