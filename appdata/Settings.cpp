/*
 * Holds the run's settings and moves them between that global and settings.xml. LoadSettings reads
 * the player's file, or else the shipped one, and overlays each element it finds on the values
 * already held. It then checks the screen values against the largest screen. RevertSettings resets
 * to the defaults before loading, so elements the file lacks fall back to them. SaveSettings
 * writes all six values to SettingsFile(), making its folder first unless that is the shipped
 * file.
 */
#include "appdata/Settings.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "appdata/Resources.h"
#include "appdata/SettingsLocation.h"
#include "framework/TovLogger.h"
#include "framework/TovSurface.h"
#include "framework/TovXmlDocument.h"
#include "framework/Types.h"

TSettings Settings;

namespace {
// Only ASCII letters change, so the language match is case-insensitive for plain ASCII text.
std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

void ReadInteger(const TovXmlElement& root, const char* name, int32_t& value) {
  TovXmlElement element = root.Child(name);
  if (!element) return;
  std::string text = element.FirstChildText();
  if (!ParseDecimal(text, value))
    Logger().LogMessage("Invalid value in " + SettingsFile() + ": " + name + " \"" + text +
                            "\" is not a decimal integer",
                        TovLogLevel::Error);
}

void ReadFlag(const TovXmlElement& root, const char* name, bool& value) {
  TovXmlElement element = root.Child(name);
  // Only the exact text "1" is true, so "true" or "yes" read as false.
  if (element) value = element.FirstChildText() == "1";
}

void AddValue(TovXmlElement& root, const char* name, const std::string& text) {
  root.AppendChild(name).AppendText(text);
}

void ReportBadValue(const std::string& what, const std::string& fallback) {
  Logger().LogMessage("Invalid value in " + SettingsFile() + ": " + what + "; using " + fallback,
                      TovLogLevel::Error);
}

bool IsKnownDepth(int32_t bits) {
  for (int32_t known : {0, 8, 15, 16, 24, 32})
    if (bits == known) return true;
  return false;
}
}  // namespace

// Accepts optional surrounding whitespace and one sign, followed by only decimal digits. For
// example, " -42\n" trims to "-42" and gives -42. A lone "+" fails because no digit follows, and
// "2147483648" fails because it is above INT32_MAX. On any failure `value` is left untouched, so
// ReadInteger keeps the value already held.
bool ParseDecimal(const std::string& text, int32_t& value) {
  size_t begin = text.find_first_not_of(" \t\r\n");
  size_t end = text.find_last_not_of(" \t\r\n");
  if (begin == std::string::npos) return false;
  // `end` cannot be npos here, since a non-space character was found at `begin`.
  std::string core = text.substr(begin, end - begin + 1);
  size_t digits = (core[0] == '+' || core[0] == '-') ? 1 : 0;
  if (digits >= core.size()) return false;
  for (size_t i = digits; i < core.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(core[i]))) return false;
  errno = 0;
  long long parsed = std::strtoll(core.c_str(), nullptr, 10);
  if (errno != 0 || parsed < INT32_MIN || parsed > INT32_MAX) return false;
  value = static_cast<int32_t>(parsed);
  return true;
}

void LoadSettings() {
  // Before the player's own file exists, a settings.xml shipped in the tree gives
  // the first values.
  std::string path = SettingsFile();
  if (!FileExists(path)) path = ResourceSettingsFile();
  if (!FileExists(path)) return;
  TovXmlDocument document;
  // A file that fails to parse returns before CheckScreenSettings, so the screen values held are
  // not checked on this path.
  if (!document.LoadFile(path)) return;
  TovXmlElement root = document.Root();
  ReadInteger(root, "Width", Settings.Width);
  ReadInteger(root, "Height", Settings.Height);
  ReadInteger(root, "Bits", Settings.Bits);
  ReadFlag(root, "LowGraphicsMode", Settings.LowGraphicsMode);
  ReadFlag(root, "Fullscreen", Settings.Fullscreen);
  TovXmlElement language = root.Child("Language");
  // Any text other than GERMAN, in any case, selects English, including an empty element.
  if (language)
    Settings.Language = Upper(language.FirstChildText()) == "GERMAN" ? TLanguage::German
                                                                      : TLanguage::English;
  int32_t screenWidth = 0, screenHeight = 0;
  LargestScreenSize(screenWidth, screenHeight);
  CheckScreenSettings(Settings, screenWidth, screenHeight);
}

void CheckScreenSettings(TSettings& settings, int32_t screenWidth, int32_t screenHeight) {
  const TSettings defaults;
  std::string size = std::to_string(settings.Width) + "x" + std::to_string(settings.Height);
  std::string wanted = std::to_string(defaults.Width) + "x" + std::to_string(defaults.Height);
  // Width and Height reset together, so a valid width never pairs with a default height. The
  // too-small check comes first, so a size that is both too small and too large is reported as too
  // small.
  if (settings.Width < MinScreenWidth || settings.Height < MinScreenHeight) {
    ReportBadValue("Width x Height " + size + " is smaller than " + std::to_string(MinScreenWidth) +
                       "x" + std::to_string(MinScreenHeight),
                   wanted);
    settings.Width = defaults.Width, settings.Height = defaults.Height;
  } else if (settings.Width > screenWidth || settings.Height > screenHeight) {
    ReportBadValue("Width x Height " + size + " is larger than the screen (" +
                       std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + ")",
                   wanted);
    settings.Width = defaults.Width, settings.Height = defaults.Height;
  }
  // A depth of 0 passes, alongside 8, 15, 16, 24 and 32.
  if (!IsKnownDepth(settings.Bits)) {
    ReportBadValue("Bits " + std::to_string(settings.Bits) + " is no colour depth",
                   std::to_string(defaults.Bits));
    settings.Bits = defaults.Bits;
  }
}

void RevertSettings() {
  // Resetting first makes elements the file lacks take their defaults instead of keeping unsaved
  // changes.
  Settings = TSettings();
  LoadSettings();
}

void SaveSettings() {
  TovXmlDocument document;
  TovXmlElement root = document.CreateRoot("Settings");
  AddValue(root, "Width", std::to_string(Settings.Width));
  AddValue(root, "Height", std::to_string(Settings.Height));
  AddValue(root, "Bits", std::to_string(Settings.Bits));
  AddValue(root, "LowGraphicsMode", Settings.LowGraphicsMode ? "1" : "0");
  AddValue(root, "Fullscreen", Settings.Fullscreen ? "1" : "0");
  AddValue(root, "Language", Settings.Language == TLanguage::German ? "German" : "English");
  std::string path = SettingsFile();
  std::string failure;
  // A folder that cannot be made is the cause to log; the write would only add
  // "No such file or directory" for the temporary file inside it.
  bool folderReady = path == ResourceSettingsFile() || MakeFolderFor(path, &failure);
  if (!folderReady || !document.SaveFile(path, &failure))
    Logger().LogMessage("Cannot save settings to " + path + ": " + failure, TovLogLevel::Warning);
}
