/*
 * Loads, converts, draws and hit-tests sprites whose image is either owned or borrowed from
 * another sprite, with ReplaceImage as the only place an image is swapped. An owned predecessor is
 * freed there, and a borrowed one is left to its owner. Drawing goes to the display's screen
 * unless a target is given. An opaque picture is first tried as a straight pixel copy, then
 * blitted by SDL with the sprite's alpha. Hover and click tests read the display's cursor and the
 * input helper's mouse.
 */
#include "framework/TovSprite.h"

#include <SDL/SDL_image.h>

#include <algorithm>

#include "framework/Pixels.h"
#include "framework/TovImageCache.h"
#include "framework/TAppContainer.h"
#include "framework/TovInputHelper.h"
#include "framework/TovLogger.h"

namespace {
// Colour keys are always set with run-length acceleration: SDL then skips the
// transparent runs instead of testing every pixel.
constexpr uint32_t kColorKeyFlags = SDL_SRCCOLORKEY | SDL_RLEACCEL | SDL_HWACCEL;

// Null without a display, so Draw then does nothing.
SDL_Surface* DisplayScreen() {
  TovSurface* display = Display();
  return display ? display->Screen : nullptr;
}
}  // namespace

TovSprite::~TovSprite() {
  if (Image && !SharesImage) SDL_FreeSurface(Image);
}

// Frees only when the new surface differs, so handing the sprite its own image again never frees
// what becomes its image.
void TovSprite::ReplaceImage(SDL_Surface* image) {
  if (Image && !SharesImage && Image != image) SDL_FreeSurface(Image);
  Image = image;
  SharesImage = false;
}

bool TovSprite::LoadImage(const std::string& fileName) {
  return LoadImage(fileName, MakeRect(0, 0, -1, -1));
}

bool TovSprite::LoadImage(const std::string& fileName, const TovRect& clip) {
  // FileName is set before the checks, so after a failed load the same name returns false until
  // Unload clears it.
  if (fileName == FileName) return false;
  FileName = fileName;
  if (fileName.empty()) {
    Logger().LogMessage("No filename specifies.", TovLogLevel::Error);
    return false;
  }
  const std::string path = ExecutableDirectory() + fileName;
  ImageType = UpperFileExt(fileName);
  if (!FileExists(path)) {
    Logger().LogMessage("File not found: " + path, TovLogLevel::Error);
    return false;
  }
  SDL_Surface* loaded = TovImageCache::Decode(path);
  if (!loaded) {
    Logger().LogMessage("Cannot decode image " + path + ": " + IMG_GetError(), TovLogLevel::Error);
    return false;
  }
  ReplaceImage(loaded);
  // Example: the default clip (0, 0, -1, -1) on a 64x32 image becomes (0, 0, 64, 32).
  SetClipRect(MakeRect(clip.x, clip.y, clip.w > 0 ? clip.w : loaded->w,
                       clip.h > 0 ? clip.h : loaded->h));
  return true;
}

void TovSprite::ConvertToDisplayFormat(TovDisplayFormatMode mode) {
  // Converted is set before converting, so a failed conversion is not tried again.
  if (Converted || !Image) return;
  Converted = true;
  bool opaque;
  switch (mode) {
    // A picture without an alpha channel or colour key (a JPEG photo, an RGB PNG)
    // gains nothing from per-pixel alpha but the cost of blending every pixel.
    case TovDisplayFormatMode::Auto:
      // Example: an RGB PNG with no alpha mask and no key goes through SDL_DisplayFormat; a BMP
      // always does.
      opaque = ImageType == "BMP" || (Image->format->Amask == 0 && !(Image->flags & SDL_SRCCOLORKEY));
      break;
    case TovDisplayFormatMode::Opaque: opaque = true; break;
    case TovDisplayFormatMode::Alpha: opaque = false; break;
    default: return;
  }
  SDL_Surface* converted = opaque ? SDL_DisplayFormat(Image) : SDL_DisplayFormatAlpha(Image);
  if (!converted) {
    Logger().LogMessage("Cannot convert image " + FileName + ": " + SDL_GetError(),
                        TovLogLevel::Error);
    return;
  }
  // The converted copy is owned even when the old image was borrowed; the borrowed one stays with
  // its owner.
  ReplaceImage(converted);
}

void TovSprite::Unload() {
  if (Image && !SharesImage) SDL_FreeSurface(Image);
  Image = nullptr;
  SharesImage = false;
  Converted = false;
  FileName.clear();
  ImageType.clear();
  ClipRect = MakeRect(0, 0, 0, 0);
}

void TovSprite::ShareImage(const TovSprite& other) {
  // Taking the image already held returns early; otherwise an owned image would be marked borrowed
  // and never freed.
  if (!other.Image || other.Image == Image) return;
  ReplaceImage(other.Image);
  SharesImage = true;
}

TovRect TovSprite::OpaqueArea() const {
  if (!Image || !Visible || Alpha != SDL_ALPHA_OPAQUE || Image->format->Amask != 0 ||
      (Image->flags & SDL_SRCCOLORKEY))
    return MakeRect(0, 0, 0, 0);
  // Only the part of the clip rectangle that lies on the image is drawn.
  const int64_t left = std::max<int64_t>(ClipRect.x, 0), top = std::max<int64_t>(ClipRect.y, 0);
  // Example: clip (-4, 0, 20, 10) on a 16x10 image gives left 0 and right 16, so the area starts 4
  // pixels right of Position - Origin and is 16 wide.
  const int64_t right = std::min<int64_t>(int64_t(ClipRect.x) + ClipRect.w, Image->w);
  const int64_t bottom = std::min<int64_t>(int64_t(ClipRect.y) + ClipRect.h, Image->h);
  if (right <= left || bottom <= top) return MakeRect(0, 0, 0, 0);
  return MakeRect(int32_t(Position.x - Origin.x + (left - ClipRect.x)),
                  int32_t(Position.y - Origin.y + (top - ClipRect.y)), int32_t(right - left),
                  int32_t(bottom - top));
}

int32_t TovSprite::OpaqueRowsFrom() const {
  if (!Image) return 0;
  const SDL_PixelFormat* format = Image->format;
  // A colour key may make any row transparent, so no row is vouched for.
  if (Image->flags & SDL_SRCCOLORKEY) return Image->h;
  if (format->Amask == 0) return 0;
  // Scans upward and stops at the first row holding a pixel whose alpha bits are not all set.
  // Example: in 10 rows with a translucent pixel in row 6 and rows 7 to 9 opaque, it returns 7.
  int32_t row = Image->h;
  for (; row > 0; --row)
    for (int32_t x = 0; x < Image->w; ++x)
      if ((GetPixel(Image, x, row - 1) & format->Amask) != format->Amask) return row;
  return row;
}

void TovSprite::SkipTransparentRuns() {
  if (Image && Image->format->Amask) SDL_SetAlpha(Image, SDL_SRCALPHA | SDL_RLEACCEL, Alpha);
}

void TovSprite::Move(const TovVector2i& delta) {
  Position.x += delta.x;
  Position.y += delta.y;
}

void TovSprite::ApplyColorKey(uint32_t key) { SDL_SetColorKey(Image, kColorKeyFlags, key); }

void TovSprite::SetColorKey(TovColor color) {
  if (Image) ApplyColorKey(SDL_MapRGB(Image->format, color.r, color.g, color.b));
}

void TovSprite::SetColorKeyFromPixel(const TovVector2i& pixel) {
  if (Image) ApplyColorKey(GetPixel(Image, pixel.x, pixel.y));
}

void TovSprite::Draw() { DrawTo(DisplayScreen()); }

void TovSprite::DrawToSprite(TovSprite& other) { DrawTo(other.Image); }

void TovSprite::DrawTo(SDL_Surface* target) {
  // Drawing onto its own image is skipped, since source and target would be the same surface.
  if (!target) target = DisplayScreen();
  if (!Image || !target || !Visible || Image == target) return;
  // SDL drops a colour-keyed image's RLE encoding whenever the alpha call leaves
  // out SDL_RLEACCEL, and re-encodes it at the next blit: keeping the flag keeps
  // the fast path (the picture is the same either way).
  // An opaque picture without key or alpha is a straight copy (see CopyPixels).
  if (Alpha == SDL_ALPHA_OPAQUE && !(Image->flags & SDL_SRCCOLORKEY) && Image->format->Amask == 0 &&
      CopyPixels(Image, ClipRect, target, Position.x - Origin.x, Position.y - Origin.y))
    return;
  const uint32_t rle = (Image->flags & (SDL_SRCCOLORKEY | SDL_RLEACCELOK)) ? SDL_RLEACCEL : 0;
  SDL_SetAlpha(Image, SDL_SRCALPHA | rle, Alpha);
  // The destination takes the clip size; SDL_UpperBlit clips both rectangles to their surfaces.
  SDL_Rect source = MakeSdlRect(ClipRect.x, ClipRect.y, ClipRect.w, ClipRect.h);
  SDL_Rect dest = MakeSdlRect(Position.x - Origin.x, Position.y - Origin.y, ClipRect.w,
                              ClipRect.h);
  SDL_UpperBlit(Image, &source, target, &dest);
}

bool TovSprite::Contains(const TovVector2i& point) const {
  // 64-bit sums keep Position - Origin plus the clip size from overflowing 32 bits.
  const int64_t left = int64_t(Position.x) - Origin.x, top = int64_t(Position.y) - Origin.y;
  return point.x >= left && point.x < left + ClipRect.w && point.y >= top &&
         point.y < top + ClipRect.h;
}

bool TovSprite::MouseOver() const {
  TovSurface* display = Display();
  return Image && display && Contains(display->Cursor);
}

bool TovSprite::Clicked() const {
  // Without an input helper nothing counts as clicked.
  return MouseOver() && InputHelper && InputHelper->Mouse->LeftReleased();
}

bool SpritesCollide(const TovSprite& a, const TovSprite& b) {
  if (!a.Visible || !b.Visible || !a.Image || !b.Image) return false;
  // Only the shown part of each image, its clip rectangle, is compared.
  SDL_Rect clipA = MakeSdlRect(a.ClipRect.x, a.ClipRect.y, a.ClipRect.w, a.ClipRect.h);
  SDL_Rect clipB = MakeSdlRect(b.ClipRect.x, b.ClipRect.y, b.ClipRect.w, b.ClipRect.h);
  return PixelCollision(a.Image, &clipA, b.Image, &clipB, a.Position.x, a.Position.y,
                        b.Position.x, b.Position.y);
}
