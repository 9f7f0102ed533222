// A read/write handle on one element of a TovXmlDocument (or, from ChildNodes,
// on any node: Kind tells which). Texts cross this boundary as the framework's
// Latin-1 byte strings; the document holds UTF-8.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pugi {
struct xml_node_struct;
struct xml_attribute_struct;
}

// What a node of the tree is. Whitespace between elements is never a node.
enum class TovXmlNodeKind : uint8_t { None = 0, Element = 1, Text = 2, Comment = 3, Other = 4 };

class TovXmlElement {
 public:
  TovXmlElement() = default;
  explicit TovXmlElement(pugi::xml_node_struct* node) : Node(node) {}

  bool Valid() const { return Node != nullptr; }
  explicit operator bool() const { return Valid(); }

  std::string Name() const;
  // None for an invalid handle; Text covers CDATA too.
  TovXmlNodeKind Kind() const;
  // Child elements in document order (text, comments and whitespace are skipped).
  std::vector<TovXmlElement> Children() const;
  // Every child node in document order: elements, texts and (when the document
  // keeps them) comments.
  std::vector<TovXmlElement> ChildNodes() const;
  // The first direct child element with exactly this name, or an invalid handle.
  TovXmlElement Child(const std::string& name) const;
  // Text of the first child node when it is text or CDATA, "" otherwise.
  std::string FirstChildText() const;
  // True when the first child node is text or CDATA.
  bool HasText() const;
  // True when any direct child node is text or CDATA (the reader keeps no text
  // that is only whitespace), i.e. the element holds more than child elements.
  bool HasTextAmongChildren() const;

  // Attributes in the order the framework defines for them: shorter names first,
  // names of equal length by UTF-16 code unit. The order is worked out once per
  // handle, on the first of these calls, and shared by its copies, so reading all
  // N attributes costs N log N. SetAttribute on this handle starts it afresh; a
  // handle that read by position before another handle added attributes to the
  // same element does not see them by position.
  int AttributeCount() const;
  std::string AttributeName(int index) const;
  std::string AttributeValue(int index) const;
  bool HasAttribute(const std::string& name) const;
  std::string Attribute(const std::string& name) const;
  // An attribute's value exactly as the file holds it (UTF-8), unconverted: for
  // file names, which the file system takes as bytes ("mark\xC3\xB6r.png").
  std::string AttributeBytes(const std::string& name) const;
  std::string AttributeBytes(int index) const;
  // True when every attribute value and every text inside the element (at any
  // depth) converts to Latin-1 without a character turning into '?'.
  bool FitsLatin1() const;

  // Writing.
  TovXmlElement AppendChild(const std::string& name);
  void AppendText(const std::string& text);
  void SetAttribute(const std::string& name, const std::string& value);

 private:
  using AttributeOrder = std::vector<pugi::xml_attribute_struct*>;
  const AttributeOrder& SortedAttributes() const;
  pugi::xml_node_struct* Node = nullptr;
  mutable std::shared_ptr<const AttributeOrder> Sorted;
};

// UTF-8 to Latin-1; characters outside Latin-1 and malformed bytes become '?'.
std::string Utf8ToLatin1(const std::string& utf8);
// True when Utf8ToLatin1 keeps every character of the text.
bool Utf8FitsLatin1(const std::string& utf8);
std::string Latin1ToUtf8(const std::string& latin1);
