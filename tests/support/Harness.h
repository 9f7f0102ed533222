// Headless test harness: the real window under SDL's dummy video driver, input
// pushed as SDL events, frames stepped without the frame-rate limit.
#pragma once

#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include <memory>
#include <string>

#include "framework/TAppContainer.h"

// For fixtures that start the program, the map or the jump'n'run in every case: the
// process keeps decoded pictures across its cases (TovImageCache::KeepAcrossRuns), so
// that the city map, the level and a scratch tree's pictures are decoded once per
// process, not once per case (they were over a third of the scenario tests' time).
// The cache knows a picture by its file's bytes, so a file a case damages or writes
// anew is decoded anew.
void KeepPicturesAcrossCases();

// SDL's dummy audio driver sleeps one buffer at a time, and closing the audio device
// waits for that sleep: with the game's 4096 samples at 22050 Hz, 186 ms at the end of
// every case that opens the window. The fixtures that open it ask for 512 samples
// (23 ms); the device is still opened and closed as in the game.
void ShortAudioBuffers();

// Starts the framework (App, helpers) and tears it down after each test.
class FrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// A FrameworkTest with the window open at 800x600x32 and the frame limit off.
class WindowTest : public FrameworkTest {
 protected:
  void SetUp() override;
  TovSurface* display = nullptr;
};

// Input pushed into SDL's queue; it reaches the input record at the next Flip.
namespace TestInput {
void MoveMouse(int x, int y);  // warps the pointer so SDL_GetMouseState follows
void PressButton(int button);
void ReleaseButton(int button);
void Click(int x, int y);  // move, press and release: a click seen after one Flip
void PressKey(SDLKey key, SDLMod mod = KMOD_NONE);
void ReleaseKey(SDLKey key, SDLMod mod = KMOD_NONE);
void TapKey(SDLKey key);
// A key-down carrying SDL's translation of the key (`unicode`), then its key-up.
void TypeChar(Uint16 unicode, SDLKey key = SDLK_UNKNOWN);
// Types each Latin-1 byte as its own key (lower-case letters, digits and the
// space on their own keys, every other character on an unknown key).
void TypeText(const std::string& latin1);
void PushQuit();
}  // namespace TestInput

// A scratch folder tree (bin/ and resources/...) that the resource lookup points
// at for the lifetime of the object.
class ScratchTree {
 public:
  ScratchTree();
  ~ScratchTree();
  // A tree holding a copy of the game's own font (read from the build's tree
  // before the lookup moves to the new one).
  static std::unique_ptr<ScratchTree> WithGameFont();
  std::string Root() const { return RootDir; }
  std::string BinDir() const { return RootDir + "/bin/"; }
  std::string DataDir() const { return RootDir + "/resources/data/"; }
  std::string ImageDir() const { return RootDir + "/resources/images/"; }
  void WriteFile(const std::string& relativePath, const std::string& bytes) const;
  std::string ReadFile(const std::string& relativePath) const;

 private:
  std::string RootDir;
};

// Entries of the folder whose names start with the file's name and ".tmp": the
// temporaries an atomic save of that file left behind (none after any save).
int LeftoverTemporaries(const std::string& folder, const std::string& name);

// Contents of the current log file.
std::string ReadLog();
// Number of lines of the log that contain the text.
int CountLogLines(const std::string& text);
