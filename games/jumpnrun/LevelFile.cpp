#include "games/jumpnrun/LevelFile.h"

#include "framework/TovLogger.h"
#include "framework/TovXmlDocument.h"
#include "framework/Types.h"

namespace {
// Coordinates and frame counts far beyond any window or picture; the bound keeps
// every later position sum well inside 32 bits.
constexpr int32_t kNumberLimit = 1000000;
constexpr int kAttributeCount = 5;

enum RootAttribute { kLevelImage = 0, kPlayerImage = 3, kBackdropImage = 4 };
enum ObjectAttribute { kPosX = 0, kPosY = 1, kType = 2, kImage = 3, kFrames = 4 };
}  // namespace

bool ParseLevelNumber(const std::string& text, int32_t& value) {
  size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  if (i == text.size() || text.size() - i > 7) return false;
  int32_t magnitude = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    magnitude = magnitude * 10 + (text[i] - '0');
  }
  if (magnitude > kNumberLimit) return false;
  value = text[0] == '-' ? -magnitude : magnitude;
  return true;
}

bool TLevelFile::Reject(const std::string& path, const std::string& problem) {
  Logger().LogMessage("Level file " + path + " not used: " + problem, TovLogLevel::Error);
  Clear();
  return false;
}

void TLevelFile::Clear() {
  LevelImage.clear();
  PlayerImage.clear();
  BackdropImage.clear();
  Objects.clear();
}

bool TLevelFile::Read(const std::string& path) {
  Clear();
  if (!FileExists(path)) return false;
  TovXmlDocument document;
  // A file that is not well-formed is reported by the reader itself, in one line.
  if (!document.LoadFile(path)) return false;
  TovXmlElement root = document.Root();
  if (root.AttributeCount() < kAttributeCount)
    return Reject(path, "the root element has fewer than 5 attributes");
  if (root.HasTextAmongChildren()) return Reject(path, "text inside the root element");
  LevelImage = root.AttributeValue(kLevelImage);
  PlayerImage = root.AttributeValue(kPlayerImage);
  BackdropImage = root.AttributeValue(kBackdropImage);
  if (LevelImage.empty()) return Reject(path, "no level picture named");

  std::vector<TovXmlElement> children = root.Children();
  for (size_t i = 0; i < children.size(); ++i) {
    const TovXmlElement& child = children[i];
    const std::string where = "object " + std::to_string(i + 1) + ": ";
    if (child.Name() != "object") return Reject(path, where + "<" + child.Name() + "> is not an object");
    if (child.AttributeCount() < kAttributeCount)
      return Reject(path, where + "fewer than 5 attributes");
    TLevelObjectEntry entry;
    if (!ParseLevelNumber(child.AttributeValue(kPosX), entry.X) ||
        !ParseLevelNumber(child.AttributeValue(kPosY), entry.Y))
      return Reject(path, where + "position is not a whole number");
    if (!ParseLevelNumber(child.AttributeValue(kFrames), entry.Frames) || entry.Frames < 1)
      return Reject(path, where + "frames must be a whole number of at least 1");
    // Every object shows the same frame number, which wraps at the last
    // object's count: differing counts would show frames a strip lacks.
    if (!Objects.empty() && entry.Frames != Objects.front().Frames)
      return Reject(path, where + "frame count differs from the first object's");
    entry.Kind = child.AttributeValue(kType);
    entry.Image = child.AttributeValue(kImage);
    Objects.push_back(entry);
  }
  return true;
}
