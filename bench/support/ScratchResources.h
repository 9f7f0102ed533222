// A private resource tree for benchmarks that bring their own data files: the
// build's pictures and font and every data file linked, except those the bench
// writes itself. The resource lookup points at it while the object lives.
#pragma once

#include <string>
#include <vector>

class TScratchResources {
 public:
  // `ownFiles`: names in the data folder that are not linked (the bench writes them).
  explicit TScratchResources(const std::vector<std::string>& ownFiles);
  ~TScratchResources();
  TScratchResources(const TScratchResources&) = delete;
  TScratchResources& operator=(const TScratchResources&) = delete;

  void WriteDataFile(const std::string& name, const std::string& bytes) const;
  // A data file of the build's own tree.
  static std::string ReadBuildDataFile(const std::string& name);

 private:
  std::string Root;
};
