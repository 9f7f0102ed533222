// The player's best result of each game, with the day it was set, kept across
// runs in records.xml in the player's data folder ($XDG_DATA_HOME/velmora/, or
// ~/.local/share/velmora/ when XDG_DATA_HOME is unset or not absolute). The
// run's profile stays as it is; this is the list that lasts.
//
// Each game offers its result once, where it books it into the profile; the
// store keeps it when it beats the best so far and writes the file at once
// (temporary file, then rename: a crash mid-write leaves the old file whole).
// A missing file is no records. A damaged or unreadable file is one Error line
// naming it; the game plays, and the file stays as it is until a new best
// replaces it, when it is kept beside the new one as records.xml.bad. A folder
// that cannot be written is one Warning line; the records then last for the run.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

enum class TRecordGame : uint8_t { Quiz = 0, Memory = 1, JumpAndRun = 2, CoinsCollector = 3 };
constexpr int32_t kRecordGames = 4;

// What each game's value is; the store only compares them.
//   Quiz:           1 when the retry was needed, 0 without it   (lower is better)
//   Memory:         the seconds the game took                    (lower is better)
//   JumpAndRun:     the coins of a completed run                 (higher is better)
//   CoinsCollector: the points of a round                        (higher is better)
struct TRecord {
  bool Set = false;
  int32_t Value = 0;
  std::string Date;  // the local day it was set, YYYY-MM-DD
};

class TRecords {
 public:
  TRecords();

  // Reads the file, replacing what the store holds (start-up). Missing: no
  // records. Damaged: one Error line, and the entries that could be read.
  void Load();
  // A finished game's result. True when it is a new best: the store keeps it and
  // saves. A first result counts as a best, except a count of 0 (a run without a
  // coin sets no record). Reads the file first when nothing was read yet.
  bool Offer(TRecordGame game, int32_t value);
  // Forgets every record and saves the empty list.
  void Clear();

  const TRecord& Best(TRecordGame game) const { return Entries[Index(game)]; }
  bool Any() const;
  // Bumped on every change of what the store holds, for cached drawings.
  uint64_t Version() const { return Changes; }
  // The file was found damaged and not yet replaced.
  bool Damaged() const { return FileDamaged; }

  // Today's local date as YYYY-MM-DD; tests install their own day.
  std::function<std::string()> Today;

 private:
  static size_t Index(TRecordGame game) { return static_cast<size_t>(game); }
  bool Better(TRecordGame game, int32_t value) const;
  void Save();
  bool MoveDamagedAside(const std::string& path);
  void Warn(const std::string& message);

  std::array<TRecord, kRecordGames> Entries;
  bool Loaded = false, FileDamaged = false, Warned = false;
  uint64_t Changes = 0;
};

// Where records.xml is kept; empty when neither XDG_DATA_HOME nor HOME is an
// absolute folder.
std::string RecordsFile();
// The quiz's value for a finished quiz.
constexpr int32_t QuizRecordValue(bool usedRetry) { return usedRetry ? 1 : 0; }
// Files larger than this are not read: a records file holds a few hundred bytes.
constexpr int64_t kMaxRecordsFileBytes = 64 * 1024;
