// One line of text drawn with an SDL_ttf font. The text is rendered only when
// something that changes its picture has changed; drawing an unchanged text is
// a single blit of the kept rendering.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <string>

#include "framework/Types.h"

// Placement of a text against its target, per axis: None keeps the given
// coordinate, Start is 0, End the far edge, Center the middle.
enum class TovAlign : uint8_t { None = 0, Start = 1, End = 2, Center = 3 };
enum class TovRenderQuality : uint8_t { Solid = 0, Blended = 1 };
// How the text bytes are read: Unicode (each text turned into UCS-2 first), Utf8,
// Latin1.
enum class TovTextEncoding : uint8_t { Unicode = 0, Utf8 = 1, Latin1 = 2 };

// A set of style bits: combine with |, e.g. TovFontStyle::Bold | TovFontStyle::Italic.
enum class TovFontStyle : uint32_t { Normal = 0, Bold = 1, Italic = 2, Underline = 4 };
constexpr TovFontStyle operator|(TovFontStyle a, TovFontStyle b) {
  return static_cast<TovFontStyle>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasStyle(TovFontStyle set, TovFontStyle bit) {
  return (static_cast<uint32_t>(set) & static_cast<uint32_t>(bit)) != 0;
}

class TovTrueTypeFont {
 public:
  // Draws onto the display's screen; see SetTarget.
  TovTrueTypeFont() = default;
  ~TovTrueTypeFont();
  TovTrueTypeFont(const TovTrueTypeFont&) = delete;
  TovTrueTypeFont& operator=(const TovTrueTypeFont&) = delete;

  // Opens ExecutableDirectory() + fileName at the point size and resets the style to
  // normal. An empty, missing or unreadable file is logged as an Error; the font then
  // keeps the handle it had.
  void LoadFont(const std::string& fileName, int size);
  void SetStyle(TovFontStyle style);
  void SetEncoding(TovTextEncoding encoding);
  void SetRenderQuality(TovRenderQuality quality);
  // Always renders again at the next non-empty DrawText, even for the same colour.
  void SetColor(TovColor color);
  void SetText(const std::string& text);
  const std::string& GetText() const { return Text; }
  // Size of the current text as TTF_SizeText measures it (Latin-1); 0 without a font.
  int32_t TextWidth();
  int32_t TextHeight();
  int32_t MeasureWidth(const std::string& text);
  // Uses the other font's handle too; the handle is closed when its last user lets
  // go of it, so neither font can close it under the other.
  void ShareFont(const TovTrueTypeFont& other);
  // A non-empty text becomes the current text; an empty one draws the last
  // rendering again without rendering.
  void DrawText(const TovVector2i& position, const std::string& text, TovAlign vertical,
                TovAlign horizontal);

  // A null target, the default, follows the display's current screen.
  void SetTarget(SDL_Surface* target) { Target = target; }
  bool HasFont() const { return Handle != nullptr; }
  TTF_Font* FontHandle() const { return Handle.get(); }
  TovFontStyle GetStyle() const { return Style; }
  TovColor GetColor() const { return Color; }
  // Number of SDL_ttf renderings so far; what the render-once rule is checked by.
  int64_t RenderCount() const { return Renders; }

 private:
  void Render();
  SDL_Surface* RenderSurface() const;
  void ApplyStyle() const;
  SDL_Surface* CurrentTarget() const;
  void Measure();

  SDL_Surface* Rendered = nullptr;
  SDL_Surface* Target = nullptr;
  std::shared_ptr<TTF_Font> Handle;
  TovRenderQuality Quality = TovRenderQuality::Solid;
  TovFontStyle Style = TovFontStyle::Normal;
  TovTextEncoding Encoding = TovTextEncoding::Unicode;
  TovColor Color{0, 0, 0};
  bool NeedsRender = true;
  std::string Text;

  bool SizeKnown = false;
  int32_t MeasuredWidth = 0, MeasuredHeight = 0;
  int64_t Renders = 0;
};

// Called by the application container just before it shuts SDL_ttf down: fonts
// opened until then never close their handles afterwards (the library freed them).
void TovFontLibraryClosing();
