// Settings survive a killed save: a child process saves new values through the
// game's own SaveSettings and is killed (SIGKILL) at a random moment of it; the
// file left behind must then load to exactly the old or exactly the new values,
// never to a mix, to the defaults of a broken file or to an Error in the log.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "appdata/Settings.h"
#include "support/Harness.h"
#include "support/KilledSave.h"

namespace {

constexpr int kSaveRounds = 240;

bool Same(const TSettings& a, const TSettings& b) {
  return a.Width == b.Width && a.Height == b.Height && a.Bits == b.Bits &&
         a.LowGraphicsMode == b.LowGraphicsMode && a.Fullscreen == b.Fullscreen &&
         a.Language == b.Language;
}

std::string Describe(const TSettings& s) {
  return std::to_string(s.Width) + "x" + std::to_string(s.Height) + "x" + std::to_string(s.Bits) +
         (s.LowGraphicsMode ? " low" : "") + (s.Fullscreen ? " full" : "") +
         (s.Language == TLanguage::German ? " German" : " English");
}

// A value from [low, high] other than `old`, drawn in one step (no loop that a
// random source stuck on one value could keep going).
int32_t OtherInRange(int32_t old, int32_t low, int32_t high, std::mt19937& random) {
  const int32_t drawn = std::uniform_int_distribution<int32_t>(low, high - 1)(random);
  return drawn >= old && old >= low && old <= high ? drawn + 1 : drawn;
}

// Usable values (a window from 800x600 up to 1024x768, which every screen the
// game accepts holds) that differ from `old` in every field, so a mix shows.
TSettings Other(const TSettings& old, std::mt19937& random) {
  TSettings next;
  next.Width = OtherInRange(old.Width, MinScreenWidth, 1024, random);
  next.Height = OtherInRange(old.Height, MinScreenHeight, 768, random);
  next.Bits = old.Bits == 16 ? 32 : 16;
  next.LowGraphicsMode = !old.LowGraphicsMode;
  next.Fullscreen = !old.Fullscreen;
  next.Language = old.Language == TLanguage::German ? TLanguage::English : TLanguage::German;
  return next;
}

// Microseconds one save takes in a child, from fork to exit.
long SaveDuration() {
  auto start = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child == 0) {
    SaveSettings();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
          .count());
}

class SettingsKill : public FrameworkTest {
 protected:
  ScratchTree tree;
};

TEST_F(SettingsKill, AKilledSaveLeavesTheOldOrTheNewValues) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  TSettings old{1024, 768, 16, true, false, TLanguage::English};
  Settings = old;
  SaveSettings();
  long longest = 0;
  for (int i = 0; i < 5; ++i) longest = std::max(longest, SaveDuration());

  int oldKept = 0, newKept = 0;
  for (int round = 0; round < kSaveRounds; ++round) {
    const TSettings next = Other(old, random);
    // Up to a little past the longest save, so kills land before, during and after.
    const long delay = std::uniform_int_distribution<long>(0, longest + longest / 4)(random);
    Settings = next;
    ASSERT_NO_FATAL_FAILURE(KillSaveAfter(delay, [] { SaveSettings(); }));

    Settings = TSettings();
    LoadSettings();
    const bool isOld = Same(Settings, old), isNew = Same(Settings, next);
    ASSERT_TRUE(isOld || isNew) << "round " << round << " after " << delay << " us: loaded "
                                << Describe(Settings) << ", old " << Describe(old) << ", new "
                                << Describe(next);
    (isNew ? newKept : oldKept) += 1;
    old = Settings;
  }
  EXPECT_EQ(CountLogLines("Error"), 0) << ReadLog();
  // Both outcomes occur, or the kills did not land inside saves at all.
  EXPECT_GT(oldKept, 0);
  EXPECT_GT(newKept, 0);
  RecordProperty("old_kept", oldKept);
  RecordProperty("new_kept", newKept);
}

}  // namespace
