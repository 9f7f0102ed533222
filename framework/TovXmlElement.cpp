/*
 * Reads and edits pugixml nodes through a bare node pointer, converting every name and text
 * between the framework's Latin-1 and the document's UTF-8 on the way in and out. A null pointer
 * is an invalid handle, and each member checks Valid before touching the tree, answering with an
 * empty result (FitsLatin1 with true). Attributes read by position go through an order that
 * SortedAttributes builds lazily with SortKey and Before and caches in a shared_ptr, which
 * SetAttribute drops. AttributeBytes alone hands back UTF-8 unconverted.
 */
#include "framework/TovXmlElement.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

namespace {
pugi::xml_node Wrap(pugi::xml_node_struct* node) { return pugi::xml_node(node); }

// Decodes one UTF-8 sequence at s[i]; returns the code point or -1 for a malformed one.
// Overlong forms (e.g. C0 AF for '/'), surrogates and values beyond U+10FFFF are
// malformed: read as their code point they would let bytes pass as characters the
// text does not hold.
int32_t DecodeUtf8(const std::string& s, size_t& i) {
  // Smallest code point each sequence length may carry, indexed by its continuation count;
  // anything below it is an overlong form.
  static constexpr int32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
  unsigned char c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  // The lead byte gives the number of continuation bytes: 110xxxxx one, 1110xxxx two, 11110xxx
  // three. A stray continuation byte, or a byte of F8 and above, is malformed, and only that one
  // byte is consumed.
  int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0) return -1;
  // Keeps the lead byte's payload bits: mask 0x1F, 0x0F or 0x07 for one, two or three
  // continuations.
  int32_t code = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // A missing or non-continuation byte ends the sequence without being consumed, so the next
    // call decodes it afresh.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return -1;
    code = (code << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  // Example: C0 AF decodes to 0x2F, which is below 0x80 for one continuation, so the result is -1.
  if (code < kShortest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return -1;
  return code;
}

std::u16string ToUtf16(const std::string& utf8) {
  std::u16string out;
  for (size_t i = 0; i < utf8.size();) {
    int32_t code = DecodeUtf8(utf8, i);
    // Malformed bytes become U+FFFD, so each bad sequence still yields one code unit for the
    // comparison in Before.
    if (code < 0) code = 0xFFFD;
    if (code >= 0x10000) {
      // Surrogate pair: U+1F600 leaves 0xF600 here, then gives 0xD83D and 0xDE00.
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

namespace {
// Text held by the document, converted; ASCII (nearly every name and value) is
// copied as it is.
std::string FromDocument(const char* utf8) {
  const char* p = utf8;
  while (*p && static_cast<unsigned char>(*p) < 0x80) ++p;
  return *p ? Utf8ToLatin1(utf8) : std::string(utf8, p);
}
}  // namespace

std::string Utf8ToLatin1(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    int32_t code = DecodeUtf8(utf8, i);
    // Each malformed sequence and each code point above 0xFF becomes exactly one '?'.
    out.push_back(code >= 0 && code <= 0xFF ? static_cast<char>(code) : '?');
  }
  return out;
}

bool Utf8FitsLatin1(const std::string& utf8) {
  for (size_t i = 0; i < utf8.size();) {
    // ASCII bytes are skipped without decoding, which is the common case.
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      ++i;
      continue;
    }
    int32_t code = DecodeUtf8(utf8, i);
    if (code < 0 || code > 0xFF) return false;
  }
  return true;
}

std::string Latin1ToUtf8(const std::string& latin1) {
  std::string out;
  for (unsigned char c : latin1) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      // Two-byte form: 0xE9 gives C3 A9.
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::string TovXmlElement::Name() const { return Valid() ? Utf8ToLatin1(Wrap(Node).name()) : ""; }

TovXmlNodeKind TovXmlElement::Kind() const {
  if (!Valid()) return TovXmlNodeKind::None;
  pugi::xml_node node = Wrap(Node);
  if (node.type() == pugi::node_element) return TovXmlNodeKind::Element;
  if (IsText(node)) return TovXmlNodeKind::Text;
  if (node.type() == pugi::node_comment) return TovXmlNodeKind::Comment;
  return TovXmlNodeKind::Other;
}

std::vector<TovXmlElement> TovXmlElement::ChildNodes() const {
  std::vector<TovXmlElement> result;
  if (!Valid()) return result;
  for (pugi::xml_node child : Wrap(Node).children()) result.emplace_back(child.internal_object());
  return result;
}

std::vector<TovXmlElement> TovXmlElement::Children() const {
  std::vector<TovXmlElement> result;
  if (!Valid()) return result;
  for (pugi::xml_node child : Wrap(Node).children())
    if (child.type() == pugi::node_element) result.emplace_back(child.internal_object());
  return result;
}

TovXmlElement TovXmlElement::Child(const std::string& name) const {
  if (!Valid()) return TovXmlElement();
  // The Latin-1 name is encoded first so that it compares equal to the UTF-8 names the tree
  // stores; a miss yields a null node and so an invalid handle.
  pugi::xml_node child = Wrap(Node).child(Latin1ToUtf8(name).c_str());
  return TovXmlElement(child.internal_object());
}

// The first child of a childless node is an empty node, which is not text, so this gives false.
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

namespace {
// An attribute name as the order needs it: its length in UTF-16 code units, and
// whether plain byte order already is UTF-16 order (ASCII names, nearly all).
struct SortKey {
  const char* name;
  // Counted in UTF-16 code units, not bytes or characters, because the first comparison in Before
  // uses that length.
  size_t units;
  bool ascii;
  pugi::xml_attribute_struct* attribute;
};

SortKey MakeKey(pugi::xml_attribute a) {
  SortKey key{a.name(), 0, true, a.internal_object()};
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(key.name); *p; ++p) {
    if (*p >= 0x80) key.ascii = false;
    // Bytes of the form 10xxxxxx continue a character and every other byte starts one. Example:
    // "xä" (78 C3 A4) counts 2 units.
    if ((*p & 0xC0) != 0x80) ++key.units;  // a character starts here
    if ((*p & 0xF8) == 0xF0) ++key.units;  // outside the basic plane: two code units
  }
  return key;
}

bool Before(const SortKey& a, const SortKey& b) {
  // Shorter names come first: "x" precedes "id" whatever their letters.
  if (a.units != b.units) return a.units < b.units;
  // For ASCII names, byte order equals UTF-16 order, so strcmp avoids two conversions.
  if (a.ascii && b.ascii) return std::strcmp(a.name, b.name) < 0;
  return ToUtf16(a.name) < ToUtf16(b.name);
}
}  // namespace

const TovXmlElement::AttributeOrder& TovXmlElement::SortedAttributes() const {
  if (Sorted) return *Sorted;
  std::vector<SortKey> keys;
  if (Valid())
    for (pugi::xml_attribute a : Wrap(Node).attributes()) keys.push_back(MakeKey(a));
  // Names within an element are unique, so no two keys are equal.
  if (!std::is_sorted(keys.begin(), keys.end(), Before)) std::sort(keys.begin(), keys.end(), Before);
  auto order = std::make_shared<AttributeOrder>();
  order->reserve(keys.size());
  for (const SortKey& key : keys) order->push_back(key.attribute);
  Sorted = order;
  return *Sorted;
}

int TovXmlElement::AttributeCount() const {
  return Valid() ? static_cast<int>(SortedAttributes().size()) : 0;
}

std::string TovXmlElement::AttributeName(int index) const {
  // AttributeCount is 0 for an invalid handle, so this bound also rejects an invalid handle.
  if (index < 0 || index >= AttributeCount()) return "";
  // Indexes the cached order, so position 0 is the shortest name, not the first attribute in the
  // file.
  return FromDocument(pugi::xml_attribute(SortedAttributes()[index]).name());
}

std::string TovXmlElement::AttributeValue(int index) const {
  if (index < 0 || index >= AttributeCount()) return "";
  return FromDocument(pugi::xml_attribute(SortedAttributes()[index]).value());
}

bool TovXmlElement::HasAttribute(const std::string& name) const {
  return Valid() && Wrap(Node).attribute(Latin1ToUtf8(name).c_str());
}

std::string TovXmlElement::Attribute(const std::string& name) const {
  if (!Valid()) return "";
  // A missing attribute has an empty value, so it gives "" just like an empty attribute.
  return Utf8ToLatin1(Wrap(Node).attribute(Latin1ToUtf8(name).c_str()).value());
}

std::string TovXmlElement::AttributeBytes(const std::string& name) const {
  if (!Valid()) return "";
  return Wrap(Node).attribute(Latin1ToUtf8(name).c_str()).value();
}

std::string TovXmlElement::AttributeBytes(int index) const {
  if (index < 0 || index >= AttributeCount()) return "";
  return pugi::xml_attribute(SortedAttributes()[index]).value();
}

// Element names, attribute names and comments are not checked; child elements are checked by
// recursion.
bool TovXmlElement::FitsLatin1() const {
  if (!Valid()) return true;
  pugi::xml_node node = Wrap(Node);
  for (pugi::xml_attribute a : node.attributes())
    if (!Utf8FitsLatin1(a.value())) return false;
  for (pugi::xml_node child : node.children()) {
    if (IsText(child) && !Utf8FitsLatin1(child.value())) return false;
    if (child.type() == pugi::node_element && !TovXmlElement(child.internal_object()).FitsLatin1())
      return false;
  }
  return true;
}

TovXmlElement TovXmlElement::AppendChild(const std::string& name) {
  if (!Valid()) return TovXmlElement();
  return TovXmlElement(Wrap(Node).append_child(Latin1ToUtf8(name).c_str()).internal_object());
}

void TovXmlElement::AppendText(const std::string& text) {
  // The text is converted to UTF-8 and stored as one new text node after any existing children.
  if (Valid()) Wrap(Node).append_child(pugi::node_pcdata).set_value(Latin1ToUtf8(text).c_str());
}

void TovXmlElement::SetAttribute(const std::string& name, const std::string& value) {
  if (!Valid()) return;
  pugi::xml_node node = Wrap(Node);
  std::string key = Latin1ToUtf8(name);
  pugi::xml_attribute a = node.attribute(key.c_str());
  if (!a) a = node.append_attribute(key.c_str());
  // Dropping only this handle's pointer leaves copies that already share the old order holding it
  // unchanged.
  Sorted.reset();
  a.set_value(Latin1ToUtf8(value).c_str());
}
