#include "framework/TAppContainer.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <SDL/SDL_ttf.h>

#include "framework/TovColorHelper.h"
#include "framework/TovImageCache.h"
#include "framework/TovInputHelper.h"
#include "framework/TovLogger.h"
#include "framework/TovProcessEnd.h"
#include "framework/TovTrueTypeFont.h"

#include <cstdio>
#include <exception>

TAppContainer* App = nullptr;
TovColorHelper* ColorHelper = nullptr;
TovInputHelper* InputHelper = nullptr;

namespace {
// Audio, joystick and CD-ROM are started one by one: a machine without a sound
// device must still get its window and fonts, and the game plays no sound anyway.
// The timer subsystem is not among them: its thread wakes every millisecond for
// the whole run, and nothing here registers SDL timers (SDL_GetTicks and
// SDL_Delay work without it).
// SDL's parachute stays on (no SDL_INIT_NOPARACHUTE): on a fatal signal it quits
// SDL first, which gives a full-screen player the desktop's video mode and input
// back, and then re-raises the signal, so the crash still ends the process with
// that signal. It only takes a signal nobody else handles (a sanitizer keeps its own).
constexpr uint32_t kRequiredSubsystems = SDL_INIT_VIDEO;
constexpr uint32_t kOptionalSubsystems[] = {SDL_INIT_AUDIO, SDL_INIT_JOYSTICK, SDL_INIT_CDROM};
}  // namespace

TAppContainer::~TAppContainer() { Finalize(); }

void TAppContainer::Create() {
  TovObject::Create();
  Run = true;
  EnableUnicode(true);
  AudioRate = 22050;
  AudioFormat = 0x8010;
  AudioChannels = 2;
  AudioChunkSize = 4096;
}

std::string TAppContainer::LastError() { return SDL_GetError(); }

void TAppContainer::EnableUnicode(bool on) {
  UnicodeWanted = on;
  SDL_EnableUNICODE(on ? 1 : 0);
}

bool TAppContainer::Initialize() {
  Finalized = false;
  InstallProcessEndHandlers();
  if (SDL_Init(kRequiredSubsystems) < 0) {
    Logger().LogMessage(std::string("Error initializing SDL: ") + SDL_GetError(), TovLogLevel::Error);
    return false;
  }
  // Starting the video subsystem turns key translation back off: without this,
  // key events from a real keyboard carry no characters and no text can be typed.
  SDL_EnableUNICODE(UnicodeWanted ? 1 : 0);
  for (uint32_t subsystem : kOptionalSubsystems) {
    if (SDL_InitSubSystem(subsystem) < 0)
      Logger().LogMessage(std::string("Optional SDL subsystem unavailable: ") + SDL_GetError(),
                          TovLogLevel::Warning);
  }
  // The result is not needed: the device is only opened and closed.
  AudioOpen = Mix_OpenAudio(AudioRate, AudioFormat, AudioChannels, AudioChunkSize) == 0;
  if (!TTF_WasInit() && TTF_Init() < 0) {
    Logger().LogMessage(std::string("Could not initialize SDL_TTF: ") + TTF_GetError(),
                        TovLogLevel::Error);
    return false;
  }
  return true;
}

bool TAppContainer::CreateWindow(int32_t width, int32_t height, int32_t bits, bool fullscreen) {
  // A half-started SDL (no video, no TrueType) would run a game without text or
  // window; no window is opened then, and the caller stops.
  if (!Initialize()) return false;
  return CreateWindow("", width, height, bits, fullscreen);
}

bool TAppContainer::CreateWindow(const std::string& caption, int32_t width, int32_t height,
                                 int32_t bits, bool fullscreen) {
  return CreateWindow(caption, width, height, bits, fullscreen, TovVideoType::Detect);
}

bool TAppContainer::CreateWindow(const std::string& caption, int32_t width, int32_t height,
                                 int32_t bits, bool fullscreen, TovVideoType videoType) {
  if (Display()) {
    Logger().LogMessage("OrvaneLegacy supports only one window at a time.", TovLogLevel::Error);
    return false;
  }
  auto* display = new TovSurface();
  display->Tag = 0;
  display->Name = caption.empty() ? "Orvane Application" : caption;
  // The window's close request ends the main loop; the window never outlives
  // this container (Finalize frees it).
  display->OnQuitRequest = [this] { Stop(); };
  SetDisplay(display);
  return display->SetVideoMode(width, height, bits, fullscreen, videoType);
}

void TAppContainer::DestroyWindow(int32_t index) {
  TovSurface* display = Display();
  if (index != -1 || !display) return;
  delete display;
  SetDisplay(nullptr);
}

void TAppContainer::Finalize() {
  DestroyWindow(-1);
  TovImageCache::Clear();
  if (Finalized) return;
  Finalized = true;
  if (AudioOpen) Mix_CloseAudio();
  AudioOpen = false;
  if (TTF_WasInit()) {
    TovFontLibraryClosing();
    TTF_Quit();
  }
  SDL_Quit();
}

namespace {
// An exception that ends the program body: one stderr line and, when the log
// still takes lines, one Error line.
void ReportFatal(const std::string& what) {
  std::fprintf(stderr, "velmora: %s\n", what.c_str());
  try {
    Logger().LogMessage("The program stopped on an unexpected error: " + what, TovLogLevel::Error);
  } catch (...) {
  }
}
}  // namespace

void FrameworkStartup() {
  App = new TAppContainer();
  ColorHelper = new TovColorHelper();
  InputHelper = new TovInputHelper();
}

void FrameworkShutdown() noexcept {
  delete ColorHelper;
  ColorHelper = nullptr;
  delete InputHelper;
  InputHelper = nullptr;
  FreeLogger();
  delete App;
  App = nullptr;
}

int RunFramework(int (*body)()) {
  FrameworkStartup();
  int status = 1;
  try {
    status = body();
  } catch (const std::exception& e) {
    ReportFatal(e.what());
  } catch (...) {
    ReportFatal("unknown exception");
  }
  FrameworkShutdown();
  return status;
}
