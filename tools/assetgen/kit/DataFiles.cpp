// The one reader of the authored data files the pictures depend on.
#include "kit/DataFiles.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace {
// The root element of the file; throws when it is missing or malformed.
pugi::xml_node Load(pugi::xml_document& doc, const std::string& path) {
  // Parse errors come back as pugixml's own description, prefixed with the path so the caller
  // knows which file failed.
  pugi::xml_parse_result parsed = doc.load_file(path.c_str());
  if (!parsed) throw std::runtime_error(path + ": " + parsed.description());
  // The returned node lives inside `doc`, so the caller passes its own document in and must keep
  // it alive while it walks the node.
  return doc.document_element();
}

std::string Required(const pugi::xml_node& node, const char* name, const std::string& path) {
  pugi::xml_attribute a = node.attribute(name);
  if (!a) throw std::runtime_error(path + ": <" + node.name() + "> lacks " + name);
  return a.value();
}
}  // namespace

std::vector<MapPoint> ReadMapPoints(const std::string& dataDir) {
  const std::string path = dataDir + "/map.xml";
  pugi::xml_document doc;
  std::vector<MapPoint> points;
  for (pugi::xml_node n : Load(doc, path).children()) {
    // Comments, text and other non-element children of the root are not points and are skipped.
    if (n.type() != pugi::node_element) continue;
    MapPoint p;
    // A missing attribute reads as 0 or as an empty string, not as an error, unlike the level file
    // below.
    p.x = n.attribute("PosX").as_int();
    p.y = n.attribute("PosY").as_int();
    p.type = n.attribute("type").as_string();
    p.title = n.attribute("title").as_string();
    p.picture = n.attribute("image2").as_string();
    points.push_back(p);
  }
  return points;
}

LevelFile ReadLevelFile(const std::string& dataDir) {
  const std::string path = dataDir + "/level.xml";
  pugi::xml_document doc;
  pugi::xml_node root = Load(doc, path);
  LevelFile level;
  level.levelImage = Required(root, "image", path);
  level.playerImage = Required(root, "playerImage", path);
  level.backdropImage = Required(root, "backdropImage", path);
  for (pugi::xml_node obj : root.children()) {
    std::string image = Required(obj, "image", path);
    int frames = std::stoi(Required(obj, "frames", path));
    // The first object fixes the strip; a later object naming another image or frame count throws,
    // e.g. a first coin.png with 8 frames then one with 6.
    if (level.coinImage.empty()) {
      level.coinImage = image;
      level.coinFrames = frames;
    } else if (image != level.coinImage || frames != level.coinFrames) {
      throw std::runtime_error(path + ": every object must use " + level.coinImage);
    }
    level.coins.push_back({std::stoi(Required(obj, "PosX", path)),
                           std::stoi(Required(obj, "PosY", path))});
  }
  // Throws when no object was read or the shared frame count is zero or negative.
  if (level.coins.empty() || level.coinFrames < 1)
    throw std::runtime_error(path + ": no objects");
  return level;
}
