#include "framework/TovLogger.h"

#include <ctime>
#include <stdexcept>

#include "framework/Types.h"

namespace {
TovLogger* gLogger = nullptr;
}

TovLogger::TovLogger(const std::string& fileName) {
  File = std::fopen(fileName.c_str(), "wb");
  if (!File) throw std::runtime_error("cannot create log file " + fileName);
  LogMessage("Start log", TovLogLevel::Note);
}

TovLogger::~TovLogger() {
  LogMessage("End log", TovLogLevel::Note);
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

std::string TovLogger::Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local;
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof(buffer), "%d.%m.%Y %H:%M:%S", &local);
  return buffer;
}

void TovLogger::LogMessage(const std::string& message, TovLogLevel level) {
  std::string line = Prefix(level) + Timestamp() + " - " + message + "\r\n";
  if (std::fwrite(line.data(), 1, line.size(), File) != line.size() || std::fflush(File) != 0)
    throw std::runtime_error("cannot write log file");
}

std::string LogFileName() { return ExtractFileName(ExecutablePath()) + ".log"; }

TovLogger& Logger() {
  if (!gLogger) gLogger = new TovLogger(LogFileName());
  return *gLogger;
}

void FreeLogger() {
  Logger();
  delete gLogger;
  gLogger = nullptr;
}
