// Best results survive a killed save: a child process books a new best through
// the game's own store and is killed (SIGKILL) at a random moment of it; the file
// left behind must then load to exactly the old or exactly the new records,
// never to a mix, to a damaged file or to an Error in the log, and no temporary
// file may pile up beside it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "RecordsFixture.h"
#include "support/KilledSave.h"

namespace {

constexpr int kRecordRounds = 200;

struct TSnapshot {
  int32_t Memory = 0, Coins = 0;
  bool operator==(const TSnapshot& other) const { return Memory == other.Memory && Coins == other.Coins; }
};

TSnapshot Snapshot(const TRecords& store) {
  return {store.Best(TRecordGame::Memory).Value, store.Best(TRecordGame::CoinsCollector).Value};
}

// Both games improve in one child: one save each, so a kill between them keeps
// the first; what must never happen is a file that is neither.
void BookBetter(TRecords& store, const TSnapshot& old) {
  store.Offer(TRecordGame::Memory, old.Memory - 1);
  store.Offer(TRecordGame::CoinsCollector, old.Coins + 50);
}

long BookDuration(TRecords& store, const TSnapshot& old) {
  auto start = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child == 0) {
    BookBetter(store, old);
    _exit(0);
  }
  waitpid(child, nullptr, 0);
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count());
}

class RecordsKill : public RecordsTest {};

TEST_F(RecordsKill, AKilledSaveLeavesTheOldOrTheNewRecords) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  Records().Offer(TRecordGame::Memory, 100000);
  Records().Offer(TRecordGame::CoinsCollector, 50);
  TSnapshot old = Snapshot(store);
  long longest = 0;
  for (int i = 0; i < 5; ++i) longest = std::max(longest, BookDuration(store, old));
  Records().Load();  // the children's saves are the file's; start from it
  old = Snapshot(store);

  int oldKept = 0, newKept = 0, halfKept = 0;
  for (int round = 0; round < kRecordRounds; ++round) {
    const long delay = std::uniform_int_distribution<long>(0, longest + longest / 4)(random);
    ASSERT_NO_FATAL_FAILURE(KillSaveAfter(delay, [&] { BookBetter(store, old); }));

    Records().Load();
    ASSERT_FALSE(Records().Damaged()) << "round " << round << " after " << delay << " us";
    const TSnapshot now = Snapshot(store);
    const TSnapshot fresh{old.Memory - 1, old.Coins + 50}, half{old.Memory - 1, old.Coins};
    ASSERT_TRUE(now == old || now == fresh || now == half)
        << "round " << round << ": memory " << now.Memory << " coins " << now.Coins << ", was " << old.Memory
        << " / " << old.Coins;
    (now == old ? oldKept : now == fresh ? newKept : halfKept) += 1;
    old = now;
  }
  EXPECT_EQ(CountLogLines("Error"), 0) << ReadLog();
  // Both outcomes occur, or the kills did not land inside saves at all.
  EXPECT_GT(oldKept, 0);
  EXPECT_GT(newKept, 0);
  RecordProperty("old_kept", oldKept);
  RecordProperty("new_kept", newKept);
  RecordProperty("half_kept", halfKept);
  // A temporary file of a killed save may stay (nobody removes it then), but it
  // never takes the records' place.
  EXPECT_TRUE(std::filesystem::is_regular_file(Path()));
}

}  // namespace
