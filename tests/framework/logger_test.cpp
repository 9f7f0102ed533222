// The log file: line format, naming, long and repeated messages, and failures.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <regex>

#include "framework/TovLogger.h"
#include "framework/Types.h"
#include "support/Harness.h"

namespace {

// Pattern for the timestamp: two-digit day, two-digit month, four-digit year, then hh:mm:ss. The
// DayComesBeforeMonth test fixes which of the first two fields is the day.
const char* kStamp = R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d)";

TEST(Logger, LinesHavePrefixTimestampMessageAndCrLf) {
  Logger().LogMessage("Using software surface.", TovLogLevel::Note);
  Logger().LogMessage("File not found: /x", TovLogLevel::Error);
  Logger().LogMessage("careful", TovLogLevel::Warning);
  // A level value outside the named ones gets no "- Level - " prefix. The expected pattern below
  // has only the bare timestamp for that line.
  Logger().LogMessage("no prefix", static_cast<TovLogLevel>(7));
  // Freeing the logger writes the closing "End log" line, so the file is complete only after this
  // call.
  FreeLogger();
  std::string log = ReadLog();
  std::string s(kStamp);
  // The whole file must match. It starts with a "Start log" line and ends with "End log". Every
  // line ends in CR LF, and the level names are padded to the width of "Warning". The dot in the
  // message is escaped because it is regex syntax.
  std::regex expected("- Note    - " + s + " - Start log\r\n" +
                      "- Note    - " + s + " - Using software surface\\.\r\n" +
                      "- Error   - " + s + " - File not found: /x\r\n" +
                      "- Warning - " + s + " - careful\r\n" +
                      s + " - no prefix\r\n" +
                      "- Note    - " + s + " - End log\r\n");
  EXPECT_TRUE(std::regex_match(log, expected)) << log;
}

TEST(Logger, IsNamedAfterTheExecutableAndTruncatesOrAppendsAsAsked) {
  EXPECT_EQ(LogFileName(), ExtractFileName(ExecutablePath()) + ".log");
  { std::ofstream("other.log", std::ios::binary) << "an earlier run\r\n"; }
  { TovLogger("other.log", true).LogMessage("second run", TovLogLevel::Note); }
  { TovLogger("other.log", false).LogMessage("a late line", TovLogLevel::Note); }
  // The first logger was opened with true and the second with false. So the line from the earlier
  // run must be gone, and the lines of both loggers must remain.
  std::ifstream in("other.log", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.find("an earlier run"), std::string::npos) << "a new run truncates";
  EXPECT_NE(text.find("second run"), std::string::npos) << "appending keeps the run's lines";
  EXPECT_NE(text.find("a late line"), std::string::npos);
}

TEST(Logger, MessagesAfterTheLoggerWasFreedAppendInsteadOfWipingTheLog) {
  Logger().LogMessage("during the run", TovLogLevel::Note);
  FreeLogger();
  // After FreeLogger, Logger() hands out a logger again, and that logger appends. So both runs'
  // lines and two "End log" lines are in the file.
  Logger().LogMessage("from a late destructor", TovLogLevel::Error);
  FreeLogger();
  EXPECT_EQ(CountLogLines("during the run"), 1);
  EXPECT_EQ(CountLogLines("from a late destructor"), 1);
  EXPECT_EQ(CountLogLines("End log"), 2);
}

TEST(Logger, DayComesBeforeMonth) {
  std::tm local = {};
  local.tm_year = 2026 - 1900;
  local.tm_mon = 11;  // December
  local.tm_mday = 3;
  local.tm_hour = 14;
  local.tm_min = 5;
  local.tm_sec = 9;
  local.tm_isdst = -1;
  // With tm_isdst -1, mktime decides daylight saving itself, so the local time 14:05:09 comes back
  // unchanged in any season. tm_year counts from 1900.
  EXPECT_EQ(TovLogger::Timestamp(std::mktime(&local)), "03.12.2026 14:05:09");
}

TEST(Logger, LongAndMultiLineMessagesStayOneReadableLine) {
  std::string huge(10 * 1024 * 1024, '7');
  Logger().LogMessage("Invalid value: Width " + huge, TovLogLevel::Error);
  Logger().LogMessage("first\r\n- Error   - forged line", TovLogLevel::Warning);
  FreeLogger();
  std::string log = ReadLog();
  // A 10 MiB message must not reach the file whole. The line is cut, and the whole file stays
  // under 2000 bytes.
  EXPECT_LT(log.size(), 2000u);
  EXPECT_EQ(CountLogLines("Invalid value: Width 777"), 1);
  // The stated length covers the whole message: 21 characters of "Invalid value: Width " plus
  // 10,485,760 digits gives 10485781.
  EXPECT_EQ(CountLogLines(std::to_string(huge.size() + 21) + " characters in all"), 1);
  // The CR LF inside the message becomes two spaces. So the forged text stays part of the warning
  // line, and no line starts with "- Error" because of it.
  EXPECT_EQ(CountLogLines("first  - Error   - forged line"), 1);
  EXPECT_EQ(CountLogLines("\n- Error"), 0);
}

TEST(Logger, RepeatedMessageIsOneLinePlusACount) {
  // 27 identical errors give the message once plus a count of 26. The same text at Warning level
  // counts as a different message and is written out.
  for (int i = 0; i < 27; ++i) Logger().LogMessage("File not found: /x/font.ttf", TovLogLevel::Error);
  Logger().LogMessage("File not found: /x/font.ttf", TovLogLevel::Warning);  // other level
  for (int i = 0; i < 2; ++i) Logger().LogMessage("File not found: /y.png", TovLogLevel::Error);
  FreeLogger();
  // Two messages and their two count lines.
  EXPECT_EQ(CountLogLines("- Error   - "), 4) << ReadLog();
  EXPECT_EQ(CountLogLines("File not found: /x/font.ttf"), 2);
  EXPECT_EQ(CountLogLines("(the line above repeated 26 more times)"), 1);
  EXPECT_EQ(CountLogLines("File not found: /y.png"), 1);
  // The count still pending for /y.png is written when the logger is freed, before the closing
  // line.
  EXPECT_EQ(CountLogLines("(the line above repeated 1 more time)"), 1) << "flushed before End log";
  EXPECT_EQ(CountLogLines("End log"), 1);
}

// Logs a line, then lets the file grow no further (SIGXFSZ ignored, so writes
// fail with EFBIG as on a full disk) and shuts the logger down.
void FillTheDiskThenFreeTheLogger() {
  std::signal(SIGXFSZ, SIG_IGN);
  Logger().LogMessage("a line that fits", TovLogLevel::Note);
  struct stat info;
  stat(LogFileName().c_str(), &info);
  rlimit limit;
  // The limit equals the size of the file right now. The line already written stays, and any
  // further byte fails, including the closing line.
  limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(info.st_size);
  setrlimit(RLIMIT_FSIZE, &limit);
  FreeLogger();
}

TEST(Logger, FullDiskAtExitLosesTheLastLineNotTheShutdown) {
  // The block runs in a separate process, so the file size limit and the ignored signal never
  // reach this test process. Exit code 0 shows that shutdown got past the failed write.
  EXPECT_EXIT(
      {
        FillTheDiskThenFreeTheLogger();
        _exit(0);  // no exit handlers: they belong to the parent
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(CountLogLines("a line that fits"), 1);
  // The closing line could not be written, so none is expected.
  EXPECT_EQ(CountLogLines("End log"), 0);
}

TEST(Logger, ShutdownWithoutAnyMessageStillWritesOpeningAndClosingLines) {
  // Freeing a logger that was never used still produces the file with both framing lines.
  FreeLogger();  // nothing logged before in this process
  EXPECT_EQ(CountLogLines("Start log"), 1);
  EXPECT_EQ(CountLogLines("End log"), 1);
}

TEST(Logger, UnwritableLogFileThrows) {
  // A path inside a directory that does not exist makes the constructor throw std::runtime_error.
  EXPECT_THROW(TovLogger("/nonexistent-dir/x.log"), std::runtime_error);
}

}  // namespace
