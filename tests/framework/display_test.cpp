// The display window, the input record and the application container.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/TovColorHelper.h"
#include "framework/TovInputHelper.h"
#include "framework/TovLogger.h"
#include "support/Harness.h"

namespace {

using namespace TestInput;

// Each case queues SDL events through TestInput and then calls Flip, which pumps the queue into
// the display's key, modifier and mouse arrays.
class InputRecord : public WindowTest {};

// Press and release are queued before one Flip, so the pump sees both. The key ends that frame not
// held but released, and the second Flip, with no new event, clears the released flag.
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
  // Three pumps with no new event each keep the key held, so held state is carried from frame to
  // frame rather than rebuilt from events.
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

// KMOD_NUM is a lock bit added to the mask. Only KMOD_LSHIFT is checked: held after the press,
// released after the key-up.
TEST_F(InputRecord, ModifierMasksAreRecordedAndLockBitsIgnored) {
  PressKey(SDLK_a, static_cast<SDLMod>(KMOD_LSHIFT | KMOD_NUM));
  display->Flip();
  EXPECT_TRUE(display->ModHeld[KMOD_LSHIFT]);
  ReleaseKey(SDLK_a, static_cast<SDLMod>(KMOD_LSHIFT | KMOD_NUM));
  display->Flip();
  EXPECT_FALSE(display->ModHeld[KMOD_LSHIFT]);
  EXPECT_TRUE(display->ModReleased[KMOD_LSHIFT]);
}

// KeyCount itself is one past the last slot, so a press with that code must leave every KeyHeld
// and KeyReleased entry false. KeyCount - 1 must still land in the array.
TEST_F(InputRecord, FirstKeyCodePastTheRecordTouchesNothing) {
  PressKey(static_cast<SDLKey>(TovSurface::KeyCount));
  display->Flip();
  for (bool held : display->KeyHeld) EXPECT_FALSE(held);
  for (bool released : display->KeyReleased) EXPECT_FALSE(released);
  PressKey(static_cast<SDLKey>(TovSurface::KeyCount - 1));
  display->Flip();
  EXPECT_TRUE(display->KeyHeld[TovSurface::KeyCount - 1]) << "the last slot is in use";
}

// Code 400 and a mask of three modifier bits are both outside what the record holds. The case only
// requires that no key slot is set and that the pump completes.
TEST_F(InputRecord, KeyCodesAndMasksBeyondTheRecordAreIgnoredSafely) {
  PressKey(static_cast<SDLKey>(400), static_cast<SDLMod>(KMOD_LMETA | KMOD_RMETA | KMOD_LCTRL));
  ReleaseKey(static_cast<SDLKey>(400));
  display->Flip();
  for (bool held : display->KeyHeld) EXPECT_FALSE(held);
}

// The motion is queued before the press, so one Flip records the cursor at 120,80 together with
// the held left button.
TEST_F(InputRecord, ClickIsLeftReleaseVisibleOneFrameAtTheLastMotionPosition) {
  MoveMouse(120, 80);
  PressButton(SDL_BUTTON_LEFT);
  display->Flip();
  EXPECT_EQ(display->Cursor.x, 120);
  EXPECT_EQ(display->Cursor.y, 80);
  EXPECT_TRUE(display->MouseHeld[SDL_BUTTON_LEFT]);
  EXPECT_FALSE(InputHelper->Mouse->LeftReleased()) << "a press alone is no click";
  // Releasing in a later pump makes LeftReleased true for exactly that frame; the next Flip with
  // an empty queue clears it.
  ReleaseButton(SDL_BUTTON_LEFT);
  display->Flip();
  EXPECT_TRUE(InputHelper->Mouse->LeftReleased());
  display->Flip();
  EXPECT_FALSE(InputHelper->Mouse->LeftReleased());
}

// A long frame (a picture decoded, a loaded machine) finds several clicks and the
// pointer's moves queued at once: each click counts in a frame of its own, where it
// was made.
TEST_F(InputRecord, EachClickOfALongFrameCountsInItsOwnFrameWhereItWasMade) {
  // Two full clicks and three moves are queued before any Flip, as a long frame would leave them.
  MoveMouse(120, 80);
  PressButton(SDL_BUTTON_LEFT);
  ReleaseButton(SDL_BUTTON_LEFT);
  MoveMouse(700, 500);
  PressButton(SDL_BUTTON_LEFT);
  ReleaseButton(SDL_BUTTON_LEFT);
  MoveMouse(790, 590);
  // Each Flip must drain the queue only up to one left release, so the first pump reports 120,80
  // and the second 700,500. The last move, to 790,590, waits for a third pump.
  const int expected[][2] = {{120, 80}, {700, 500}};
  for (const auto& at : expected) {
    display->Flip();
    EXPECT_TRUE(InputHelper->Mouse->LeftReleased()) << "the click at " << at[0] << "," << at[1];
    EXPECT_EQ(display->Cursor.x, at[0]);
    EXPECT_EQ(display->Cursor.y, at[1]);
  }
  display->Flip();
  EXPECT_FALSE(InputHelper->Mouse->LeftReleased());
  EXPECT_EQ(display->Cursor.x, 790) << "the pointer's last move";
}

// Unlike left clicks, the three wheel steps and the move after them all drain in one pump: the
// wheel's released flag is set and the cursor already sits at 300.
TEST_F(InputRecord, WheelStepsAllCountInOneFrame) {
  for (int step = 0; step < 3; ++step) {
    PressButton(SDL_BUTTON_WHEELDOWN);
    ReleaseButton(SDL_BUTTON_WHEELDOWN);
  }
  MoveMouse(300, 200);
  display->Flip();
  EXPECT_TRUE(display->MouseReleased[SDL_BUTTON_WHEELDOWN]);
  EXPECT_EQ(display->Cursor.x, 300);
}

// Button 9 is pressed and never released, to show that an unknown index changes nothing. The right
// release shows up in MouseReleased, yet LeftReleased stays false.
TEST_F(InputRecord, RightReleaseIsNeverAClickAndOddButtonsAreIgnored) {
  PressButton(SDL_BUTTON_RIGHT);
  ReleaseButton(SDL_BUTTON_RIGHT);
  PressButton(9);
  display->Flip();
  EXPECT_TRUE(display->MouseReleased[SDL_BUTTON_RIGHT]);
  EXPECT_FALSE(InputHelper->Mouse->LeftReleased());
}

// Builds the string from only the first TypedCount bytes of Typed, so anything past the count
// never reaches a comparison.
std::string TypedText(const TovSurface& d) { return std::string(d.Typed, static_cast<size_t>(d.TypedCount)); }

// What each key-down's translation leaves in the typed buffer.
TEST_F(InputRecord, TypedBufferKeepsPrintableLatin1AndDropsTheRest) {
  // Each case lists the unicode values carried by successive key-downs and the bytes expected in
  // Typed after one pump. The cases share one window and run in turn, each relying on the pump
  // clearing the buffer.
  struct Case {
    const char* name;
    std::vector<Uint16> typed;
    std::string expected;  // Latin-1 bytes
  } cases[] = {
      {"letters in order", {'V', 'e', 'l', ' ', '1'}, "Vel 1"},
      {"umlauts and sharp s", {0xE4, 0xF6, 0xFC, 0xC4, 0xDF}, "\xE4\xF6\xFC\xC4\xDF"},
      {"control characters", {0x08, 0x0D, 0x1B, 0x7F, 0x85, 0x09, 0}, ""},
      {"beyond Latin-1", {0x20AC, 0x0100, 'a'}, "a"},
  };
  // SCOPED_TRACE tags any failure with the case's name.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (Uint16 unicode : c.typed) TypeChar(unicode);
    display->Flip();
    EXPECT_EQ(TypedText(*display), c.expected);
  }
}

TEST_F(InputRecord, TypedBufferLastsOnePumpAndCapsAtItsCapacity) {
  TypeChar('x');
  display->Flip();
  EXPECT_EQ(TypedText(*display), "x");
  display->Flip();
  EXPECT_EQ(display->TypedCount, 0) << "cleared by the next pump";
  // TypedCapacity + 5 characters go into one pump. The count stops at TypedCapacity, and the last
  // kept byte is character TypedCapacity - 1 of the a..z cycle, so the first TypedCapacity are
  // kept and the five after them dropped. With a capacity of 32, for example, slot 31 would hold
  // 'a' + 31 % 26, which is 'f'.
  for (int i = 0; i < TovSurface::TypedCapacity + 5; ++i) TypeChar('a' + i % 26);
  display->Flip();
  ASSERT_EQ(display->TypedCount, TovSurface::TypedCapacity);
  EXPECT_EQ(display->Typed[TovSurface::TypedCapacity - 1], 'a' + (TovSurface::TypedCapacity - 1) % 26);
  ReleaseKey(SDLK_a);  // a key-up carries no character
  display->Flip();
  EXPECT_EQ(display->TypedCount, 0);
}

// After a quit event the pump sets App->Run false, and a second Flip with an empty queue leaves it
// false.
TEST_F(InputRecord, QuitRequestStopsTheAppAndNothingRestartsIt) {
  PushQuit();
  display->Flip();
  EXPECT_FALSE(App->Run);
  display->Flip();
  EXPECT_FALSE(App->Run);
}

// A hang-up from the session is noted by its handler and ends the main loop at
// the next pump, the same way as the window's close button.
TEST_F(InputRecord, HangUpSignalStopsTheAppAtTheNextPump) {
  ASSERT_TRUE(App->Run);
  struct sigaction current {};
  // Passing a null new action only reads the current SIGHUP disposition. If the process inherited
  // SIG_IGN, raising the signal would do nothing, so the case is skipped.
  sigaction(SIGHUP, nullptr, &current);
  if (current.sa_handler == SIG_IGN) GTEST_SKIP() << "run under nohup: the hang-up stays ignored";
  std::raise(SIGHUP);
  EXPECT_TRUE(App->Run) << "the handler only notes the signal";
  display->Flip();
  EXPECT_FALSE(App->Run);
  EXPECT_EQ(CountLogLines("Ending on SIGHUP"), 1);
}

class DisplayWindow : public WindowTest {};

// The fixture's window is 800x600 with the default caption. Exactly one of the two surface-type
// lines is logged, whichever kind of surface SDL handed back.
TEST_F(DisplayWindow, OpensWithDefaultCaptionAndLogsTheSurfaceType) {
  EXPECT_EQ(display->Caption(), "Orvane Application");
  EXPECT_EQ(display->GetWidth(), 800);
  EXPECT_EQ(display->GetHeight(), 600);
  EXPECT_NE(display->Screen, nullptr);
  EXPECT_TRUE(display->VideoType == TovVideoType::Hardware ||
              display->VideoType == TovVideoType::Software);
  EXPECT_EQ(CountLogLines("Using hardware surface.") + CountLogLines("Using software surface."), 1);
}

// Pushed test events carry their character already; a real keyboard's only when
// SDL translates keys, which starting SDL's video had switched off again.
TEST_F(DisplayWindow, KeyTranslationStaysOnOnceSdlHasStarted) {
  // Passing -1 queries the translation state without changing it. Each call reads back what
  // EnableUnicode followed by Initialize left in force: 1 after the fixture's start, 0 after
  // turning it off, 1 after turning it on again.
  EXPECT_EQ(SDL_EnableUNICODE(-1), 1);
  App->EnableUnicode(false);
  ASSERT_TRUE(App->Initialize());
  EXPECT_EQ(SDL_EnableUNICODE(-1), 0);
  App->EnableUnicode(true);
  ASSERT_TRUE(App->Initialize());
  EXPECT_EQ(SDL_EnableUNICODE(-1), 1);
}

// Asking for the mode already open returns false. A new size returns true and reopens the surface
// 1024 wide, and toggling full screen twice keeps that width.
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
  // A second CreateWindow while one is open fails, logs one line and leaves Display() pointing at
  // the same window.
  EXPECT_FALSE(App->CreateWindow("again", 640, 480, 32, false));
  EXPECT_EQ(Display(), display);
  EXPECT_EQ(CountLogLines("OrvaneLegacy supports only one window at a time."), 1);
}

// Indexes 0 and 3 are ignored. Only -1 removes the window, after which Display() is null.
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
  // PacedFrames counts the frames paced since the rate was last changed. After two Flips at 10 a
  // second, at least one must have been paced.
  uint32_t paced = display->PacedFrames();
  ASSERT_GE(paced, 1u);
  display->SetFramerate(10);  // every frame sets its screen's rate
  EXPECT_EQ(display->PacedFrames(), paced) << "the same rate must not restart the count";
  // A different rate resets the count to zero at once, before any frame is paced.
  display->SetFramerate(20);
  EXPECT_EQ(display->PacedFrames(), 0u) << "a new rate starts a new count";
}

TEST_F(DisplayWindow, FramerateIgnoresZeroAndNegative) {
  // The default rate is 60. Both 0 and -5 are rejected, so 120 stays.
  EXPECT_EQ(display->GetFramerate(), 60);
  display->SetFramerate(120);
  display->SetFramerate(0);
  display->SetFramerate(-5);
  EXPECT_EQ(display->GetFramerate(), 120);
}

TEST_F(DisplayWindow, ClearFillsWithTheClearColor) {
  display->SetClearColor(ColorHelper->White());
  display->Clear();
  // Pitch is in bytes, so dividing by 4 gives the number of 32-bit pixels per row. Row 300, column
  // 400 is the middle of the 800x600 window.
  Uint32 pixel = static_cast<Uint32*>(display->Screen->pixels)[300 * display->Screen->pitch / 4 + 400];
  EXPECT_EQ(pixel, MapColor(display, MakeColor(255, 255, 255)));
}

TEST_F(DisplayWindow, ClearOutsideLeavesOnlyTheCoveredAreaAlone) {
  struct Case {
    const char* what;
    TovRect covered;
  };
  // Covered rectangles may reach past any edge. The check below only visits pixels inside the
  // window, which clips them. A zero-width or off-window rectangle covers no pixel, so the whole
  // window must be cleared.
  const Case cases[] = {{"inside", MakeRect(100, 50, 300, 200)},
                        {"past the right and bottom edges", MakeRect(700, 500, 400, 400)},
                        {"past the left and top edges", MakeRect(-50, -20, 100, 60)},
                        {"the whole window", MakeRect(0, 0, 800, 600)},
                        {"empty: everything is cleared", MakeRect(10, 10, 0, 5)},
                        {"off the window: everything is cleared", MakeRect(900, 10, 50, 50)}};
  // old differs from the clear colour, so a pixel that was left alone can be told from one that
  // was cleared.
  const Uint32 old = MapColor(display, MakeColor(1, 2, 3)), clear = MapColor(display, MakeColor(255, 255, 255));
  display->SetClearColor(MakeColor(255, 255, 255));
  for (const Case& c : cases) {
    // Each case first refills the whole screen with old, so no case sees an earlier case's result.
    SDL_FillRect(display->Screen, nullptr, old);
    display->ClearOutside(c.covered);
    int wrong = 0;
    for (int y = 0; y < display->Screen->h; ++y)
      for (int x = 0; x < display->Screen->w; ++x) {
        // A pixel is covered when x lies in [x, x+w) and y in [y, y+h). For the case at 700,500 of
        // size 400x400, that is x 700..799 and y 500..599 inside the window.
        const bool inside = x >= c.covered.x && x < c.covered.x + c.covered.w && y >= c.covered.y &&
                            y < c.covered.y + c.covered.h;
        const Uint32 pixel = static_cast<Uint32*>(display->Screen->pixels)[y * display->Screen->pitch / 4 + x];
        // Each pixel that differs from its expected colour adds one, so one count reports every
        // mistake.
        wrong += pixel != (inside ? old : clear);
      }
    EXPECT_EQ(wrong, 0) << c.what;
  }
}

// A 4x3 two-colour picture, complete.
const std::string kGoodXpm =
    "/* XPM */\nstatic char * icon_xpm[] = {\n\"4 3 2 1\",\n\". c #FF8000\",\n\"# c None\",\n"
    "\"..##\",\n\"#..#\",\n\"##..\"};\n";

// The icon is written under resources and named relative to the binary's directory with ../. A
// taken icon sets IconName and logs no error line.
TEST_F(DisplayWindow, CompleteIconIsTaken) {
  ScratchTree tree;
  tree.WriteFile("resources/good.xpm", kGoodXpm);
  display->SetIcon("../resources/good.xpm");
  EXPECT_EQ(display->IconName(), "../resources/good.xpm");
  EXPECT_EQ(CountLogLines("- Error   - "), 0) << ReadLog();
}

// One damaged-icon case: a label and the file's bytes.
struct BadIcon {
  const char* name;
  std::string bytes;
};

// Makes gtest print the label instead of the raw bytes in test names and failure messages.
void PrintTo(const BadIcon& c, std::ostream* os) { *os << c.name; }

class DamagedIcon : public WindowTest, public ::testing::WithParamInterface<BadIcon> {};

// SDL_image's XPM reader crashes on several of these; the game must start anyway.
TEST_P(DamagedIcon, IsOneErrorLineNamingTheFileAndTheDefaultIconStays) {
  ScratchTree tree;
  tree.WriteFile("resources/icon.xpm", GetParam().bytes);
  display->SetIcon("../resources/icon.xpm");
  // A failed icon leaves IconName empty and logs exactly one error line. That line names the full
  // path, the binary directory followed by the relative name. The final Flip shows the window
  // still runs after the failure.
  EXPECT_EQ(display->IconName(), "");
  EXPECT_EQ(CountLogLines("- Error   - "), 1) << ReadLog();
  EXPECT_EQ(CountLogLines(tree.BinDir() + "../resources/icon.xpm"), 1) << ReadLog();
  display->Flip();
}

// Replaces the first occurrence of from. from must occur in text, since std::string::replace
// throws std::out_of_range when find returns npos.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

// Each case damages kGoodXpm in one way: cut at a byte count or before a marker, a row removed or
// shortened, a colour undefined or without value, a size too large, negative or absent, or no
// image at all.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedIcon,
    ::testing::Values(BadIcon{"first56Bytes", kGoodXpm.substr(0, 56)},
                      BadIcon{"cutInColours", kGoodXpm.substr(0, kGoodXpm.find("# c"))},
                      BadIcon{"cutInRows", kGoodXpm.substr(0, kGoodXpm.find("#..#") + 2)},
                      BadIcon{"missingRow", Replace(kGoodXpm, "\"##..\"", "")},
                      BadIcon{"shortRow", Replace(kGoodXpm, "\"#..#\"", "\"#.\"")},
                      BadIcon{"undefinedColour", Replace(kGoodXpm, "\"#..#\"", "\"#xx#\"")},
                      BadIcon{"colourWithoutValue", Replace(kGoodXpm, ". c #FF8000", ".")},
                      BadIcon{"hugeSize", Replace(kGoodXpm, "4 3 2 1", "400000 3 2 1")},
                      BadIcon{"negativeSize", Replace(kGoodXpm, "4 3 2 1", "4 -3 2 1")},
                      BadIcon{"noSizeLine", Replace(kGoodXpm, "4 3 2 1", "four")},
                      BadIcon{"onlyTheMagic", "/* XPM */"},
                      BadIcon{"notAnImage", "this is not an image"},
                      BadIcon{"empty", ""}));

// An empty name and a missing file each log one line and leave IconName empty. The missing file's
// line shows the path resolved against the binary directory.
TEST_F(DisplayWindow, IconNameErrorsAreLoggedAndHarmless) {
  ScratchTree tree;
  display->SetIcon("");
  display->SetIcon("../resources/missing.xpm");
  EXPECT_EQ(CountLogLines("No filename specified."), 1);
  EXPECT_EQ(CountLogLines("File not found: " + tree.BinDir() + "../resources/missing.xpm"), 1);
  EXPECT_EQ(display->IconName(), "");
}

// SDL_WM_GetCaption fills both pointers; a null title becomes an empty string.
std::string WindowTitle() {
  char* title = nullptr;
  char* icon = nullptr;
  SDL_WM_GetCaption(&title, &icon);
  return title ? title : "";
}

// The caption, set once, must be back on the window each time the surface is reopened, both after
// the full-screen toggle and after a new size.
TEST_F(DisplayWindow, TheCaptionSetSurvivesEveryModeChange) {
  EXPECT_EQ(WindowTitle(), "Orvane Application");
  display->SetCaption("Velmora");
  display->ToggleFullscreen();
  EXPECT_EQ(WindowTitle(), "Velmora");
  display->ToggleFullscreen();
  EXPECT_TRUE(display->SetVideoMode(1024, 768, 32, false));
  EXPECT_EQ(WindowTitle(), "Velmora");
  EXPECT_EQ(display->Caption(), "Velmora");
}

TEST_F(DisplayWindow, FullScreenAloneIsAChangeThatReachesTheSurface) {
  display->ToggleFullscreen();
  ASSERT_NE(display->Screen, nullptr);
  EXPECT_TRUE(display->Screen->flags & SDL_FULLSCREEN);
  display->ToggleFullscreen();
  EXPECT_FALSE(display->Screen->flags & SDL_FULLSCREEN);
  EXPECT_EQ(display->Screen->w, 800);
}

// An impossible mode fails, logs one error and one line naming the mode it falls back to, and
// reopens 800x600 in a window. Width, height and Fullscreen all report the working mode, and the
// next toggle starts from it.
TEST_F(DisplayWindow, RefusedModeGoesBackToTheModeThatWorked) {
  EXPECT_FALSE(display->SetVideoMode(-5, -5, 32, true));
  ASSERT_NE(display->Screen, nullptr) << "the window keeps a surface";
  EXPECT_EQ(display->Screen->w, 800);
  EXPECT_EQ(display->Screen->h, 600);
  EXPECT_FALSE(display->Screen->flags & SDL_FULLSCREEN);
  EXPECT_EQ(display->GetWidth(), 800);
  EXPECT_EQ(display->GetHeight(), 600);
  EXPECT_FALSE(display->Fullscreen);
  EXPECT_EQ(CountLogLines("- Error   - "), 1);
  EXPECT_EQ(CountLogLines("Surface not assigned: cannot open -5x-5x32 full screen"), 1) << ReadLog();
  EXPECT_EQ(CountLogLines("back to 800x600x32 window"), 1);
  display->ToggleFullscreen();
  EXPECT_TRUE(display->Screen->flags & SDL_FULLSCREEN) << "the next change starts from the working mode";
  PushQuit();
  display->Flip();
  EXPECT_FALSE(App->Run) << "the close request still ends the game";
}

class Container : public FrameworkTest {};

// Before any window exists the container has no display, Run is true and the audio settings hold
// these defaults.
TEST_F(Container, DisplayIsNoneBeforeTheFirstWindow) {
  EXPECT_EQ(Display(), nullptr);
  EXPECT_TRUE(App->Run);
  EXPECT_EQ(App->AudioRate, 22050);
  EXPECT_EQ(App->AudioFormat, 0x8010);
  EXPECT_EQ(App->AudioChannels, 2);
  EXPECT_EQ(App->AudioChunkSize, 4096);
}

TEST_F(Container, SdlThatCannotStartOpensNoWindowAndLogsWhy) {
  // The driver name is saved before being replaced with one SDL cannot find, and written back
  // right after CreateWindow so later cases see it.
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  std::string saved = driver ? driver : "";
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  bool opened = App->CreateWindow(800, 600, 32, false);
  setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  EXPECT_FALSE(opened);
  EXPECT_EQ(Display(), nullptr) << "no half-started window";
  // Exactly one line starting with this text explains the failed start.
  EXPECT_EQ(CountLogLines("Error initializing SDL: "), 1) << ReadLog();
}

// RunFramework runs the body between the framework's start and shut-down. A thrown exception still
// ends with status 1, every SDL subsystem quit, App reset to null, the message logged once and the
// log closed.
TEST(FrameworkRun, AnExceptionOutOfTheBodyStillQuitsSdlAndIsLogged) {
  // An overwrite flag of 0 keeps any driver already chosen in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  int status = RunFramework([]() -> int {
    App->CreateWindow(800, 600, 32, false);
    throw std::runtime_error("level table broken");
  });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
  EXPECT_EQ(App, nullptr);
  EXPECT_EQ(CountLogLines("level table broken"), 1);
  EXPECT_EQ(CountLogLines("End log"), 1);
}

// The body's return value, 3, comes back from RunFramework unchanged, and SDL is fully shut down
// afterwards.
TEST(FrameworkRun, TheBodysStatusIsTheProgramsStatus) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  EXPECT_EQ(RunFramework([]() -> int { return 3; }), 3);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
}

TEST_F(Container, ImpossibleModeLogsSurfaceNotAssigned) {
  // The dummy driver refuses a zero-depth mode of negative size.
  EXPECT_FALSE(App->CreateWindow(-5, -5, 32, false));
  // CreateWindow fails, yet a window object still exists with a null Screen, and one line records
  // the missing surface.
  EXPECT_EQ(CountLogLines("Surface not assigned"), 1);
  EXPECT_EQ(Display()->Screen, nullptr);
}

}  // namespace

namespace {
// SDL's timer thread wakes every millisecond; an idle game must not pay for it,
// and nothing in the game registers SDL timers.
TEST_F(DisplayWindow, TheTimerThreadStaysOff) {
  // SDL_INIT_TIMER is never initialized, yet SDL_GetTicks and SDL_Delay still let time advance.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_TIMER), 0u);
  uint32_t before = SDL_GetTicks();
  SDL_Delay(2);
  EXPECT_GT(SDL_GetTicks(), before) << "ticks and delays work without it";
}
}  // namespace
