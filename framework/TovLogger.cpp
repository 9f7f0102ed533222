// The process-wide log file; see TovLogger.h for the line format and the rules
// for repeated, long and unwritable messages.
#include "framework/TovLogger.h"

#include <stdexcept>

#include "framework/Types.h"

namespace {
TovLogger* gLogger = nullptr;
// Set once the process has opened its log: later loggers append to it.
bool gLogOpened = false;
}  // namespace

TovLogger::TovLogger(const std::string& fileName, bool truncate) {
  File = std::fopen(fileName.c_str(), truncate ? "wb" : "ab");
  if (!File) throw std::runtime_error("cannot create log file " + fileName);
  LogMessage("Start log", TovLogLevel::Note);
}

TovLogger::~TovLogger() {
  try {
    LogMessage("End log", TovLogLevel::Note);
  } catch (...) {
    // The disk is full or gone; the lines before are on it already.
  }
  std::fclose(File);
}

std::string TovLogger::Prefix(TovLogLevel level) {
  switch (level) {
    case TovLogLevel::Error: return "- Error   - ";
    case TovLogLevel::Warning: return "- Warning - ";
    case TovLogLevel::Note: return "- Note    - ";
    default: return "";
  }
}

std::string TovLogger::Timestamp() { return Timestamp(std::time(nullptr)); }

std::string TovLogger::Timestamp(std::time_t when) {
  std::tm local;
  localtime_r(&when, &local);
  char buffer[32];
  std::strftime(buffer, sizeof(buffer), "%d.%m.%Y %H:%M:%S", &local);
  return buffer;
}

std::string TovLogger::Sanitize(const std::string& message) {
  std::string out = message.size() > MaxMessageLength ? message.substr(0, MaxMessageLength) : message;
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  if (message.size() > MaxMessageLength)
    out += "... (cut, " + std::to_string(message.size()) + " characters in all)";
  return out;
}

void TovLogger::WriteLine(const std::string& message, TovLogLevel level) {
  std::string line = Prefix(level) + Timestamp() + " - " + message + "\r\n";
  if (std::fwrite(line.data(), 1, line.size(), File) != line.size() || std::fflush(File) != 0)
    throw std::runtime_error("cannot write log file");
}

void TovLogger::FlushRepeats() {
  if (Repeats == 0) return;
  int repeats = Repeats;
  Repeats = 0;
  WriteLine("(the line above repeated " + std::to_string(repeats) +
                (repeats == 1 ? " more time)" : " more times)"),
            LastLevel);
}

void TovLogger::LogMessage(const std::string& message, TovLogLevel level) {
  std::string text = Sanitize(message);
  if (text == LastMessage && level == LastLevel && !text.empty()) {
    ++Repeats;
    return;
  }
  FlushRepeats();
  LastMessage = text;
  LastLevel = level;
  WriteLine(text, level);
}

std::string LogFileName() { return ExtractFileName(ExecutablePath()) + ".log"; }

TovLogger& Logger() {
  if (!gLogger) {
    gLogger = new TovLogger(LogFileName(), !gLogOpened);
    gLogOpened = true;
  }
  return *gLogger;
}

void FreeLogger() noexcept {
  try {
    Logger();
  } catch (...) {
    return;  // the log cannot be opened: there is nothing to close
  }
  delete gLogger;
  gLogger = nullptr;
}
