#include <gtest/gtest.h>

#include <regex>

#include "framework/TovLogger.h"
#include "framework/Types.h"
#include "support/Harness.h"

namespace {

const char* kStamp = R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d)";

TEST(Logger, LinesHavePrefixTimestampMessageAndCrLf) {
  Logger().LogMessage("Using software surface.", TovLogLevel::Note);
  Logger().LogMessage("File not found: /x", TovLogLevel::Error);
  Logger().LogMessage("careful", TovLogLevel::Warning);
  Logger().LogMessage("no prefix", static_cast<TovLogLevel>(7));
  FreeLogger();
  std::string log = ReadLog();
  std::string s(kStamp);
  std::regex expected("- Note    - " + s + " - Start log\r\n" +
                      "- Note    - " + s + " - Using software surface\\.\r\n" +
                      "- Error   - " + s + " - File not found: /x\r\n" +
                      "- Warning - " + s + " - careful\r\n" +
                      s + " - no prefix\r\n" +
                      "- Note    - " + s + " - End log\r\n");
  EXPECT_TRUE(std::regex_match(log, expected)) << log;
}

TEST(Logger, IsNamedAfterTheExecutableAndASecondRunReplacesTheFirst) {
  EXPECT_EQ(LogFileName(), ExtractFileName(ExecutablePath()) + ".log");
  Logger().LogMessage("first run", TovLogLevel::Note);
  FreeLogger();
  Logger().LogMessage("second run", TovLogLevel::Note);
  FreeLogger();
  EXPECT_EQ(ReadLog().find("first run"), std::string::npos);
  EXPECT_EQ(CountLogLines("second run"), 1);
}

TEST(Logger, ShutdownWithoutAnyMessageStillWritesOpeningAndClosingLines) {
  FreeLogger();  // nothing logged before in this process
  EXPECT_EQ(CountLogLines("Start log"), 1);
  EXPECT_EQ(CountLogLines("End log"), 1);
}

TEST(Logger, UnwritableLogFileThrows) {
  EXPECT_THROW(TovLogger("/nonexistent-dir/x.log"), std::runtime_error);
}

}  // namespace
