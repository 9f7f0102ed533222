// The child loop of the killed-save tests: a save runs in a child process that
// is killed (SIGKILL) at a chosen moment, before, during or after the save, as a
// crash or a power cut would stop it.
#pragma once

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

// Runs `save` in a child process, kills the child `delayUs` microseconds after it
// started and returns once it is gone. Call it inside ASSERT_NO_FATAL_FAILURE.
inline void KillSaveAfter(long delayUs, const std::function<void()>& save) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    save();
    _exit(0);
  }
  std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
  kill(child, SIGKILL);
  ASSERT_EQ(waitpid(child, nullptr, 0), child);
}
