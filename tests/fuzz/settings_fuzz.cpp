// Fuzz target: any bytes as settings.xml. Loading never crashes, and the values it
// keeps survive a save and a fresh load unchanged.
#include <cstdlib>

#include "FuzzTree.h"
#include "appdata/Settings.h"
#include "framework/TovWholeNumber.h"

namespace {
bool Same(const TSettings& a, const TSettings& b) {
  return a.Width == b.Width && a.Height == b.Height && a.Bits == b.Bits &&
         a.LowGraphicsMode == b.LowGraphicsMode && a.Fullscreen == b.Fullscreen &&
         a.Language == b.Language;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TFuzzTree tree;
  tree.WriteData("settings.xml", data, size);
  Settings = TSettings();
  LoadSettings();
  const TSettings read = Settings;
  SaveSettings();
  Settings = TSettings();
  LoadSettings();
  if (!Same(read, Settings)) std::abort();

  int32_t value = 0;
  ParseWholeNumber(std::string(reinterpret_cast<const char*>(data), size), value);
  return 0;
}
