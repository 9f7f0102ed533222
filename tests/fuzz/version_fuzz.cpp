// Fuzz target: any bytes as version.xml. Loading never crashes and the version
// string always has its four parts.
#include <algorithm>
#include <cstdlib>

#include "FuzzTree.h"
#include "appdata/Resources.h"
#include "appdata/Version.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TFuzzTree tree;
  tree.WriteData("version.xml", data, size);
  TVersionHandler handler;
  handler.LoadFromFile(VersionFile());
  const std::string text = handler.VersionString();
  const size_t parts = handler.Major.size() + handler.Minor.size() + handler.Build.size() +
                       handler.Revision.size();
  if (text.size() != parts + 3) std::abort();
  return 0;
}
