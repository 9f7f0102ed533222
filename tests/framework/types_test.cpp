/*
 * Checks the framework's value types and path helpers: the make functions must store their fields
 * unchanged and TovColor must add no padding. The file-name helpers split a path at its last
 * slash, backslash or colon.
 */
#include <gtest/gtest.h>

#include "framework/Types.h"

namespace {

TEST(ValueTypes, MakersKeepFieldsAndColorIsThreeBytes) {
  struct Holder {
    char before;
    TovColor color;
    char after;
  } h{'a', MakeColor(255, 127, 0), 'z'};
  EXPECT_EQ(h.color.r, 255);
  EXPECT_EQ(h.color.g, 127);
  EXPECT_EQ(h.color.b, 0);
  EXPECT_EQ(h.after, 'z');
  // One char, three colour bytes and one char give 5, so TovColor is exactly three bytes with
  // one-byte alignment.
  EXPECT_EQ(sizeof(Holder), 5u);
  TovRect r = MakeRect(-1, 2, 30, 40);
  EXPECT_EQ((std::vector<int>{r.x, r.y, r.w, r.h}), (std::vector<int>{-1, 2, 30, 40}));
  // VectorDiff subtracts the second vector from the first: 5 - 8 = -3 and 7 - 2 = 5.
  TovVector2i d = VectorDiff(MakeVector2i(5, 7), MakeVector2i(8, 2));
  EXPECT_EQ(d.x, -3);
  EXPECT_EQ(d.y, 5);
  SDL_Color c = ToSDLColor(MakeColor(1, 2, 3));
  EXPECT_EQ((std::vector<int>{c.r, c.g, c.b, c.unused}), (std::vector<int>{1, 2, 3, 0}));
}

struct FileNameCase {
  const char* path;
  const char* upperExt;
  const char* dir;
  const char* name;
};

// Lets GoogleTest print a case as its quoted path in test names and failure messages.
void PrintTo(const FileNameCase& c, std::ostream* os) { *os << '"' << c.path << '"'; }

class FileNameHelpers : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(FileNameHelpers, SplitPathsAtSlashBackslashAndColon) {
  const FileNameCase& c = GetParam();
  EXPECT_EQ(UpperFileExt(c.path), c.upperExt);
  EXPECT_EQ(ExtractFileDir(c.path), c.dir);
  EXPECT_EQ(ExtractFileName(c.path), c.name);
}

// UpperFileExt returns the last three characters uppercased, whether or not they follow a dot:
// "a.b" gives "A.B" and "/opt/game/bin/game" gives "AME", while shorter names come back whole. The
// directory keeps its trailing separator, and the name is whatever follows it.
INSTANTIATE_TEST_SUITE_P(
    Table, FileNameHelpers,
    ::testing::Values(FileNameCase{"background.jpg", "JPG", "", "background.jpg"},
                      FileNameCase{"a.b", "A.B", "", "a.b"},
                      FileNameCase{"", "", "", ""},
                      FileNameCase{"ab", "AB", "", "ab"},
                      FileNameCase{"C:\\games\\bin\\game.exe", "EXE", "C:\\games\\bin\\", "game.exe"},
                      FileNameCase{"C:game.exe", "EXE", "C:", "game.exe"},
                      FileNameCase{"/opt/game/bin/game", "AME", "/opt/game/bin/", "game"},
                      FileNameCase{"../resources/images/", "ES/", "../resources/images/", ""}));

TEST(ExecutableDirectory, EndsWithSeparatorAndHoldsThisBinary) {
  std::string dir = ExecutableDirectory();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), '/');
  // The directory joined with the binary's own file name must name an existing file.
  EXPECT_TRUE(FileExists(dir + ExtractFileName(ExecutablePath())));
}

TEST(ExecutableDirectory, OverrideAddsSeparatorAndClears) {
  std::string real = ExecutableDirectory();
  // An override gets a trailing slash added, and an empty override restores the real directory.
  OverrideExecutableDirectory("/tmp/x");
  EXPECT_EQ(ExecutableDirectory(), "/tmp/x/");
  OverrideExecutableDirectory("");
  EXPECT_EQ(ExecutableDirectory(), real);
}

TEST(FileExists, DirectoriesAndEmptyNamesAreNotFiles) {
  EXPECT_FALSE(FileExists(""));
  // An existing directory still counts as not a file.
  EXPECT_FALSE(FileExists("/tmp"));
  EXPECT_FALSE(FileExists("/nonexistent/file"));
  EXPECT_TRUE(FileExists(ExecutablePath()));
}

}  // namespace
