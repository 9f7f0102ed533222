// Decodes picture files once: a file asked for again (same path, size and
// modification time) is handed out as a copy of the picture decoded before, which
// costs a copy of its pixels instead of a decompression. Only small pictures are
// kept (button sheets, markers, panels, icons), within a fixed budget, so large
// ones (the city map, the level) never stay in memory twice.
#pragma once

#include <cstdint>
#include <string>

struct SDL_Surface;

namespace TovImageCache {
// A new surface the caller owns, or nullptr when the file cannot be decoded
// (SDL_image's error is then set).
SDL_Surface* Decode(const std::string& path);
// Pictures actually decoded since the start (tests and benchmarks read it).
uint64_t DecodeCount();
// Frees every kept picture (before SDL quits).
void Clear();
}  // namespace TovImageCache
