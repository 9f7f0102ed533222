// Drawing pieces shared by the menu, widget, quiz and memory pictures: the
// pine-cone emblem of the city, round badges, rounded plates and small glyphs.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "kit/Canvas.h"
#include "kit/Random.h"

namespace UiArt {

// The mascot's pine cone: scale rows, a highlight and a small green sprig,
// centred on cx with its top at top and the given height (width about 0.62 h).
void PineCone(cairo_t* cr, double cx, double top, double height);

// A round badge with a 1.5 px slate rim, a gentle top light and, when
// highlighted, an ochre ring; the glyph is drawn by the caller afterwards.
void RoundBadge(cairo_t* cr, double cx, double cy, double radius, Rgb fill, bool highlighted);

// A rounded plate with a vertical gradient and a slate outline of the given width.
void Plate(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb top, Rgb bottom,
           Rgb outline, double outlineWidth);

// A filled arrow head pointing left, right, up or down (dx, dy one of -1, 0, 1),
// centred on (cx, cy) with the given size from tip to back.
void ArrowHead(cairo_t* cr, double cx, double cy, double size, int dx, int dy);

// A folded city map (three panels) with a terracotta pin, inside the box.
void FoldedMap(cairo_t* cr, double x, double y, double w, double h, bool faded);

// A row of gabled town houses standing on baseY, as a backdrop strip.
void TownRow(cairo_t* cr, double x0, double x1, double baseY, double scale, uint32_t seed,
             bool withWindows);

}  // namespace UiArt
