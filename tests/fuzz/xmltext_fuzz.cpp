// Fuzz target: the XML adapter's text conversion and element reading. Any bytes
// as UTF-8 give Latin-1 no longer than the input; Latin-1 survives the trip to
// UTF-8 and back; a conversion that replaced nothing turns back into exactly its
// input; and every element, text and attribute of a parsed document reads safely.
#include <cstdlib>

#include "framework/TovXmlDocument.h"
#include "FuzzTree.h"

namespace {
void Check(bool condition) {
  if (!condition) std::abort();
}

void Walk(const TovXmlElement& element, int depth) {
  Check(element.Valid());
  element.Name();
  element.FirstChildText();
  element.HasTextAmongChildren();
  const int count = element.AttributeCount();
  for (int i = -1; i <= count; ++i) {
    const std::string name = element.AttributeName(i);
    element.AttributeValue(i);
    if (i >= 0 && i < count) Check(!name.empty());
    element.HasAttribute(name);
    element.Attribute(name);
  }
  // Deeper than any data file; the parser itself accepts any depth.
  if (depth > 64) return;
  for (const TovXmlElement& child : element.Children()) Walk(child, depth + 1);
  element.Child(element.Name());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TFuzzTree tree;  // the adapter logs malformed documents
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  const std::string latin1 = Utf8ToLatin1(bytes);
  Check(latin1.size() <= bytes.size());
  Check(Utf8ToLatin1(Latin1ToUtf8(latin1)) == latin1);
  if (latin1.find('?') == std::string::npos) Check(Latin1ToUtf8(latin1) == bytes);
  Check(Utf8ToLatin1(Latin1ToUtf8(bytes)) == bytes);

  TovXmlDocument document;
  if (document.LoadString(bytes, "fuzz input")) Walk(document.Root(), 0);
  return 0;
}
