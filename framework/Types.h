// Value records of the framework and the free helpers every layer uses.
#pragma once

#include <SDL/SDL.h>
#include <cstdint>
#include <string>

// An opaque RGB colour: exactly three bytes wherever it is stored.
struct TovColor {
  uint8_t r, g, b;
};
static_assert(sizeof(TovColor) == 3, "TovColor is exactly three bytes");

// A pixel rectangle, (x, y) the top-left corner.
struct TovRect {
  int32_t x, y, w, h;
};

struct TovVector2i {
  int32_t x, y;
};

TovColor MakeColor(uint8_t r, uint8_t g, uint8_t b);
TovRect MakeRect(int32_t x, int32_t y, int32_t w, int32_t h);
TovVector2i MakeVector2i(int32_t x, int32_t y);
SDL_Color ToSDLColor(TovColor color);
TovVector2i VectorDiff(TovVector2i a, TovVector2i b);

// The last three characters of a file name, upper-cased ("logo.png" gives "PNG").
std::string UpperFileExt(const std::string& fileName);
// Up to and including the last '/', '\' or ':'; empty when there is none.
std::string ExtractFileDir(const std::string& path);
// The part after the last '/', '\' or ':'; the whole path when there is none.
std::string ExtractFileName(const std::string& path);
// Full path of the running executable.
std::string ExecutablePath();
// Directory of the running executable, ending with a separator. Every resource
// path is this directory followed by a resource-relative name.
std::string ExecutableDirectory();
// Lets tests point the resource lookup at a scratch tree; "" restores the real one.
void OverrideExecutableDirectory(const std::string& directory);
// True when a regular file (or a link to one) exists at the path.
bool FileExists(const std::string& path);
