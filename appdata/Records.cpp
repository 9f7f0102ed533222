// The best results across runs: reading, comparing and writing records.xml.
#include "appdata/Records.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "appdata/Settings.h"
#include "framework/TovLogger.h"
#include "framework/TovWholeNumber.h"
#include "framework/TovXmlDocument.h"

namespace fs = std::filesystem;

namespace {
// One entry per game, in TRecordGame's order: its element, the attribute that
// holds the value, which way is better, and the smallest value that counts.
struct TRecordKind {
  const char* Element;
  const char* Attribute;
  bool LowerIsBetter;
  int32_t Least;
  int32_t Most;
};
const TRecordKind kKinds[kRecordGames] = {
    {"Quiz", "Retry", true, 0, 1},
    {"Memory", "Seconds", true, 0, INT32_MAX},
    {"JumpAndRun", "Coins", false, 1, INT32_MAX},
    {"CoinsCollector", "Points", false, 1, INT32_MAX},
};

bool Absolute(const char* path) { return path != nullptr && path[0] == '/'; }

std::string LocalToday() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

// YYYY-MM-DD with a month of 1 to 12 and a day of 1 to 31.
bool IsDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (text[i] < '0' || text[i] > '9') return false;
  int month = std::atoi(text.substr(5, 2).c_str()), day = std::atoi(text.substr(8, 2).c_str());
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// Reads one game's entry; "" when it is usable (or absent), else what is wrong.
std::string ReadEntry(const TovXmlElement& root, const TRecordKind& kind, TRecord& record) {
  TovXmlElement element = root.Child(kind.Element);
  if (!element) return "";
  int32_t value = 0;
  std::string text = element.Attribute(kind.Attribute), date = element.Attribute("Date");
  if (!ParseWholeNumber(text, value) || value < kind.Least || value > kind.Most)
    return std::string(kind.Element) + " " + kind.Attribute + " \"" + text + "\" is not a possible result";
  if (!IsDate(date)) return std::string(kind.Element) + " Date \"" + date + "\" is not a date";
  record = TRecord{true, value, date};
  return "";
}
}  // namespace

std::string RecordsFile() {
  // The base directory rules: a relative XDG_DATA_HOME is to be ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (Absolute(xdg)) return std::string(xdg) + "/velmora/records.xml";
  const char* home = std::getenv("HOME");
  if (Absolute(home)) return std::string(home) + "/.local/share/velmora/records.xml";
  return "";
}

TRecords::TRecords() : Today(LocalToday) {}

bool TRecords::Any() const {
  for (const TRecord& record : Entries)
    if (record.Set) return true;
  return false;
}

void TRecords::Load() {
  Entries = {};
  Loaded = true;
  FileDamaged = Warned = false;
  ++Changes;
  const std::string path = RecordsFile();
  std::error_code error;
  if (path.empty() || !fs::exists(fs::symlink_status(path, error))) return;
  std::string problem;
  const uintmax_t size = fs::file_size(path, error);
  TovXmlDocument document;
  if (!error && size > uintmax_t(kMaxRecordsFileBytes)) {
    problem = std::to_string(size) + " bytes, more than a records file ever holds";
  } else if (!document.LoadFile(path)) {
    FileDamaged = true;  // the reader logged the Error line naming the file
    return;
  } else if (document.Root().Name() != "Records") {
    problem = "the root element is \"" + document.Root().Name() + "\", not \"Records\"";
  } else {
    for (int32_t i = 0; i < kRecordGames; ++i) {
      std::string wrong = ReadEntry(document.Root(), kKinds[i], Entries[i]);
      if (problem.empty()) problem = wrong;
    }
  }
  if (problem.empty()) return;
  FileDamaged = true;
  Logger().LogMessage("Damaged records file " + path + ": " + problem +
                          "; it is left as it is until a new best result replaces it",
                      TovLogLevel::Error);
}

bool TRecords::Better(TRecordGame game, int32_t value) const {
  const TRecordKind& kind = kKinds[Index(game)];
  if (value < kind.Least || value > kind.Most) return false;
  const TRecord& best = Best(game);
  if (!best.Set) return true;
  return kind.LowerIsBetter ? value < best.Value : value > best.Value;
}

bool TRecords::Offer(TRecordGame game, int32_t value) {
  if (!Loaded) Load();
  if (!Better(game, value)) return false;
  Entries[Index(game)] = TRecord{true, value, Today ? Today() : LocalToday()};
  ++Changes;
  Save();
  return true;
}

void TRecords::Clear() {
  if (!Loaded) Load();
  Entries = {};
  ++Changes;
  Save();
}

void TRecords::Warn(const std::string& message) {
  // Once a run: the records still count for the run, and the player is told
  // nothing on screen.
  if (Warned) return;
  Warned = true;
  Logger().LogMessage(message + "; best results are kept for this run only", TovLogLevel::Warning);
}

// The damaged file is kept for whoever wants to look into it; never written over.
bool TRecords::MoveDamagedAside(const std::string& path) {
  std::error_code error;
  if (fs::exists(fs::symlink_status(path, error))) {
    fs::rename(path, path + ".bad", error);
    if (error) {
      Warn("Cannot keep the damaged records file " + path + " as " + path + ".bad: " + error.message());
      return false;
    }
  }
  FileDamaged = false;
  return true;
}

void TRecords::Save() {
  const std::string path = RecordsFile();
  if (path.empty()) {
    Warn("Cannot save records: neither XDG_DATA_HOME nor HOME is an absolute folder");
    return;
  }
  std::error_code error;
  fs::create_directories(fs::path(path).parent_path(), error);
  if (error) {
    Warn("Cannot save records to " + path + ": " + error.message());
    return;
  }
  if (FileDamaged && !MoveDamagedAside(path)) return;
  TovXmlDocument document;
  TovXmlElement root = document.CreateRoot("Records");
  for (int32_t i = 0; i < kRecordGames; ++i) {
    if (!Entries[i].Set) continue;
    TovXmlElement element = root.AppendChild(kKinds[i].Element);
    element.SetAttribute(kKinds[i].Attribute, std::to_string(Entries[i].Value));
    element.SetAttribute("Date", Entries[i].Date);
  }
  std::string failure;
  if (!document.SaveFile(path, &failure)) Warn("Cannot save records to " + path + ": " + failure);
}
