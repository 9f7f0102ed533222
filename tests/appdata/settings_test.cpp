/*
 * Tests reading and writing settings.xml and version.xml in a scratch data tree. Each settings
 * test starts from default values and writes or breaks the file. It then calls LoadSettings,
 * SaveSettings or CheckScreenSettings and checks the global Settings and the log lines each call
 * adds. Table-driven suites cover language text, screen values and ParseDecimal. Save failures
 * come from breaking the data folder while XDG_CONFIG_HOME points at a plain file, so every place
 * the save could go is blocked.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "appdata/Settings.h"
#include "appdata/Version.h"
#include "appdata/Resources.h"
#include "support/Harness.h"

namespace {

class SettingsFileTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // Resets the global Settings so nothing carries over between tests; the expectations below
    // rely on the defaults being 800 wide, 600 high and 32 bits.
    Settings = TSettings();
  }
  // The path is relative to the scratch root and is the file that both LoadSettings and
  // SaveSettings use here.
  void WriteSettings(const std::string& body) { tree.WriteFile("resources/data/settings.xml", body); }
  ScratchTree tree;
};

TEST_F(SettingsFileTest, MissingFileKeepsTheValuesHeld) {
  Settings.Width = 1024;
  LoadSettings();
  EXPECT_EQ(Settings.Width, 1024);
  // A missing file is not an error: no line containing "Error" is logged.
  EXPECT_EQ(ReadLog().find("Error"), std::string::npos);
}

TEST_F(SettingsFileTest, SaveWritesAllSixInOrderAndLoadsBack) {
  Settings = TSettings{1024, 768, 16, true, true, TLanguage::English};
  SaveSettings();
  std::string bytes = tree.ReadFile("resources/data/settings.xml");
  size_t last = 0;
  // Each tag must be found after the one before it, which fixes the order of the six values; the
  // booleans are written as 1.
  for (const char* tag : {"<Settings>", "<Width>1024</Width>", "<Height>768</Height>", "<Bits>16</Bits>",
                          "<LowGraphicsMode>1</LowGraphicsMode>", "<Fullscreen>1</Fullscreen>",
                          "<Language>English</Language>"}) {
    size_t at = bytes.find(tag);
    ASSERT_NE(at, std::string::npos) << tag << " in " << bytes;
    EXPECT_GT(at, last) << tag;
    last = at;
  }
  // Clears the values first, so the checks below can only pass if they were read back from the
  // file.
  Settings = TSettings();
  LoadSettings();
  EXPECT_EQ(Settings.Width, 1024);
  EXPECT_EQ(Settings.Height, 768);
  EXPECT_EQ(Settings.Bits, 16);
  EXPECT_TRUE(Settings.LowGraphicsMode);
  EXPECT_TRUE(Settings.Fullscreen);
  EXPECT_EQ(Settings.Language, TLanguage::English);
}

struct LanguageCase {
  const char* text;
  TLanguage expected;
};

// Prints the case as its quoted text so a failing parameter is readable; the empty case shows as
// "".
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class LanguageReading : public SettingsFileTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageReading, OnlyGermanInAnyCaseSelectsGerman) {
  // Starts from the opposite of the expected language, so a pass proves the file set the value.
  // For example, with "Deutsch" it starts as German and must become English.
  Settings.Language = GetParam().expected == TLanguage::German ? TLanguage::English : TLanguage::German;
  WriteSettings(std::string("<Settings><Language>") + GetParam().text + "</Language></Settings>");
  LoadSettings();
  EXPECT_EQ(Settings.Language, GetParam().expected);
  // Width is absent from the file, so it keeps the default 800.
  EXPECT_EQ(Settings.Width, 800) << "the other values stay";
}

// Only case variants of "German" select German; any other text, including the empty string, gives
// English.
INSTANTIATE_TEST_SUITE_P(Table, LanguageReading,
                         ::testing::Values(LanguageCase{"German", TLanguage::German},
                                           LanguageCase{"german", TLanguage::German},
                                           LanguageCase{"GERMAN", TLanguage::German},
                                           LanguageCase{"english", TLanguage::English},
                                           LanguageCase{"Deutsch", TLanguage::English},
                                           LanguageCase{"", TLanguage::English}));

TEST_F(SettingsFileTest, ReadingRules) {
  // Other root name is read the same; "true" is not "1"; nested elements are not found;
  // the first of two equal elements wins.
  WriteSettings("<Config><LowGraphicsMode>true</LowGraphicsMode><Fullscreen>1</Fullscreen>"
                "<Group><Width>1024</Width></Group><Height>700</Height><Height>999</Height></Config>");
  // Starts true, so the false result shows that the text "true" set the field to false rather than
  // being skipped.
  Settings.LowGraphicsMode = true;
  LoadSettings();
  EXPECT_FALSE(Settings.LowGraphicsMode);
  EXPECT_TRUE(Settings.Fullscreen);
  // Width only appears inside Group, so it is not found and stays 800.
  EXPECT_EQ(Settings.Width, 800);
  // The first Height, 700, is the one that is kept, not 999.
  EXPECT_EQ(Settings.Height, 700);
}

TEST_F(SettingsFileTest, NonDecimalNumbersKeepTheirValueAndAreLogged) {
  // "wide" and "7e2" both fail to parse and keep their defaults. " 16 " parses because surrounding
  // whitespace is accepted, so exactly two error lines are expected.
  WriteSettings("<Settings><Width>wide</Width><Height>7e2</Height><Bits> 16 </Bits></Settings>");
  LoadSettings();
  EXPECT_EQ(Settings.Width, 800);
  EXPECT_EQ(Settings.Height, 600);
  EXPECT_EQ(Settings.Bits, 16);
  EXPECT_EQ(CountLogLines("- Error   - "), 2);
  EXPECT_EQ(CountLogLines("settings.xml"), 2);
}

TEST_F(SettingsFileTest, MalformedFileIsLoggedAndChangesNothing) {
  // The root is never closed, so nothing is applied, not even the complete Width element; a single
  // log line names the file.
  WriteSettings("<Settings><Width>1024</Width>");
  LoadSettings();
  EXPECT_EQ(Settings.Width, 800);
  EXPECT_EQ(CountLogLines("settings.xml"), 1);
}

TEST_F(SettingsFileTest, UnwritableFolderLeavesTheOldFileAndOneWarningNamingTheFile) {
  // Read-only permissions do not stop root; a missing folder or a plain file
  // standing where the data folder should be stops everyone. A data folder that
  // cannot be written sends the settings to the player's configuration folder
  // (settings_location_test); here that one is a plain file as well, so the save
  // fails wherever it goes.
  struct Case {
    const char* what;
    std::function<void()> breakFolder;
    bool keepsOldFile;
  };
  const Case cases[] = {
      {"read-only folder", [&] { chmod(tree.DataDir().c_str(), 0555); }, true},
      {"settings.xml is a folder",
       [&] {
         std::filesystem::remove(tree.DataDir() + "settings.xml");
         tree.WriteFile("resources/data/settings.xml/inside", "");
       },
       false},
      {"data folder is a file",
       [&] {
         std::filesystem::remove_all(tree.DataDir());
         tree.WriteFile("resources/data", "not a folder");
       },
       false},
      {"no data folder", [&] { std::filesystem::remove_all(tree.DataDir()); }, false},
  };
  const std::string oldConfig = getenv("XDG_CONFIG_HOME") ? getenv("XDG_CONFIG_HOME") : "";
  for (const Case& c : cases) {
    if (geteuid() == 0 && std::string(c.what) == "read-only folder") continue;
    // One configuration "folder" per case: the logger writes a repeated line once.
    const std::string config = std::string("config ") + c.what;
    // Puts a plain file where the configuration folder would be, so the fallback location cannot
    // be used either.
    tree.WriteFile(config, "not a folder either");
    setenv("XDG_CONFIG_HOME", (tree.Root() + "/" + config).c_str(), 1);
    // Counts are taken before the save because the log keeps lines from earlier cases; the checks
    // below compare the differences.
    const int warnings = CountLogLines("- Warning - ");
    // Rebuilds the data folder, since the previous case may have deleted it or replaced it with a
    // file.
    std::filesystem::remove_all(tree.Root() + "/resources/data");
    WriteSettings("<Settings><Width>1024</Width></Settings>");
    c.breakFolder();
    const int named = CountLogLines("Cannot save settings to " + SettingsFile() + ": ");
    Settings.Width = 900;
    SaveSettings();
    const std::string target = SettingsFile();
    // Restores write permission so later cases and the scratch tree can remove the folder.
    chmod(tree.DataDir().c_str(), 0755);
    // A failed save leaves the value in memory unchanged.
    EXPECT_EQ(Settings.Width, 900) << c.what;
    if (c.keepsOldFile) {
      EXPECT_EQ(tree.ReadFile("resources/data/settings.xml"), "<Settings><Width>1024</Width></Settings>");
    }
    EXPECT_EQ(CountLogLines("- Warning - "), warnings + 1) << c.what << "\n" << ReadLog();
    EXPECT_EQ(CountLogLines("Cannot save settings to " + target + ": "), named + 1) << c.what;
    EXPECT_EQ(CountLogLines("- Error   - "), 0) << c.what;
  }
  // An originally unset variable is restored as an empty string, not removed.
  setenv("XDG_CONFIG_HOME", oldConfig.c_str(), 1);
}

struct ScreenCase {
  const char* what;
  int32_t width, height, bits;
  int32_t expectWidth, expectHeight, expectBits;
  // The number of "Invalid value" error lines CheckScreenSettings is expected to log for this
  // case.
  int errors;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.what; }

class ScreenValues : public SettingsFileTest, public ::testing::WithParamInterface<ScreenCase> {};

// The screen offers 1280x1024 here.
TEST_P(ScreenValues, ValuesTheGameCannotUseFallBackToTheDefaultsWithOneLineEach) {
  const ScreenCase& c = GetParam();
  TSettings settings{c.width, c.height, c.bits, true, true, TLanguage::English};
  CheckScreenSettings(settings, 1280, 1024);
  EXPECT_EQ(settings.Width, c.expectWidth);
  EXPECT_EQ(settings.Height, c.expectHeight);
  EXPECT_EQ(settings.Bits, c.expectBits);
  EXPECT_TRUE(settings.Fullscreen && settings.LowGraphicsMode) << "other values stay";
  EXPECT_EQ(CountLogLines("- Error   - "), c.errors) << ReadLog();
  EXPECT_EQ(CountLogLines("Invalid value in " + SettingsFile()), c.errors);
}

// Size and depth are judged separately, and each rejected one logs one line. 100000x-5 with depth
// 7 gives two lines, while 0x0 gives one. A bad height also resets a valid width: 1024x1200
// becomes 800x600. The exact screen size 1280x1024 passes. Depths 0, 16, 24 and 32 pass; 7, -32
// and 64 fall back to 32.
INSTANTIATE_TEST_SUITE_P(
    Table, ScreenValues,
    ::testing::Values(ScreenCase{"usual", 800, 600, 32, 800, 600, 32, 0},
                      ScreenCase{"large", 1024, 768, 16, 1024, 768, 16, 0},
                      ScreenCase{"wholeScreen", 1280, 1024, 24, 1280, 1024, 24, 0},
                      ScreenCase{"desktopDepth", 800, 600, 0, 800, 600, 0, 0},
                      ScreenCase{"hugeWideBadDepth", 100000, -5, 7, 800, 600, 32, 2},
                      ScreenCase{"zero", 0, 0, 32, 800, 600, 32, 1},
                      ScreenCase{"negative", -800, 600, 32, 800, 600, 32, 1},
                      ScreenCase{"tiny", 1, 1, 32, 800, 600, 32, 1},
                      ScreenCase{"tallerThanScreen", 1024, 1200, 32, 800, 600, 32, 1},
                      ScreenCase{"widerThanScreen", 1600, 900, 32, 800, 600, 32, 1},
                      ScreenCase{"negativeDepth", 800, 600, -32, 800, 600, 32, 1},
                      ScreenCase{"deepDepth", 800, 600, 64, 800, 600, 32, 1}));

// Loading applies the same screen check, and the log echoes the size as "100000x-5" and the depth
// as "Bits 7".
TEST_F(SettingsFileTest, LoadingChecksTheScreenValuesAndEchoesAHugeValueShort) {
  WriteSettings("<Settings><Width>100000</Width><Height>-5</Height><Bits>7</Bits></Settings>");
  LoadSettings();
  EXPECT_EQ(Settings.Width, 800);
  EXPECT_EQ(Settings.Height, 600);
  EXPECT_EQ(Settings.Bits, 32);
  EXPECT_EQ(CountLogLines("100000x-5"), 1);
  EXPECT_EQ(CountLogLines("Bits 7"), 1);
  // A million-digit width fails to parse, and the whole log stays under 4000 bytes, so the echoed
  // text is shortened.
  WriteSettings("<Settings><Width>" + std::string(1 << 20, '9') + "</Width></Settings>");
  LoadSettings();
  EXPECT_LT(ReadLog().size(), 4000u);
  EXPECT_EQ(Settings.Width, 800);
}

// Accepts an optional sign and surrounding whitespace. Rejects empty text, trailing characters,
// hex, a lone sign, values beyond int32 and inner spaces. The output value is only checked on
// success.
TEST(ParseDecimal, Table) {
  struct {
    const char* text;
    bool ok;
    int32_t value;
  } cases[] = {{"800", true, 800},  {"-3", true, -3},     {"+7", true, 7},  {" 12\n", true, 12},
               {"", false, 0},      {"12px", false, 0},   {"0x10", false, 0}, {"-", false, 0},
               {"99999999999", false, 0}, {"1 2", false, 0}};
  for (const auto& c : cases) {
    int32_t v = 0;
    EXPECT_EQ(ParseDecimal(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

class VersionFileTest : public FrameworkTest {
 protected:
  ScratchTree tree;
  TVersionHandler handler;
};

// Parts are found by name in any order, and Build may be text; they are joined as
// Major.Minor.Build.Revision.
TEST_F(VersionFileTest, PartsInAnyOrderAndAsText) {
  tree.WriteFile("resources/data/version.xml",
                 "<V><Revision>7</Revision><Build>beta</Build><Minor>0</Minor><Major>1</Major></V>");
  handler.LoadFromFile(VersionFile());
  EXPECT_EQ(handler.VersionString(), "1.0.beta.7");
}

TEST_F(VersionFileTest, MissingFileGivesThreeDots) {
  // With no file, all four parts are empty, which joins to three dots.
  handler.LoadFromFile(VersionFile());
  EXPECT_EQ(handler.VersionString(), "...");
}

TEST_F(VersionFileTest, MalformedFileIsLoggedAndMissingPartsStayEmpty) {
  tree.WriteFile("resources/data/version.xml", "<V><Major>2</Major><Minor>1");
  handler.LoadFromFile(VersionFile());
  // A malformed file yields no parts at all, not even the complete Major.
  EXPECT_EQ(handler.VersionString(), "...");
  EXPECT_EQ(CountLogLines("version.xml"), 1);
  tree.WriteFile("resources/data/version.xml", "<V><Major>2</Major><Minor>1</Minor><Revision/></V>");
  handler.LoadFromFile(VersionFile());
  // An empty Revision and an absent Build both become empty parts, which gives "2.1..".
  EXPECT_EQ(handler.VersionString(), "2.1..");
}

// Runs without the fixture's scratch tree and expects the version file shipped with the build to
// read as 1.0.0.1.
TEST(VersionShipped, TheBuildsVersionFileReads) {
  TVersionHandler handler;
  handler.LoadFromFile(VersionFile());
  EXPECT_EQ(handler.VersionString(), "1.0.0.1");
}

}  // namespace
