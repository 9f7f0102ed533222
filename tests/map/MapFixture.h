// A small city map for the map tests: a scratch resource tree with plain-coloured
// pictures (map, panorama, arrows, panel, markers, one detail picture) and a
// map.xml of a few points, the window open at 800 x 600 and frames stepped by
// hand. Colours are chosen so a pixel tells what was drawn there.
#pragma once

#include <SDL/SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "appdata/Resources.h"
#include "appdata/Settings.h"
#include "framework/Pixels.h"
#include "support/GraphicsFixtures.h"
#include "map/CategorySwitches.h"
#include "map/Map.h"
#include "support/Harness.h"

namespace mapfixture {

constexpr uint32_t kMapColour = 0x649664FF;     // the map picture
constexpr uint32_t kPanoramaColour = 0x8040A0FF;
constexpr uint32_t kDetailColour = 0x00C8C8FF;  // bild.png
constexpr uint32_t kMarkerNormal = 0xC80000FF;  // left frame of every marker
constexpr uint32_t kMarkerHover = 0x0000C8FF;   // right frame
constexpr uint32_t kPanelColour = 0xF0E6C8FF;
constexpr uint32_t kArrowNormal = 0xFFFF00FF;
constexpr uint32_t kArrowHover = 0xFF8000FF;
constexpr uint32_t kKey = 0xFF00FFFF;  // the colour key at pixel (0, 0)

inline TovColor Rgb(uint32_t rgba) {
  return MakeColor(static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                   static_cast<uint8_t>(rgba >> 8));
}

inline std::string SolidPng(int w, int h, uint32_t rgba) {
  return fixtures::EncodePng(w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, rgba));
}

// A marker picture: two 16 x 16 frames, normal left, highlighted right.
inline std::string MarkerPng() {
  std::vector<uint32_t> pixels(32 * 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x) pixels[y * 32 + x] = x < 16 ? kMarkerNormal : kMarkerHover;
  return fixtures::EncodePng(32, 16, pixels);
}

// The arrow sheet of the game's layout: normal frames in one colour, highlighted
// ones in another, the key colour at (0, 0) and in the unused corner.
inline std::string ArrowsPng() {
  std::vector<uint32_t> pixels(240 * 120, kArrowNormal);
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 240; ++x) {
      const bool hover = (x >= 30 && x < 60) || (x >= 90 && x < 120) ||
                         (x >= 120 && ((y >= 30 && y < 60) || y >= 90));
      if (hover) pixels[y * 240 + x] = kArrowHover;
    }
  pixels[0] = kKey;
  return fixtures::EncodePng(240, 120, pixels);
}

// The panel picture: 330 x 116, its corner pixel the key colour.
inline std::string PanelPng() {
  std::vector<uint32_t> pixels(330 * 116, kPanelColour);
  pixels[0] = kKey;
  return fixtures::EncodePng(330, 116, pixels);
}

// One point element of map.xml.
struct Point {
  int x, y;
  std::string type;
  std::string clickable = "TRUE";
  std::string info = "";
  std::string picture = "bild.png";
  std::string title = "Titel";
};

inline std::string MapXml(const std::vector<Point>& points) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map>\n";
  for (const Point& p : points)
    xml += "  <point PosX=\"" + std::to_string(p.x) + "\" PosY=\"" + std::to_string(p.y) + "\" type=\"" + p.type +
           "\" image=\"marker.png\" image2=\"" + p.picture + "\" title=\"" + p.title + "\" clickable=\"" +
           p.clickable + "\"><info>" + p.info + "</info></point>\n";
  return xml + "</map>\n";
}

// Points 0..4 on the map picture (screen position = (x, y + 80) at the start).
inline std::vector<Point> DefaultPoints() {
  return {{200, 100, "sight"}, {300, 100, "shop"}, {400, 100, "panorama"}, {500, 100, "restaurant", "FALSE"},
          {600, 100, "fountain"}};
}

class MapTest : public WindowTest {
 protected:
  void SetUp() override {
    KeepPicturesAcrossCases();
    WindowTest::SetUp();
    const std::string real = ExecutableDirectory() + "../resources/";
    tree.reset(new ScratchTree());
    std::filesystem::remove_all(tree->Root() + "/resources/fonts");
    std::filesystem::create_directory_symlink(real + "fonts", tree->Root() + "/resources/fonts");
    tree->WriteFile("resources/images/arrows.png", ArrowsPng());
    tree->WriteFile("resources/images/mapeffect.png", PanelPng());
    tree->WriteFile("resources/data/marker.png", MarkerPng());
    tree->WriteFile("resources/data/bild.png", SolidPng(800, 600, kDetailColour));
    WritePicture("resources/images/panorama.jpg", 1600, 600, kPanoramaColour);
    ShowAllCategories();
    Settings = TSettings();
  }

  void TearDown() override {
    map.reset();
    tree.reset();
    ShowAllCategories();
    Settings = TSettings();
    WindowTest::TearDown();
  }

  // A plain picture of any size; written as BMP (the loader goes by the file's
  // content, not its name), which is quick for large sizes.
  void WritePicture(const std::string& relativePath, int w, int h, uint32_t rgba) {
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xFF0000, 0xFF00, 0xFF, 0);
    const TovColor c = Rgb(rgba);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, c.r, c.g, c.b));
    SDL_SaveBMP(surface, (tree->Root() + "/" + relativePath).c_str());
    SDL_FreeSurface(surface);
  }

  // Builds the map from a map picture of the given size and the given points.
  void MakeMap(int width = 1200, int height = 900, const std::vector<Point>& points = DefaultPoints()) {
    WriteMapXml(MapXml(points));
    WritePicture("resources/images/plan.bmp", width, height, kMapColour);
    map.reset(new TMap(ImagePath() + "plan.bmp"));
  }
  void WriteMapXml(const std::string& xml) { tree->WriteFile("resources/data/map.xml", xml); }

  // Ends the current frame: the queued input reaches the input record.
  void Pump() { display->Flip(); }
  // Frames of the map screen as the shell runs them.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      display->Clear();
      map->Update();
      display->Flip();
    }
  }
  void PointerAt(int x, int y) {
    TestInput::MoveMouse(x, y);
    Pump();
  }
  // Presses the left button at `from` (one frame sees it there), then moves the
  // pointer to `to`; the next Update sees the drag at its full distance.
  void Drag(TovVector2i from, TovVector2i to) {
    TestInput::MoveMouse(from.x, from.y);
    TestInput::PressButton(SDL_BUTTON_LEFT);
    Pump();
    Step(1);
    TestInput::MoveMouse(to.x, to.y);
    Pump();
  }
  // A release or a click is seen in one frame only, so both run that frame.
  void Release() {
    TestInput::ReleaseButton(SDL_BUTTON_LEFT);
    Pump();
    Step(1);
  }
  void Click(TovVector2i at) {
    TestInput::Click(at.x, at.y);
    Pump();
    Step(1);
  }

  // Where point i's marker is on the screen now.
  TovVector2i MarkerAt(int i) const { return map->MapPoints[i]->Marker.Position; }
  TovVector2i MapAt() const { return map->MapImage.Position; }

  // Colour of the pixel of the last drawn frame (the screen is kept after Flip).
  TovColor PixelAt(int x, int y) {
    SDL_Surface* screen = display->Screen;
    Uint8 r, g, b;
    SDL_GetRGB(GetPixel(screen, x, y), screen->format, &r, &g, &b);
    return MakeColor(r, g, b);
  }
  bool PixelIs(int x, int y, uint32_t rgba) {
    const TovColor a = PixelAt(x, y), b = Rgb(rgba);
    return a.r == b.r && a.g == b.g && a.b == b.b;
  }

  std::unique_ptr<ScratchTree> tree;
  std::unique_ptr<TMap> map;
};

}  // namespace mapfixture
