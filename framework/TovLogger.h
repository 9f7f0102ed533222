// The process-wide diagnostic log: <executable name>.log in the working directory.
// A line is "<level prefix><dd.mm.yyyy hh:mm:ss> - <message>" ending in CR LF and
// flushed at once, so the log is whole up to its last line even after a crash.
#pragma once

#include <cstdio>
#include <ctime>
#include <string>

enum class TovLogLevel : int { Error = 0, Warning = 1, Note = 2 };

class TovLogger {
 public:
  // Messages longer than this are cut: a value echoed from a damaged file must
  // not turn into one line of megabytes.
  static constexpr size_t MaxMessageLength = 300;

  // Opens the log and writes "Start log": the first logger of the process
  // truncates an earlier file, a later one appends, so nothing logged after the
  // logger was freed wipes the run's log. Throws std::runtime_error when the file
  // cannot be created: a program that cannot log must not run.
  explicit TovLogger(const std::string& fileName, bool truncate = true);
  // Writes "End log" and closes the file. Never throws: a disk that filled up
  // by the end of the run costs the last line, not the orderly shut-down.
  ~TovLogger();
  TovLogger(const TovLogger&) = delete;
  TovLogger& operator=(const TovLogger&) = delete;

  // One line, flushed at once. Throws std::runtime_error when the line cannot be
  // written. A message equal to the one before (same level) is only counted;
  // the count goes out as one line before the next different message.
  void LogMessage(const std::string& message, TovLogLevel level);

  // "- Note    - " and friends; "" for a level outside 0..2.
  static std::string Prefix(TovLogLevel level);
  // Local date and time as "15.12.2026 01:27:39" (day, month, year).
  static std::string Timestamp();
  static std::string Timestamp(std::time_t when);
  // The message as it goes into the log: control characters (line breaks
  // included) become blanks and a too long text is cut with a note of its length.
  static std::string Sanitize(const std::string& message);

 private:
  void WriteLine(const std::string& message, TovLogLevel level);
  void FlushRepeats();

  FILE* File = nullptr;
  std::string LastMessage;
  TovLogLevel LastLevel = TovLogLevel::Note;
  int Repeats = 0;
};

// The one logger, created on first use.
TovLogger& Logger();
// Frees the logger (writing "End log"); creates it first if nothing logged yet.
// Never throws.
void FreeLogger() noexcept;
// Name of the log file: the executable's file name followed by ".log".
std::string LogFileName();
