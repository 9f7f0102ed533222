// The display window, the input record and the application container.
#include <gtest/gtest.h>

#include "framework/TovColorHelper.h"
#include "framework/TovInputHelper.h"
#include "framework/TovLogger.h"
#include "support/Harness.h"

namespace {

using namespace TestInput;

class InputRecord : public WindowTest {};

TEST_F(InputRecord, PressAndReleaseInOnePumpIsReleasedForExactlyOneFrame) {
  TapKey(SDLK_w);
  display->Flip();
  EXPECT_FALSE(display->KeyHeld[SDLK_w]);
  EXPECT_TRUE(display->KeyReleased[SDLK_w]);
  display->Flip();
  EXPECT_FALSE(display->KeyReleased[SDLK_w]);
}

TEST_F(InputRecord, HeldKeyStaysHeldUntilTheFrameAfterItsRelease) {
  PressKey(SDLK_SPACE);
  for (int frame = 0; frame < 3; ++frame) {
    display->Flip();
    EXPECT_TRUE(display->KeyHeld[SDLK_SPACE]);
    EXPECT_FALSE(display->KeyReleased[SDLK_SPACE]);
  }
  ReleaseKey(SDLK_SPACE);
  display->Flip();
  EXPECT_FALSE(display->KeyHeld[SDLK_SPACE]);
  EXPECT_TRUE(display->KeyReleased[SDLK_SPACE]);
}

TEST_F(InputRecord, ModifierMasksAreRecordedAndLockBitsIgnored) {
  PressKey(SDLK_a, static_cast<SDLMod>(KMOD_LSHIFT | KMOD_NUM));
  display->Flip();
  EXPECT_TRUE(display->ModHeld[KMOD_LSHIFT]);
  ReleaseKey(SDLK_a, static_cast<SDLMod>(KMOD_LSHIFT | KMOD_NUM));
  display->Flip();
  EXPECT_FALSE(display->ModHeld[KMOD_LSHIFT]);
  EXPECT_TRUE(display->ModReleased[KMOD_LSHIFT]);
}

TEST_F(InputRecord, KeyCodesAndMasksBeyondTheRecordAreIgnoredSafely) {
  PressKey(static_cast<SDLKey>(400), static_cast<SDLMod>(KMOD_LMETA | KMOD_RMETA | KMOD_LCTRL));
  ReleaseKey(static_cast<SDLKey>(400));
  display->Flip();
  for (bool held : display->KeyHeld) EXPECT_FALSE(held);
}

TEST_F(InputRecord, ClickIsLeftReleaseVisibleOneFrameAtTheLastMotionPosition) {
  MoveMouse(120, 80);
  PressButton(SDL_BUTTON_LEFT);
  display->Flip();
  EXPECT_EQ(display->Cursor.x, 120);
  EXPECT_EQ(display->Cursor.y, 80);
  EXPECT_TRUE(display->MouseHeld[SDL_BUTTON_LEFT]);
  EXPECT_FALSE(InputHelper->Mouse->LeftReleased()) << "a press alone is no click";
  ReleaseButton(SDL_BUTTON_LEFT);
  display->Flip();
  EXPECT_TRUE(InputHelper->Mouse->LeftReleased());
  display->Flip();
  EXPECT_FALSE(InputHelper->Mouse->LeftReleased());
}

TEST_F(InputRecord, RightReleaseIsNeverAClickAndOddButtonsAreIgnored) {
  PressButton(SDL_BUTTON_RIGHT);
  ReleaseButton(SDL_BUTTON_RIGHT);
  PressButton(9);
  display->Flip();
  EXPECT_TRUE(display->MouseReleased[SDL_BUTTON_RIGHT]);
  EXPECT_FALSE(InputHelper->Mouse->LeftReleased());
}

TEST_F(InputRecord, QuitRequestStopsTheAppAndNothingRestartsIt) {
  PushQuit();
  display->Flip();
  EXPECT_FALSE(App->Run);
  display->Flip();
  EXPECT_FALSE(App->Run);
}

class DisplayWindow : public WindowTest {};

TEST_F(DisplayWindow, OpensWithDefaultCaptionAndLogsTheSurfaceType) {
  EXPECT_EQ(display->Caption(), "Orvane Application");
  EXPECT_EQ(display->GetWidth(), 800);
  EXPECT_EQ(display->GetHeight(), 600);
  EXPECT_NE(display->Screen, nullptr);
  EXPECT_TRUE(display->VideoType == TovVideoType::Hardware ||
              display->VideoType == TovVideoType::Software);
  EXPECT_EQ(CountLogLines("Using hardware surface.") + CountLogLines("Using software surface."), 1);
}

TEST_F(DisplayWindow, UnchangedModeReturnsFalseAndChangedModeReopens) {
  EXPECT_FALSE(display->SetVideoMode(800, 600, 32, false));
  EXPECT_TRUE(display->SetVideoMode(1024, 768, 32, false));
  EXPECT_EQ(display->Screen->w, 1024);
  display->ToggleFullscreen();
  EXPECT_TRUE(display->Fullscreen);
  display->ToggleFullscreen();
  EXPECT_FALSE(display->Fullscreen);
  EXPECT_EQ(display->Screen->w, 1024);
}

TEST_F(DisplayWindow, SecondWindowIsRefusedWithOneLogLine) {
  EXPECT_FALSE(App->CreateWindow("again", 640, 480, 32, false));
  EXPECT_EQ(Display(), display);
  EXPECT_EQ(CountLogLines("OrvaneLegacy supports only one window at a time."), 1);
}

TEST_F(DisplayWindow, DestroyWindowOnlyForIndexMinusOne) {
  App->DestroyWindow(0);
  App->DestroyWindow(3);
  EXPECT_EQ(Display(), display);
  App->DestroyWindow(-1);
  EXPECT_EQ(Display(), nullptr);
}

TEST_F(DisplayWindow, SettingTheSameRateKeepsThePace) {
  // 10 frames a second: a pause of 100 ms would be needed to lose the pace here.
  display->FrameLimit = true;
  display->SetFramerate(10);
  display->Flip();
  display->Flip();
  uint32_t paced = display->PacedFrames();
  ASSERT_GE(paced, 1u);
  display->SetFramerate(10);  // every frame sets its screen's rate
  EXPECT_EQ(display->PacedFrames(), paced) << "the same rate must not restart the count";
  display->SetFramerate(20);
  EXPECT_EQ(display->PacedFrames(), 0u) << "a new rate starts a new count";
}

TEST_F(DisplayWindow, FramerateIgnoresZeroAndNegative) {
  EXPECT_EQ(display->GetFramerate(), 60);
  display->SetFramerate(120);
  display->SetFramerate(0);
  display->SetFramerate(-5);
  EXPECT_EQ(display->GetFramerate(), 120);
}

TEST_F(DisplayWindow, ClearFillsWithTheClearColor) {
  display->SetClearColor(ColorHelper->White());
  display->Clear();
  Uint32 pixel = static_cast<Uint32*>(display->Screen->pixels)[300 * display->Screen->pitch / 4 + 400];
  EXPECT_EQ(pixel, MapColor(display, MakeColor(255, 255, 255)));
}

TEST_F(DisplayWindow, IconErrorsAreLoggedAndHarmless) {
  ScratchTree tree;
  tree.WriteFile("resources/broken.xpm", "this is not an image");
  display->SetIcon("");
  display->SetIcon("../resources/missing.xpm");
  display->SetIcon("../resources/broken.xpm");
  EXPECT_EQ(CountLogLines("No filename specified."), 1);
  EXPECT_EQ(CountLogLines("File not found: " + tree.BinDir() + "../resources/missing.xpm"), 1);
  EXPECT_EQ(CountLogLines("broken.xpm"), 1);
  EXPECT_EQ(display->IconName(), "");
}

class Container : public FrameworkTest {};

TEST_F(Container, DisplayIsNoneBeforeTheFirstWindow) {
  EXPECT_EQ(Display(), nullptr);
  EXPECT_TRUE(App->Run);
  EXPECT_EQ(App->AudioRate, 22050);
  EXPECT_EQ(App->AudioFormat, 0x8010);
  EXPECT_EQ(App->AudioChannels, 2);
  EXPECT_EQ(App->AudioChunkSize, 4096);
}

TEST_F(Container, ImpossibleModeLogsSurfaceNotAssigned) {
  // The dummy driver refuses a zero-depth mode of negative size.
  EXPECT_FALSE(App->CreateWindow(-5, -5, 32, false));
  EXPECT_EQ(CountLogLines("Surface not assigned"), 1);
  EXPECT_EQ(Display()->Screen, nullptr);
}

}  // namespace

namespace {
// SDL's timer thread wakes every millisecond; an idle game must not pay for it
// unless something registers SDL timers.
TEST_F(DisplayWindow, TheTimerThreadRunsOnlyWhenAskedFor) {
  EXPECT_EQ(SDL_WasInit(SDL_INIT_TIMER), 0u);
  uint32_t before = SDL_GetTicks();
  SDL_Delay(2);
  EXPECT_GT(SDL_GetTicks(), before) << "ticks and delays work without it";
  EXPECT_TRUE(App->StartTimers());
  EXPECT_NE(SDL_WasInit(SDL_INIT_TIMER), 0u);
}
}  // namespace
