// The five landmarks of Dererozi, drawn the same way wherever they appear: the
// city map, the panorama, the quiz pictures, the memory cards and the jump'n'run skyline.
#pragma once

#include <cairo.h>

enum class Landmark { Annakirche, Dom, StUlrich, Zeughaus, Maximilianmuseum };
constexpr Landmark kAllLandmarks[] = {Landmark::Annakirche, Landmark::Dom, Landmark::StUlrich,
                                      Landmark::Zeughaus, Landmark::Maximilianmuseum};

// Draws the landmark in a friendly 3/4 view, centred on x with its ground line
// at baseY, scaled so the drawing is `height` pixels tall. Anti-aliasing follows
// the caller's current setting.
void DrawLandmark(cairo_t* cr, Landmark which, double x, double baseY, double height);
// Width of the drawing at that height.
double LandmarkWidth(Landmark which, double height);
// German display name ("Annakirche", "Dom", "St. Ulrich", "Zeughaus", "Maximilianmuseum").
const char* LandmarkName(Landmark which);
// Picture file name without directory ("Annakirche.png", ..., "Ullrichskirche.png").
const char* LandmarkPictureFile(Landmark which);
// Full-screen detail picture of the landmark's map point, in the data folder
// ("bild_annakirche.png", ...). The city map finds its landmarks by this name.
const char* LandmarkDetailFile(Landmark which);
