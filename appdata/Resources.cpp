/*
 * Every folder name is built from ResourcePath, so changing that one string moves the whole tree.
 */
#include "appdata/Resources.h"

std::string ResourcePath() { return "../resources/"; }
std::string ImagePath() { return ResourcePath() + "images/"; }
std::string FontPath() { return ResourcePath() + "fonts/"; }
std::string DataPath() { return ResourcePath() + "data/"; }
std::string DefaultFontFile() { return FontPath() + "DejaVuSans.ttf"; }
std::string VersionFile() { return DataPath() + "version.xml"; }
