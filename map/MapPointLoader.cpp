/*
 * Validates each child node of map.xml's root and builds a TMapPoint from every node that passes,
 * logging the rest. LoadMapPoints walks the nodes in order. Problem checks a node's kind,
 * attributes, coordinates and clickable value. Only after that does MakePoint read the same
 * attributes again, share marker pictures through one TMarkerPictures map and cut the info text.
 * Markers are placed only after the whole list is built.
 */
#include "map/MapPointLoader.h"

#include <cctype>

#include "appdata/Resources.h"
#include "appdata/Settings.h"
#include "framework/TovWholeNumber.h"
#include "framework/TovLogger.h"
#include "framework/TovXmlDocument.h"
#include "framework/TovXmlElement.h"

namespace {
// Positions beyond this many pixels lie on no map picture; the bound also keeps
// the +80 offset and scrolling far from integer overflow.
constexpr int32_t kPositionLimit = 1000000;
// Every name here must be present, even image and image2, whose empty value means no picture;
// Problem lists all absent ones in this order, comma-separated.
const char* const kAttributes[] = {"PosX", "PosY", "type", "image", "image2", "title", "clickable"};

std::string Trimmed(const std::string& text) {
  const size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return "";
  return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A decimal number with optional sign and fraction ("-3", "1.5", "0.0").
bool ParseNumberIsNonZero(const std::string& text, bool& nonZero) {
  // A leading sign is skipped, then at most one dot among the digits is allowed: "-0.0" passes as
  // zero, "." fails for lack of a digit, and "1.2.3" fails at its second dot.
  size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
  bool digits = false, dot = false;
  nonZero = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && !dot) {
      dot = true;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      digits = true;
      nonZero = nonZero || c != '0';
    } else {
      return false;
    }
  }
  return digits;
}

// Why the node cannot be a point, or "" when it can.
std::string Problem(const TovXmlElement& node) {
  switch (node.Kind()) {
    case TovXmlNodeKind::Element: break;
    case TovXmlNodeKind::Comment: return "a comment is not a point";
    case TovXmlNodeKind::Text: return "text is not a point";
    default: return "not a point element";
  }
  std::string missing;
  for (const char* name : kAttributes)
    if (!node.HasAttribute(name)) missing += (missing.empty() ? "" : ", ") + std::string(name);
  if (!missing.empty()) return "attribute missing: " + missing;
  for (const char* name : {"PosX", "PosY"}) {
    int32_t value = 0;
    const std::string text = node.Attribute(name);
    // This range check is what lets MakePoint ignore ParseWholeNumber's result for the same text.
    if (!ParseWholeNumber(text, value, -kPositionLimit, kPositionLimit))
      return std::string(name) + " \"" + text + "\" is not a whole number of pixels";
  }
  bool clickable = false;
  if (!ParseClickable(node.Attribute("clickable"), clickable))
    return "clickable \"" + node.Attribute("clickable") + "\" is neither true, false nor a number";
  return "";
}

// The text of the last child element (each one's first child node, when text).
std::string InfoText(const TovXmlElement& point) {
  std::string text;
  // Each child overwrites text, so only the last child's value survives.
  for (const TovXmlElement& child : point.Children()) text = child.FirstChildText();
  return text;
}

std::unique_ptr<TMapPoint> MakePoint(const TovXmlElement& node, TMapPoint::TMarkerPictures& markers) {
  std::unique_ptr<TMapPoint> point(new TMapPoint());
  TMapPointInfoData& info = point->Info;
  ParseWholeNumber(node.Attribute("PosX"), info.Position.x);
  ParseWholeNumber(node.Attribute("PosY"), info.Position.y);
  info.PointType = node.Attribute("type");
  info.ImageFile = node.AttributeBytes("image");
  info.PictureFile = node.AttributeBytes("image2");
  info.Title = node.Attribute("title").substr(0, TMapPoint::TitleLimit);
  ParseClickable(node.Attribute("clickable"), info.Clickable);
  point->LoadPictures(markers);
  // The header offset goes into Info only; the marker itself is placed from this position once
  // every point is built.
  info.Position.y += kMapTop;
  info.InfoText = InfoText(node);
  point->PrepareTexts();
  return point;
}
}  // namespace

std::string MapDataFile() { return ExecutableDirectory() + DataPath() + "map.xml"; }

bool ParseClickable(const std::string& text, bool& value) {
  // Blanks around the word and letter case are ignored, so " TRUE\n" reads as true; any other text
  // must be a number, and a nonzero one means true.
  const std::string word = Lowered(Trimmed(text));
  if (word == "true" || word == "false") {
    value = word == "true";
    return true;
  }
  return ParseNumberIsNonZero(word, value);
}

TMapPoints LoadMapPoints() {
  TMapPoints points;
  const std::string path = MapDataFile();
  if (!FileExists(path)) return points;
  TovXmlDocument document;
  // Comments stay nodes, so Problem reports them as skipped points and the logged index i counts
  // them, matching each node's place in the file.
  document.KeepComments = true;
  if (!document.LoadFile(path)) return points;
  const std::vector<TovXmlElement> nodes = document.Root().ChildNodes();
  TMapPoint::TMarkerPictures markers;  // one decoded picture per marker file
  for (size_t i = 0; i < nodes.size(); ++i) {
    const std::string problem = Problem(nodes[i]);
    if (problem.empty())
      points.push_back(MakePoint(nodes[i], markers));
    else
      Logger().LogMessage(path + ": point " + std::to_string(i) + " skipped: " + problem, TovLogLevel::Error);
  }
  // Each marker starts where its Info says, and that position already includes the header offset.
  for (auto& point : points) point->SetPosition(point->Info.Position);
  return points;
}
