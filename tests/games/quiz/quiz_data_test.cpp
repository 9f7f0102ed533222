// The quiz's question file: attributes by their sorted position, texts cut to
// their capacities, four answers, Latin-1 texts, and bad files that neither crash
// nor hang but leave a line in the log.
#include <string>
#include <vector>

#include "framework/TovLogger.h"
#include "framework/TovXmlDocument.h"
#include "games/quiz/QuizData.h"
#include "support/Harness.h"

// Found by lookup in TQuizData's own (global) namespace.
inline bool operator==(const TQuizData& a, const TQuizData& b) {
  // EXPECT_EQ on the vectors that ReadQuizFile returns compares them element by element through
  // this operator, so every answer slot and all four texts must match.
  for (int k = 0; k < TQuizData::AnswerCount; ++k)
    if (a.Answers[k] != b.Answers[k]) return false;
  return a.Question == b.Question && a.Solution == b.Solution && a.Kind == b.Kind &&
         a.PictureName == b.PictureName;
}

// gtest uses this to print a question that differs: its kind, question, solution and picture, then
// each answer in brackets.
inline void PrintTo(const TQuizData& q, std::ostream* os) {
  *os << "{" << q.Kind << " | " << q.Question << " | " << q.Solution << " | " << q.PictureName << " |";
  for (const std::string& a : q.Answers) *os << " [" << a << "]";
  *os << "}";
}

namespace {

// Answers beyond the given list keep the values a fresh TQuizData has, so Q(..., {"1", "2"})
// stands for a question whose last two answers were never read.
TQuizData Q(std::string kind, std::string question, std::string solution, std::string picture,
            std::vector<std::string> answers) {
  TQuizData q;
  q.Kind = kind;
  q.Question = question;
  q.Solution = solution;
  q.PictureName = picture;
  for (size_t k = 0; k < answers.size(); ++k) q.Answers[k] = answers[k];
  return q;
}

// The default answers are "1" to "4", so an item built from kPlain with them reads back as
// kPlainRead.
std::string Item(const std::string& attributes, const std::string& answers = "<a>1</a><a>2</a><a>3</a><a>4</a>") {
  return "<item " + attributes + ">" + answers + "</item>";
}

// The declaration names UTF-8, so the umlauts written in this source are expected back as single
// Latin-1 bytes.
std::string Quiz(const std::string& items) { return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><quiz>" + items + "</quiz>"; }

const std::string kPlain = R"(type="Bilder" question="Q?" solution="2" picturename="Dom")";
const TQuizData kPlainRead = Q("Bilder", "Q?", "2", "Dom", {"1", "2", "3", "4"});

struct FileCase {
  const char* name;
  std::string file;  // "" writes no file at all
  std::vector<TQuizData> read;
  std::vector<std::string> logLines;  // each expected on exactly one line of the log
  // Whether at least one log line must contain "- Error" (true) or none may (false).
  bool anyError;
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class QuizFile : public FrameworkTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(QuizFile, ReadsWhatTheFileHolds) {
  Logger();  // a fresh log for this case, even when the reader writes nothing
  ScratchTree tree;
  // The reader is given the data directory's path while the file is written as
  // resources/data/quiz.xml in the tree. The MissingFile case writes nothing, so that read finds
  // no file.
  std::string path = tree.DataDir() + "quiz.xml";
  if (!GetParam().file.empty()) tree.WriteFile("resources/data/quiz.xml", GetParam().file);
  EXPECT_EQ(ReadQuizFile(path), GetParam().read);
  // Exactly one matching line is required, so a message logged twice also fails. The whole log is
  // printed on failure.
  for (const std::string& line : GetParam().logLines) EXPECT_EQ(CountLogLines(line), 1) << line << "\n" << ReadLog();
  // Errors are recognised only by the "- Error" text. This check fails both when an unexpected
  // error appears and when an expected one is absent.
  EXPECT_EQ(CountLogLines("- Error") > 0, GetParam().anyError) << ReadLog();
}

// Each length is above a capacity: the TextsCut case expects 200 cut to 160, 60 to 50 and 40 to
// 30.
const std::string k200(200, 'x'), k60(60, 'y'), k40(40, 'z');

// In ElementsShortOfAttributes, items 0 and 2 lack attributes. Each is logged by its index with
// its count (3 of 4, 0 of 4) and is not read, and this is no error. MalformedFile truncates the
// document to its first 70 characters.
INSTANTIATE_TEST_SUITE_P(
    Table, QuizFile,
    ::testing::Values(
        FileCase{"Plain", Quiz(Item(kPlain)), {kPlainRead}, {}, false},
        FileCase{"AttributesInAnyOrderReadTheSame",
                 Quiz(Item(R"(picturename="Dom" solution="2" type="Bilder" question="Q?")")), {kPlainRead}, {}, false},
        FileCase{"TextsCutToTheirCapacities",
                 Quiz(Item("type=\"" + k40 + "\" question=\"" + k200 + "\" solution=\"" + k60 + "\" picturename=\"" +
                               k40 + "\"",
                           "<a>" + k60 + "</a><a/><a>3</a><a>4</a>")),
                 {Q(std::string(30, 'z'), std::string(160, 'x'), std::string(50, 'y'), std::string(30, 'z'),
                    {std::string(50, 'y'), "", "3", "4"})},
                 {},
                 false},
        FileCase{"LowerCaseBilderIsKeptAsWritten",
                 Quiz(Item(R"(type="bilder" question="Q?" solution="2" picturename="Dom")")),
                 {Q("bilder", "Q?", "2", "Dom", {"1", "2", "3", "4"})}, {}, false},
        FileCase{"FifthAnswerIgnoredMissingOnesEmpty",
                 Quiz(Item(kPlain, "<a>1</a><a>2</a><a>3</a><a>4</a><a>5</a>") + Item(kPlain, "<a>1</a><a>2</a>")),
                 {kPlainRead, Q("Bilder", "Q?", "2", "Dom", {"1", "2"})}, {}, false},
        FileCase{"UmlautsBecomeLatin1",
                 Quiz(Item("type=\"Text\" question=\"Wie heißt der Fluss?\" solution=\"Velm\" picturename=\"\"",
                           "<a>Große Anna</a><a>Velm</a><a>x</a><a>y</a>")),
                 {Q("Text", "Wie hei\xDF" "t der Fluss?", "Velm", "", {"Gro\xDF" "e Anna", "Velm", "x", "y"})}, {},
                 false},
        FileCase{"CommentsBetweenQuestionsAreNoQuestions", Quiz("<!-- pictures -->" + Item(kPlain) + "<!-- end -->"),
                 {kPlainRead}, {}, false},
        FileCase{"ElementsShortOfAttributesSkippedByIndex",
                 Quiz(Item(R"(type="Text" question="Q?" solution="2")") + Item(kPlain) + Item("") + Item(kPlain)),
                 {kPlainRead, kPlainRead},
                 {"quiz.xml: question 0 has 3 of 4 attributes", "quiz.xml: question 2 has 0 of 4 attributes"},
                 false},
        FileCase{"MissingFileSilent", "", {}, {}, false},
        FileCase{"MalformedFileOneErrorNamingIt", Quiz(Item(kPlain)).substr(0, 70), {}, {"quiz.xml"}, true},
        FileCase{"NoRootElementIsMalformed", "<?xml version=\"1.0\"?>\n", {}, {"quiz.xml"}, true},
        FileCase{"EmptyRoot", Quiz(""), {}, {}, false}));

// The real question file reads the same by sorted position as by name, and none
// of its questions is skipped.
TEST_F(FrameworkTest, RealQuizFileReadsByPositionAsByName) {
  // The installed question file is looked up one directory above the executable.
  std::string path = ExecutableDirectory() + "../resources/data/quiz.xml";
  std::vector<TQuizData> read = ReadQuizFile(path);
  TovXmlDocument document;
  ASSERT_TRUE(document.LoadFile(path));
  std::vector<TovXmlElement> items = document.Root().Children();
  // Equal counts show that no item was skipped. The name-based comparisons below check that
  // reading by sorted attribute position finds the same texts.
  ASSERT_EQ(read.size(), items.size());
  // The quiz draws five questions (QuestionOrder holds five), so fewer than five could not fill a
  // game.
  ASSERT_GE(read.size(), 5u);
  for (size_t i = 0; i < items.size(); ++i) {
    // The index streamed after each check names the question that differs.
    EXPECT_EQ(read[i].Kind, items[i].Attribute("type")) << i;
    EXPECT_EQ(read[i].Question, items[i].Attribute("question")) << i;
    EXPECT_EQ(read[i].Solution, items[i].Attribute("solution")) << i;
    EXPECT_EQ(read[i].PictureName, items[i].Attribute("picturename")) << i;
  }
}

}  // namespace
