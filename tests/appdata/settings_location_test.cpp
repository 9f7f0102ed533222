// Where settings are kept: the data folder while it can be written, the player's
// configuration folder when the tree is read-only (as under a package's /usr).
// A read-only tree here is one whose data folder is a plain file or missing: even
// root, who runs CI, cannot create a file inside those.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "appdata/Settings.h"
#include "support/Harness.h"

namespace fs = std::filesystem;

namespace {

// Sets or unsets one environment variable for the life of the object.
class EnvironmentValue {
 public:
  EnvironmentValue(const char* name, const char* value) : Name(name) {
    if (const char* old = std::getenv(name)) Old = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~EnvironmentValue() {
    if (Old) setenv(Name, Old->c_str(), 1);
    else unsetenv(Name);
  }

 private:
  const char* Name;
  std::optional<std::string> Old;
};

class SettingsLocationTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Settings = TSettings();
  }
  // The data folder replaced by a plain file of the same name.
  void MakeTreeReadOnly() {
    fs::remove_all(tree.DataDir());
    std::ofstream(tree.Root() + "/resources/data") << "not a folder";
  }
  std::string ConfigHome() const { return tree.Root() + "/home/config"; }
  ScratchTree tree;
  EnvironmentValue xdg{"XDG_CONFIG_HOME", nullptr};
};

TEST_F(SettingsLocationTest, WritableTreeKeepsSettingsBesideTheGame) {
  EnvironmentValue config("XDG_CONFIG_HOME", ConfigHome().c_str());
  EXPECT_TRUE(DataFolderWritable());
  EXPECT_EQ(SettingsFile(), ResourceSettingsFile());
  // A user file left from a read-only install is not read while the tree is writable.
  tree.WriteFile("home/config/velmora/settings.xml", "<Settings><Width>1024</Width></Settings>");
  Settings.Language = TLanguage::English;
  SaveSettings();
  Settings = TSettings();
  LoadSettings();
  EXPECT_EQ(Settings.Width, 800);
  EXPECT_EQ(Settings.Language, TLanguage::English);
  EXPECT_NE(tree.ReadFile("resources/data/settings.xml").find("English"), std::string::npos);
}

TEST_F(SettingsLocationTest, ReadOnlyTreeKeepsSettingsInTheConfigFolder) {
  EnvironmentValue config("XDG_CONFIG_HOME", ConfigHome().c_str());
  MakeTreeReadOnly();
  EXPECT_FALSE(DataFolderWritable());
  EXPECT_EQ(SettingsFile(), ConfigHome() + "/velmora/settings.xml");

  Settings = TSettings{1024, 768, 32, true, false, TLanguage::English};
  SaveSettings();  // creates velmora/ in the config folder
  std::string saved = tree.ReadFile("home/config/velmora/settings.xml");
  EXPECT_NE(saved.find("<Width>1024</Width>"), std::string::npos) << saved;
  EXPECT_EQ(tree.ReadFile("resources/data"), "not a folder");
  for (const auto& entry : fs::directory_iterator(ConfigHome() + "/velmora"))
    EXPECT_EQ(entry.path().filename(), "settings.xml") << "no temporary stays behind";

  Settings = TSettings();
  LoadSettings();  // the next start
  EXPECT_EQ(Settings.Width, 1024);
  EXPECT_EQ(Settings.Height, 768);
  EXPECT_TRUE(Settings.LowGraphicsMode);
  EXPECT_EQ(Settings.Language, TLanguage::English);
  EXPECT_EQ(ReadLog().find("Error"), std::string::npos) << ReadLog();
}

TEST_F(SettingsLocationTest, ReadOnlyTreeWithoutUserFileStartsWithDefaults) {
  EnvironmentValue config("XDG_CONFIG_HOME", ConfigHome().c_str());
  fs::remove_all(tree.DataDir());
  Settings.Width = 1024;
  LoadSettings();
  EXPECT_EQ(Settings.Width, 1024) << "nothing to read keeps the values held";
  EXPECT_FALSE(fs::exists(ConfigHome())) << "reading creates no folder";
}

TEST_F(SettingsLocationTest, UnwritableConfigFolderKeepsTheValuesAndWarns) {
  tree.WriteFile("home/config", "a file where the folder should be");
  EnvironmentValue config("XDG_CONFIG_HOME", ConfigHome().c_str());
  MakeTreeReadOnly();
  Settings.Width = 1024;
  SaveSettings();
  EXPECT_EQ(Settings.Width, 1024);
  EXPECT_EQ(tree.ReadFile("home/config"), "a file where the folder should be");
  // The cause is the folder that could not be made, not the file inside it.
  EXPECT_EQ(CountLogLines("Cannot save settings to " + ConfigHome() +
                          "/velmora/settings.xml: cannot create folder " + ConfigHome() +
                          "/velmora: Not a directory"),
            1)
      << ReadLog();
  EXPECT_EQ(ReadLog().find("Error"), std::string::npos) << ReadLog();
}

TEST_F(SettingsLocationTest, ConfigFolderFromTheEnvironment) {
  struct {
    const char* xdg;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/x/config", "/home/p", "/x/config/velmora/settings.xml"},
      {nullptr, "/home/p", "/home/p/.config/velmora/settings.xml"},
      {"", "/home/p", "/home/p/.config/velmora/settings.xml"},
      // A relative XDG_CONFIG_HOME is ignored, as the base directory rules say.
      {"config", "/home/p", "/home/p/.config/velmora/settings.xml"},
      {nullptr, nullptr, ""},
      {nullptr, "relative", ""},
  };
  for (const auto& c : cases) {
    EnvironmentValue xdg("XDG_CONFIG_HOME", c.xdg);
    EnvironmentValue home("HOME", c.home);
    EXPECT_EQ(UserSettingsFile(), c.expected) << (c.xdg ? c.xdg : "(unset)") << " "
                                              << (c.home ? c.home : "(unset)");
  }
}

TEST_F(SettingsLocationTest, NoConfigFolderKnownFallsBackToTheTree) {
  EnvironmentValue home("HOME", nullptr);
  MakeTreeReadOnly();
  EXPECT_EQ(SettingsFile(), ResourceSettingsFile());
  SaveSettings();  // cannot be written anywhere: one Warning, no Error
  EXPECT_EQ(ReadLog().find("Error"), std::string::npos);
}

}  // namespace
