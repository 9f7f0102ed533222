// The built resource tree's pictures read back with SDL_image, as the content tests
// check them against the layouts the game clips from.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

#include <memory>
#include <string>

#include "framework/Types.h"

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The resource tree the game reads: ../resources/ beside the test binary's folder.
inline std::string ResourceDir() { return ExecutableDirectory() + "../resources/"; }

// A picture of the tree as it is stored (its own pixel format); null when it cannot be read.
inline SurfacePtr LoadResource(const std::string& relative) {
  return SurfacePtr(IMG_Load((ResourceDir() + relative).c_str()), &SDL_FreeSurface);
}

// Any picture file converted to one known 32-bit layout, 0xAARRGGBB per pixel;
// null when it cannot be read.
inline SurfacePtr LoadArgb(const std::string& path) {
  SurfacePtr raw(IMG_Load(path.c_str()), &SDL_FreeSurface);
  if (!raw) return SurfacePtr(nullptr, &SDL_FreeSurface);
  SDL_PixelFormat argb = *raw->format;
  argb.palette = nullptr;
  argb.BitsPerPixel = 32;
  argb.BytesPerPixel = 4;
  argb.Rmask = 0x00FF0000, argb.Gmask = 0x0000FF00, argb.Bmask = 0x000000FF;
  argb.Amask = 0xFF000000;
  argb.Rshift = 16, argb.Gshift = 8, argb.Bshift = 0, argb.Ashift = 24;
  argb.Rloss = argb.Gloss = argb.Bloss = argb.Aloss = 0;
  argb.colorkey = 0;
  argb.alpha = 255;
  return SurfacePtr(SDL_ConvertSurface(raw.get(), &argb, SDL_SWSURFACE), &SDL_FreeSurface);
}
