// A picture many windows wide, kept as columns of a fixed width, each a surface
// of its own. Drawing a window's width of it then reads each column's rows one
// after another in memory, where one wide surface is read a short piece of every
// long row. At 60 frames a second the caches are cold at each frame, and the
// jump'n'run's 3,760-pixel level costs a quarter as much to draw this way.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <vector>

#include "framework/Types.h"

class TovSprite;

class TovColumnTiles {
 public:
  // Narrow enough that a column's rows lie close together, wide enough that a
  // window needs only a handful of blits (four or five across 800 pixels).
  static constexpr int32_t kColumnWidth = 256;

  TovColumnTiles() = default;
  ~TovColumnTiles();
  TovColumnTiles(const TovColumnTiles&) = delete;
  TovColumnTiles& operator=(const TovColumnTiles&) = delete;

  // Replaces the columns with a copy of the sprite's whole image, in its pixel
  // format, with its colour key and alpha channel; a picture with either is
  // kept run-length encoded (transparent runs cost nothing to draw). False, and
  // empty, without an image, for a width below 1, or when memory runs out.
  bool Cut(const TovSprite& picture, int32_t columnWidth = kColumnWidth);
  void Clear();

  bool Empty() const { return Columns.empty(); }
  int32_t Width() const { return PictureWidth; }
  int32_t Height() const { return PictureHeight; }

  // Draws the whole picture with its top-left corner at `at`, only the columns
  // that reach into the target; a null target means the display's screen. Any
  // position is clipped to the target.
  void DrawAt(const TovVector2i& at, SDL_Surface* target = nullptr) const;

 private:
  std::vector<SDL_Surface*> Columns;
  int32_t ColumnWidth = kColumnWidth;
  int32_t PictureWidth = 0, PictureHeight = 0;
};
