// The DOM reader and writer every data file goes through (a thin layer on pugixml).
#pragma once

#include <memory>
#include <string>

#include "framework/TovXmlElement.h"

namespace pugi {
class xml_document;
}

class TovXmlDocument {
 public:
  TovXmlDocument();
  ~TovXmlDocument();
  TovXmlDocument(const TovXmlDocument&) = delete;
  TovXmlDocument& operator=(const TovXmlDocument&) = delete;

  // Parses a file. A file that cannot be read or is not well-formed XML (or has
  // no root element) gives false after one Error line in the log naming the file,
  // the parser's message and the byte offset.
  bool LoadFile(const std::string& path);
  // Parses text held in memory; `origin` names it in the log line.
  bool LoadString(const std::string& text, const std::string& origin);
  TovXmlElement Root() const;

  // Keep comments as nodes of the tree (ChildNodes reports them) for the next
  // load; off by default, so comments are dropped while parsing.
  bool KeepComments = false;

  // Starts a new document with the given root element.
  TovXmlElement CreateRoot(const std::string& name);
  // Writes the document with an XML 1.0 declaration in UTF-8 through
  // WriteFileAtomically: a crash, a full disk or a second writer mid-write leaves
  // the old file whole, and no temporary file stays behind. False on failure, with
  // the failed step and the system's reason in `failure`.
  bool SaveFile(const std::string& path, std::string* failure = nullptr) const;

 private:
  unsigned ParseOptions() const;
  std::unique_ptr<pugi::xml_document> Document;
};
