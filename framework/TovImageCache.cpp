#include "framework/TovImageCache.h"

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>
#include <sys/stat.h>

#include <cstdio>
#include <list>

namespace {
// A picture of up to 1 MB of pixels is kept, all of them together within 6 MB:
// every small sheet of the game fits, while the city map (17 MB) never does.
constexpr size_t kLargestKept = 1u << 20;
constexpr size_t kBudget = 6u << 20;
// Files up to this size are read whole and decoded from memory, so that the bytes
// can tell a picture decoded before (every shipped picture is under 2 MB). A larger
// file is handed to SDL_image to read as it decodes, and is never kept.
constexpr long kLargestFileRead = 16l << 20;

struct Entry {
  std::string Type;   // the name's extension, as SDL_image takes it from a file name
  std::string Bytes;  // the file's bytes
  SDL_Surface* Picture;
  size_t PixelBytes() const { return size_t(Picture->pitch) * Picture->h; }
};

struct Limits {
  size_t Largest = kLargestKept;
  size_t Budget = kBudget;
  bool AcrossRuns = false;
};
Limits gLimits;

std::list<Entry>& Kept() {
  static std::list<Entry> kept;  // most recently used first
  return kept;
}
uint64_t gDecoded = 0;

SDL_Surface* CopyOf(SDL_Surface* picture) {
  // SDL_ConvertSurface copies pixels, palette, colour key and alpha as they are.
  return SDL_ConvertSurface(picture, picture->format, picture->flags);
}

// Frees the pictures the limits do not allow: larger ones, and the least recently
// used beyond the budget.
void Trim() {
  std::list<Entry>& kept = Kept();
  size_t total = 0;
  for (auto it = kept.begin(); it != kept.end();) {
    if (it->PixelBytes() <= gLimits.Largest) total += it->PixelBytes();
    if (it->PixelBytes() > gLimits.Largest || total > gLimits.Budget) {
      SDL_FreeSurface(it->Picture);
      it = kept.erase(it);
    } else {
      ++it;
    }
  }
}

void Keep(Entry entry, SDL_Surface* decoded) {
  if (size_t(decoded->pitch) * decoded->h > gLimits.Largest) return;
  entry.Picture = CopyOf(decoded);
  if (!entry.Picture) return;
  Kept().push_front(std::move(entry));
  Trim();
}

// The whole file, when it is a regular file SDL_image would read and not too large.
bool ReadWhole(const std::string& path, std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  struct stat info {};
  bool ok = fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode) &&
            info.st_size <= kLargestFileRead;
  if (ok) {
    bytes.resize(size_t(info.st_size));
    ok = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
         std::fgetc(file) == EOF;
  }
  std::fclose(file);
  return ok;
}

// SDL_image's type hint for a file name: what follows its last dot.
std::string TypeOf(const std::string& path) {
  size_t dot = path.rfind('.');
  return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}
}  // namespace

SDL_Surface* TovImageCache::Decode(const std::string& path) {
  Entry entry;
  if (!ReadWhole(path, entry.Bytes)) {
    ++gDecoded;
    return IMG_Load(path.c_str());
  }
  entry.Type = TypeOf(path);
  std::list<Entry>& kept = Kept();
  for (auto it = kept.begin(); it != kept.end(); ++it) {
    // Files of other sizes differ at once; pictures of one size within their first header.
    if (it->Bytes != entry.Bytes || it->Type != entry.Type) continue;
    kept.splice(kept.begin(), kept, it);
    return CopyOf(it->Picture);
  }
  // IMG_Load does the same with the file: its extension as the hint, the bytes as read.
  SDL_RWops* source = SDL_RWFromConstMem(entry.Bytes.data(), int(entry.Bytes.size()));
  SDL_Surface* decoded =
      source ? IMG_LoadTyped_RW(source, 1, entry.Type.empty() ? nullptr : entry.Type.data())
             : IMG_Load(path.c_str());
  ++gDecoded;
  if (decoded) Keep(std::move(entry), decoded);
  return decoded;
}

uint64_t TovImageCache::DecodeCount() { return gDecoded; }

void TovImageCache::Clear() {
  if (gLimits.AcrossRuns) return;
  for (Entry& entry : Kept()) SDL_FreeSurface(entry.Picture);
  Kept().clear();
}

void TovImageCache::KeepAcrossRuns(size_t budget) {
  gLimits = budget ? Limits{budget, budget, true} : Limits{};
  Trim();
}
