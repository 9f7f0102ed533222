#include "FuzzTree.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "framework/TovLogger.h"
#include "framework/Types.h"

namespace fs = std::filesystem;

TFuzzTree::TFuzzTree() {
  std::string pattern = (fs::temp_directory_path() / "velmora-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
  Root = pattern;
  fs::create_directories(Root + "/bin");
  fs::create_directories(Root + "/resources/data");
  // The log is named after the executable and written in the working folder.
  StartDir = fs::current_path().string();
  fs::current_path(Root);
  fs::create_symlink("/dev/null", Root + "/" + LogFileName());
  OverrideExecutableDirectory(BinDir());
}

TFuzzTree::~TFuzzTree() {
  std::error_code ignored;
  OverrideExecutableDirectory("");
  fs::current_path(StartDir, ignored);
  fs::remove_all(Root, ignored);
}

void TFuzzTree::WriteData(const std::string& name, const uint8_t* data, size_t size) const {
  FILE* file = std::fopen((DataDir() + name).c_str(), "wb");
  if (!file) throw std::runtime_error("cannot write " + DataDir() + name);
  if (size > 0) std::fwrite(data, 1, size, file);
  std::fclose(file);
}

bool TFuzzTree::LinkRealData(const std::string& skip) const {
  const char* resources = std::getenv("VELMORA_RESOURCES");
  if (!resources || !fs::is_directory(fs::path(resources) / "data")) return false;
  for (const char* folder : {"images", "fonts"})
    if (fs::is_directory(fs::path(resources) / folder))
      fs::create_symlink(fs::absolute(fs::path(resources) / folder), Root + "/resources/" + folder);
  for (const auto& entry : fs::directory_iterator(fs::path(resources) / "data"))
    if (entry.path().filename() != skip)
      fs::create_symlink(fs::absolute(entry.path()), DataDir() + entry.path().filename().string());
  return true;
}
