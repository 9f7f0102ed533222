/*
 * Small shared helpers: value-record builders, SDL colour conversion, path splitting on '/', '\'
 * or ':', and the executable's location read from /proc/self/exe unless
 * OverrideExecutableDirectory has stored a non-empty directory.
 */
#include "framework/Types.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <climits>

namespace {
std::string gExecutableDirectoryOverride;

size_t LastSeparator(const std::string& path) { return path.find_last_of("/\\:"); }
}  // namespace

TovColor MakeColor(uint8_t r, uint8_t g, uint8_t b) { return TovColor{r, g, b}; }
TovRect MakeRect(int32_t x, int32_t y, int32_t w, int32_t h) { return TovRect{x, y, w, h}; }
TovVector2i MakeVector2i(int32_t x, int32_t y) { return TovVector2i{x, y}; }

SDL_Color ToSDLColor(TovColor color) {
  SDL_Color c;
  c.r = color.r;
  c.g = color.g;
  c.b = color.b;
  // SDL_Color has a fourth byte; zeroing it means no indeterminate value is copied out.
  c.unused = 0;
  return c;
}

TovVector2i VectorDiff(TovVector2i a, TovVector2i b) { return TovVector2i{a.x - b.x, a.y - b.y}; }

std::string UpperFileExt(const std::string& fileName) {
  // Names of three characters or fewer are upper-cased whole, so "ab" gives "AB"; no dot is looked
  // for, so "archive" gives "IVE".
  std::string ext = fileName.size() > 3 ? fileName.substr(fileName.size() - 3) : fileName;
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ext;
}

std::string ExtractFileDir(const std::string& path) {
  size_t pos = LastSeparator(path);
  return pos == std::string::npos ? std::string() : path.substr(0, pos + 1);
}

std::string ExtractFileName(const std::string& path) {
  size_t pos = LastSeparator(path);
  return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string ExecutablePath() {
  char buffer[PATH_MAX];
  // readlink writes no terminator, so one byte is held back and the returned length n builds the
  // string; a failure gives "".
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (n <= 0) return std::string();
  return std::string(buffer, static_cast<size_t>(n));
}

std::string ExecutableDirectory() {
  if (!gExecutableDirectoryOverride.empty()) return gExecutableDirectoryOverride;
  return ExtractFileDir(ExecutablePath());
}

void OverrideExecutableDirectory(const std::string& directory) {
  gExecutableDirectoryOverride = directory;
  // Adds the trailing '/' that resource paths expect: "/tmp/t" becomes "/tmp/t/".
  if (!directory.empty() && directory.back() != '/') gExecutableDirectoryOverride += '/';
}

bool FileExists(const std::string& path) {
  struct stat st;
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
