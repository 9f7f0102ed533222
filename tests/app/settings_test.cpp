/*
 * Checks how settings.xml is read and written and how version.xml is read, each against files a
 * test writes into its own scratch tree. SettingsFileTest resets the shared Settings value before
 * every test and writes a file where LoadSettings looks. Each test then compares the held values
 * with what the file said and with what the log got. The language table runs as a parameterized
 * suite of that fixture, and each version test gets a TVersionHandler of its own.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "appdata/Settings.h"
#include "appdata/Version.h"
#include "appdata/Resources.h"
#include "support/Harness.h"

namespace {

class SettingsFileTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // Settings is shared by every test, so it goes back to the defaults before each one (Width 800
    // and Height 600, as the tests below expect).
    Settings = TSettings();
  }
  void WriteSettings(const std::string& body) { tree.WriteFile("resources/data/settings.xml", body); }
  ScratchTree tree;
};

TEST_F(SettingsFileTest, MissingFileKeepsTheValuesHeld) {
  Settings.Width = 1024;
  // With no file there, LoadSettings must leave the held values alone and log no Error.
  LoadSettings();
  EXPECT_EQ(Settings.Width, 1024);
  EXPECT_EQ(ReadLog().find("Error"), std::string::npos);
}

TEST_F(SettingsFileTest, SaveWritesAllSixInOrderAndLoadsBack) {
  // Fields in declaration order: Width, Height, Bits, LowGraphicsMode, Fullscreen, Language. Each
  // true is written as 1.
  Settings = TSettings{1024, 768, 16, true, true, TLanguage::English};
  SaveSettings();
  std::string bytes = tree.ReadFile("resources/data/settings.xml");
  size_t last = 0;
  for (const char* tag : {"<Settings>", "<Width>1024</Width>", "<Height>768</Height>", "<Bits>16</Bits>",
                          "<LowGraphicsMode>1</LowGraphicsMode>", "<Fullscreen>1</Fullscreen>",
                          "<Language>English</Language>"}) {
    size_t at = bytes.find(tag);
    ASSERT_NE(at, std::string::npos) << tag << " in " << bytes;
    // Each tag must be found after the one before it, so a reordered file fails as well as a
    // missing tag.
    EXPECT_GT(at, last) << tag;
    last = at;
  }
  // Back to the defaults first, so each value checked afterwards can only have come from the file.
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

// Lets gtest name a failing case by its quoted text rather than by the struct's raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class LanguageReading : public SettingsFileTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageReading, OnlyGermanInAnyCaseSelectsGerman) {
  // Starts from the other language, so a load that leaves Language untouched fails. For "Deutsch"
  // the held German must turn into English.
  Settings.Language = GetParam().expected == TLanguage::German ? TLanguage::English : TLanguage::German;
  WriteSettings(std::string("<Settings><Language>") + GetParam().text + "</Language></Settings>");
  LoadSettings();
  EXPECT_EQ(Settings.Language, GetParam().expected);
  // Only Language is in the file, so Width keeps its default.
  EXPECT_EQ(Settings.Width, 800) << "the other values stay";
}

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
                "<Group><Width>640</Width></Group><Height>480</Height><Height>999</Height></Config>");
  // Held as true first, so reading "true" as false shows the element was read and not just
  // skipped.
  Settings.LowGraphicsMode = true;
  LoadSettings();
  EXPECT_FALSE(Settings.LowGraphicsMode);
  EXPECT_TRUE(Settings.Fullscreen);
  // Width is only inside Group, so the default stays.
  EXPECT_EQ(Settings.Width, 800);
  EXPECT_EQ(Settings.Height, 480);
}

TEST_F(SettingsFileTest, NonDecimalNumbersKeepTheirValueAndAreLogged) {
  // "wide" and "7e2" are rejected, while the spaces around 16 are allowed, as in ParseDecimal's "
  // 12\n" case.
  WriteSettings("<Settings><Width>wide</Width><Height>7e2</Height><Bits> 16 </Bits></Settings>");
  LoadSettings();
  EXPECT_EQ(Settings.Width, 800);
  EXPECT_EQ(Settings.Height, 600);
  EXPECT_EQ(Settings.Bits, 16);
  // There is one Error line per rejected value, and each line names the file.
  EXPECT_EQ(CountLogLines("- Error   - "), 2);
  EXPECT_EQ(CountLogLines("settings.xml"), 2);
}

TEST_F(SettingsFileTest, MalformedFileIsLoggedAndChangesNothing) {
  // The root is never closed, and the Width inside it is not taken.
  WriteSettings("<Settings><Width>1024</Width>");
  LoadSettings();
  EXPECT_EQ(Settings.Width, 800);
  EXPECT_EQ(CountLogLines("settings.xml"), 1);
}

TEST_F(SettingsFileTest, UnwritableFolderIsSkippedSilentlyAndOldFileStays) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  WriteSettings("<Settings><Width>640</Width></Settings>");
  // Takes write permission away from the data folder, so the save cannot put a file there. It is
  // given back right after the save.
  chmod(tree.DataDir().c_str(), 0555);
  Settings.Width = 1024;
  SaveSettings();
  chmod(tree.DataDir().c_str(), 0755);
  // The old file stays byte for byte, while the held value is still 1024.
  EXPECT_EQ(tree.ReadFile("resources/data/settings.xml"), "<Settings><Width>640</Width></Settings>");
  EXPECT_EQ(Settings.Width, 1024);
}

TEST_F(SettingsFileTest, MissingFolderIsSkippedSilently) {
  // With the data folder gone, SaveSettings must still log no Error.
  std::filesystem::remove_all(tree.DataDir());
  SaveSettings();
  EXPECT_EQ(ReadLog().find("Error"), std::string::npos);
}

// Accepts an optional sign and surrounding whitespace. Rejects empty text, trailing letters, hex,
// a lone sign, inner spaces and 99999999999, which is past the int32_t maximum of 2147483647. The
// value is only checked where parsing succeeds.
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

TEST_F(VersionFileTest, PartsInAnyOrderAndAsText) {
  tree.WriteFile("resources/data/version.xml",
                 "<V><Revision>7</Revision><Build>beta</Build><Minor>0</Minor><Major>1</Major></V>");
  handler.LoadFromFile(VersionFile());
  // Parts are matched by name, so their order in the file does not matter. They are joined as
  // Major.Minor.Build.Revision.
  EXPECT_EQ(handler.VersionString(), "1.0.beta.7");
}

TEST_F(VersionFileTest, MissingFileGivesThreeDots) {
  handler.LoadFromFile(VersionFile());
  // All four parts are empty, leaving only the three dots between them.
  EXPECT_EQ(handler.VersionString(), "...");
}

TEST_F(VersionFileTest, MalformedFileIsLoggedAndMissingPartsStayEmpty) {
  tree.WriteFile("resources/data/version.xml", "<V><Major>2</Major><Minor>1");
  handler.LoadFromFile(VersionFile());
  // Although Major 2 comes before the cut, nothing is taken from a malformed file.
  EXPECT_EQ(handler.VersionString(), "...");
  EXPECT_EQ(CountLogLines("version.xml"), 1);
  tree.WriteFile("resources/data/version.xml", "<V><Major>2</Major><Minor>1</Minor><Revision/></V>");
  handler.LoadFromFile(VersionFile());
  // An empty Revision element and a missing Build both give empty parts, so "2", "1", "" and ""
  // join to "2.1..".
  EXPECT_EQ(handler.VersionString(), "2.1..");
}

// Uses no scratch tree, so it reads whatever VersionFile() names outside the fixtures and pins the
// number the build ships with.
TEST(VersionShipped, TheBuildsVersionFileReads) {
  TVersionHandler handler;
  handler.LoadFromFile(VersionFile());
  EXPECT_EQ(handler.VersionString(), "1.0.0.1");
}

}  // namespace
