// The generated menu, widget, quiz and memory pictures, read back as the game
// reads them: sizes and frame sheets the code clips from, colour keys taken
// from pixel (0, 0), and the screen layouts built from those sizes.
#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>
#include <SDL/SDL_ttf.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "framework/Types.h"
#include "support/ResourcePictures.h"

namespace {

// Loads the generated UI pictures through LoadResource and checks them as the game uses them. The
// Sheets table gives each picture's expected size and the frame rectangles clipped from it.
// Parameterised suites check every sheet's size and frame bounds and that frame centres are drawn
// and opaque; for sheets marked keyed they also check the magenta key at pixel (0, 0), with no
// blended fringe and no translucency. Further tests compare frame pairs that must look different,
// check the quiz screen's rectangles against each other and the 800 x 600 window, and measure
// DejaVu Sans text with SDL_ttf against picture widths. Loops that read pixels lock the surface
// first and unlock it afterwards.
struct Rect {
  int x, y, w, h;
};

// Channels are widened to int so that FrameDifference can subtract them before taking std::abs.
struct Rgba {
  int r, g, b, a;
};

// Reads the packed value of one pixel in the surface's own format, for 1 to 4 bytes per pixel;
// there is no bounds check, so callers keep x and y inside the surface.
Uint32 RawPixel(SDL_Surface* s, int x, int y) {
  const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
  switch (s->format->BytesPerPixel) {
    case 1: return *p;
    case 2: return *reinterpret_cast<const Uint16*>(p);
    // No 3-byte integer type exists, so the three bytes are combined in the machine's byte order.
    case 3: return SDL_BYTEORDER == SDL_BIG_ENDIAN ? (p[0] << 16 | p[1] << 8 | p[2])
                                                   : (p[0] | p[1] << 8 | p[2] << 16);
    default: return *reinterpret_cast<const Uint32*>(p);
  }
}

// SDL_GetRGBA decodes with the surface's own format, so a palettised image yields its palette
// colour and a format without alpha reports a as 255.
Rgba PixelAt(SDL_Surface* s, int x, int y) {
  Uint8 r, g, b, a;
  SDL_GetRGBA(RawPixel(s, x, y), s->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

// Alpha is ignored, so a magenta pixel counts as the key whatever its alpha.
bool IsKey(const Rgba& p) { return p.r == 255 && p.g == 0 && p.b == 255; }

// A blend of the key into a drawn edge: strongly magenta but not the key itself.
bool IsKeyFringe(const Rgba& p) { return !IsKey(p) && p.r > 170 && p.b > 170 && p.g < 90; }

// Frames run row by row, left to right; for example Grid(2, 2, 105, 25) gives origins (0,0),
// (105,0), (0,25), (105,25).
std::vector<Rect> Grid(int cols, int rows, int w, int h) {
  std::vector<Rect> frames;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) frames.push_back({c * w, r * h, w, h});
  return frames;
}

// The two card backs in the top row, the fifteen pictures in the bottom row.
std::vector<Rect> MemoryTiles() {
  // Card backs sit at x 0 and 80 in row y 0; picture i sits at x 80 * i in row y 80, making 17
  // tiles that fit the 1200 x 160 sheet.
  std::vector<Rect> tiles = {{0, 0, 80, 80}, {80, 0, 80, 80}};
  for (const Rect& r : Grid(15, 1, 80, 80)) tiles.push_back({r.x, 80, 80, 80});
  return tiles;
}

// One row of the table: a picture, its expected size, and every rectangle the tests treat as a
// frame of it.
struct Sheet {
  const char* file;  // relative to the resource tree
  int width, height;
  std::vector<Rect> frames;
  bool keyed;  // the game takes a colour key from pixel (0, 0)
  // Only pokal.png sets this to false, and FrameCentresAreDrawnAndOpaque then passes without
  // checking it.
  bool filledCentres = true;  // false for free-standing shapes such as the trophy
};

void PrintTo(const Sheet& sheet, std::ostream* os) { *os << sheet.file; }

// The table is built once, on the first call; both instantiations and KeyedSheets read from it.
const std::vector<Sheet>& Sheets() {
  static const std::vector<Sheet> sheets = {
      {"images/logo.png", 504, 124, {{0, 0, 220, 124}, {220, 0, 142, 80}, {362, 0, 142, 80}}, true},
      {"images/background.jpg", 2048, 768, Grid(2, 1, 1024, 768), false},
      {"images/header.png", 1024, 80, Grid(1, 1, 1024, 80), false},
      {"images/button.png", 312, 37, Grid(2, 1, 156, 37), false},
      {"images/button_s.png", 210, 50, Grid(2, 2, 105, 25), false},
      {"images/langflag.jpg", 110, 74, Grid(2, 2, 55, 37), false},
      {"images/osm_logo.png", 64, 64, Grid(1, 1, 64, 64), false},
      {"images/pokal.png", 150, 190, Grid(1, 1, 150, 190), false, false},
      {"images/back.png", 80, 40, Grid(2, 1, 40, 40), true},
      {"images/search.png", 80, 40, Grid(2, 1, 40, 40), true},
      {"images/switch.png", 80, 40, Grid(2, 1, 40, 40), true},
      {"images/jokerFinal.png", 144, 90, Grid(2, 1, 72, 90), true},
      {"images/map_stxt.png", 52, 66, Grid(4, 1, 13, 66), false},
      {"images/arrows.png", 240, 120,
       {{0, 0, 30, 120}, {30, 0, 30, 120}, {60, 0, 30, 120}, {90, 0, 30, 120},
        {120, 0, 120, 30}, {120, 30, 120, 30}, {120, 60, 120, 30}, {120, 90, 120, 30}},
       true},
      {"images/mapeffect.png", 330, 116, Grid(1, 1, 330, 116), true},
      {"images/qtitle.png", 700, 60, Grid(1, 1, 700, 60), false},
      {"images/qAnzahl.png", 84, 44, Grid(1, 1, 84, 44), false},
      {"images/qbutton.png", 325, 56, Grid(1, 1, 325, 56), false},
      {"images/memory.png", 1200, 160, MemoryTiles(), false},
      {"velmora.xpm", 32, 32, Grid(1, 1, 32, 32), false},
  };
  return sheets;
}

// The middle of a frame: every picture fills at least this part of its frame.
Rect Centre(const Rect& f) { return {f.x + f.w * 3 / 10, f.y + f.h * 3 / 10, f.w * 2 / 5, f.h * 2 / 5}; }

class UiSheetTest : public ::testing::TestWithParam<Sheet> {};

// Frame origins are never negative, so checking each frame's right and bottom edge is enough to
// keep it inside the image.
TEST_P(UiSheetTest, LoadsWithItsSizeAndFramesInside) {
  const Sheet& sheet = GetParam();
  SurfacePtr image = LoadResource(sheet.file);
  ASSERT_TRUE(image) << sheet.file << ": " << IMG_GetError();
  EXPECT_EQ(image->w, sheet.width) << sheet.file;
  EXPECT_EQ(image->h, sheet.height) << sheet.file;
  for (const Rect& f : sheet.frames) {
    EXPECT_LE(f.x + f.w, image->w) << sheet.file;
    EXPECT_LE(f.y + f.h, image->h) << sheet.file;
  }
}

TEST_P(UiSheetTest, FrameCentresAreDrawnAndOpaque) {
  const Sheet& sheet = GetParam();
  // Returning early leaves the test passed with no checks.
  if (!sheet.filledCentres) return;
  SurfacePtr image = LoadResource(sheet.file);
  ASSERT_TRUE(image) << sheet.file;
  // The surface is locked for direct pixel reads and unlocked after the loop; EXPECT failures do
  // not return, so the unlock is reached.
  SDL_LockSurface(image.get());
  // An image loaded with its own colour key also counts pixels whose raw value equals that key,
  // besides literal magenta.
  bool xpmKey = (image->flags & SDL_SRCCOLORKEY) != 0;
  for (const Rect& f : sheet.frames) {
    // For the hovered button frame (156, 0, 156, 37), the centre is (202, 11, 62, 14), since 156 *
    // 3 / 10 truncates to 46.
    Rect c = Centre(f);
    int keyed = 0, clear = 0;
    for (int y = c.y; y < c.y + c.h; ++y)
      for (int x = c.x; x < c.x + c.w; ++x) {
        Rgba p = PixelAt(image.get(), x, y);
        if (IsKey(p) || (xpmKey && RawPixel(image.get(), x, y) == image->format->colorkey)) ++keyed;
        // For formats without alpha PixelAt reports 255, so this count can only rise on images
        // that carry alpha.
        if (p.a < 255) ++clear;
      }
    EXPECT_EQ(keyed, 0) << sheet.file << " frame at " << f.x << "," << f.y;
    EXPECT_EQ(clear, 0) << sheet.file << " frame at " << f.x << "," << f.y;
  }
  SDL_UnlockSurface(image.get());
}

// A separate suite, so that it can be instantiated with only the keyed sheets.
class KeyedSheetTest : public UiSheetTest {};

TEST_P(KeyedSheetTest, KeyAtOriginAndNoFringe) {
  const Sheet& sheet = GetParam();
  SurfacePtr image = LoadResource(sheet.file);
  ASSERT_TRUE(image) << sheet.file;
  SDL_LockSurface(image.get());
  // The game takes its colour key from this pixel, so the pixel must be exactly magenta.
  EXPECT_TRUE(IsKey(PixelAt(image.get(), 0, 0))) << sheet.file;
  int fringe = 0, translucent = 0, keyPixels = 0;
  for (int y = 0; y < image->h; ++y)
    for (int x = 0; x < image->w; ++x) {
      Rgba p = PixelAt(image.get(), x, y);
      // Each bool adds 0 or 1.
      fringe += IsKeyFringe(p);
      translucent += p.a < 255;
      keyPixels += IsKey(p);
    }
  SDL_UnlockSurface(image.get());
  EXPECT_EQ(fringe, 0) << sheet.file << ": edge pixels blended towards the key";
  EXPECT_EQ(translucent, 0) << sheet.file << ": a keyed picture must be opaque";
  EXPECT_GT(keyPixels, 0) << sheet.file;
}

// Builds the test name by replacing every character other than a letter or digit with '_', so a
// '.' or '/' cannot make an invalid gtest name.
std::string SheetName(const ::testing::TestParamInfo<Sheet>& info) {
  std::string name = ExtractFileName(info.param.file);
  for (char& ch : name)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

// Copies the keyed entries in table order: the logo, back, search, switch, jokerFinal, arrows and
// mapeffect sheets, seven in all.
std::vector<Sheet> KeyedSheets() {
  std::vector<Sheet> keyed;
  for (const Sheet& s : Sheets())
    if (s.keyed) keyed.push_back(s);
  return keyed;
}

INSTANTIATE_TEST_SUITE_P(Generated, UiSheetTest, ::testing::ValuesIn(Sheets()), SheetName);
INSTANTIATE_TEST_SUITE_P(Generated, KeyedSheetTest, ::testing::ValuesIn(KeyedSheets()), SheetName);

// Mean absolute channel difference between two frames of one image.
double FrameDifference(SDL_Surface* s, const Rect& a, const Rect& b) {
  // Frame a sets the size and b must be at least as large. For example, if every pixel differs by
  // 10 in red only, the result is 10 / 4 = 2.5, below the 4.0 the test demands.
  double sum = 0;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) {
      Rgba p = PixelAt(s, a.x + x, a.y + y), q = PixelAt(s, b.x + x, b.y + y);
      sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a);
    }
  return sum / (a.w * a.h * 4.0);
}

// Pairs of frames that must look different: hover and normal states, the
// joker before and after use, and each pair of memory pictures.
TEST(UiSheetStates, StateFramesDifferFromEachOther) {
  struct Pair {
    const char* file;
    Rect a, b;
  };
  std::vector<Pair> pairs = {
      {"images/button.png", {0, 0, 156, 37}, {156, 0, 156, 37}},
      {"images/button_s.png", {0, 0, 105, 25}, {0, 25, 105, 25}},
      {"images/button_s.png", {0, 0, 105, 25}, {105, 0, 105, 25}},
      {"images/button_s.png", {0, 25, 105, 25}, {105, 25, 105, 25}},
      {"images/langflag.jpg", {0, 0, 55, 37}, {0, 37, 55, 37}},
      {"images/langflag.jpg", {55, 0, 55, 37}, {55, 37, 55, 37}},
      {"images/back.png", {0, 0, 40, 40}, {40, 0, 40, 40}},
      {"images/jokerFinal.png", {0, 0, 72, 90}, {72, 0, 72, 90}},
      {"images/arrows.png", {0, 0, 30, 120}, {30, 0, 30, 120}},
      {"images/arrows.png", {120, 60, 120, 30}, {120, 90, 120, 30}},
      {"images/map_stxt.png", {0, 0, 13, 66}, {13, 0, 13, 66}},
      {"images/memory.png", {0, 0, 80, 80}, {80, 0, 80, 80}},
  };
  // Adds every unordered pair of the fifteen bottom-row memory pictures: 15 * 14 / 2 = 105 pairs.
  for (int i = 0; i < 15; ++i)
    for (int j = i + 1; j < 15; ++j) pairs.push_back({"images/memory.png", {80 * i, 80, 80, 80}, {80 * j, 80, 80, 80}});
  for (const Pair& p : pairs) {
    // The file is loaded again for each pair; an ASSERT failure ends the whole test at the first
    // missing file.
    SurfacePtr image = LoadResource(p.file);
    ASSERT_TRUE(image) << p.file;
    SDL_LockSurface(image.get());
    EXPECT_GT(FrameDifference(image.get(), p.a, p.b), 4.0)
        << p.file << ": frames at " << p.a.x << "," << p.a.y << " and " << p.b.x << "," << p.b.y;
    SDL_UnlockSurface(image.get());
  }
}

// The edges are treated as half-open, so rectangles that only touch do not overlap (x 0 width 10
// against x 10), and a zero-size rectangle never overlaps anything.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The rectangle's size is the picture's own; a missing file yields 0 x 0, which then fails the
// width check in the layout test.
Rect Placed(const char* file, int x, int y) {
  SurfacePtr image = LoadResource(file);
  return image ? Rect{x, y, image->w, image->h} : Rect{x, y, 0, 0};
}

TEST(UiLayout, QuizPiecesStayApartAndOnScreen) {
  std::vector<std::pair<const char*, Rect>> asking = {
      {"counter", Placed("images/qAnzahl.png", 10, 90)},
      {"title", Placed("images/qtitle.png", 50, 270)},
      {"answer 0", Placed("images/qbutton.png", 50, 360)},
      {"answer 1", Placed("images/qbutton.png", 425, 360)},
      {"answer 2", Placed("images/qbutton.png", 50, 435)},
      {"answer 3", Placed("images/qbutton.png", 425, 435)},
      {"tries", Placed("images/qbutton.png", 225, 530)},
      {"joker", {800 - 100, 500, 72, 90}},
  };
  // The first eight entries are the widgets that must not overlap; the landmark pictures are
  // appended after them.
  const size_t widgets = asking.size();
  for (const char* landmark : {"images/Annakirche.png", "images/Dom.png", "images/Ullrichskirche.png",
                               "images/Zeughaus.png", "images/Maximilianmuseum.png"})
    asking.push_back({landmark, Placed(landmark, 320, 85)});
  // The landmark picture starts at x 320, right of the counter.
  EXPECT_LT(asking[0].second.x + asking[0].second.w, 320);
  for (size_t i = 0; i < asking.size(); ++i) {
    const Rect& r = asking[i].second;
    EXPECT_GT(r.w, 0) << asking[i].first;
    EXPECT_LE(r.x + r.w, 800) << asking[i].first;
    EXPECT_LE(r.y + r.h, 600) << asking[i].first;
    if (i >= widgets) continue;  // the landmark pictures share one place, shown one at a time
    for (size_t j = i + 1; j < asking.size(); ++j)
      EXPECT_FALSE(Overlap(r, asking[j].second)) << asking[i].first << " / " << asking[j].first;
  }
  // The question line (18 pt, drawn at y 290) lies on the banner, centred on the screen.
  const Rect& title = asking[1].second;
  // The title banner must cover the text band from y 290 to 312; placed at x 50, the 700-pixel
  // qtitle gives a centre of 50 + 350 = 400.
  EXPECT_LE(title.y, 290);
  EXPECT_GE(title.y + title.h, 290 + 22);
  EXPECT_EQ(title.x + title.w / 2, 400);
  // These two buttons are checked only against each other: 250..575 x 300..356 against 425..750 x
  // 500..556.
  Rect wrong = Placed("images/qbutton.png", 250, 300), retry = Placed("images/qbutton.png", 425, 500);
  EXPECT_FALSE(Overlap(wrong, retry));
  EXPECT_LE(retry.x + retry.w, 800);
}

class UiTextFit : public ::testing::Test {
 protected:
  // SDL_ttf is initialised for each test and shut down after it, so Measure works only inside a
  // test.
  void SetUp() override { ASSERT_EQ(TTF_Init(), 0); }
  void TearDown() override { TTF_Quit(); }
  // Width and line height of a UTF-8 text in DejaVu Sans at the given size.
  std::pair<int, int> Measure(const std::string& text, int size, bool bold) {
    // The font is opened and closed on every call; the returned height comes from TTF_FontHeight,
    // not from the h written by TTF_SizeUTF8.
    TTF_Font* font = TTF_OpenFont((ResourceDir() + "fonts/DejaVuSans.ttf").c_str(), size);
    EXPECT_NE(font, nullptr);
    // The EXPECT_NE above has already recorded the failure; a 0 x 0 size lets the test go on.
    if (!font) return {0, 0};
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    int lineHeight = TTF_FontHeight(font);
    TTF_CloseFont(font);
    return {w, lineHeight};
  }
};

TEST_F(UiTextFit, InfoPanelHoldsSixLinesAndTheHint) {
  SurfacePtr panel = LoadResource("images/mapeffect.png");
  ASSERT_TRUE(panel);
  // 55-character lines as the panel cuts them, German guide text with capitals.
  const char* lines[] = {"Die Annakirche am Kornmarkt ist die älteste Kirche Dere",
                         "Öffnungszeiten: Mo–Fr 10–18 Uhr, Sa/So 11–17 Uhr. Führu",
                         "MAXIMILIANMUSEUM: Gemälde, Waffen und Modelle der Stadt"};
  for (const char* line : lines) {
    auto [w, h] = Measure(line, 9, false);
    // Each line is drawn 10 pixels from the panel's left edge.
    EXPECT_LE(10 + w, panel->w) << line;
  }
  auto [hintW, hintH] = Measure("Klicken für genauere Informationen", 9, false);
  EXPECT_LE(hintW + 20, panel->w);
  // The hint keeps 20 pixels of horizontal margin and starts at y 95, so its line must end within
  // the 116-pixel panel.
  EXPECT_LE(95 + hintH, panel->h);
  auto [w5, h5] = Measure("Xg", 9, false);
  // Six lines start at y 23 and 12 pixels apart, so the sixth starts at 83 and must end by 96.
  EXPECT_LE(23 + 12 * 5 + h5, 94 + 2) << "sixth line runs into the lower rule";
}

TEST_F(UiTextFit, LongestCaptionsFitTheirButtons) {
  struct Case {
    const char* file;
    int frameWidth;
    const char* caption;
    int size;
  };
  const Case cases[] = {
      {"images/button.png", 156, "Aufloesung: 1024x768", 10},
      {"images/button.png", 156, "LowGraphicsMode: Aus", 10},
      {"images/button.png", 156, "Discover Dererozi", 10},
      {"images/button_s.png", 105, "Essen & Trinken", 10},
      {"images/button_s.png", 105, "Geschäftsmann", 10},
      {"images/qbutton.png", 325, "Die Frage nochmals versuchen", 12},
  };
  for (const Case& c : cases) {
    SurfacePtr image = LoadResource(c.file);
    ASSERT_TRUE(image) << c.file;
    auto [w, h] = Measure(c.caption, c.size, true);
    // The frame width comes from the table, not from the image; the image is loaded only to assert
    // that it exists, and captions get 4 pixels of slack.
    EXPECT_LE(w + 4, c.frameWidth) << c.caption;
  }
}

}  // namespace
