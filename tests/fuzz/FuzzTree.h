// A private resource tree for one fuzz process: bin/ and resources/ in a fresh
// folder under the system's temporary folder, made the resource lookup's root for
// the whole run, with the log sent to /dev/null (a fuzzer logs an Error for nearly
// every input). Loaders that follow picture names from their input find small
// stand-ins under the real names: decoding the game's real pictures takes tenths of
// a second per input, which would starve the fuzzer, while the stand-ins still take
// every path of the loading code. The build's font can be linked in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

// A picture of one colour under a name below resources/ (e.g. "data/level.png"),
// in the real picture's shape scaled down.
struct TStandIn {
  const char* Name;
  int Width, Height;
};

class TFuzzTree {
 public:
  TFuzzTree();
  ~TFuzzTree();
  TFuzzTree(const TFuzzTree&) = delete;
  TFuzzTree& operator=(const TFuzzTree&) = delete;

  std::string DataDir() const { return Root + "/resources/data/"; }
  std::string BinDir() const { return Root + "/bin/"; }
  // Replaces the file in the data folder with the given bytes.
  void WriteData(const std::string& name, const uint8_t* data, size_t size) const;
  // Writes each stand-in (BMP inside: the decoder goes by content, not by name).
  void WriteStandIns(std::initializer_list<TStandIn> pictures) const;
  // Links the fonts folder of the build the fuzz executable lies in
  // (build-fuzz/resources/fonts) into the tree; false when the build has none.
  bool LinkBuiltFonts() const;
  // Starts the framework and opens its 800x600 window under SDL's dummy drivers,
  // once per process; false when no window opened.
  static bool OpenWindow();

 private:
  std::string Root;
  std::string BuiltResources;  // the build's resources/, found before the override
};
