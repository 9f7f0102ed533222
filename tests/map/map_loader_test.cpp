// Reading map.xml: the fields of a point, and files the loader cannot fully use.
#include "MapFixture.h"
#include "framework/TovXmlElement.h"
#include "map/MapPointLoader.h"

namespace {

using mapfixture::MapTest;

// Counting this prefix tells whether any Error line was written at all; each bad-file case allows
// at most one.
constexpr const char* kErrorPrefix = "- Error   - ";

// The default body gives the point a single info child.
std::string PointXml(const std::string& attributes, const std::string& body = "<info>i</info>") {
  return "<point " + attributes + ">" + body + "</point>";
}
// Holds every attribute the loader reads; Without and With edit this text by attribute name.
const std::string kGood =
    "PosX=\"10\" PosY=\"20\" type=\"sight\" image=\"marker.png\" image2=\"bild.png\" title=\"T\" clickable=\"1\"";
// PosX labels each good point, so the test can tell which points loaded from their x values alone.
std::string Good(int x) {
  return PointXml("PosX=\"" + std::to_string(x) +
                  "\" PosY=\"20\" type=\"sight\" image=\"marker.png\" image2=\"\" title=\"T\" clickable=\"1\"");
}
// Erases name="value" including its closing quote: the length runs from the attribute's start to
// one past the quote after the value. The name must occur in kGood.
std::string Without(const std::string& name) {
  std::string a = kGood;
  const size_t at = a.find(name + "=\"");
  a.erase(at, a.find('"', at + name.size() + 2) + 1 - at);
  return PointXml(a);
}
// Replaces only the text between the quotes: at is the index just after name=" and the length runs
// to the next quote, so With("PosX", "12a") yields PosX="12a".
std::string With(const std::string& name, const std::string& value) {
  std::string a = kGood;
  const size_t at = a.find(name + "=\"") + name.size() + 2;
  a.replace(at, a.find('"', at) - at, value);
  return PointXml(a);
}

// One malformed or partly usable map.xml, with the points the loader keeps from it and the message
// it must log.
struct BadFileCase {
  const char* name;
  std::string xml;
  std::vector<int> loadedX;  // PosX of the points that load, in order
  std::string logged;        // in the one Error line; "" for no Error line
};
void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

class MapLoaderBadFile : public MapTest, public ::testing::WithParamInterface<BadFileCase> {};

// An Error line must appear exactly once when logged is set, containing that text and naming the
// data file, and not at all otherwise. Good points on either side of a bad one still load in file
// order.
TEST_P(MapLoaderBadFile, NeverCrashesLogsOneLineAndKeepsTheGoodPoints) {
  const BadFileCase& c = GetParam();
  WriteMapXml(c.xml);
  TMapPoints points = LoadMapPoints();
  std::vector<int> xs;
  for (auto& p : points) xs.push_back(p->Info.Position.x);
  EXPECT_EQ(xs, c.loadedX);
  EXPECT_EQ(CountLogLines(kErrorPrefix), c.logged.empty() ? 0 : 1) << ReadLog();
  if (!c.logged.empty()) {
    EXPECT_EQ(CountLogLines(c.logged), 1) << ReadLog();
    EXPECT_EQ(CountLogLines(MapDataFile()), 1) << "names the file";
  }
}

// The bad child is the second under the root in every case that uses this text, so the message
// numbers it 1, counting from zero.
const std::string kSkipped = ": point 1 skipped: ";
// Malformed or empty files give no points, while an empty root is no error. Several missing
// attributes are named in one line. PosY values that are empty, fractional or the largest 32-bit
// value are all rejected.
INSTANTIATE_TEST_SUITE_P(
    Table, MapLoaderBadFile,
    ::testing::Values(
        BadFileCase{"NotWellFormed", "<map>" + Good(1) + "<point></map>", {}, "Malformed XML"},
        BadFileCase{"EmptyFile", "", {}, "Malformed XML"},
        BadFileCase{"EmptyRoot", "<map/>", {}, ""},
        BadFileCase{"AllGood", "<map>" + Good(1) + Good(2) + "</map>", {1, 2}, ""},
        BadFileCase{"AttributeMissing", "<map>" + Good(1) + Without("image2") + Good(3) + "</map>", {1, 3},
                    kSkipped + "attribute missing: image2"},
        BadFileCase{"SeveralMissingInOneLine", "<map>" + Good(1) + PointXml("PosX=\"5\"") + "</map>", {1},
                    "attribute missing: PosY, type, image, image2, title, clickable"},
        BadFileCase{"PosXNotANumber", "<map>" + Good(1) + With("PosX", "12a") + Good(3) + "</map>", {1, 3},
                    kSkipped + "PosX \"12a\" is not a whole number"},
        BadFileCase{"PosYEmpty", "<map>" + Good(1) + With("PosY", "") + "</map>", {1}, "PosY \"\""},
        BadFileCase{"PosYFraction", "<map>" + Good(1) + With("PosY", "1.5") + "</map>", {1}, "PosY \"1.5\""},
        BadFileCase{"PosYBeyondAnyMap", "<map>" + Good(1) + With("PosY", "2147483647") + "</map>", {1},
                    "PosY \"2147483647\""},
        BadFileCase{"ClickableNeitherWordNorNumber", "<map>" + Good(1) + With("clickable", "yes") + "</map>",
                    {1}, kSkipped + "clickable \"yes\" is neither"},
        BadFileCase{"CommentUnderTheRoot", "<map>" + Good(1) + "<!-- closed -->" + Good(3) + "</map>", {1, 3},
                    kSkipped + "a comment is not a point"},
        BadFileCase{"TextUnderTheRoot", "<map>" + Good(1) + "stray" + Good(3) + "</map>", {1, 3},
                    kSkipped + "text is not a point"}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs LoadMapPoints against the scratch tree without building a TMap.
class MapLoader : public MapTest {};

// The fixture writes no map.xml, so this is the missing-file case, and it must stay silent.
TEST_F(MapLoader, AMissingFileGivesNoPointsAndNoMessage) {
  EXPECT_TRUE(LoadMapPoints().empty());
  EXPECT_EQ(CountLogLines(kErrorPrefix), 0);
}

// The title is 60 characters in UTF-8 and must come back in Latin-1, cut to 50. The info text
// comes from the last info child, not from the loose text. The marker's rects are the two 16 x 16
// halves of the 32 x 16 marker picture, with its origin at the centre (8, 8).
TEST_F(MapLoader, ReadsEveryFieldOfAPoint) {
  const std::string title60 = "Ein sehr langer Titel, der mehr als f\xC3\xBCnfzig Zeichen hat: ja";
  WriteMapXml("<map>" +
              PointXml("PosX=\"123\" PosY=\"0\" type=\"culture\" image=\"marker.png\" image2=\"bild.png\" title=\"" +
                           title60 + "\" clickable=\"FALSE\"",
                       "loose text<info>erste</info><info>M\xC3\xBCnster am Platz</info>") +
              "</map>");
  TMapPoints points = LoadMapPoints();
  ASSERT_EQ(points.size(), 1u);
  const TMapPoint& p = *points[0];
  EXPECT_EQ(p.Info.Position.x, 123);
  EXPECT_EQ(p.Info.Position.y, 80) << "PosY 0 is the top edge of the map, 80 on the screen";
  EXPECT_EQ(p.Marker.Position.y, 80);
  EXPECT_EQ(p.Info.PointType, "culture");
  EXPECT_EQ(p.Info.Title, Utf8ToLatin1(title60).substr(0, 50));
  EXPECT_EQ(p.Info.Title.size(), 50u);
  EXPECT_EQ(p.Info.InfoText, "M\xFCnster am Platz") << "the last child element, in Latin-1";
  EXPECT_FALSE(p.Info.Clickable);
  EXPECT_EQ(p.Info.NormalRect.w, 16);
  EXPECT_EQ(p.Info.HoverRect.x, 16);
  EXPECT_EQ(p.Info.HoverRect.h, 16);
  EXPECT_EQ(p.Marker.Origin.x, 8);
  EXPECT_EQ(p.Marker.Origin.y, 8);
  EXPECT_EQ(p.Picture.Image, nullptr) << "the detail picture waits until it is opened";
}

// None of these bodies has text directly at the start of an info element (no element, an empty
// one, text after a child, text after a comment), and each must give an empty InfoText instead of
// the later y.
TEST_F(MapLoader, InfoTextIsEmptyWhenTheElementHoldsNoLeadingText) {
  for (const std::string& body : {std::string(""), std::string("<info/>"), std::string("<info><b>x</b>y</info>"),
                                  std::string("<info><!-- c -->y</info>")}) {
    WriteMapXml("<map>" + PointXml(kGood, body) + "</map>");
    TMapPoints points = LoadMapPoints();
    ASSERT_EQ(points.size(), 1u) << body;
    EXPECT_EQ(points[0]->Info.InfoText, "") << body;
  }
}

// A missing marker file logs File not found once but still yields a point. Its frames are
// zero-sized, so a click at its screen spot (10, 20 + 80) does not count as Clicked.
TEST_F(MapLoader, AMissingMarkerPictureGivesAPointThatIsNeverDrawnNorClicked) {
  WriteMapXml("<map>" + With("image", "fehlt.png") + "</map>");
  TMapPoints points = LoadMapPoints();
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(CountLogLines("File not found: "), 1);
  EXPECT_EQ(points[0]->Info.NormalRect.w, 0);
  EXPECT_EQ(points[0]->Marker.Origin.x, 0);
  TestInput::Click(10, 100);
  Pump();
  EXPECT_FALSE(points[0]->Clicked());
}

// Both words are accepted in any case, and so is any number, with blanks around it allowed.
// Nonzero means true, so -3 and 0.5 are true while -0 and 0.0 are false; other text is invalid.
TEST(MapClickable, WordsInAnyCaseOrNumbers) {
  struct Case {
    const char* text;
    bool valid, value;
  } cases[] = {{"TRUE", true, true},  {"true", true, true},   {"True", true, true},    {"1", true, true},
               {"-3", true, true},    {" 1 ", true, true},    {"0.5", true, true},     {"false", true, false},
               {"FALSE", true, false}, {"0", true, false},    {"-0", true, false},     {"0.0", true, false},
               {"yes", false, false}, {"", false, false},     {"1x", false, false},    {".", false, false},
               {"+", false, false},   {"1.2.3", false, false}};
  for (const Case& c : cases) {
    // Preset to the opposite of the expected result, so a valid parse has to write the value
    // itself.
    bool value = !c.value;
    EXPECT_EQ(ParseClickable(c.text, value), c.valid) << '"' << c.text << '"';
    if (c.valid) {
      EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
  }
}

}  // namespace
