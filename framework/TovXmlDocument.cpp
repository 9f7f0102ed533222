#include "framework/TovXmlDocument.h"

#include <pugixml.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <vector>

#include "framework/TovLogger.h"

namespace {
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

// Writes the bytes to a new file beside `path` with a name of its own
// ("<name>.XXXXXX"), so two programs saving the same file at once never write
// into one temporary; flushes and syncs it. On success `temporary` names it; on
// failure nothing is left behind and `failure` holds the reason.
bool WriteTemporary(const std::string& path, const std::string& bytes, std::string& temporary,
                    std::string& failure) {
  std::vector<char> name(path.begin(), path.end());
  for (char c : std::string(".XXXXXX")) name.push_back(c);
  name.push_back('\0');
  int descriptor = mkstemp(name.data());
  if (descriptor < 0) {
    failure = std::strerror(errno);
    return false;
  }
  temporary = name.data();
  // mkstemp makes the file for its owner alone; the saved file gets the rights
  // any new file of the user gets.
  mode_t mask = umask(0);
  umask(mask);
  fchmod(descriptor, 0666 & ~mask);
  FILE* file = fdopen(descriptor, "wb");
  if (!file) {
    failure = std::strerror(errno);
    close(descriptor);
    unlink(temporary.c_str());
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = ok && std::fflush(file) == 0;
  ok = ok && fsync(fileno(file)) == 0;
  if (!ok) failure = std::strerror(errno);
  if (std::fclose(file) != 0 && ok) {
    failure = std::strerror(errno);
    ok = false;
  }
  if (!ok) unlink(temporary.c_str());
  return ok;
}
}  // namespace

TovXmlDocument::TovXmlDocument() : Document(new pugi::xml_document()) {}

unsigned TovXmlDocument::ParseOptions() const {
  return KeepComments ? pugi::parse_default | pugi::parse_comments : pugi::parse_default;
}
TovXmlDocument::~TovXmlDocument() = default;

bool TovXmlDocument::LoadFile(const std::string& path) {
  Document->reset();
  pugi::xml_parse_result result = Document->load_file(path.c_str(), ParseOptions());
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
  return TovXmlElement(Document->document_element().internal_object());
}

TovXmlElement TovXmlDocument::CreateRoot(const std::string& name) {
  Document->reset();
  pugi::xml_node decl = Document->append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  return TovXmlElement(Document->append_child(Latin1ToUtf8(name).c_str()).internal_object());
}

bool TovXmlDocument::SaveFile(const std::string& path, std::string* failure) const {
  std::ostringstream out;
  Document->save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  std::string temporary, reason;
  bool ok = WriteTemporary(path, out.str(), temporary, reason);
  if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
    reason = std::strerror(errno);
    unlink(temporary.c_str());
    ok = false;
  }
  if (!ok && failure) *failure = reason;
  return ok;
}
