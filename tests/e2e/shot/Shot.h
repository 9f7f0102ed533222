// An RGB picture for the end-to-end tests: grabbed from an X window, kept as a PNG
// file, and read by region (fingerprint, mean grey, dark pixels, single pixels).
// One small process does what ImageMagick's import and convert did, at a third to a
// half of their cost, so the tests' waits can look at the screen often on a busy machine.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "LargePages.h"

// A rectangle of a picture, as ImageMagick writes it: WxH+X+Y.
struct TShotArea {
  int X = 0, Y = 0, W = 0, H = 0;
  // Reads "WxH+X+Y"; false for anything else (negative sizes, junk after it).
  static bool Parse(const std::string& text, TShotArea& area);
};

class TShot {
 public:
  int Width() const { return W; }
  int Height() const { return H; }
  bool Empty() const { return W <= 0 || H <= 0; }

  // The window's pixels now ("root": the whole screen); false, with Error set,
  // when the display or the window cannot be read.
  bool Grab(const std::string& window);
  bool Load(const std::string& path);
  // PNG with the fastest compression: the waits save one several times a second.
  bool Save(const std::string& path) const;
  const std::string& Error() const { return Err; }

  // AREA clipped to the picture, as ImageMagick's crop clips.
  TShotArea Clip(const TShotArea& area) const;
  TShot Crop(const TShotArea& area) const;
  // Equal pixels, equal fingerprints (FNV-1a over the area's size and pixels).
  std::string Fingerprint(const TShotArea& area) const;
  // Mean grey (Rec. 709 luma of the stored values) from 0 (black) to 1000 (white).
  int MeanGrey(const TShotArea& area) const;
  // Mean of one channel (0 red, 1 green, 2 blue), 0 to 255.
  int MeanChannel(const TShotArea& area, int channel) const;
  // Pixels whose grey is below 30 % of white: text ink on a light button.
  long DarkPixels(const TShotArea& area) const;
  // Pixels that differ between two pictures of one size; -1 for different sizes.
  long Changes(const TShot& other) const;
  // The topmost row in AREA holding a pixel of colour RGB ("r,g,b"); -1 for none.
  int TopOf(const TShotArea& area, const std::string& rgb) const;
  // "r,g,b" of one pixel; empty outside the picture.
  std::string Pixel(int x, int y) const;
  TShotArea Whole() const { return {0, 0, W, H}; }

 private:
  const uint8_t* At(int x, int y) const { return &Rgb[(static_cast<size_t>(y) * W + x) * 3]; }
  int Luma(const uint8_t* p) const;
  int Grey(const uint8_t* p) const;
  bool WritePng(FILE* file) const;
  void StoreStrip(struct _XImage& strip, int top);
  static constexpr int kStripRows = 32;

  int W = 0, H = 0;
  std::vector<uint8_t, TLargePages<uint8_t>> Rgb;
  std::string Err;
};
