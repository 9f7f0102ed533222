// The XML adapter: reading, attribute order, Latin-1 conversion, safe saving.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>

#include "framework/TovXmlDocument.h"
#include "support/Harness.h"

namespace {

// An empty subclass, so these cases share FrameworkTest's setup under the suite name Xml.
class Xml : public FrameworkTest {};

// Children() yields only elements, so the comment and the whitespace between tags do not count
// toward the three. A missing child gives an invalid handle, and reading from it returns empty
// strings.
TEST_F(Xml, ChildrenSkipWhitespaceAndTextIsConvertedToLatin1) {
  TovXmlDocument doc;
  ASSERT_TRUE(doc.LoadString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R>\n  <A>M\xC3\xBCnze</A>\n"
                             "  <!-- note -->\n  <B>\xE2\x82\xAC 5</B>\n  <C/>\n</R>", "test"));
  std::vector<TovXmlElement> kids = doc.Root().Children();
  ASSERT_EQ(kids.size(), 3u);
  EXPECT_EQ(kids[0].Name(), "A");
  EXPECT_EQ(kids[0].FirstChildText(), "M\xFCnze");
  EXPECT_EQ(kids[1].FirstChildText(), "? 5") << "outside Latin-1 becomes '?'";
  EXPECT_EQ(kids[2].FirstChildText(), "");
  EXPECT_FALSE(kids[2].HasText());
  EXPECT_FALSE(doc.Root().Child("D").Valid());
  EXPECT_EQ(doc.Root().Child("D").FirstChildText(), "") << "invalid handles are safe";
}

// ChildNodes, unlike Children, also yields text: the stray text and the CDATA section come back as
// two Text nodes. The comment appears only when KeepComments is set before LoadString.
// Whitespace-only runs between elements appear in neither list, so both lists still hold the same
// two elements.
TEST_F(Xml, ChildNodesReportTextAndKeptCommentsBesideElements) {
  const std::string text = "<R>\n  <A/>\n  <!-- note -->stray<![CDATA[x]]>\n  <B/>\n</R>";
  struct Case {
    bool keepComments;
    std::vector<TovXmlNodeKind> kinds;
  };
  for (const Case& c : {Case{false, {TovXmlNodeKind::Element, TovXmlNodeKind::Text, TovXmlNodeKind::Text,
                                     TovXmlNodeKind::Element}},
                        Case{true, {TovXmlNodeKind::Element, TovXmlNodeKind::Comment, TovXmlNodeKind::Text,
                                    TovXmlNodeKind::Text, TovXmlNodeKind::Element}}}) {
    TovXmlDocument doc;
    doc.KeepComments = c.keepComments;
    ASSERT_TRUE(doc.LoadString(text, "test"));
    std::vector<TovXmlNodeKind> kinds;
    for (const TovXmlElement& node : doc.Root().ChildNodes()) kinds.push_back(node.Kind());
    EXPECT_EQ(kinds, c.kinds) << "keepComments " << c.keepComments;
    EXPECT_EQ(doc.Root().Children().size(), 2u);
  }
  // A default-constructed element reports the kind None.
  EXPECT_EQ(TovXmlElement().Kind(), TovXmlNodeKind::None);
}

// Only the shortest form of a character counts: an overlong form, a surrogate or a
// value past U+10FFFF is malformed and reads as '?', so bytes like C0 AE C0 AF can
// never pass as "./" in a file name taken from a data file.
TEST(Utf8ToLatin1Table, MalformedAndOverlongSequencesBecomeOneQuestionMarkEach) {
  const struct {
    const char* utf8;
    const char* latin1;
  } cases[] = {
      {"M\xC3\xBCnze", "M\xFCnze"},           {"\xC2\x80\xC3\xBF", "\x80\xFF"},
      {"\xC0\xAE\xC0\xAF", "??"},             {"\xC1\x81", "?"},
      {"\xE0\x80\xAF", "?"},                  {"\xF0\x80\x80\xAF", "?"},
      {"\xED\xA0\x80", "?"},                  {"\xF4\x90\x80\x80", "?"},
      {"\xF0\x9F\x8C\xB2!", "?!"},            {"\xE2\x82", "?"},
      {"a\xFF" "b", "a?b"},                        {"\xC3", "?"},
  };
  // Each malformed sequence gives exactly one '?', including one cut off at the end of the input.
  // A valid character beyond Latin-1 also becomes a single '?', and the byte after it is kept.
  for (const auto& c : cases) EXPECT_EQ(Utf8ToLatin1(c.utf8), c.latin1) << c.utf8;
}

// Attribute values go through the same conversion. The three overlong sequences become three '?',
// so no dot or slash reaches the file name.
TEST_F(Xml, AnOverlongSlashInAnAttributeIsNoSlash) {
  TovXmlDocument doc;
  ASSERT_TRUE(doc.LoadString("<level image=\"\xC0\xAE\xC0\xAE\xC0\xAFx.png\"/>", "test"));
  EXPECT_EQ(doc.Root().Attribute("image"), "???x.png");
}

// Indexed order sorts by name length first, then by the bytes of the converted name. So "Z" comes
// before "a", and the converted one-byte name follows "b" but precedes the longer "zz". Indexes
// outside 0..count-1 give empty strings.
TEST_F(Xml, AttributesByIndexAreOrderedShortNamesFirstThenByCodeUnit) {
  TovXmlDocument doc;
  ASSERT_TRUE(doc.LoadString("<p zz='1' b='2' aaa='3' a='4' Z='5' \xC3\xA4='6'/>", "test"));
  TovXmlElement p = doc.Root();
  ASSERT_EQ(p.AttributeCount(), 6);
  std::vector<std::string> names;
  for (int i = 0; i < p.AttributeCount(); ++i) names.push_back(p.AttributeName(i));
  EXPECT_EQ(names, (std::vector<std::string>{"Z", "a", "b", "\xE4", "zz", "aaa"}));
  EXPECT_EQ(p.AttributeValue(0), "5");
  EXPECT_EQ(p.Attribute("aaa"), "3");
  EXPECT_EQ(p.AttributeName(6), "");
  EXPECT_EQ(p.AttributeValue(-1), "");
}

// These cases probe both edges: the last one-byte and first two-byte code points map to
// themselves. The first code point past Latin-1 and anything outside the basic plane become '?'.
// Going the other way, byte 0xFF is encoded as two bytes.
TEST(Latin1Conversion, EdgesOfTheLatin1Range) {
  struct {
    const char* utf8;
    const char* latin1;
  } cases[] = {
      {"\x7F", "\x7F"},        // last ASCII
      {"\xC2\x80", "\x80"},     // first two-byte character
      {"\xC3\xBF", "\xFF"},     // y with diaeresis, the last Latin-1 character
      {"\xC4\x80", "?"},        // U+0100, the first one past it
      {"\xF0\x9F\x98\x80", "?"},  // outside the basic plane
      {"\xC3", "?"},            // cut-off sequence
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToLatin1(c.utf8), c.latin1) << c.utf8;
  EXPECT_EQ(Latin1ToUtf8("\xFF"), "\xC3\xBF");
}

// The index order follows an attribute added through the same handle. Adding "a" after "bb" moves
// "bb" from index 0 to index 1.
TEST_F(Xml, PositionsFollowAttributesAddedThroughTheSameHandle) {
  TovXmlDocument doc;
  TovXmlElement root = doc.CreateRoot("p");
  root.SetAttribute("bb", "1");
  EXPECT_EQ(root.AttributeName(0), "bb");
  root.SetAttribute("a", "2");
  ASSERT_EQ(root.AttributeCount(), 2);
  EXPECT_EQ(root.AttributeName(0), "a");
  EXPECT_EQ(root.AttributeValue(1), "1");
}

// Writing 3000 attributes in descending order checks that the sort holds well beyond a handful of
// names. The expected order is built with the same length-then-bytes rule, so n9 precedes n10.
// Each value equals its name without the leading 'n'.
TEST_F(Xml, ManyAttributesKeepTheirOrderAndValues) {
  // Names n0 .. n2999: shorter first, equal lengths by character code.
  std::string text = "<p";
  for (int i = 2999; i >= 0; --i) text += " n" + std::to_string(i) + "='" + std::to_string(i) + "'";
  text += "/>";
  TovXmlDocument doc;
  ASSERT_TRUE(doc.LoadString(text, "many"));
  TovXmlElement p = doc.Root();
  ASSERT_EQ(p.AttributeCount(), 3000);
  std::vector<std::string> expected;
  for (int i = 0; i < 3000; ++i) expected.push_back("n" + std::to_string(i));
  std::stable_sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  for (int i = 0; i < 3000; ++i) {
    ASSERT_EQ(p.AttributeName(i), expected[i]) << i;
    ASSERT_EQ(p.AttributeValue(i), expected[i].substr(1)) << i;
  }
}

// Each failed load writes exactly one Error line, whether the tags are mismatched or the input is
// empty. That line names the source passed to LoadString and gives a byte offset. After a failure
// the root is invalid.
TEST_F(Xml, MalformedInputIsOneErrorLineWithMessageAndOffset) {
  TovXmlDocument doc;
  EXPECT_FALSE(doc.LoadString("<a><b></a>", "broken.xml"));
  EXPECT_FALSE(doc.LoadString("", "empty.xml"));
  EXPECT_EQ(CountLogLines("- Error   - "), 2);
  EXPECT_EQ(CountLogLines("broken.xml"), 1);
  EXPECT_NE(ReadLog().find("at byte offset"), std::string::npos);
  EXPECT_FALSE(doc.Root().Valid());
}

// SaveFile writes the UTF-8 declaration first and encodes Latin-1 text back to UTF-8. Loading the
// file therefore returns the same Latin-1 text.
TEST_F(Xml, WrittenDocumentHasDeclarationAndRoundTrips) {
  ScratchTree tree;
  std::string path = tree.DataDir() + "out.xml";
  TovXmlDocument out;
  TovXmlElement root = out.CreateRoot("Settings");
  root.AppendChild("Name").AppendText("M\xFCnzsammler");
  ASSERT_TRUE(out.SaveFile(path));
  std::string bytes = tree.ReadFile("resources/data/out.xml");
  EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << bytes;
  EXPECT_NE(bytes.find("M\xC3\xBCnzsammler"), std::string::npos) << "stored as UTF-8";
  TovXmlDocument in;
  ASSERT_TRUE(in.LoadFile(path));
  EXPECT_EQ(in.Root().Child("Name").FirstChildText(), "M\xFCnzsammler");
}

// Saves 4 KB where the disk fills after 100 bytes; true when the save reports
// the failure with a reason.
bool SaveOnAFullDisk(const std::string& path) {
  TovXmlDocument out;
  TovXmlElement root = out.CreateRoot("new");
  root.AppendText(std::string(4096, 'x'));
  // SIGXFSZ is ignored so that passing the 100-byte file-size limit makes the write fail with an
  // error instead of killing the process. The limit stays on the whole process, which is why the
  // caller runs this in a child.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit;
  limit.rlim_cur = limit.rlim_max = 100;
  setrlimit(RLIMIT_FSIZE, &limit);
  std::string failure;
  // True only when the save returns false and also fills in a reason.
  return !out.SaveFile(path, &failure) && !failure.empty();
}

// EXPECT_EXIT runs the save in a child process, so the lowered limit and the ignored signal never
// reach this test process. Afterwards the old file must be byte for byte intact, with no temporary
// left beside it.
TEST_F(Xml, WriteCutShortByAFullDiskIsNeverRenamedOverTheGoodFile) {
  ScratchTree tree;
  tree.WriteFile("resources/data/keep.xml", "<old/>");
  std::string path = tree.DataDir() + "keep.xml";
  EXPECT_EXIT(_exit(SaveOnAFullDisk(path) ? 0 : 1), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(tree.ReadFile("resources/data/keep.xml"), "<old/>");
  EXPECT_EQ(LeftoverTemporaries(tree.DataDir(), "keep.xml"), 0);
}

// A non-empty folder under the target name makes the final rename fail. The save must return
// false, give a reason, remove its temporary and leave the folder's contents alone.
TEST_F(Xml, FailedRenameLeavesNoTemporaryFile) {
  ScratchTree tree;
  // A folder (not empty) where the file should go: the rename is refused.
  tree.WriteFile("resources/data/keep.xml/inside", "x");
  std::string path = tree.DataDir() + "keep.xml";
  TovXmlDocument out;
  out.CreateRoot("new");
  std::string failure;
  EXPECT_FALSE(out.SaveFile(path, &failure));
  EXPECT_FALSE(failure.empty());
  EXPECT_EQ(LeftoverTemporaries(tree.DataDir(), "keep.xml"), 0);
  EXPECT_EQ(tree.ReadFile("resources/data/keep.xml/inside"), "x");
}

// A folder sitting at keep.xml.tmp must not stop the save; the new content still replaces the old
// file.
TEST_F(Xml, StaleTemporaryDoesNotBlockTheSave) {
  ScratchTree tree;
  tree.WriteFile("resources/data/keep.xml", "<old/>");
  std::string path = tree.DataDir() + "keep.xml";
  // A file left where a temporary of an older version went is no obstacle.
  tree.WriteFile("resources/data/keep.xml.tmp/blocker", "");
  TovXmlDocument out;
  out.CreateRoot("new");
  EXPECT_TRUE(out.SaveFile(path));
  EXPECT_NE(tree.ReadFile("resources/data/keep.xml").find("<new"), std::string::npos);
}

}  // namespace
