// A cairo drawing surface with text in the house font and writers for PNG, JPEG and XPM.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

#include "kit/Palette.h"
#include "kit/Pen.h"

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
