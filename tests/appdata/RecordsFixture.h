// A records store on a data folder of the test's own: XDG_DATA_HOME points into
// a scratch folder for the life of the fixture, the store starts from what that
// folder holds, and today is a fixed day the test may change.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "appdata/Records.h"
#include "support/Harness.h"

// Sets or unsets one environment variable for the life of the object.
class EnvironmentValue {
 public:
  EnvironmentValue(const char* name, const char* value) : Name(name) {
    if (const char* old = std::getenv(name)) Old = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvironmentValue() {
    if (Old)
      setenv(Name, Old->c_str(), 1);
    else
      unsetenv(Name);
  }

 private:
  const char* Name;
  std::optional<std::string> Old;
};

class RecordsTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    dataHome.emplace("XDG_DATA_HOME", (tree.Root() + "/share").c_str());
    Records().Load();
    Records().Today = [this] { return today; };
  }
  void TearDown() override {
    Records().Today = nullptr;
    dataHome.reset();
    Records().Load();
    FrameworkTest::TearDown();
  }
  // records.xml relative to the scratch tree, for ScratchTree's reader and writer.
  static std::string File() { return "share/velmora/records.xml"; }
  std::string Path() const { return tree.Root() + "/" + File(); }
  bool Exists(const std::string& relative) const { return std::filesystem::exists(tree.Root() + "/" + relative); }

  // The store under test, read and written as the game's own is.
  TRecords& Records() { return store; }

  ScratchTree tree;
  TRecords store;
  std::string today = "2026-12-15";
  std::optional<EnvironmentValue> dataHome;
};
