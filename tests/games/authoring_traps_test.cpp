// Data files as their authors mean them: one small fixture per trap an author of
// level.xml, quiz.xml or map.xml meets, each read by the game's own loader on a
// scratch tree (the jump'n'run fixture's level and pictures beside it).
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "games/coins/CoinsArt.h"
#include "games/quiz/QuizData.h"
#include "map/MapPointLoader.h"
#include "support/JumpAndRunFixture.h"

namespace {

using jnr_fixture::JumpAndRunTest;
using jnr_fixture::WritePicture;

// Counts log lines that carry the logger's prefix for the given level, for example every Error
// line.
int LogLines(TovLogLevel level) { return CountLogLines(TovLogger::Prefix(level)); }

// Builds a level.xml with fixed level, backdrop and reserved attributes. Only the player picture
// and the object elements vary from trap to trap.
std::string Level(const std::string& objects, const std::string& player = "player.png") {
  return R"(<level image="level.png" reserved1="" reserved2="" playerImage=")" + player +
         R"(" backdropImage="backdrop.png">)" + objects + "</level>";
}
// One coin at y 520. The x and the frame count are passed as text, so a trap can put blanks around
// them.
std::string Coin(const std::string& x, const std::string& frames, const std::string& image = "coins.png") {
  return R"(<object PosX=")" + x + R"(" PosY="520" type="coin" image=")" + image + R"(" frames=")" + frames +
         R"("/>)";
}
// The default gives four <a> answers; a trap can pass its own answers to put text outside Latin-1
// into them.
std::string QuizItem(const std::string& attributes, const std::string& answers = "<a>1</a><a>2</a><a>3</a><a>4</a>") {
  return "<item " + attributes + ">" + answers + "</item>";
}
std::string Quiz(const std::string& items) { return "<quiz>" + items + "</quiz>"; }
// The four attributes the quiz reader looks up by name. Putting another attribute in front of them
// tests that lookups ignore position.
const std::string kQuizItem = R"(type="Text" question="Wie hoch?" solution="2" picturename="")";
// A map with one point. The x is text so blanks can surround it, and info supplies the text that
// InfoLine splits.
std::string Map(const std::string& x, const std::string& image, const std::string& info = "i") {
  return R"(<map><point PosX=")" + x + R"(" PosY="20" type="sight" image=")" + image +
         R"(" image2="" title="T" clickable="0"><info>)" + info + "</info></point></map>";
}

// Declared ahead so that Trap's check can take the fixture, which is defined after Trap.
class Traps;
// One table row: the data file to write, its XML, and the check to run against what the game's
// loader made of it.
struct Trap {
  const char* name;
  const char* file;  // data file written, relative to the data folder
  std::string xml;
  std::function<void(Traps&)> check;
};
// Lets gtest print a parameter as its name instead of its raw bytes.
void PrintTo(const Trap& t, std::ostream* os) { *os << t.name; }

// The using declarations make these JumpAndRunTest members public. The check lambdas are not
// members; they receive the fixture by reference and need that access.
class Traps : public JumpAndRunTest, public ::testing::WithParamInterface<Trap> {
 public:
  using JumpAndRunTest::Game;
  using JumpAndRunTest::Level;
  using JumpAndRunTest::LoadAndStart;
  using JumpAndRunTest::Objects;
  using JumpAndRunTest::tree;
  std::vector<TQuizData> Quiz() { return ReadQuizFile(tree->DataDir() + "quiz.xml"); }
  // The x of each loaded object, in load order.
  std::vector<int> ObjectXs() {
    std::vector<int> xs;
    for (auto& o : Objects()) xs.push_back(o->Position.x);
    return xs;
  }
};

// Every trap first gets the same pictures: two with non-ASCII UTF-8 names, a player sheet and the
// map effect picture in the images folder. Then the trap's own file is written and its check runs.
TEST_P(Traps, ReadAsTheAuthorMeantIt) {
  // A marker and a coin strip under names that are not ASCII, stored as UTF-8.
  WritePicture(tree->DataDir() + "mark\xC3\xB6r.png", 24, 12, {200, 40, 40});
  WritePicture(tree->DataDir() + "m\xC3\xBCnzen.png", 60, 30, {224, 164, 88});
  WritePicture(tree->DataDir() + "maskottchen.png", 80, 40, {62, 107, 72});
  WritePicture(tree->ImageDir() + "mapeffect.png", 240, 120, {250, 250, 250});
  tree->WriteFile(std::string("resources/data/") + GetParam().file, GetParam().xml);
  GetParam().check(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Traps,
    ::testing::Values(
        Trap{"LevelSkipsAnElementThatIsNoObject", "level.xml",
             Level(Coin("100", "4") + R"(<note text="Brunnen hier"/>)" + Coin("300", "4")),
             [](Traps& t) {
               // The <note> between the two coins is skipped with one log line naming it element
               // 2, and no Error is logged. The coins keep their x of 100 and 300.
               t.LoadAndStart();
               EXPECT_EQ(t.ObjectXs(), (std::vector<int>{100, 300}));
               EXPECT_EQ(LogLines(TovLogLevel::Error), 0) << ReadLog();
               EXPECT_EQ(CountLogLines("level.xml: element 2 <note> is not an object; skipped"), 1) << ReadLog();
             }},
        Trap{"LevelObjectsWithTheirOwnFrameCountsEachRunThroughTheirOwnStrip", "level.xml",
             Level(Coin("100", "4") + Coin("300", "2", "m\xC3\xBCnzen.png") + Coin("500", "3")),
             [](Traps& t) {
               // Frame counts of 4, 2 and 3 give a cycle of 12, which each of them divides. Twelve
               // ticks should therefore show each object exactly as many distinct frames as its
               // count.
               t.LoadAndStart();
               ASSERT_EQ(t.Objects().size(), 3u) << ReadLog();
               EXPECT_EQ(t.Level().AnimationCycle, 12);
               std::vector<std::vector<int>> seen(3);
               for (int tick = 0; tick < 12; ++tick) {
                 t.Game().AnimationTick();
                 for (size_t i = 0; i < 3; ++i) {
                   const TGameObject& o = *t.Objects()[i];
                   // The clip rectangle's x selects the frame, so it must stay below the strip's
                   // width.
                   const int x = o.Sprite.GetClipRect().x;
                   EXPECT_LT(x, o.Sprite.ImageWidth()) << "object " << i << " shows a frame inside its strip";
                   if (std::find(seen[i].begin(), seen[i].end(), x) == seen[i].end()) seen[i].push_back(x);
                 }
               }
               EXPECT_EQ(seen[0].size(), 4u);
               EXPECT_EQ(seen[1].size(), 2u);
               EXPECT_EQ(seen[2].size(), 3u);
             }},
        Trap{"LevelNumbersWithBlanksAroundThemAsInMapXml", "level.xml", Level(Coin(" 420", "4 ")),
             [](Traps& t) {
               // The whole-number reader accepts blanks around " 420" and "4 ", so both values
               // load.
               t.LoadAndStart();
               EXPECT_EQ(t.ObjectXs(), (std::vector<int>{420})) << ReadLog();
               EXPECT_EQ(t.Objects()[0]->FrameCount, 4);
             }},
        Trap{"LevelRefusesMoreFramesThanTheStripHasPixels", "level.xml",
             Level(Coin("100", "4") + Coin("300", "121") + Coin("500", "120")),
             [](Traps& t) {
               // 121 frames would need frames narrower than one pixel of the 120-pixel strip. Only
               // that object is dropped, with one Error line; 120 frames still pass.
               t.LoadAndStart();
               EXPECT_EQ(t.ObjectXs(), (std::vector<int>{100, 500})) << "a 120-pixel strip has at most 120 frames";
               EXPECT_EQ(LogLines(TovLogLevel::Error), 1) << ReadLog();
               EXPECT_EQ(CountLogLines("level.xml: object 2 (coins.png) skipped: 121 frames"), 1) << ReadLog();
             }},
        Trap{"LevelPictureNamedInUtf8IsFound", "level.xml", Level(Coin("100", "2", "m\xC3\xBCnzen.png")),
             [](Traps& t) {
               // The UTF-8 picture name is found on disk: the object gets the 60-pixel-wide
               // picture written during setup.
               t.LoadAndStart();
               ASSERT_EQ(t.Objects().size(), 1u);
               EXPECT_EQ(t.Objects()[0]->Sprite.ImageWidth(), 60) << ReadLog();
               EXPECT_EQ(LogLines(TovLogLevel::Error), 0) << ReadLog();
             }},
        Trap{"CoinsCollectorShowsThePlayerPictureLevelXmlNames", "level.xml",
             Level(Coin("100", "2", "m\xC3\xBCnzen.png"), "maskottchen.png"),
             [](Traps& t) {
               // With the default player.png and coins.png removed, the widths 80 and 60 can only
               // come from the pictures level.xml names. The frame count 2 also comes from that
               // file.
               std::remove((t.tree->DataDir() + "player.png").c_str());
               std::remove((t.tree->DataDir() + "coins.png").c_str());
               TCoinsArt art;
               EXPECT_EQ(art.Figure.ImageWidth(), 80);
               EXPECT_EQ(art.Coin.ImageWidth(), 60);
               EXPECT_EQ(art.CoinFrames, 2);
               EXPECT_EQ(LogLines(TovLogLevel::Error), 0) << ReadLog();
             }},
        Trap{"QuizExtraAttributeShiftsNothing", "quiz.xml", Quiz(QuizItem(std::string(R"(id="7" )") + kQuizItem)),
             [](Traps& t) {
               // The extra id attribute comes first, yet every field is read from its named
               // attribute. Nothing about position is logged.
               const std::vector<TQuizData> q = t.Quiz();
               ASSERT_EQ(q.size(), 1u);
               EXPECT_EQ(q[0].Question, "Wie hoch?");
               EXPECT_EQ(q[0].Solution, "2");
               EXPECT_EQ(q[0].Kind, "Text");
               EXPECT_EQ(CountLogLines("position"), 0) << ReadLog();
             }},
        Trap{"QuizOtherNamesAreReadByPositionAndTheLogSaysSo", "quiz.xml",
             Quiz(QuizItem(kQuizItem) + QuizItem(R"(t="Bilder" qq="Welcher Dom?" ss="2" pppp="Dom")") +
                  QuizItem(R"(t="Text" qq="Q" ss="1" pppp="")")),
             [](Traps& t) {
               // Items 2 and 3 use other attribute names, so their fields are filled by position:
               // kind, question, solution, picture. One summary line counts both items. It calls
               // the second item question 1, so questions are numbered from zero.
               const std::vector<TQuizData> q = t.Quiz();
               ASSERT_EQ(q.size(), 3u);
               EXPECT_EQ(q[1].Kind, "Bilder");
               EXPECT_EQ(q[1].Question, "Welcher Dom?");
               EXPECT_EQ(q[1].Solution, "2");
               EXPECT_EQ(q[1].PictureName, "Dom");
               EXPECT_EQ(CountLogLines("quiz.xml: 2 question(s) lack the attributes"), 1) << ReadLog();
               EXPECT_EQ(CountLogLines("read by the position of their attributes (first: question 1)"), 1);
             }},
        Trap{"QuizItemOutsideLatin1IsSkippedWithOneWarning", "quiz.xml",
             Quiz(QuizItem(kQuizItem) +
                  QuizItem(kQuizItem, "<a>1 \xE2\x82\xAC</a><a>2 \xE2\x82\xAC</a><a>2 \xE2\x82\xAC</a><a>4</a>") +
                  QuizItem(R"(type="Text" question="Wer baute das?" solution="Le Nôtre" picturename="")",
                           "<a>Le Nôtre</a><a>b</a><a>c</a><a>d</a>")),
             [](Traps& t) {
               // The second item has answers outside Latin-1 and is dropped, leaving two items,
               // with one Warning naming it question 1. The third item's Latin-1 accents are kept
               // as single bytes.
               const std::vector<TQuizData> q = t.Quiz();
               ASSERT_EQ(q.size(), 2u);
               EXPECT_EQ(q[1].Solution, "Le N\xF4tre") << "Latin-1 accents stay";
               EXPECT_EQ(LogLines(TovLogLevel::Warning), 1) << ReadLog();
               EXPECT_EQ(CountLogLines("quiz.xml: question 1 has text outside Latin-1"), 1) << ReadLog();
             }},
        Trap{"MapMarkerNamedInUtf8IsFound", "map.xml", Map(" 420", "mark\xC3\xB6r.png"),
             [](Traps&) {
               // " 420" with a leading blank reads as 420, and the UTF-8 marker name finds the
               // 24-pixel-wide picture.
               TMapPoints points = LoadMapPoints();
               ASSERT_EQ(points.size(), 1u) << ReadLog();
               EXPECT_EQ(points[0]->Info.Position.x, 420);
               EXPECT_EQ(points[0]->Marker.ImageWidth(), 24) << ReadLog();
               EXPECT_EQ(LogLines(TovLogLevel::Error), 0) << ReadLog();
             }},
        Trap{"MapInfoLineBreaksBreakLines", "map.xml",
             Map("10", "mark\xC3\xB6r.png", "\n      Erste Zeile\r\n\n      Dritte Zeile\t!\n    "),
             [](Traps&) {
               // The info text is trimmed at both ends and on each line, and "\r\n" counts as a
               // single break. The empty line between the two texts stays as an empty line, and
               // the tab becomes a blank. A line past the end gives an empty string.
               TMapPoints points = LoadMapPoints();
               ASSERT_EQ(points.size(), 1u);
               EXPECT_EQ(points[0]->InfoLine(0), "Erste Zeile");
               EXPECT_EQ(points[0]->InfoLine(1), "");
               EXPECT_EQ(points[0]->InfoLine(2), "Dritte Zeile !");
               EXPECT_EQ(points[0]->InfoLine(3), "");
             }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
