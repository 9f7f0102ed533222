// The jump'n'run's level loader on fixture levels: what a good file sets up, how
// the attribute order decides what is read, and how files the game cannot use
// are turned away like a missing level.
#include <string>
#include <vector>

#include "support/JumpAndRunFixture.h"
#include "games/jumpnrun/LevelFile.h"

namespace {

using jnr_fixture::JumpAndRunTest;

std::vector<int> Rect(const TovRect& r) { return {r.x, r.y, r.w, r.h}; }

int ErrorLines() { return CountLogLines(TovLogger::Prefix(TovLogLevel::Error)); }

class JumpAndRunLevelTest : public JumpAndRunTest {};

TEST_F(JumpAndRunLevelTest, AGoodFileSetsUpLevelPlayerAndObjectsInFileOrder) {
  jnr_fixture::WritePicture(tree->DataDir() + "strip8.png", 240, 30, {224, 164, 88});
  tree->WriteFile("resources/data/level.xml",
                  R"(<level image="level.png" reserved1="" reserved2="" playerImage="player.png" backdropImage="backdrop.png">
  <object PosX="100" PosY="520" type="coin" image="strip8.png" frames="8"/>
  <object PosX="-40" PosY="+330" type="gem" image="strip8.png" frames="8"/>
  <object PosX="900" PosY="100" type="" image="strip8.png" frames="8"/>
</level>)");
  Game().LoadLevel();
  EXPECT_EQ(ErrorLines(), 0) << ReadLog();
  ASSERT_TRUE(Game().HasLevel());
  EXPECT_EQ(Game().Level->ImageWidth(), 1000);
  ASSERT_EQ(Game().ObjectCount, 3);
  ASSERT_EQ(Game().Objects.size(), 3u);
  struct Expected {
    int x, y;
    const char* kind;
  };
  const Expected expected[] = {{100, 520, "coin"}, {-40, 330, "gem"}, {900, 100, ""}};
  for (int i = 0; i < 3; ++i) {
    const TGameObject& o = *Game().Objects[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(o.Kind, expected[i].kind);
    EXPECT_EQ(std::vector<int>({o.Position.x, o.Position.y}), std::vector<int>({expected[i].x, expected[i].y}));
    EXPECT_EQ(std::vector<int>({o.Sprite.Position.x, o.Sprite.Position.y}),
              std::vector<int>({expected[i].x, expected[i].y}));
    EXPECT_EQ(o.FrameCount, 8);
    EXPECT_EQ(o.FrameWidth, 30);
    EXPECT_EQ(o.FrameHeight, 30);
    EXPECT_EQ(Rect(o.Sprite.GetClipRect()), std::vector<int>({0, 0, 30, 30}));
  }
  // A 120 x 60 sheet: figure (0, 0, 60, 60), shadow (60, 0, 60, 60) at half alpha.
  TPlayer& player = TPlayer::Instance();
  EXPECT_EQ(Rect(player.Figure->GetClipRect()), std::vector<int>({0, 0, 60, 60}));
  EXPECT_EQ(Rect(player.Shadow->GetClipRect()), std::vector<int>({60, 0, 60, 60}));
  EXPECT_EQ(player.Shadow->Alpha, 128);
  EXPECT_NE(player.Shadow->Image->flags & SDL_SRCCOLORKEY, 0u);
  EXPECT_EQ(Game().Backdrop->ImageWidth(), 800);
  EXPECT_EQ(std::vector<int>({Game().CoinIcon->Position.x, Game().CoinIcon->Position.y}),
            std::vector<int>({600, 100}));
  EXPECT_EQ(Rect(Game().CoinIcon->GetClipRect()), std::vector<int>({0, 0, 30, 30}));
  EXPECT_EQ(std::vector<int>({Game().Sign->Position.x, Game().Sign->Position.y}), std::vector<int>({20, 420}));
  EXPECT_TRUE(Game().Font->HasFont());
}

// Attributes are read by their place in the sorted order, not by name: an extra
// root attribute "title" sorts between "image" and "reserved1" and moves every
// later one down, so the backdrop gets the player sheet and the figure nothing.
TEST_F(JumpAndRunLevelTest, AnExtraAttributeShiftsWhatIsReadByIndex) {
  tree->WriteFile("resources/data/level.xml",
                  R"(<level image="level.png" title="Altstadt" reserved1="" reserved2="" playerImage="player.png" backdropImage="backdrop.png">
  <object PosX="100" PosY="520" type="coin" image="coins.png" frames="4"/>
</level>)");
  Game().LoadLevel();
  ASSERT_TRUE(Game().HasLevel());
  EXPECT_EQ(Game().Backdrop->FileName, DataPath() + "player.png");
  EXPECT_EQ(TPlayer::Instance().Figure->FileName, DataPath());
  EXPECT_EQ(TPlayer::Instance().Figure->Image, nullptr);
}

TEST_F(JumpAndRunLevelTest, WithoutALevelFileOnlyIconFontAndSignLoadAndNothingIsLogged) {
  std::remove((tree->DataDir() + "level.xml").c_str());
  Game().LoadLevel();
  EXPECT_EQ(ErrorLines(), 0) << ReadLog();
  EXPECT_FALSE(Game().HasLevel());
  EXPECT_EQ(Game().ObjectCount, 0);
  EXPECT_EQ(Game().Backdrop->Image, nullptr);
  EXPECT_EQ(TPlayer::Instance().Figure->Image, nullptr);
  EXPECT_EQ(TPlayer::Instance().Shadow->Image, nullptr);
  EXPECT_NE(Game().CoinIcon->Image, nullptr);
  EXPECT_NE(Game().Sign->Image, nullptr);
  EXPECT_TRUE(Game().Font->HasFont());
}

struct BadLevel {
  std::string name;
  std::string xml;      // empty: the fixture file with the level picture removed
  std::string problem;  // text the one Error line must carry
};

void PrintTo(const BadLevel& c, std::ostream* os) { *os << c.name; }

std::string Root(const std::string& attributes) { return "<level " + attributes + ">"; }
const std::string kAttributes =
    R"(image="level.png" reserved1="" reserved2="" playerImage="player.png" backdropImage="backdrop.png")";
std::string WithObjects(const std::string& objects) { return Root(kAttributes) + objects + "</level>"; }
std::string Object(const std::string& x, const std::string& y, const std::string& frames) {
  return R"(<object PosX=")" + x + R"(" PosY=")" + y + R"(" type="coin" image="coins.png" frames=")" +
         frames + R"("/>)";
}
const std::string kCoin = Object("100", "520", "4");

class BadLevelFiles : public JumpAndRunTest, public ::testing::WithParamInterface<BadLevel> {};

TEST_P(BadLevelFiles, AreRejectedWithOneErrorLineAndPlayLikeAMissingLevel) {
  if (!GetParam().xml.empty()) {
    tree->WriteFile("resources/data/level.xml", GetParam().xml);
  } else {
    std::remove((tree->DataDir() + "level.png").c_str());
  }
  LoadAndStart();
  EXPECT_EQ(ErrorLines(), 1) << ReadLog();
  const std::string log = ReadLog();
  EXPECT_NE(log.find("level.xml"), std::string::npos) << log;
  EXPECT_NE(log.find(GetParam().problem), std::string::npos) << log;

  EXPECT_FALSE(Game().HasLevel());
  EXPECT_EQ(Game().ObjectCount, 0);
  EXPECT_TRUE(Game().Objects.empty());
  EXPECT_EQ(TPlayer::Instance().Figure->Image, nullptr);
  EXPECT_EQ(Game().Backdrop->Image, nullptr);
  EXPECT_NE(Game().CoinIcon->Image, nullptr);
  // Nothing scrolls, animates, collides or ends, whatever time passes.
  Frames(200);
  EXPECT_EQ(Game().Level->Position.x, 0);
  EXPECT_EQ(Game().AnimationFrame, 0);
  EXPECT_EQ(Game().Coins, 0);
  EXPECT_FALSE(Game().Finished);
}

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
        BadLevel{"ForeignElement",
                 WithObjects(kCoin + R"(<enemy PosX="10" PosY="520" type="dog" image="coins.png" frames="4"/>)"),
                 "object 2: <enemy> is not an object"},
        BadLevel{"DifferentFrameCounts", WithObjects(kCoin + Object("10", "520", "8")),
                 "object 2: frame count differs"},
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
  tree->WriteFile("resources/data/level.xml", WithObjects(""));
  LoadAndStart();
  EXPECT_EQ(ErrorLines(), 0) << ReadLog();
  ASSERT_TRUE(Game().HasLevel());
  Frames(120);
  EXPECT_TRUE(Game().Finished);
  EXPECT_EQ(Game().AnimationFrame, 0);
}

TEST(LevelNumbers, AcceptDecimalIntegersWithinTheBoundOnly) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  };
  const Case cases[] = {{"0", true, 0},          {"42", true, 42},        {"-7", true, -7},
                        {"+15", true, 15},       {"1000000", true, 1000000}, {"-1000000", true, -1000000},
                        {"1000001", false, 0},   {"12345678", false, 0},  {"", false, 0},
                        {"-", false, 0},         {" 5", false, 0},        {"5 ", false, 0},
                        {"0x10", false, 0},      {"1e3", false, 0},       {"3.5", false, 0}};
  for (const Case& c : cases) {
    int32_t value = 0;
    EXPECT_EQ(ParseLevelNumber(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

}  // namespace

namespace {

// The game lives for the whole process, longer than one start of the framework:
// loading again after a restart must not close the font of the finished session.
TEST_F(JumpAndRunLevelTest, LoadsAgainAfterTheFrameworkRestarted) {
  Game().LoadLevel();
  ASSERT_TRUE(Game().Font->HasFont());
  FrameworkShutdown();
  FrameworkStartup();
  ASSERT_TRUE(App->CreateWindow(800, 600, 32, false));
  display = Display();
  display->FrameLimit = false;
  Game().LoadLevel();
  EXPECT_TRUE(Game().HasLevel());
  EXPECT_TRUE(Game().Font->HasFont());
  Game().Start();
  Game().Draw();
}

}  // namespace
