/*
 * Reads a level's XML file into TLevelFile's fields and checks the root and every object element
 * before any value is kept. Read clears the fields, loads the document, takes the three picture
 * names from root attributes by index, then walks the children in order. Children not named object
 * are skipped with a warning, and each object becomes a TLevelObjectEntry. Any fault goes through
 * Reject, which logs one error and clears everything, so a failed read never leaves a partly
 * filled level.
 */
#include "games/jumpnrun/LevelFile.h"

#include "framework/TovLogger.h"
#include "framework/TovWholeNumber.h"
#include "framework/TovXmlDocument.h"
#include "framework/Types.h"

namespace {
// Coordinates and frame counts far beyond any window or picture; the bound keeps
// every later position sum well inside 32 bits.
constexpr int32_t kNumberLimit = 1000000;
constexpr int kAttributeCount = 5;

// Root indices 1 and 2 are never read, but they still count towards kAttributeCount.
enum RootAttribute { kLevelImage = 0, kPlayerImage = 3, kBackdropImage = 4 };
enum ObjectAttribute { kPosX = 0, kPosY = 1, kType = 2, kImage = 3, kFrames = 4 };
}  // namespace

namespace {
bool ParseLevelNumber(const std::string& text, int32_t& value) {
  return ParseWholeNumber(text, value, -kNumberLimit, kNumberLimit);
}
}  // namespace

// Returns false so each check can end Read with a single `return Reject(...)`.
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
  // Clearing first means a failed read that follows a good one leaves no stale pictures or objects
  // behind.
  Clear();
  if (!FileExists(path)) return false;
  TovXmlDocument document;
  // A file that is not well-formed is reported by the reader itself, in one line.
  if (!document.LoadFile(path)) return false;
  TovXmlElement root = document.Root();
  // This count check comes before any access by index, so indices 0 to 4 all exist on the root.
  if (root.AttributeCount() < kAttributeCount)
    return Reject(path, "the root element has fewer than 5 attributes");
  if (root.HasTextAmongChildren()) return Reject(path, "text inside the root element");
  LevelImage = root.AttributeBytes(kLevelImage);
  PlayerImage = root.AttributeBytes(kPlayerImage);
  BackdropImage = root.AttributeBytes(kBackdropImage);
  // Only the level picture is required; the player and backdrop names may be empty.
  if (LevelImage.empty()) return Reject(path, "no level picture named");

  std::vector<TovXmlElement> children = root.Children();
  for (size_t i = 0; i < children.size(); ++i) {
    const TovXmlElement& child = children[i];
    // The number counts all children, skipped ones included, so the third child is reported as
    // "object 3: ".
    const std::string where = "object " + std::to_string(i + 1) + ": ";
    if (child.Name() != "object") {
      Logger().LogMessage("Level file " + path + ": element " + std::to_string(i + 1) + " <" +
                              child.Name() + "> is not an object; skipped",
                          TovLogLevel::Warning);
      continue;
    }
    if (child.AttributeCount() < kAttributeCount)
      return Reject(path, where + "fewer than 5 attributes");
    TLevelObjectEntry entry;
    // The short-circuit parses Y only when X parses; the entry is dropped on rejection anyway.
    if (!ParseLevelNumber(child.AttributeValue(kPosX), entry.X) ||
        !ParseLevelNumber(child.AttributeValue(kPosY), entry.Y))
      return Reject(path, where + "position is not a whole number");
    // "0" parses but is rejected; "1000001" fails the parse itself.
    if (!ParseLevelNumber(child.AttributeValue(kFrames), entry.Frames) || entry.Frames < 1)
      return Reject(path, where + "frames must be a whole number of at least 1");
    entry.Kind = child.AttributeValue(kType);
    entry.Image = child.AttributeBytes(kImage);
    Objects.push_back(entry);
  }
  return true;
}
