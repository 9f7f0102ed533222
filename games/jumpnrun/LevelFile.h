// The jump'n'run's level file, read and checked before anything is loaded from
// it. The root element names the level's pictures, each child element one object
// of the level. Attributes are taken by index in the XML adapter's sorted order
// (shorter names first, equal lengths by character code):
//   root:   0 image, 1 reserved1, 2 reserved2, 3 playerImage, 4 backdropImage
//   object: 0 PosX, 1 PosY, 2 type, 3 image, 4 frames
// A file that uses exactly these names reads the same as by name. File names are
// kept as the file's bytes (UTF-8), so a picture named "m\xC3\xBCnze.png" is found.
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
  // that is not a whole number (ParseWholeNumber: blanks around it are fine) or
  // lies outside +-1000000, frames below 1, text inside the root) gives false after
  // exactly one Error line in the log naming the file and the fault; the fields
  // are then empty. A missing file gives false silently. A child element not named
  // `object` is skipped with one Warning line naming the file and the element; the
  // objects' frame counts may differ (each object animates through its own).
  bool Read(const std::string& path);

  std::string LevelImage;
  std::string PlayerImage;
  std::string BackdropImage;
  std::vector<TLevelObjectEntry> Objects;

 private:
  bool Reject(const std::string& path, const std::string& problem);
  void Clear();
};
