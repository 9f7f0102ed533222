// A cairo drawing surface with the house palette and writers for PNG, JPEG and XPM.
#pragma once

#include <cairo.h>

#include <cmath>

#include <cstdint>
#include <string>

struct Rgb {
  double r, g, b;
};

// The palette every picture draws from.
namespace Palette {
constexpr Rgb Cream{0xF6 / 255.0, 0xEF / 255.0, 0xD9 / 255.0};
constexpr Rgb Terracotta{0xC8 / 255.0, 0x55 / 255.0, 0x3D / 255.0};
constexpr Rgb Ochre{0xE0 / 255.0, 0xA4 / 255.0, 0x58 / 255.0};
constexpr Rgb Pine{0x3E / 255.0, 0x6B / 255.0, 0x48 / 255.0};
constexpr Rgb River{0x4F / 255.0, 0x86 / 255.0, 0xC6 / 255.0};
constexpr Rgb Slate{0x2E / 255.0, 0x34 / 255.0, 0x40 / 255.0};
constexpr Rgb White{1, 1, 1};
constexpr Rgb Magenta{1, 0, 1};  // the colour key: used nowhere in a drawing
}  // namespace Palette

// Adds a closed rounded rectangle to the current path (as a new sub-path).
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);

Rgb Mix(Rgb a, Rgb b, double t);  // t = 0 gives a, 1 gives b
Rgb Lighter(Rgb c, double amount);
Rgb Darker(Rgb c, double amount);

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return Cr; }
  int width() const { return Width; }
  int height() const { return Height; }

  void Fill(Rgb c, double alpha = 1.0);
  void SetColor(Rgb c, double alpha = 1.0);
  void RoundedRect(double x, double y, double w, double h, double radius);
  // Text in DejaVu Sans; (x, y) is the baseline start unless centred.
  void Text(const std::string& utf8, double x, double y, double size, Rgb c, bool bold = false);
  void TextCentered(const std::string& utf8, double cx, double baselineY, double size, Rgb c,
                    bool bold = false);
  double TextWidth(const std::string& utf8, double size, bool bold = false);
  // Silhouettes against a colour key are drawn without anti-aliasing so no key
  // colour fringe shows; call Smooth() again for the inner details.
  void Hard() { cairo_set_antialias(Cr, CAIRO_ANTIALIAS_NONE); }
  void Smooth() { cairo_set_antialias(Cr, CAIRO_ANTIALIAS_DEFAULT); }

  // Replaces every pixel whose alpha is below `threshold` with opaque magenta and
  // makes every other pixel opaque: the picture is then ready for a colour key.
  void KeyTransparency(int threshold = 128);

  void SavePng(const std::string& path);
  void SaveJpeg(const std::string& path, int quality = 92);
  void SaveXpm(const std::string& path, const std::string& name);

  uint32_t Pixel(int x, int y);  // ARGB, premultiplied as cairo keeps it

 private:
  cairo_surface_t* Surface;
  cairo_t* Cr;
  int Width, Height;
};
