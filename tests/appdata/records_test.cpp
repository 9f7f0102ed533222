// The best results across runs: which result beats which, the file's round trip,
// where the file lives, and what damaged files and folders that cannot be
// written do (one log line, the game goes on, no data lost).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RecordsFixture.h"
#include "appdata/Records.h"

namespace fs = std::filesystem;

namespace {

// A first result, then a second one a day later.
struct BookCase {
  // Becomes the test's name through the lambda given to INSTANTIATE_TEST_SUITE_P, so it may hold
  // only letters, digits and underscores.
  const char* Name;
  TRecordGame Game;
  // Offered on 2026-12-14, while Second is offered on 2026-12-15.
  int32_t First;
  bool FirstCounts;  // the first result becomes the record
  int32_t Second;
  bool SecondCounts;  // the second beats it
};

class RecordsBooking : public RecordsTest, public ::testing::WithParamInterface<BookCase> {};

TEST_P(RecordsBooking, KeepsTheBetterResultWithItsDayAcrossAStart) {
  const BookCase& c = GetParam();
  // The fixture's Today hook returns this field, so changing it sets the date stamped on the next
  // booking.
  today = "2026-12-14";
  EXPECT_EQ(Records().Offer(c.Game, c.First), c.FirstCounts);
  today = "2026-12-15";
  EXPECT_EQ(Records().Offer(c.Game, c.Second), c.SecondCounts);

  // A fresh Load reads only the file, so what follows checks what was saved, not what was held.
  Records().Load();  // the next start
  const TRecord& best = Records().Best(c.Game);
  if (!c.FirstCounts && !c.SecondCounts) {
    EXPECT_FALSE(best.Set);
  } else {
    ASSERT_TRUE(best.Set);
    EXPECT_EQ(best.Value, c.SecondCounts ? c.Second : c.First);
    // A tie is no new best. In memory_equal_time_keeps_first, 80 against 80 keeps the first result
    // and its day, 2026-12-14.
    EXPECT_EQ(best.Date, c.SecondCounts ? "2026-12-15" : "2026-12-14");
  }
  // Games are numbered 0 to kRecordGames - 1, and an offer for one game must leave every other
  // game unset.
  for (int32_t g = 0; g < kRecordGames; ++g) {
    const TRecordGame other = static_cast<TRecordGame>(g);
    EXPECT_TRUE(other == c.Game || !Records().Best(other).Set) << g;
  }
  EXPECT_EQ(CountLogLines("Error") + CountLogLines("Warning"), 0) << ReadLog();
}

// Defined above the table, so within this file they are initialized before the parameter values
// that copy them are built.
const int32_t kWithRetry = QuizRecordValue(true), kNoRetry = QuizRecordValue(false);

// Memory is a time in seconds and lower wins, so 185 still beats 400. Coins and points win when
// higher, and a result of 0 never sets a record.
INSTANTIATE_TEST_SUITE_P(
    Table, RecordsBooking,
    ::testing::Values(
        BookCase{"quiz_without_retry_beats_with", TRecordGame::Quiz, kWithRetry, true, kNoRetry, true},
        BookCase{"quiz_with_retry_is_worse", TRecordGame::Quiz, kNoRetry, true, kWithRetry, false},
        BookCase{"quiz_same_again_keeps_first_day", TRecordGame::Quiz, kWithRetry, true, kWithRetry, false},
        BookCase{"memory_faster_wins", TRecordGame::Memory, 95, true, 80, true},
        BookCase{"memory_slower_is_worse", TRecordGame::Memory, 80, true, 95, false},
        BookCase{"memory_equal_time_keeps_first", TRecordGame::Memory, 80, true, 80, false},
        BookCase{"memory_over_three_minutes_still_a_best", TRecordGame::Memory, 400, true, 185, true},
        BookCase{"jumpnrun_more_coins_win", TRecordGame::JumpAndRun, 10, true, 12, true},
        BookCase{"jumpnrun_fewer_coins_are_worse", TRecordGame::JumpAndRun, 12, true, 10, false},
        BookCase{"jumpnrun_no_coin_sets_no_record", TRecordGame::JumpAndRun, 0, false, 1, true},
        BookCase{"coins_more_points_win", TRecordGame::CoinsCollector, 2000, true, 2500, true},
        BookCase{"coins_fewer_points_are_worse", TRecordGame::CoinsCollector, 2500, true, 2450, false},
        BookCase{"coins_zero_points_set_no_record", TRecordGame::CoinsCollector, 0, false, 0, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RecordsTest, MissingFileIsNoRecordsAndNoLogLine) {
  EXPECT_FALSE(Exists(File()));
  // A missing file is the normal first start: no records, not damaged, and no log line mentioning
  // records.
  Records().Load();
  EXPECT_FALSE(Records().Any());
  EXPECT_FALSE(Records().Damaged());
  EXPECT_EQ(ReadLog().find("records"), std::string::npos) << ReadLog();
}

TEST_F(RecordsTest, FileRoundTripsEveryGameAndReadsAHandWrittenOne) {
  Records().Offer(TRecordGame::Quiz, kWithRetry);
  Records().Offer(TRecordGame::Memory, 61);
  today = "2027-01-02";
  Records().Offer(TRecordGame::JumpAndRun, 27);
  Records().Offer(TRecordGame::CoinsCollector, 3650);
  // Read straight from disk without a Load, because every accepted offer has already been saved.
  const std::string written = tree.ReadFile(File());
  EXPECT_NE(written.find("<?xml version=\"1.0\""), std::string::npos) << written;
  // The Memory time is written as a Seconds attribute beside its Date.
  EXPECT_NE(written.find("<Memory Seconds=\"61\" Date=\"2026-12-15\""), std::string::npos) << written;

  Records().Load();
  // Indexed by game number, so the order Quiz, Memory, JumpAndRun, CoinsCollector must match
  // TRecordGame's values 0 to 3. Quiz and Memory carry the first day, and the other two carry the
  // day set before them.
  const std::vector<std::pair<int32_t, std::string>> expected = {
      {kWithRetry, "2026-12-15"}, {61, "2026-12-15"}, {27, "2027-01-02"}, {3650, "2027-01-02"}};
  for (int32_t g = 0; g < kRecordGames; ++g) {
    const TRecord& best = Records().Best(static_cast<TRecordGame>(g));
    EXPECT_TRUE(best.Set) << g;
    EXPECT_EQ(std::make_pair(best.Value, best.Date), expected[g]) << g;
  }

  // Written by hand: whitespace, another order, an element of a later version.
  tree.WriteFile(File(),
                 "<Records>\n  <CoinsCollector Date='2026-03-01' Points=' 900 '/>\n  <Darts Score='3'/>\n"
                 "  <Quiz Retry='0' Date='2026-02-28'/>\n</Records>\n");
  Records().Load();
  // Single quotes and spaces around a number are accepted, and the unknown Darts element is
  // skipped without marking the file damaged.
  EXPECT_EQ(Records().Best(TRecordGame::CoinsCollector).Value, 900);
  // Retry='0' reads as the result without a retry.
  EXPECT_EQ(Records().Best(TRecordGame::Quiz).Value, kNoRetry);
  EXPECT_FALSE(Records().Best(TRecordGame::Memory).Set);
  EXPECT_FALSE(Records().Damaged());
  EXPECT_EQ(CountLogLines("Error") + CountLogLines("Warning"), 0) << ReadLog();
}

TEST_F(RecordsTest, FileLivesInTheDataHomeOrUnderHome) {
  struct Case {
    const char* DataHome;
    const char* Home;
    std::string Expected;
  };
  // An absolute XDG_DATA_HOME gets velmora/records.xml appended. A relative, empty or unset one
  // falls back to HOME/.local/share. With HOME unset or relative there is no file, shown as an
  // empty string.
  const Case cases[] = {
      {"/data/me", "/home/me", "/data/me/velmora/records.xml"},
      {"relative/share", "/home/me", "/home/me/.local/share/velmora/records.xml"},
      {nullptr, "/home/me", "/home/me/.local/share/velmora/records.xml"},
      {"", "/home/me", "/home/me/.local/share/velmora/records.xml"},
      {nullptr, "relative", ""},
      {nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    // Both values are restored at the end of each iteration, so cases do not leak into one
    // another.
    EnvironmentValue data("XDG_DATA_HOME", c.DataHome);
    EnvironmentValue home("HOME", c.Home);
    EXPECT_EQ(RecordsFile(), c.Expected) << (c.DataHome ? c.DataHome : "(unset)") << " "
                                         << (c.Home ? c.Home : "(unset)");
  }
}

// A file the store cannot use, and the entries of it that it still reads.
struct DamageCase {
  // Also names the test case, so it may hold only letters, digits and underscores.
  const char* Name;
  std::string Bytes;
  const char* Complaint;  // in the Error line
  int32_t MemoryKept;     // the Memory entry read from it, 0 for none
};

class RecordsDamage : public RecordsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(RecordsDamage, OneErrorThenKeptAsIsUntilANewBestMovesItAside) {
  const DamageCase& c = GetParam();
  tree.WriteFile(File(), c.Bytes);
  Records().Load();
  // Exactly one Error line, which names the full path and carries the complaint, e.g. 'JumpAndRun
  // Date "2026-13-01"' for a month of 13.
  EXPECT_TRUE(Records().Damaged());
  EXPECT_EQ(CountLogLines("Error"), 1) << ReadLog();
  EXPECT_EQ(CountLogLines(Path()), 1) << "the Error line names the file\n" << ReadLog();
  EXPECT_NE(ReadLog().find(c.Complaint), std::string::npos) << ReadLog();
  // Reading goes on past a bad entry: in bad_date the Memory entry comes after the rejected
  // JumpAndRun one and still yields 75. A malformed or oversized file yields nothing.
  EXPECT_EQ(Records().Best(TRecordGame::Memory).Set, c.MemoryKept > 0);
  if (c.MemoryKept > 0) {
    EXPECT_EQ(Records().Best(TRecordGame::Memory).Value, c.MemoryKept);
  }

  // A result that is no new best leaves the file as it is.
  EXPECT_FALSE(Records().Offer(TRecordGame::JumpAndRun, 0));
  if (c.MemoryKept > 0) {
    // One second slower than the kept time is no new best.
    EXPECT_FALSE(Records().Offer(TRecordGame::Memory, c.MemoryKept + 1));
  }
  // Neither refused offer may rewrite or move the damaged file.
  EXPECT_TRUE(tree.ReadFile(File()) == c.Bytes) << "the damaged file was changed";
  EXPECT_FALSE(Exists(File() + ".bad"));

  // A new best replaces it; the damaged file stays beside it, byte for byte.
  EXPECT_TRUE(Records().Offer(TRecordGame::JumpAndRun, 5));
  EXPECT_TRUE(tree.ReadFile(File() + ".bad") == c.Bytes);
  Records().Load();
  EXPECT_FALSE(Records().Damaged());
  EXPECT_EQ(Records().Best(TRecordGame::JumpAndRun).Value, 5);
  EXPECT_EQ(Records().Best(TRecordGame::Memory).Set, c.MemoryKept > 0) << "readable entries are saved again";
  // Still only the Error from the first Load, since neither moving the file aside nor saving adds
  // a line.
  EXPECT_EQ(CountLogLines("Error"), 1) << ReadLog();
  EXPECT_EQ(CountLogLines("Warning"), 0) << ReadLog();
}

// A valid 75-second entry, put into several damaged files to show what can still be read from
// them.
const std::string kGoodMemory = "<Memory Seconds=\"75\" Date=\"2026-11-30\"/>";

// "huge" is 10 << 20 = 10485760 bytes of comment and is refused by its size before parsing, so
// even its good Memory entry is not read. cut_short holds the same entry but fails as malformed
// XML and keeps nothing either.
INSTANTIATE_TEST_SUITE_P(
    Table, RecordsDamage,
    ::testing::Values(
        DamageCase{"empty", "", "Malformed XML", 0},
        DamageCase{"garbage", "\x89PNG\r\n\x1a\n\x01\x02<<<", "Malformed XML", 0},
        DamageCase{"cut_short", "<Records>" + kGoodMemory + "<Quiz Retry=\"0\" Da", "Malformed XML", 0},
        DamageCase{"other_root", "<Settings>" + kGoodMemory + "</Settings>", "not \"Records\"", 0},
        DamageCase{"value_not_a_number", "<Records>" + kGoodMemory + "<Quiz Retry=\"yes\" Date=\"2026-12-01\"/></Records>",
                   "Quiz Retry \"yes\"", 75},
        DamageCase{"impossible_value",
                   "<Records>" + kGoodMemory + "<CoinsCollector Points=\"-50\" Date=\"2026-12-01\"/></Records>",
                   "CoinsCollector Points \"-50\"", 75},
        DamageCase{"bad_date", "<Records><JumpAndRun Coins=\"9\" Date=\"2026-13-01\"/>" + kGoodMemory + "</Records>",
                   "JumpAndRun Date \"2026-13-01\"", 75},
        DamageCase{"missing_value", "<Records>" + kGoodMemory + "<JumpAndRun Date=\"2026-12-01\"/></Records>",
                   "JumpAndRun Coins \"\"", 75},
        // Ten megabytes of a well-formed document: not even read.
        DamageCase{"huge", "<Records>" + kGoodMemory + "<!--" + std::string(10 << 20, 'x') + "--></Records>",
                   "more than a records file ever holds", 0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RecordsTest, UnreadableFileIsOneErrorAndKeptAside) {
  // A folder in the file's place cannot be read as a file, even by root.
  tree.WriteFile(File() + "/inside", "x");
  Records().Load();
  EXPECT_TRUE(Records().Damaged());
  EXPECT_EQ(CountLogLines("Error"), 1) << ReadLog();
  // The offer still counts, and the folder is moved aside to records.xml.bad with its content
  // intact.
  EXPECT_TRUE(Records().Offer(TRecordGame::Memory, 100));
  EXPECT_EQ(tree.ReadFile(File() + ".bad/inside"), "x");
  Records().Load();
  EXPECT_EQ(Records().Best(TRecordGame::Memory).Value, 100);
}

TEST_F(RecordsTest, FolderThatCannotBeWrittenIsOneWarningAndTheRunKeepsItsBests) {
  // A plain file where the data folder should be: nothing can be made inside,
  // whoever runs the test.
  tree.WriteFile("share", "not a folder");
  Records().Load();
  // Each offer is judged against the bests held in memory, so 90 still beats 100 even though
  // nothing was written.
  EXPECT_TRUE(Records().Offer(TRecordGame::Memory, 100));
  EXPECT_TRUE(Records().Offer(TRecordGame::Memory, 90));
  EXPECT_TRUE(Records().Offer(TRecordGame::CoinsCollector, 400));
  EXPECT_EQ(Records().Best(TRecordGame::Memory).Value, 90);
  // The failed saves give one Warning in all, naming the path that could not be written, and no
  // Error.
  EXPECT_EQ(CountLogLines("Warning"), 1) << ReadLog();
  EXPECT_EQ(CountLogLines(tree.Root() + "/share/velmora/records.xml"), 1) << ReadLog();
  EXPECT_EQ(CountLogLines("Error"), 0) << ReadLog();
  EXPECT_EQ(tree.ReadFile("share"), "not a folder");

  // Without any folder to keep them in: the same, for this run.
  EnvironmentValue data("XDG_DATA_HOME", nullptr);
  // With neither variable set, RecordsFile() is empty. Offers still count for the run, and this
  // part adds one more Warning, for two in all.
  EnvironmentValue home("HOME", nullptr);
  Records().Load();
  EXPECT_TRUE(Records().Offer(TRecordGame::Quiz, kNoRetry));
  EXPECT_TRUE(Records().Best(TRecordGame::Quiz).Set);
  EXPECT_EQ(CountLogLines("Warning"), 2) << ReadLog();
}

TEST_F(RecordsTest, ClearLeavesAnEmptyListAndKeepsADamagedFileAside) {
  Records().Offer(TRecordGame::Memory, 70);
  Records().Offer(TRecordGame::JumpAndRun, 20);
  const uint64_t before = Records().Version();
  Records().Clear();
  EXPECT_FALSE(Records().Any());
  // Clear changes Version, so a value taken before it no longer matches.
  EXPECT_NE(Records().Version(), before);
  Records().Load();
  EXPECT_FALSE(Records().Any());
  EXPECT_FALSE(Records().Damaged());
  // 200 seconds is slower than the cleared 70, so it only counts because the list is empty.
  EXPECT_TRUE(Records().Offer(TRecordGame::Memory, 200)) << "after clearing, any time is a best";

  tree.WriteFile(File(), "<Records><Quiz");
  Records().Load();
  Records().Clear();
  // Clear moves a damaged file aside just as a new best does.
  EXPECT_EQ(tree.ReadFile(File() + ".bad"), "<Records><Quiz");
  Records().Load();
  EXPECT_FALSE(Records().Damaged());
  EXPECT_FALSE(Records().Any());
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(tree.Root() + "/share/velmora"))
    names.push_back(entry.path().filename().string());
  // directory_iterator gives no fixed order, so the names are sorted before comparing.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"records.xml", "records.xml.bad"})) << "no temporary file stays";
}

TEST_F(RecordsTest, AGameOfferedBeforeAnyLoadReadsTheFileFirst) {
  tree.WriteFile(File(), "<Records><Memory Seconds='50' Date='2026-01-01'/></Records>");
  // A fresh store, as in a program whose start-up did not read the file yet.
  TRecords store;
  // The fixture sets Today only on its own store, so this local store needs a day source of its
  // own.
  store.Today = [this] { return today; };
  // The offer reads the file first, so the stored 50 seconds beats 60.
  EXPECT_FALSE(store.Offer(TRecordGame::Memory, 60)) << "the stored 0:50 stands";
  EXPECT_TRUE(store.Offer(TRecordGame::Quiz, kNoRetry));
  // Records() is the fixture's store, not the local one declared above, so this Load shows what
  // the local store saved.
  Records().Load();
  // The Quiz save kept the Memory entry read from the file, so 50 is still there.
  EXPECT_EQ(Records().Best(TRecordGame::Memory).Value, 50) << "the file was not written over";
  EXPECT_TRUE(Records().Best(TRecordGame::Quiz).Set);
}

}  // namespace
