/*
 * Builds a throwaway resource tree under /tmp that links the build's images, fonts and data files,
 * except the names the caller writes itself. The executable-directory lookup points at it until
 * the object is destroyed.
 */
#include "support/ScratchResources.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/Types.h"

namespace fs = std::filesystem;

namespace {
std::string BuildResources() { return ExecutableDirectory() + "../resources/"; }
}  // namespace

TScratchResources::TScratchResources(const std::vector<std::string>& ownFiles) {
  const std::string real = BuildResources();
  // mkdtemp fills in the XXXXXX in place and creates the folder, so the pattern must be a writable
  // array.
  char pattern[] = "/tmp/velmora-bench-XXXXXX";
  Root = mkdtemp(pattern);
  fs::create_directories(Root + "/bin");
  fs::create_directories(Root + "/resources/data");
  for (const char* folder : {"images", "fonts"})
    fs::create_directory_symlink(fs::canonical(real + folder), Root + "/resources/" + folder);
  for (const auto& entry : fs::directory_iterator(real + "data")) {
    const std::string name = entry.path().filename().string();
    // Names in ownFiles get no link, so WriteDataFile creates a real file there instead of writing
    // through a link into the build tree.
    if (std::find(ownFiles.begin(), ownFiles.end(), name) == ownFiles.end())
      fs::create_symlink(fs::canonical(entry.path()), Root + "/resources/data/" + name);
  }
  OverrideExecutableDirectory(Root + "/bin/");
}

TScratchResources::~TScratchResources() {
  OverrideExecutableDirectory("");
  // The error-code form keeps the destructor from throwing.
  std::error_code ignored;
  fs::remove_all(Root, ignored);
}

void TScratchResources::WriteDataFile(const std::string& name, const std::string& bytes) const {
  std::ofstream(Root + "/resources/data/" + name, std::ios::binary) << bytes;
}

// Reads the build's tree, not the scratch one, so it needs no instance.
std::string TScratchResources::ReadBuildDataFile(const std::string& name) {
  std::ifstream in(BuildResources() + "data/" + name, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}
