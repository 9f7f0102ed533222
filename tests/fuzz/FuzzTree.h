// A private resource tree for one fuzz process: bin/ and resources/data/ in a
// fresh folder under the system's temporary folder, made the resource lookup's
// root for the whole run, with the log sent to /dev/null (a fuzzer logs an Error
// for nearly every input). Real files can be linked into the data folder so a
// loader that follows names from its input finds the game's pictures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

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
  // Links every file of the real data folder (VELMORA_RESOURCES/data, set by
  // tests/fuzz/run_fuzzers.sh) except `skip` into the data folder, and the real
  // images and fonts folders beside it; false when that folder is unknown.
  bool LinkRealData(const std::string& skip) const;

 private:
  std::string Root;
  std::string StartDir;
};
