// Whole-file writes: two writers at once, failures with their true cause, and
// nothing left behind either way.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "framework/TovAtomicFile.h"
#include "support/Harness.h"

namespace fs = std::filesystem;

namespace {

// Two forked children each save their own payload 200 times to one path; the payloads differ in
// size and content, so a mixed or cut-short file fails the check below.
TEST(AtomicFile, TwoProcessesSavingTheSameFileLoseNoSave) {
  ScratchTree tree;
  const std::string path = tree.DataDir() + "shared.xml";
  const std::string payloads[2] = {std::string(6000, 'a'), std::string(9000, 'b')};
  pid_t children[2];
  for (int c = 0; c < 2; ++c) {
    children[c] = fork();
    ASSERT_GE(children[c], 0);
    if (children[c] == 0) {
      int failed = 0;
      for (int i = 0; i < 200; ++i) failed += WriteFileAtomically(path, payloads[c]) ? 0 : 1;
      // _exit leaves the child without running the parent's exit handlers and test framework
      // teardown; the status only tells whether all 200 saves succeeded.
      _exit(failed == 0 ? 0 : 1);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "every save succeeds";
  }
  const std::string bytes = tree.ReadFile("resources/data/shared.xml");
  EXPECT_TRUE(bytes == payloads[0] || bytes == payloads[1]) << "size " << bytes.size();
  EXPECT_EQ(LeftoverTemporaries(tree.DataDir(), "shared.xml"), 0);
}

// Each failure text must contain the expected words, either the name of the failing step or the
// system's message for the cause.
TEST(AtomicFile, FailuresNameTheStepAndTheTrueCause) {
  struct Case {
    const char* what;
    const char* target;  // relative to the scratch root
    const char* expected;
  } cases[] = {
      {"folder missing", "nowhere/file.xml", "cannot create"},
      {"folder is a file", "plain/file.xml", "Not a directory"},
      {"folder missing", "nowhere/file.xml", "No such file or directory"},
      {"target is a folder", "taken/file.xml", "cannot replace"},
  };
  ScratchTree tree;
  // A file named plain puts a file where plain/file.xml needs a folder; taken/file.xml is a
  // non-empty folder, so it cannot be replaced, and its content and the absence of temporaries are
  // checked after all cases.
  tree.WriteFile("plain", "a file, not a folder");
  tree.WriteFile("taken/file.xml/inside", "kept");
  for (const Case& c : cases) {
    std::string failure;
    EXPECT_FALSE(WriteFileAtomically(tree.Root() + "/" + c.target, "new", &failure)) << c.what;
    EXPECT_NE(failure.find(c.expected), std::string::npos) << c.what << ": " << failure;
  }
  EXPECT_EQ(tree.ReadFile("taken/file.xml/inside"), "kept");
  EXPECT_EQ(LeftoverTemporaries(tree.Root() + "/taken", "file.xml"), 0);
}

TEST(AtomicFile, ReplacedFileKeepsItsPermissionsAndNewOneFollowsTheUmask) {
  ScratchTree tree;
  const std::string kept = tree.DataDir() + "private.xml";
  tree.WriteFile("resources/data/private.xml", "old");
  // The replaced file had 0600 and must keep it; the new file below, created under umask 022, must
  // come out 0644.
  chmod(kept.c_str(), 0600);
  ASSERT_TRUE(WriteFileAtomically(kept, "new"));
  struct stat info;
  ASSERT_EQ(stat(kept.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(tree.ReadFile("resources/data/private.xml"), "new");

  mode_t old = umask(022);
  const std::string fresh = tree.DataDir() + "fresh.xml";
  ASSERT_TRUE(WriteFileAtomically(fresh, ""));
  umask(old);
  ASSERT_EQ(stat(fresh.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u) << "not mkstemp's 0600";
  EXPECT_EQ(info.st_size, 0);
}

}  // namespace
