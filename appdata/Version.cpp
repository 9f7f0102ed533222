/*
 * Reads the version parts from an XML file beside the executable into one shared handler, whose
 * VersionString() joins them with dots.
 */
#include "appdata/Version.h"

#include "framework/TovXmlDocument.h"
#include "framework/Types.h"

void TVersionHandler::LoadFromFile(const std::string& fileName) {
  std::string path = ExecutableDirectory() + fileName;
  if (!FileExists(path)) return;
  TovXmlDocument document;
  if (!document.LoadFile(path)) return;
  TovXmlElement root = document.Root();
  // Pairs each child name with the field it fills, so one loop handles all four; a child that is
  // not found leaves its field unchanged.
  struct Part {
    const char* name;
    std::string* field;
  } parts[] = {{"Major", &Major}, {"Minor", &Minor}, {"Build", &Build}, {"Revision", &Revision}};
  for (const Part& part : parts) {
    TovXmlElement element = root.Child(part.name);
    if (element) *part.field = element.FirstChildText();
  }
}

std::string TVersionHandler::VersionString() const {
  return Major + "." + Minor + "." + Build + "." + Revision;
}

TVersionHandler& VersionHandler() {
  static TVersionHandler handler;
  return handler;
}
