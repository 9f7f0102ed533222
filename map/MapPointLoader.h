// Reads map.xml from the data folder into the points of the city map.
//
// Every child node of the root is one point, in file order; a point element
// carries the attributes PosX, PosY (decimal integers: pixels of the map
// picture), type, image, image2, title and clickable ("true"/"false" in any
// letter case, or a decimal number, true unless 0), and its info text is the
// text of its child elements (the last one wins). Element names are not checked.
//
// A file the loader cannot fully use never stops the game: a missing file gives
// no points silently; a file that is not well-formed gives one Error line with
// the parser's message and no points; a node that is not a usable point (an
// attribute missing, PosX/PosY not a number, clickable neither a boolean word nor
// a number, a comment or text under the root) is skipped with one Error line
// naming the file, the node's index (from 0, in file order) and the problem, and
// the other points load.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "map/MapPoint.h"

using TMapPoints = std::vector<std::unique_ptr<TMapPoint>>;

// ExecutableDirectory() + DataPath() + "map.xml".
std::string MapDataFile();
// The usable points of map.xml in file order, each marker at its point.
TMapPoints LoadMapPoints();
// The clickable attribute's forms; false when the text is neither.
bool ParseClickable(const std::string& text, bool& value);
