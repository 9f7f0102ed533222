// The jump'n'run's level file, read and checked before anything is loaded from
// it. The root element names the level's pictures, each child element one object
// of the level. Attributes are taken by index in the XML adapter's sorted order
// (shorter names first, equal lengths by character code):
//   root:   0 image, 1 reserved1, 2 reserved2, 3 playerImage, 4 backdropImage
//   object: 0 PosX, 1 PosY, 2 type, 3 image, 4 frames
// A file that uses exactly these names reads the same as by name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TLevelObjectEntry {
  int32_t X = 0, Y = 0;  // top-left corner in level coordinates
  std::string Kind;      // free text
  std::string Image;     // picture strip in the data folder
  int32_t Frames = 1;    // square frames in the strip, at least 1
};

class TLevelFile {
 public:
  // Reads and checks the file at `path`. A file the game cannot use (not
  // well-formed, fewer than five attributes on the root or an object, a number
  // that is not a decimal integer or lies outside +-1000000, frames below 1, text
  // or an element other than `object` inside the root, objects whose frame counts
  // differ) gives false after exactly one Error line in the log naming the file and
  // the fault; the fields are then empty. A missing file gives false silently.
  bool Read(const std::string& path);

  std::string LevelImage;
  std::string PlayerImage;
  std::string BackdropImage;
  std::vector<TLevelObjectEntry> Objects;

 private:
  bool Reject(const std::string& path, const std::string& problem);
  void Clear();
};

// A decimal integer (optional sign, digits only) within +-1000000; false otherwise.
bool ParseLevelNumber(const std::string& text, int32_t& value);
