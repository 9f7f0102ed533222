// XPM check: the C strings of the file (comments skipped) are the header
// "<width> <height> <colours> <chars per pixel>", one line per colour and one
// line per pixel row.
#include "framework/XpmCheck.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <unordered_set>
#include <vector>

#include "framework/Types.h"

namespace {
// Upper bounds on the header's colour count and characters per pixel; larger values are refused as
// damage.
constexpr int kMaxColours = 65536;
constexpr int kMaxCharsPerPixel = 4;
// Compared at byte 0 without its terminator, so the file must begin with exactly these bytes.
const char kXpmMagic[] = "/* XPM */";

// The quoted strings of a C source, or false when one is not closed.
bool QuotedStrings(const std::string& bytes, std::vector<std::string>& out) {
  size_t i = 0;
  while (i < bytes.size()) {
    // Any quotes inside a comment are skipped along with it.
    if (bytes.compare(i, 2, "/*") == 0) {
      size_t end = bytes.find("*/", i + 2);
      if (end == std::string::npos) return false;
      i = end + 2;
    } else if (bytes[i] == '"') {
      // A string ends at the next quote; one that spans a line break is refused like an unclosed
      // one.
      size_t end = bytes.find('"', i + 1);
      if (end == std::string::npos) return false;
      std::string text = bytes.substr(i + 1, end - i - 1);
      if (text.find('\n') != std::string::npos) return false;
      out.push_back(text);
      i = end + 1;
    } else {
      ++i;
    }
  }
  return true;
}

std::string CheckColours(const std::vector<std::string>& lines, int colours, int cpp,
                         std::unordered_set<std::string>& codes) {
  for (int c = 1; c <= colours; ++c) {
    const std::string& line = lines[c];
    // Colour lines are strings 1 to colours. The first cpp characters are the pixel code, and the
    // rest holds key and value. Example with cpp 1: ". c #FFFFFF" gives code ".", key "c" and
    // value "#FFFFFF".
    std::istringstream rest(line.size() > static_cast<size_t>(cpp) ? line.substr(cpp) : "");
    std::string key, value;
    if (line.size() <= static_cast<size_t>(cpp) || !(rest >> key >> value))
      return "colour " + std::to_string(c) + " is incomplete";
    if (key != "c" && key != "m" && key != "s" && key != "g" && key != "g4")
      return "colour " + std::to_string(c) + " has no colour key";
    // A code defined twice is kept once, since the row check only needs to know that it exists.
    codes.insert(line.substr(0, cpp));
  }
  return "";
}

std::string CheckRows(const std::vector<std::string>& lines, int first, int width, int height,
                      int cpp, const std::unordered_set<std::string>& codes) {
  for (int row = 0; row < height; ++row) {
    const std::string& line = lines[first + row];
    // Longer rows pass; only the first width*cpp characters are read.
    if (line.size() < static_cast<size_t>(width) * cpp)
      return "pixel row " + std::to_string(row + 1) + " is too short";
    for (int x = 0; x < width; ++x)
      if (!codes.count(line.substr(static_cast<size_t>(x) * cpp, cpp)))
        return "pixel row " + std::to_string(row + 1) + " uses an undefined colour";
  }
  return "";
}
}  // namespace

std::string XpmProblem(const std::string& bytes) {
  if (bytes.compare(0, sizeof(kXpmMagic) - 1, kXpmMagic) != 0) return "no XPM header";
  std::vector<std::string> lines;
  if (!QuotedStrings(bytes, lines)) return "the file ends inside a string or comment";
  if (lines.empty()) return "no picture data";
  std::istringstream header(lines[0]);
  int width = 0, height = 0, colours = 0, cpp = 0;
  if (!(header >> width >> height >> colours >> cpp)) return "incomplete size line";
  if (width < 1 || height < 1 || width > XpmMaxSide || height > XpmMaxSide)
    return "picture size " + std::to_string(width) + "x" + std::to_string(height) + " out of range";
  if (colours < 1 || colours > kMaxColours || cpp < 1 || cpp > kMaxCharsPerPixel)
    return "colour count or characters per pixel out of range";
  // This guarantees that CheckColours and CheckRows index only existing strings: "16 16 2 1" needs
  // 1 + 2 + 16 = 19 strings, and any extra strings are ignored.
  if (lines.size() < static_cast<size_t>(1 + colours + height))
    return "the file ends before its last pixel row";
  std::unordered_set<std::string> codes;
  std::string problem = CheckColours(lines, colours, cpp, codes);
  if (!problem.empty()) return problem;
  return CheckRows(lines, 1 + colours, width, height, cpp, codes);
}

std::string CheckIconFile(const std::string& path, const std::string& name) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot be read";
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The magic is tested before the name, so an XPM with another extension is still checked. A name
  // whose last three characters are XPM in any case is checked even without the magic, and then
  // fails with "no XPM header".
  bool looksXpm = bytes.compare(0, sizeof(kXpmMagic) - 1, kXpmMagic) == 0;
  if (!looksXpm && UpperFileExt(name) != "XPM") return "";
  return XpmProblem(bytes);
}
