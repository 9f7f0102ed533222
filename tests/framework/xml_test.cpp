#include <gtest/gtest.h>

#include "framework/TovXmlDocument.h"
#include "support/Harness.h"

namespace {

class Xml : public FrameworkTest {};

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
  EXPECT_EQ(TovXmlElement().Kind(), TovXmlNodeKind::None);
}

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

TEST_F(Xml, MalformedInputIsOneErrorLineWithMessageAndOffset) {
  TovXmlDocument doc;
  EXPECT_FALSE(doc.LoadString("<a><b></a>", "broken.xml"));
  EXPECT_FALSE(doc.LoadString("", "empty.xml"));
  EXPECT_EQ(CountLogLines("- Error   - "), 2);
  EXPECT_EQ(CountLogLines("broken.xml"), 1);
  EXPECT_NE(ReadLog().find("at byte offset"), std::string::npos);
  EXPECT_FALSE(doc.Root().Valid());
}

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

TEST_F(Xml, FailedSaveLeavesTheOldFileWhole) {
  ScratchTree tree;
  tree.WriteFile("resources/data/keep.xml", "<old/>");
  std::string path = tree.DataDir() + "keep.xml";
  // A directory in the way of the temporary file makes the write fail.
  tree.WriteFile("resources/data/keep.xml.tmp/blocker", "");
  TovXmlDocument out;
  out.CreateRoot("new");
  EXPECT_FALSE(out.SaveFile(path));
  EXPECT_EQ(tree.ReadFile("resources/data/keep.xml"), "<old/>");
}

}  // namespace
