#include "framework/TovXmlElement.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

namespace {
pugi::xml_node Wrap(pugi::xml_node_struct* node) { return pugi::xml_node(node); }

// Decodes one UTF-8 sequence at s[i]; returns the code point or -1 for a malformed one.
int32_t DecodeUtf8(const std::string& s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0) return -1;
  int32_t code = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return -1;
    code = (code << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return code;
}

std::u16string ToUtf16(const std::string& utf8) {
  std::u16string out;
  for (size_t i = 0; i < utf8.size();) {
    int32_t code = DecodeUtf8(utf8, i);
    if (code < 0) code = 0xFFFD;
    if (code >= 0x10000) {
      code -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(code));
    }
  }
  return out;
}

bool IsText(const pugi::xml_node& node) {
  return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}
}  // namespace

std::string Utf8ToLatin1(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    int32_t code = DecodeUtf8(utf8, i);
    out.push_back(code >= 0 && code <= 0xFF ? static_cast<char>(code) : '?');
  }
  return out;
}

std::string Latin1ToUtf8(const std::string& latin1) {
  std::string out;
  for (unsigned char c : latin1) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::string TovXmlElement::Name() const { return Valid() ? Utf8ToLatin1(Wrap(Node).name()) : ""; }

std::vector<TovXmlElement> TovXmlElement::Children() const {
  std::vector<TovXmlElement> result;
  if (!Valid()) return result;
  for (pugi::xml_node child : Wrap(Node).children())
    if (child.type() == pugi::node_element) result.emplace_back(child.internal_object());
  return result;
}

TovXmlElement TovXmlElement::Child(const std::string& name) const {
  if (!Valid()) return TovXmlElement();
  pugi::xml_node child = Wrap(Node).child(Latin1ToUtf8(name).c_str());
  return TovXmlElement(child.internal_object());
}

bool TovXmlElement::HasText() const { return Valid() && IsText(Wrap(Node).first_child()); }

bool TovXmlElement::HasTextAmongChildren() const {
  if (!Valid()) return false;
  for (pugi::xml_node child : Wrap(Node).children())
    if (IsText(child)) return true;
  return false;
}

std::string TovXmlElement::FirstChildText() const {
  return HasText() ? Utf8ToLatin1(Wrap(Node).first_child().value()) : "";
}

const TovXmlElement::AttributeOrder& TovXmlElement::SortedAttributes() const {
  if (Sorted) return *Sorted;
  std::vector<std::pair<std::u16string, pugi::xml_attribute_struct*>> named;
  if (Valid())
    for (pugi::xml_attribute a : Wrap(Node).attributes())
      named.emplace_back(ToUtf16(a.name()), a.internal_object());
  std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) {
    if (a.first.size() != b.first.size()) return a.first.size() < b.first.size();
    return a.first < b.first;
  });
  auto order = std::make_shared<AttributeOrder>();
  order->reserve(named.size());
  for (const auto& entry : named) order->push_back(entry.second);
  Sorted = order;
  return *Sorted;
}

int TovXmlElement::AttributeCount() const {
  return Valid() ? static_cast<int>(SortedAttributes().size()) : 0;
}

std::string TovXmlElement::AttributeName(int index) const {
  if (index < 0 || index >= AttributeCount()) return "";
  return Utf8ToLatin1(pugi::xml_attribute(SortedAttributes()[index]).name());
}

std::string TovXmlElement::AttributeValue(int index) const {
  if (index < 0 || index >= AttributeCount()) return "";
  return Utf8ToLatin1(pugi::xml_attribute(SortedAttributes()[index]).value());
}

bool TovXmlElement::HasAttribute(const std::string& name) const {
  return Valid() && Wrap(Node).attribute(Latin1ToUtf8(name).c_str());
}

std::string TovXmlElement::Attribute(const std::string& name) const {
  if (!Valid()) return "";
  return Utf8ToLatin1(Wrap(Node).attribute(Latin1ToUtf8(name).c_str()).value());
}

TovXmlElement TovXmlElement::AppendChild(const std::string& name) {
  if (!Valid()) return TovXmlElement();
  return TovXmlElement(Wrap(Node).append_child(Latin1ToUtf8(name).c_str()).internal_object());
}

void TovXmlElement::AppendText(const std::string& text) {
  if (Valid()) Wrap(Node).append_child(pugi::node_pcdata).set_value(Latin1ToUtf8(text).c_str());
}

void TovXmlElement::SetAttribute(const std::string& name, const std::string& value) {
  if (!Valid()) return;
  pugi::xml_node node = Wrap(Node);
  std::string key = Latin1ToUtf8(name);
  pugi::xml_attribute a = node.attribute(key.c_str());
  if (!a) a = node.append_attribute(key.c_str());
  Sorted.reset();
  a.set_value(Latin1ToUtf8(value).c_str());
}
