#include "framework/TovColumnTiles.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "framework/TovSprite.h"
#include "framework/TovSurface.h"

namespace {
// A copy of `width` columns of the image from `left` on, with its key and alpha.
SDL_Surface* CopyColumns(SDL_Surface* image, int32_t left, int32_t width) {
  const SDL_PixelFormat* f = image->format;
  SDL_Surface* column = SDL_CreateRGBSurface(SDL_SWSURFACE, width, image->h, f->BitsPerPixel, f->Rmask,
                                             f->Gmask, f->Bmask, f->Amask);
  if (!column) return nullptr;
  if (f->palette && column->format->palette)
    SDL_SetColors(column, f->palette->colors, 0, f->palette->ncolors);
  const size_t offset = size_t(left) * f->BytesPerPixel, bytes = size_t(width) * f->BytesPerPixel;
  for (int32_t y = 0; y < image->h; ++y)
    std::memcpy(static_cast<uint8_t*>(column->pixels) + size_t(y) * column->pitch,
                static_cast<const uint8_t*>(image->pixels) + size_t(y) * image->pitch + offset, bytes);
  if (image->flags & SDL_SRCCOLORKEY) SDL_SetColorKey(column, SDL_SRCCOLORKEY | SDL_RLEACCEL, f->colorkey);
  if (f->Amask) SDL_SetAlpha(column, SDL_SRCALPHA | SDL_RLEACCEL, SDL_ALPHA_OPAQUE);
  return column;
}
}  // namespace

TovColumnTiles::~TovColumnTiles() { Clear(); }

void TovColumnTiles::Clear() {
  for (SDL_Surface* column : Columns) SDL_FreeSurface(column);
  Columns.clear();
  PictureWidth = PictureHeight = 0;
}

bool TovColumnTiles::Cut(const TovSprite& picture, int32_t columnWidth) {
  Clear();
  SDL_Surface* image = picture.Image;
  if (!image || columnWidth < 1 || image->w < 1 || image->h < 1) return false;
  // SDL encodes a run-length surface at its first blit and then frees its raw
  // pixels: one blit of a pixel into this scratch surface does that at once, so
  // the cut adds one column's raw copy to the loading's peak, not the picture's.
  // (The first blit to the screen encodes the column anew for it.)
  const SDL_PixelFormat* f = image->format;
  SDL_Surface* scratch = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, 0);
  if (!scratch) return false;
  if (SDL_MUSTLOCK(image) && SDL_LockSurface(image) != 0) {
    SDL_FreeSurface(scratch);
    return false;
  }
  // 64 bits: a column width near the int limit must not wrap the next column's left edge.
  for (int64_t left = 0; left < image->w; left += columnWidth) {
    SDL_Surface* column = CopyColumns(image, int32_t(left), int32_t(std::min<int64_t>(columnWidth, image->w - left)));
    if (!column) break;
    SDL_Rect pixel{0, 0, 1, 1};
    SDL_BlitSurface(column, &pixel, scratch, nullptr);
    Columns.push_back(column);
  }
  if (SDL_MUSTLOCK(image)) SDL_UnlockSurface(image);
  SDL_FreeSurface(scratch);
  if (int64_t(Columns.size()) * columnWidth < image->w) {
    Clear();
    return false;
  }
  ColumnWidth = columnWidth;
  PictureWidth = image->w;
  PictureHeight = image->h;
  return true;
}

void TovColumnTiles::DrawAt(const TovVector2i& at, SDL_Surface* target) const {
  if (!target) {
    TovSurface* display = Display();
    target = display ? display->Screen : nullptr;
  }
  if (!target || Columns.empty()) return;
  // The rows that reach into the target, in the picture's and the target's terms
  // (64 bits, so no position overflows; the results fit SDL's 16-bit rectangles).
  const int64_t top = std::max<int64_t>(0, -int64_t(at.y));
  const int64_t bottom = std::min<int64_t>(PictureHeight, int64_t(target->h) - at.y);
  // SDL's rectangles reach 32,767 pixels into a picture: rows below are never drawn.
  if (top >= bottom || top > INT16_MAX) return;
  for (size_t i = 0; i < Columns.size(); ++i) {
    const int64_t left = int64_t(at.x) + int64_t(i) * ColumnWidth;
    const int64_t from = std::max<int64_t>(0, -left);
    const int64_t to = std::min<int64_t>(Columns[i]->w, int64_t(target->w) - left);
    if (from >= to) continue;
    SDL_Rect source{Sint16(from), Sint16(top), Uint16(to - from), Uint16(bottom - top)};
    SDL_Rect dest{Sint16(left + from), Sint16(at.y + top), 0, 0};
    SDL_UpperBlit(Columns[i], &source, target, &dest);
  }
}
