// The process-wide diagnostic log: <executable name>.log in the working directory.
#pragma once

#include <cstdio>
#include <string>

enum class TovLogLevel : int { Error = 0, Warning = 1, Note = 2 };

class TovLogger {
 public:
  // Opens (truncating) the log and writes "Start log". Throws std::runtime_error
  // when the file cannot be created: a program that cannot log must not run.
  explicit TovLogger(const std::string& fileName);
  ~TovLogger();
  TovLogger(const TovLogger&) = delete;
  TovLogger& operator=(const TovLogger&) = delete;

  // One CRLF-terminated line, flushed at once so the log survives a crash.
  void LogMessage(const std::string& message, TovLogLevel level);

  // "- Note    - " and friends; "" for a level outside 0..2.
  static std::string Prefix(TovLogLevel level);
  // Local date and time as "15.12.2026 01:27:39".
  static std::string Timestamp();

 private:
  FILE* File = nullptr;
};

// The one logger, created on first use.
TovLogger& Logger();
// Frees the logger (writing "End log"); creates it first if nothing logged yet.
void FreeLogger();
// Name of the log file: the executable's file name followed by ".log".
std::string LogFileName();
