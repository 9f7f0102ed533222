// Decodes picture files once: a file whose bytes were decoded before is handed out
// as a copy of that picture, which costs a copy of its pixels instead of a
// decompression. The cache knows a picture by the file's bytes (and the name's
// extension, SDL_image's hint for formats without a signature), so a file written
// anew is decoded anew however fast it was rewritten. Only small pictures are kept
// (button sheets, markers, panels, icons), within a fixed budget, so large ones
// (the city map, the level) never stay in memory twice.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct SDL_Surface;

namespace TovImageCache {
// A new surface the caller owns, or nullptr when the file cannot be decoded
// (SDL_image's error is then set).
SDL_Surface* Decode(const std::string& path);
// Pictures actually decoded since the start (tests and benchmarks read it).
uint64_t DecodeCount();
// Frees every kept picture (before SDL quits), unless they are kept across runs.
void Clear();
// For test binaries that start the program hundreds of times in one process: keeps
// pictures of any size, within `budget` bytes of pixels, across the framework's
// shut-down and start-up, so that the city map and the level are decoded once per
// process. 0 restores the game's own limits and frees what they do not allow.
void KeepAcrossRuns(size_t budget);
}  // namespace TovImageCache
