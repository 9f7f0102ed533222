// Fuzz target: any bytes as records.xml. Loading never crashes; a file it reads
// as sound keeps every record through the save a new best makes and a fresh
// load, and a file it finds damaged is kept byte for byte as records.xml.bad.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzTree.h"
#include "appdata/Records.h"

namespace {
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TFuzzTree tree;
  static const std::string share = tree.DataDir() + "share";
  static const bool pointed = setenv("XDG_DATA_HOME", share.c_str(), 1) == 0 &&
                              std::filesystem::create_directories(share + "/velmora");
  if (!pointed) std::abort();
  const std::string path = RecordsFile();
  std::remove((path + ".bad").c_str());
  tree.WriteData("share/velmora/records.xml", data, size);
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  TRecords records;
  records.Today = [] { return std::string("2026-12-15"); };
  records.Load();
  const bool damaged = records.Damaged();
  TRecord kept[kRecordGames];
  for (int32_t g = 0; g < kRecordGames; ++g) kept[g] = records.Best(static_cast<TRecordGame>(g));
  const TRecord& coins = kept[static_cast<int32_t>(TRecordGame::JumpAndRun)];
  if (coins.Set && coins.Value == INT32_MAX) return 0;
  const int32_t better = coins.Set ? coins.Value + 1 : 1;
  if (!records.Offer(TRecordGame::JumpAndRun, better)) std::abort();
  if (damaged && ReadAll(path + ".bad") != bytes) std::abort();

  records.Load();
  if (records.Damaged()) std::abort();
  for (int32_t g = 0; g < kRecordGames; ++g) {
    const TRecord& now = records.Best(static_cast<TRecordGame>(g));
    if (static_cast<TRecordGame>(g) == TRecordGame::JumpAndRun) {
      if (!now.Set || now.Value != better) std::abort();
    } else if (now.Set != kept[g].Set || now.Value != kept[g].Value || now.Date != kept[g].Date) {
      std::abort();
    }
  }
  return 0;
}
