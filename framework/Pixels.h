// Raw pixel work on SDL surfaces: single pixels, one-pixel lines, a pixel-exact
// overlap test, and the rectangle helpers every blit and fill of the framework uses.
//
// Values are raw pixel values of the surface's own format (as SDL_MapRGB gives
// them); three-byte pixels are stored low byte first. Every function accepts any
// coordinates: what lies outside the surface is skipped, never touched. Surfaces
// that SDL wants locked (hardware screens, RLE-accelerated images, whose pixel
// memory is released while encoded) are locked by the functions themselves, so
// callers never lock.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>

#include "framework/Types.h"

// Raw value at (x, y); 0 outside the surface, for no surface and for pixel sizes
// other than 1 to 4 bytes.
uint32_t GetPixel(SDL_Surface* surface, int32_t x, int32_t y);
// Writes the value's low 1 to 4 bytes at (x, y); nothing outside the surface.
void PutPixel(SDL_Surface* surface, int32_t x, int32_t y, uint32_t value);

// A one-pixel line through both end points, max(|dx|, |dy|) + 1 steps long.
void DrawLine(SDL_Surface* surface, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
              uint32_t value);
// The same steps as DrawLine, plotting `dash` steps, then skipping `gap` steps.
// A dash below 1 counts as 1; a gap of 0 gives a solid line.
void DrawDashedLine(SDL_Surface* surface, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                    uint32_t value, uint8_t dash, uint8_t gap);

// True when the region of A placed at (ax, ay) and the region of B placed at
// (bx, by) overlap in at least one position where neither pixel equals its own
// surface's colour-key value (whether keying is switched on or not). A null region
// means the whole surface; a region reaching past its surface only takes part
// where it lies on the surface.
bool PixelCollision(SDL_Surface* a, const SDL_Rect* regionA, SDL_Surface* b,
                    const SDL_Rect* regionB, int32_t ax, int32_t ay, int32_t bx, int32_t by);

// An SDL_Rect with x, y clamped to the signed and w, h to the unsigned 16-bit range,
// so that a far-away or negative-sized rectangle never wraps around.
SDL_Rect MakeSdlRect(int32_t x, int32_t y, int32_t w, int32_t h);

// Fills the rectangle with a raw pixel value (clipped to the surface).
void FillRect(SDL_Surface* surface, const TovRect& rect, uint32_t value);
// Blends a colour over the rectangle with the given opacity (255 opaque); the
// translucent panels behind texts use it.
void FillBoxAlpha(SDL_Surface* surface, const TovRect& rect, TovColor color, uint8_t alpha);
// The same on the display's screen; nothing when no window is open.
void FillBoxAlpha(const TovRect& rect, TovColor color, uint8_t alpha);

// Drawing on the display's screen, for code above the framework; each does
// nothing while no window is open.
// A box from corner (x1, y1) to corner (x2, y2), both included, blended with the
// given opacity: the translucent panels behind texts.
void DrawScreenBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TovColor color, uint8_t alpha);
// A one-pixel line in a solid colour (see DrawLine).
void DrawScreenLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TovColor color);
// A filled rectangle in a solid colour.
void FillScreenRect(const TovRect& rect, TovColor color);

// Copies the region of `source` (clipped to the source) to (x, y) on `target`
// (clipped to the target's clip rectangle), pixel for pixel, for surfaces of one
// pixel format: the straight copy SDL would do for an opaque blit, with the C
// library's copy. False, with nothing drawn, when the formats differ.
bool CopyPixels(SDL_Surface* source, const TovRect& region, SDL_Surface* target, int32_t x, int32_t y);
