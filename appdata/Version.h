// The release version, read from data/version.xml so a data release carries its own.
#pragma once

#include <string>

class TVersionHandler {
 public:
  // Reads Major, Minor, Build and Revision (first direct children of the root,
  // any root name, any order). A missing file changes nothing; a malformed one
  // is logged and changes nothing; a missing element leaves its part as it was.
  void LoadFromFile(const std::string& fileName);
  // "Major.Minor.Build.Revision"; "..." while nothing was read.
  std::string VersionString() const;

  std::string Major, Minor, Build, Revision;
};

// The one handler, created on first use.
TVersionHandler& VersionHandler();
