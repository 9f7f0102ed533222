// Full-screen detail pictures (800 x 600) of the clickable map points. The top 80
// rows lie under the game's header strip, so scenes keep only sky there. Each
// picture shows the place on the left and a card with its key facts on the right;
// the facts are those of the point's info text in map.xml.
#pragma once

#include <cairo.h>

#include <string>
#include <utility>
#include <vector>

#include "kit/Canvas.h"

namespace Details {

// Drawn for the 1024 x 768 window; the scene and its card stand in the top-left
// 800 x 600, which the small window shows, and sky, ground, walls and water run
// on to the picture's edges.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr double kGround = 470;  // ground line of the outdoor scenes
constexpr double kSceneCx = 270;  // centre of the scene left of the card

using Facts = std::vector<std::pair<std::string, std::string>>;

// Sky, distant hills and paved ground for an outdoor scene.
void OutdoorBackdrop(cairo_t* cr, uint32_t seed);
// The fact card on the right: title, subtitle and label/value rows.
void InfoCard(cairo_t* cr, const std::string& title, const std::string& subtitle, const Facts& facts);

using DetailPainter = void (*)(Canvas&);
struct DetailEntry {
  const char* file;  // name in the data folder, as map.xml's image2 names it
  DetailPainter paint;
};
const std::vector<DetailEntry>& LandmarkDetails();
const std::vector<DetailEntry>& PlaceDetails();

}  // namespace Details
