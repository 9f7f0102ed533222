/*
 * Wraps one owned pugixml document. Every load clears it first and parses with or without comments
 * according to KeepComments. A failed load writes one Error line. Writing renders the tree into a
 * UTF-8 buffer and hands it to WriteFileAtomically. Elements are handed out as TovXmlElement
 * handles onto nodes the document owns, so they are usable only while it lives and until the next
 * load or CreateRoot resets it.
 */
#include "framework/TovXmlDocument.h"

#include <filesystem>
#include <system_error>

#include <pugixml.hpp>

#include <sstream>

#include "framework/TovAtomicFile.h"
#include "framework/TovLogger.h"

namespace {
// True only when the parse succeeded and a root element exists; otherwise one Error line names the
// origin and either the parser's message and offset or the missing root.
bool Report(const pugi::xml_parse_result& result, pugi::xml_node root, const std::string& origin) {
  if (result && root) return true;
  std::ostringstream message;
  if (!result)
    message << "Malformed XML in " << origin << ": " << result.description() << " at byte offset "
            << result.offset;
  else
    message << "Malformed XML in " << origin << ": no root element";
  Logger().LogMessage(message.str(), TovLogLevel::Error);
  return false;
}

}  // namespace

TovXmlDocument::TovXmlDocument() : Document(new pugi::xml_document()) {}

unsigned TovXmlDocument::ParseOptions() const {
  return KeepComments ? pugi::parse_default | pugi::parse_comments : pugi::parse_default;
}
TovXmlDocument::~TovXmlDocument() = default;

bool TovXmlDocument::LoadFile(const std::string& path) {
  Document->reset();
  // A folder (or a device) in a file's place opens but has no size to read:
  // the parser would ask for an impossible buffer. It is refused as unreadable.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  // A path that does not exist, or whose status cannot be read, falls through so that load_file
  // reports it as missing or unreadable.
  if (!error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    Logger().LogMessage("Cannot read " + path + ": not a regular file", TovLogLevel::Error);
    return false;
  }
  pugi::xml_parse_result result = Document->load_file(path.c_str(), ParseOptions());
  // Read failures get a "Cannot read" line instead of the "Malformed XML" line that Report writes.
  if (result.status == pugi::status_file_not_found || result.status == pugi::status_io_error) {
    Logger().LogMessage("Cannot read " + path + ": " + result.description(), TovLogLevel::Error);
    return false;
  }
  return Report(result, Document->document_element(), path);
}

bool TovXmlDocument::LoadString(const std::string& text, const std::string& origin) {
  Document->reset();
  pugi::xml_parse_result result = Document->load_buffer(text.data(), text.size(), ParseOptions());
  return Report(result, Document->document_element(), origin);
}

TovXmlElement TovXmlDocument::Root() const {
  // With no root element the wrapped node is empty, its internal pointer is null and the handle is
  // invalid.
  return TovXmlElement(Document->document_element().internal_object());
}

TovXmlElement TovXmlDocument::CreateRoot(const std::string& name) {
  // The tree is rebuilt from nothing, and the declaration is appended first so that it is written
  // before the root.
  Document->reset();
  pugi::xml_node decl = Document->append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  return TovXmlElement(Document->append_child(Latin1ToUtf8(name).c_str()).internal_object());
}

bool TovXmlDocument::SaveFile(const std::string& path, std::string* failure) const {
  std::ostringstream out;
  Document->save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return WriteFileAtomically(path, out.str(), failure);
}
