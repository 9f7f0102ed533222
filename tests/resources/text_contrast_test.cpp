// Texts the game draws straight onto generated pictures stay legible: the
// contrast between the text's colour and the art behind it, measured on the
// pictures as they ship, is at least 4.5 : 1 (relative luminance as for web
// text). The area behind a text is the band its letters cover; a few stray
// pixels (a ripple, a highlight) may fall short, at most 2 % of the band.
#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "framework/Types.h"
#include "support/ResourcePictures.h"

namespace {

double Channel(int c) {
  double v = c / 255.0;
  return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(int r, int g, int b) { return 0.2126 * Channel(r) + 0.7152 * Channel(g) + 0.0722 * Channel(b); }

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

struct TextCase {
  const char* name;
  const char* picture;  // in the resource tree
  TovRect band;         // picture pixels behind the text
  TovColor text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class TextContrast : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextContrast, TextStandsOutFromTheArtBehindIt) {
  const TextCase& c = GetParam();
  SurfacePtr picture = LoadArgb(ResourceDir() + c.picture);
  ASSERT_TRUE(picture) << c.picture;
  ASSERT_LE(c.band.x + c.band.w, picture->w);
  ASSERT_LE(c.band.y + c.band.h, picture->h);
  const double text = Luminance(c.text.r, c.text.g, c.text.b);
  std::vector<double> ratios;
  for (int y = c.band.y; y < c.band.y + c.band.h; ++y)
    for (int x = c.band.x; x < c.band.x + c.band.w; ++x) {
      uint32_t p = *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture->pixels) +
                                                      y * picture->pitch + x * 4);
      ratios.push_back(Contrast(text, Luminance((p >> 16) & 255, (p >> 8) & 255, p & 255)));
    }
  std::sort(ratios.begin(), ratios.end());
  const double worst = ratios.front(), second = ratios[ratios.size() / 50];
  std::printf("%-28s contrast: lowest %.2f, 2nd percentile %.2f, median %.2f\n", c.name, worst, second,
              ratios[ratios.size() / 2]);
  EXPECT_GE(second, 4.5);
}

constexpr TovColor kWhite{255, 255, 255}, kBlack{0, 0, 0};

// Where the texts fall: the credits line (10 pt, white) is centred 40 pixels
// above the window's bottom on the main menu's half of background.jpg, which
// the 800 x 600 window shows from x 112 and the 1024 x 768 window whole;
// captions (black, bold) are centred on their buttons.
INSTANTIATE_TEST_SUITE_P(
    Table, TextContrast,
    ::testing::Values(TextCase{"CreditsLine800", "images/background.jpg", {112 + 170, 560, 460, 13}, kWhite},
                      TextCase{"CreditsLine1024", "images/background.jpg", {512 - 230, 728, 460, 13}, kWhite},
                      TextCase{"MenuButton", "images/button.png", {22, 12, 112, 13}, kBlack},
                      TextCase{"MenuButtonHovered", "images/button.png", {156 + 22, 12, 112, 13}, kBlack},
                      TextCase{"FilterButton", "images/button_s.png", {12, 6, 81, 13}, kBlack},
                      TextCase{"FilterButtonOn", "images/button_s.png", {105 + 12, 6, 81, 13}, kBlack},
                      TextCase{"QuizAnswer", "images/qbutton.png", {20, 20, 285, 16}, kBlack},
                      TextCase{"QuizCounter", "images/qAnzahl.png", {20, 15, 44, 15}, kBlack},
                      TextCase{"QuizQuestion", "images/qtitle.png", {10, 20, 680, 22}, kBlack}));

}  // namespace
