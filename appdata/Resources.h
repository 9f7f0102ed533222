// The resource tree beside the executable's directory. Every loader opens
// ExecutableDirectory() followed by one of these names and a file name.
#pragma once

#include <string>

std::string ResourcePath();     // "../resources/": the window icon
std::string ImagePath();        // "../resources/images/"
std::string FontPath();         // "../resources/fonts/"
std::string DataPath();         // "../resources/data/"
std::string DefaultFontFile();  // FontPath() + "DejaVuSans.ttf"
std::string VersionFile();      // DataPath() + "version.xml"
