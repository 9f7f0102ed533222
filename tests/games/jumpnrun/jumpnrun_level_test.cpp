// The jump'n'run's level loader on fixture levels: what a good file sets up, how
// the attribute order decides what is read, and how files the game cannot use
// are turned away like a missing level.
#include <string>
#include <vector>

#include "appdata/Resources.h"
#include "games/jumpnrun/LevelFile.h"
#include "support/JumpAndRunFixture.h"

namespace {

using jnr_fixture::JumpAndRunTest;

// Turns a rectangle into a vector so one EXPECT_EQ compares all four fields and prints them on
// failure.
std::vector<int> Rect(const TovRect& r) { return {r.x, r.y, r.w, r.h}; }

// Counts the log lines that carry the Error prefix. A good or missing level must give none, and
// each bad file exactly one.
int ErrorLines() { return CountLogLines(TovLogger::Prefix(TovLogLevel::Error)); }

class JumpAndRunLevelTest : public JumpAndRunTest {};

TEST_F(JumpAndRunLevelTest, AGoodFileSetsUpLevelPlayerAndObjectsInFileOrder) {
  // An 8-frame strip 240 pixels wide gives frames of 30 x 30, which every object check below
  // expects.
  jnr_fixture::WritePicture(tree->DataDir() + "strip8.png", 240, 30, {224, 164, 88});
  // The three objects cover a plain coin, a negative x with a plus-signed y, and an empty type.
  // Each must come through as written and in file order.
  tree->WriteFile("resources/data/level.xml",
                  R"(<level image="level.png" reserved1="" reserved2="" playerImage="player.png" backdropImage="backdrop.png">
  <object PosX="100" PosY="520" type="coin" image="strip8.png" frames="8"/>
  <object PosX="-40" PosY="+330" type="gem" image="strip8.png" frames="8"/>
  <object PosX="900" PosY="100" type="" image="strip8.png" frames="8"/>
</level>)");
  LoadAndStart();
  EXPECT_EQ(ErrorLines(), 0) << ReadLog();
  ASSERT_TRUE(Game().HasLevel());
  // The file names level.png, which the fixture tree already holds, so that picture sets the level
  // width of 1000.
  EXPECT_EQ(Level().Level.Width(), 1000);
  ASSERT_EQ(Level().Objects.size(), 3u);
  ASSERT_EQ(Objects().size(), 3u);
  struct Expected {
    int x, y;
    const char* kind;
  };
  const Expected expected[] = {{100, 520, "coin"}, {-40, 330, "gem"}, {900, 100, ""}};
  for (int i = 0; i < 3; ++i) {
    const TGameObject& o = *Objects()[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(o.Kind, expected[i].kind);
    // Both the object and its sprite start at the file's coordinates, so "+330" has been read as
    // 330.
    EXPECT_EQ(std::vector<int>({o.Position.x, o.Position.y}), std::vector<int>({expected[i].x, expected[i].y}));
    EXPECT_EQ(std::vector<int>({o.Sprite.Position.x, o.Sprite.Position.y}),
              std::vector<int>({expected[i].x, expected[i].y}));
    EXPECT_EQ(o.FrameCount, 8);
    EXPECT_EQ(o.FrameWidth, 30);
    EXPECT_EQ(o.FrameHeight, 30);
    // The clip shows only the strip's first frame.
    EXPECT_EQ(Rect(o.Sprite.GetClipRect()), std::vector<int>({0, 0, 30, 30}));
  }
  // A 120 x 60 sheet: figure (0, 0, 60, 60), shadow (60, 0, 60, 60) at half alpha.
  const TJumpAndRunArt& art = Game().Art;
  EXPECT_EQ(Rect(art.Figure.GetClipRect()), std::vector<int>({0, 0, 60, 60}));
  EXPECT_EQ(Rect(art.Shadow.GetClipRect()), std::vector<int>({60, 0, 60, 60}));
  EXPECT_EQ(art.Shadow.Alpha, 128);
  // The shadow's picture keeps a colour key in addition to its half alpha.
  EXPECT_NE(art.Shadow.Image->flags & SDL_SRCCOLORKEY, 0u);
  EXPECT_EQ(art.Backdrop.ImageWidth(), 800);
  EXPECT_EQ(std::vector<int>({art.CoinIcon.Position.x, art.CoinIcon.Position.y}), std::vector<int>({600, 100}));
  EXPECT_EQ(Rect(art.CoinIcon.GetClipRect()), std::vector<int>({0, 0, 30, 30}));
  EXPECT_EQ(std::vector<int>({art.Sign.Position.x, art.Sign.Position.y}), std::vector<int>({20, 420}));
  EXPECT_TRUE(Level().Font.HasFont());
}

// Attributes are read by their place in the sorted order, not by name: an extra
// root attribute "title" sorts between "image" and "reserved1" and moves every
// later one down, so the backdrop gets the player sheet and the figure nothing.
TEST_F(JumpAndRunLevelTest, AnExtraAttributeShiftsWhatIsReadByIndex) {
  tree->WriteFile("resources/data/level.xml",
                  R"(<level image="level.png" title="Altstadt" reserved1="" reserved2="" playerImage="player.png" backdropImage="backdrop.png">
  <object PosX="100" PosY="520" type="coin" image="coins.png" frames="4"/>
</level>)");
  LoadLevel();
  ASSERT_TRUE(Level().HasLevel());
  // The backdrop is read from the place that now holds player.png. The figure is read from one
  // holding an empty value, so its file name is the bare data path and no picture loads.
  EXPECT_EQ(Level().Backdrop.FileName, DataPath() + "player.png");
  EXPECT_EQ(Level().Figure.FileName, DataPath());
  EXPECT_EQ(Level().Figure.Image, nullptr);
}

TEST_F(JumpAndRunLevelTest, WithoutALevelFileOnlyIconFontAndSignLoadAndNothingIsLogged) {
  // The file is deleted from the scratch data folder, so the loader finds no level.xml at all.
  std::remove((tree->DataDir() + "level.xml").c_str());
  LoadLevel();
  // A missing file is not an error, unlike the bad files further down, which each log one line.
  EXPECT_EQ(ErrorLines(), 0) << ReadLog();
  EXPECT_FALSE(Level().HasLevel());
  EXPECT_EQ(Level().Objects.size(), 0u);
  EXPECT_EQ(Level().Backdrop.Image, nullptr);
  EXPECT_EQ(Level().Figure.Image, nullptr);
  EXPECT_EQ(Level().Shadow.Image, nullptr);
  // The icon, sign and font load even without a level file.
  EXPECT_NE(Level().CoinIcon.Image, nullptr);
  EXPECT_NE(Level().Sign.Image, nullptr);
  EXPECT_TRUE(Level().Font.HasFont());
}

struct BadLevel {
  std::string name;
  std::string xml;      // empty: the fixture file with the level picture removed
  std::string problem;  // text the one Error line must carry
};

// Lets gtest show a case by its name instead of dumping the struct's bytes.
void PrintTo(const BadLevel& c, std::ostream* os) { *os << c.name; }

std::string Root(const std::string& attributes) { return "<level " + attributes + ">"; }
// These are the five root attributes of a good file. WithObjects and Object build on them so each
// bad case changes a single thing.
const std::string kAttributes =
    R"(image="level.png" reserved1="" reserved2="" playerImage="player.png" backdropImage="backdrop.png")";
std::string WithObjects(const std::string& objects) { return Root(kAttributes) + objects + "</level>"; }
std::string Object(const std::string& x, const std::string& y, const std::string& frames) {
  return R"(<object PosX=")" + x + R"(" PosY=")" + y + R"(" type="coin" image="coins.png" frames=")" +
         frames + R"("/>)";
}
// A well-formed coin. Placed before a bad object, it makes the error report that object as object
// 2.
const std::string kCoin = Object("100", "520", "4");

class BadLevelFiles : public JumpAndRunTest, public ::testing::WithParamInterface<BadLevel> {};

TEST_P(BadLevelFiles, AreRejectedWithOneErrorLineAndPlayLikeAMissingLevel) {
  if (!GetParam().xml.empty()) {
    tree->WriteFile("resources/data/level.xml", GetParam().xml);
  } else {
    // This case keeps the fixture's good level.xml and removes the picture it names.
    std::remove((tree->DataDir() + "level.png").c_str());
  }
  LoadAndStart();
  // The single Error line must name level.xml and this case's problem text.
  EXPECT_EQ(ErrorLines(), 1) << ReadLog();
  const std::string log = ReadLog();
  EXPECT_NE(log.find("level.xml"), std::string::npos) << log;
  EXPECT_NE(log.find(GetParam().problem), std::string::npos) << log;

  // A rejected file leaves no level, objects, figure or backdrop, yet the coin icon loads as it
  // does with no file.
  EXPECT_FALSE(Game().HasLevel());
  EXPECT_EQ(Level().Objects.size(), 0u);
  EXPECT_TRUE(Objects().empty());
  EXPECT_EQ(Figure().Image, nullptr);
  EXPECT_EQ(Game().Art.Backdrop.Image, nullptr);
  EXPECT_NE(Game().Art.CoinIcon.Image, nullptr);
  // Nothing scrolls, animates, collides or ends, whatever time passes.
  Frames(200);
  // After 200 frames the level still sits at x 0, the animation frame has not moved, and no coin
  // has been counted.
  EXPECT_EQ(LevelAt().x, 0);
  EXPECT_EQ(Game().AnimationFrame, 0);
  EXPECT_EQ(Game().Coins, 0);
  EXPECT_FALSE(Game().Finished);
}

// PosYWithALetterO has a letter O where a zero belongs, and 99999999999 lies beyond a 32-bit int,
// so both must fail as not a whole number. The last argument names each instance by its name
// field.
INSTANTIATE_TEST_SUITE_P(
    Table, BadLevelFiles,
    ::testing::Values(
        BadLevel{"NotWellFormed", Root(kAttributes) + "<object>", "Malformed XML"},
        BadLevel{"EmptyRoot", "<level/>", "the root element has fewer than 5 attributes"},
        BadLevel{"RootWithFourAttributes",
                 R"(<level image="level.png" reserved1="" playerImage="player.png" backdropImage="b.png"/>)",
                 "the root element has fewer than 5 attributes"},
        BadLevel{"ObjectWithFourAttributes",
                 WithObjects(R"(<object PosX="1" PosY="2" image="coins.png" frames="4"/>)"),
                 "object 1: fewer than 5 attributes"},
        BadLevel{"PosXNotANumber", WithObjects(kCoin + Object("abc", "520", "4")),
                 "object 2: position is not a whole number"},
        BadLevel{"PosYWithALetterO", WithObjects(Object("10", "52O", "4")),
                 "object 1: position is not a whole number"},
        BadLevel{"PosYEmpty", WithObjects(Object("10", "", "4")), "position is not a whole number"},
        BadLevel{"PosXOutOfRange", WithObjects(Object("99999999999", "520", "4")),
                 "position is not a whole number"},
        BadLevel{"FramesNotANumber", WithObjects(Object("10", "520", "four")),
                 "frames must be a whole number of at least 1"},
        BadLevel{"FramesZero", WithObjects(Object("10", "520", "0")),
                 "frames must be a whole number of at least 1"},
        BadLevel{"FramesNegative", WithObjects(Object("10", "520", "-4")),
                 "frames must be a whole number of at least 1"},
        BadLevel{"TextInsideTheRoot", WithObjects(kCoin + "some words" + kCoin),
                 "text inside the root element"},
        BadLevel{"EmptyLevelPictureName",
                 Root(R"(image="" reserved1="" reserved2="" playerImage="player.png" backdropImage="b.png")") +
                     "</level>",
                 "no level picture named"},
        BadLevel{"LevelPictureNamedButMissing",
                 Root(R"(image="elsewhere.png" reserved1="" reserved2="" playerImage="player.png" backdropImage="b.png")") +
                     kCoin + "</level>",
                 "level picture elsewhere.png not found"},
        BadLevel{"LevelPictureRemoved", "", "level picture level.png not found"}),
    [](const auto& info) { return info.param.name; });

// A level with a picture but no objects is playable: it scrolls to its end.
TEST_F(JumpAndRunLevelTest, ALevelWithoutObjectsScrollsToItsEnd) {
  // An object list with nothing in it still gives a valid file on the fixture's level picture.
  tree->WriteFile("resources/data/level.xml", WithObjects(""));
  LoadAndStart();
  EXPECT_EQ(ErrorLines(), 0) << ReadLog();
  ASSERT_TRUE(Game().HasLevel());
  Frames(120);
  // Within 120 frames the level has scrolled to its end and the run is finished.
  EXPECT_TRUE(Game().Finished);
  // The animation frame stays 0 in a level with no objects.
  EXPECT_EQ(Game().AnimationFrame, 0);
}

}  // namespace

namespace {

// A level kept past a shut-down of the framework (freed only afterwards) must not
// close the font of the next session, and loading again after the restart works.
TEST_F(JumpAndRunLevelTest, LoadsAgainAfterTheFrameworkRestarted) {
  LoadLevel();
  ASSERT_TRUE(Level().Font.HasFont());
  // old keeps the first session's level alive across the restart and is released only after the
  // second load. Freeing it at that point must leave the new session's font open.
  std::shared_ptr<const TJumpAndRunLevel> old = level;
  FrameworkShutdown();
  FrameworkStartup();
  // The restart leaves no window, so a new one is created and the display pointer is taken again.
  ASSERT_TRUE(App->CreateWindow(800, 600, 32, false));
  display = Display();
  display->FrameLimit = false;
  LoadLevel();
  // The old level is freed here, while the new level is loaded and using its font.
  old.reset();
  EXPECT_TRUE(Level().HasLevel());
  EXPECT_TRUE(Level().Font.HasFont());
  Start();
  // Starting and drawing uses the new level's font after the old level has been freed.
  Game().Draw();
}

}  // namespace
