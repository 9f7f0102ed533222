#include "framework/TovImageCache.h"

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>
#include <sys/stat.h>

#include <list>

namespace {
// A picture of up to 1 MB of pixels is kept, all of them together within 6 MB:
// every small sheet of the game fits, while the city map (17 MB) never does.
constexpr size_t kLargestKept = 1u << 20;
constexpr size_t kBudget = 6u << 20;

struct Entry {
  std::string Path;
  off_t Size;
  time_t Modified;
  long ModifiedNs;
  SDL_Surface* Picture;
  size_t Bytes() const { return size_t(Picture->pitch) * Picture->h; }
};

std::list<Entry>& Kept() {
  static std::list<Entry> kept;  // most recently used first
  return kept;
}
uint64_t gDecoded = 0;

SDL_Surface* CopyOf(SDL_Surface* picture) {
  // SDL_ConvertSurface copies pixels, palette, colour key and alpha as they are.
  return SDL_ConvertSurface(picture, picture->format, picture->flags);
}

void Keep(const std::string& path, const struct stat& info, SDL_Surface* decoded) {
  std::list<Entry>& kept = Kept();
  size_t bytes = size_t(decoded->pitch) * decoded->h;
  if (bytes > kLargestKept) return;
  SDL_Surface* copy = CopyOf(decoded);
  if (!copy) return;
  kept.push_front({path, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec, copy});
  size_t total = 0;
  for (auto it = kept.begin(); it != kept.end();) {
    total += it->Bytes();
    if (total > kBudget) {
      SDL_FreeSurface(it->Picture);
      it = kept.erase(it);
    } else {
      ++it;
    }
  }
}
}  // namespace

SDL_Surface* TovImageCache::Decode(const std::string& path) {
  struct stat info {};
  bool known = stat(path.c_str(), &info) == 0;
  if (known) {
    std::list<Entry>& kept = Kept();
    for (auto it = kept.begin(); it != kept.end(); ++it) {
      if (it->Path != path || it->Size != info.st_size || it->Modified != info.st_mtim.tv_sec ||
          it->ModifiedNs != info.st_mtim.tv_nsec)
        continue;
      kept.splice(kept.begin(), kept, it);
      return CopyOf(it->Picture);
    }
  }
  SDL_Surface* decoded = IMG_Load(path.c_str());
  ++gDecoded;
  if (decoded && known) Keep(path, info, decoded);
  return decoded;
}

uint64_t TovImageCache::DecodeCount() { return gDecoded; }

void TovImageCache::Clear() {
  for (Entry& entry : Kept()) SDL_FreeSurface(entry.Picture);
  Kept().clear();
}
