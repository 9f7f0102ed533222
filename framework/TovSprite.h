// The framework's one picture type: an image, the region of it that is shown (the
// clip rectangle), a screen position with a hot spot, a surface alpha and a
// visibility flag. Sprite sheets are used by switching the clip rectangle.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <string>

#include "framework/TovObject.h"
#include "framework/Types.h"

enum class TovDisplayFormatMode : uint8_t { Auto = 0, Opaque = 1, Alpha = 2 };

class TovSprite : public TovObject {
 public:
  TovSprite() = default;
  ~TovSprite() override;
  TovSprite(const TovSprite&) = delete;
  TovSprite& operator=(const TovSprite&) = delete;

  // The whole image: clip rectangle (0, 0, -1, -1).
  bool LoadImage(const std::string& fileName);
  // Loads ExecutableDirectory() + fileName. A name equal to the last one asked for
  // returns false and changes nothing; an empty, missing or undecodable file is
  // logged as an Error and keeps the previous image. A clip w or h of 0 or less
  // means the image's full width or height.
  bool LoadImage(const std::string& fileName, const TovRect& clip);
  // Converts the image to the display's pixel format, once in the sprite's life.
  void ConvertToDisplayFormat(TovDisplayFormatMode mode);
  // Frees an owned image (a borrowed one is only let go) and forgets the file
  // name, the conversion and the clip rectangle, so that the same file can be
  // loaded again; Position, Origin, Alpha and Visible stay as they are.
  void Unload();
  // Borrows the other sprite's image (when it has one); a borrowed image is never freed.
  void ShareImage(const TovSprite& other);

  void SetClipRect(const TovRect& clip) { ClipRect = clip; }
  TovRect GetClipRect() const { return ClipRect; }
  void Move(const TovVector2i& delta);
  int32_t Width() const { return ClipRect.w; }
  int32_t Height() const { return ClipRect.h; }
  // Pixel size of the loaded image; 0 without one.
  int32_t ImageWidth() const { return Image ? Image->w : 0; }
  int32_t ImageHeight() const { return Image ? Image->h : 0; }

  // The screen rectangle that Draw covers with opaque pixels: the drawn part of
  // the clip rectangle of a visible image, fully opaque, without alpha channel
  // or colour key; empty otherwise.
  TovRect OpaqueArea() const;
  // The first row from which every row of the image is opaque across its whole
  // width (0 for an image without alpha channel or colour key, ImageHeight when
  // its last row is not, or without an image). Reads every pixel it vouches for:
  // meant for loading, before SkipTransparentRuns.
  int32_t OpaqueRowsFrom() const;
  // A picture with an alpha channel is kept run-length encoded: its fully
  // transparent runs cost nothing to draw and its opaque runs are copied.
  void SkipTransparentRuns();

  void SetColorKey(TovColor color);
  void SetColorKeyFromPixel(const TovVector2i& pixel);

  void Draw();
  // A null target means the display's screen.
  void DrawTo(SDL_Surface* target);
  void DrawToSprite(TovSprite& other);

  // left <= x < left + Width and top <= y < top + Height, with (left, top) =
  // Position - Origin; visibility plays no part.
  bool Contains(const TovVector2i& point) const;
  bool MouseOver() const;
  // MouseOver and the left button released in this frame.
  bool Clicked() const;

  // Set by LoadImage, ShareImage and ConvertToDisplayFormat; callers only read them.
  std::string FileName;
  bool Converted = false;
  bool SharesImage = false;
  std::string ImageType;
  TovRect ClipRect{0, 0, 0, 0};
  SDL_Surface* Image = nullptr;

  // Written by callers directly.
  bool Visible = true;
  uint8_t Alpha = 255;
  TovVector2i Origin{0, 0};
  TovVector2i Position{0, 0};

 private:
  // Makes the surface the sprite's own image, releasing an owned predecessor.
  void ReplaceImage(SDL_Surface* image);
  void ApplyColorKey(uint32_t key);
};

// Whether two visible sprites with images overlap in a non-transparent pixel, each
// taken with its current clip rectangle at its Position (Origin is not applied).
bool SpritesCollide(const TovSprite& a, const TovSprite& b);
