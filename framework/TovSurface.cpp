// The display window: video mode with fallback to the mode that worked, title and
// icon, clearing and flipping under the frame limit, and the input record.
#include "framework/TovSurface.h"

#include <SDL/SDL_image.h>

#include <algorithm>
#include <iterator>

#include "framework/TovKeys.h"
#include "framework/TovLogger.h"
#include "framework/TovProcessEnd.h"
#include "framework/XpmCheck.h"

// The framework's key names index the input record with SDL's own numbers.
static_assert(TovKey::Escape == SDLK_ESCAPE && TovKey::Space == SDLK_SPACE && TovKey::W == SDLK_w &&
              TovKey::P == SDLK_p && TovKey::Return == SDLK_RETURN && TovKey::Backspace == SDLK_BACKSPACE);
static_assert(TovKey::Up == SDLK_UP && TovKey::Down == SDLK_DOWN && TovKey::Left == SDLK_LEFT &&
              TovKey::Right == SDLK_RIGHT && TovKey::KeypadEnter == SDLK_KP_ENTER);
static_assert(TovMouseButton::Left == SDL_BUTTON_LEFT && TovMouseButton::Right == SDL_BUTTON_RIGHT);

namespace {
// Lock-key bits (Num Lock, Caps Lock, Mode) ride along on every key event while
// active; they are not modifiers a player presses, so the record ignores them.
constexpr uint32_t kLockModifiers = KMOD_NUM | KMOD_CAPS | KMOD_MODE;

// The one window, set by its owner (the application container).
TovSurface* gDisplay = nullptr;
}  // namespace

TovSurface* Display() { return gDisplay; }

void SetDisplay(TovSurface* display) { gDisplay = display; }

TovSurface::TovSurface() {
  SDL_ShowCursor(0);
}

TovSurface::~TovSurface() {
  if (Screen) {
    if (Fullscreen) ToggleFullscreen();
    SDL_FreeSurface(Screen);
  }
}

bool TovSurface::SetVideoMode(int32_t width, int32_t height, int32_t bits, bool fullscreen,
                              TovVideoType videoType) {
  const int32_t oldWidth = Width, oldHeight = Height, oldBits = Bits;
  const bool oldFullscreen = Fullscreen;
  bool changed = false;
  if (width != Width) Width = width, changed = true;
  if (height != Height) Height = height, changed = true;
  if (bits != Bits) Bits = bits, changed = true;
  if (videoType != VideoType) {
    VideoType = videoType;
    changed = true;
    if (VideoType == TovVideoType::Detect) {
      const SDL_VideoInfo* info = SDL_GetVideoInfo();
      if (info && info->hw_available) {
        VideoType = TovVideoType::Hardware;
        Logger().LogMessage("Using hardware surface.", TovLogLevel::Note);
      } else {
        VideoType = TovVideoType::Software;
        Logger().LogMessage("Using software surface.", TovLogLevel::Note);
      }
    }
  }
  if (fullscreen != Fullscreen) Fullscreen = fullscreen, changed = true;
  if (!changed) return false;

  const bool hadScreen = Screen != nullptr;
  if (OpenScreen()) return true;
  std::string reason = SDL_GetError();
  std::string refused = ModeText(Width, Height, Bits, Fullscreen);
  if (!hadScreen) {
    Logger().LogMessage("Surface not assigned: cannot open " + refused + " (" + reason + ")",
                        TovLogLevel::Error);
    return false;
  }
  // SDL may already have closed the old surface: open the mode that worked again,
  // so the window never stays without a surface (and deaf to its close request).
  Width = oldWidth, Height = oldHeight, Bits = oldBits, Fullscreen = oldFullscreen;
  bool restored = OpenScreen();
  Logger().LogMessage("Surface not assigned: cannot open " + refused + " (" + reason + "); " +
                          (restored ? "back to " : "cannot reopen ") +
                          ModeText(Width, Height, Bits, Fullscreen),
                      TovLogLevel::Error);
  return false;
}

bool TovSurface::OpenScreen() {
  VideoFlags = SDL_HWPALETTE | SDL_DOUBLEBUF;
  if (VideoType == TovVideoType::Hardware) VideoFlags |= SDL_HWSURFACE;
  if (Fullscreen) {
    CombinedFlags = VideoFlags | FullscreenFlag;
    Screen = SDL_SetVideoMode(Width, Height, Bits, CombinedFlags);
  } else {
    Screen = SDL_SetVideoMode(Width, Height, Bits, VideoFlags);
  }
  if (!Screen) return false;
  // SDL sets the title anew with every mode: the caption the program chose
  // survives, and the creation name stands until the program sets one.
  SetCaption(CaptionSet ? CaptionText : Name);
  Presenter.Invalidate();
  return true;
}

std::string TovSurface::ModeText(int32_t width, int32_t height, int32_t bits, bool fullscreen) {
  return std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(bits) +
         (fullscreen ? " full screen" : " window");
}

bool TovSurface::SetVideoMode(int32_t width, int32_t height, int32_t bits, bool fullscreen) {
  return SetVideoMode(width, height, bits, fullscreen, VideoType);
}

void TovSurface::ToggleFullscreen() { SetVideoMode(Width, Height, Bits, !Fullscreen); }

void TovSurface::Clear() {
  if (Screen) SDL_FillRect(Screen, nullptr, MapColor(this, ClearColor));
}

void TovSurface::ClearOutside(const TovRect& covered) {
  if (!Screen) return;
  auto clamp = [](int64_t v, int64_t low, int64_t high) { return int32_t(std::clamp(v, low, high)); };
  const int32_t left = clamp(covered.x, 0, Width), top = clamp(covered.y, 0, Height);
  const int32_t right = clamp(int64_t(covered.x) + covered.w, left, Width);
  const int32_t bottom = clamp(int64_t(covered.y) + covered.h, top, Height);
  if (right <= left || bottom <= top) {
    Clear();
    return;
  }
  const uint32_t colour = MapColor(this, ClearColor);
  // The bands above and below the area at full width, then left and right of it;
  // all lie on the screen (clamped above), and SDL skips the empty ones.
  auto fill = [this, colour](int32_t x, int32_t y, int32_t w, int32_t h) {
    SDL_Rect band{Sint16(x), Sint16(y), Uint16(w), Uint16(h)};
    SDL_FillRect(Screen, &band, colour);
  };
  fill(0, 0, Width, top);
  fill(0, bottom, Width, Height - bottom);
  fill(0, top, left, bottom - top);
  fill(right, top, Width - right, bottom - top);
}

void TovSurface::SetClearColor(TovColor color) { ClearColor = color; }

void TovSurface::Flip() {
  if (FrameLimit) Pacer.Wait();
  FlipWithoutDelay();
}

void TovSurface::FlipWithoutDelay() {
  if (Screen && PresentChangesOnly) {
    Presenter.Present(Screen);
  } else if (Screen) {
    SDL_Flip(Screen);
    Presenter.Invalidate();
  }
  PumpEvents();
}

void TovSurface::Rest() {
  if (FrameLimit) Pacer.Wait();
  PumpEvents();
}

// Every frame sets its screen's rate; only a new rate starts a new pace.
void TovSurface::SetFramerate(int32_t framesPerSecond) { Pacer.SetRate(framesPerSecond); }

int32_t TovSurface::GetFramerate() { return Pacer.Rate(); }

void TovSurface::SetCaption(const std::string& caption) {
  CaptionText = caption;
  CaptionSet = true;
  SDL_WM_SetCaption(caption.c_str(), caption.c_str());
}

void TovSurface::SetIcon(const std::string& fileName) {
  if (fileName.empty()) {
    Logger().LogMessage("No filename specified.", TovLogLevel::Error);
    return;
  }
  std::string path = ExecutableDirectory() + fileName;
  if (!FileExists(path)) {
    Logger().LogMessage("File not found: " + path, TovLogLevel::Error);
    return;
  }
  // SDL_image's XPM reader trusts its input (a cut-off file crashes it), so an
  // XPM is checked whole before it gets there. The icon is optional: a bad file
  // costs one Error line and the window keeps its default icon.
  std::string problem = CheckIconFile(path, fileName);
  if (!problem.empty()) {
    Logger().LogMessage("Invalid icon file " + path + ": " + problem, TovLogLevel::Error);
    return;
  }
  SDL_Surface* icon = IMG_Load(path.c_str());
  if (!icon) {
    Logger().LogMessage("Cannot decode image " + path + ": " + IMG_GetError(), TovLogLevel::Error);
    return;
  }
  IconFileName = fileName;
  SDL_WM_SetIcon(icon, nullptr);
  SDL_FreeSurface(icon);
}

void TovSurface::ShowCursor() {
  HideCursor = false;
  SDL_ShowCursor(1);
}

void TovSurface::RecordKey(const SDL_keysym& key, bool down) {
  uint32_t mod = static_cast<uint32_t>(key.mod) & ~kLockModifiers;
  if (key.sym >= 0 && key.sym < KeyCount) {
    KeyHeld[key.sym] = down;
    KeyReleased[key.sym] = !down;
    if (down) KeyMods[key.sym] = static_cast<uint16_t>(mod);
  }
  if (mod < static_cast<uint32_t>(ModCount)) {
    ModHeld[mod] = down;
    ModReleased[mod] = !down;
  }
}

void TovSurface::RecordButton(int button, bool down) {
  if (button < 1 || button >= MouseButtonCount) return;
  MouseHeld[button] = down;
  MouseReleased[button] = !down;
}

// Latin-1 is the first 256 code points; below 0x20 and from 0x7F to 0x9F lie the
// control characters (Backspace, Enter, Escape and Delete among them).
void TovSurface::RecordTyped(uint16_t unicode) {
  const bool printable = (unicode >= 0x20 && unicode < 0x7F) || (unicode >= 0xA0 && unicode <= 0xFF);
  if (!printable || TypedCount >= TypedCapacity) return;
  Typed[TypedCount++] = static_cast<char>(static_cast<uint8_t>(unicode));
}

void TovSurface::PumpEvents() {
  std::fill(std::begin(KeyReleased), std::end(KeyReleased), false);
  std::fill(std::begin(ModReleased), std::end(ModReleased), false);
  std::fill(std::begin(MouseReleased), std::end(MouseReleased), false);
  TypedCount = 0;
  // A release of a pointer button ends the frame's events: what follows it (the
  // pointer moving on, a second click) waits for the next frame. A frame that took
  // long (a big picture decoded, a loaded machine) would otherwise see a click and
  // the pointer leaving together, and judge the click where the pointer went; two
  // clicks would count as one.
  bool released = false;
  while (!released && SDL_PollEvent(&Event)) {
    ++InputEvents;
    switch (Event.type) {
      case SDL_KEYDOWN:
        RecordKey(Event.key.keysym, true);
        RecordTyped(Event.key.keysym.unicode);
        break;
      case SDL_KEYUP: RecordKey(Event.key.keysym, false); break;
      // Where the event happened, not where the pointer is now: SDL's own state is
      // already that of the last queued event.
      case SDL_MOUSEMOTION: Cursor = MakeVector2i(Event.motion.x, Event.motion.y); break;
      case SDL_MOUSEBUTTONDOWN:
        Cursor = MakeVector2i(Event.button.x, Event.button.y);
        RecordButton(Event.button.button, true);
        break;
      case SDL_MOUSEBUTTONUP:
        Cursor = MakeVector2i(Event.button.x, Event.button.y);
        RecordButton(Event.button.button, false);
        // The wheel's steps (buttons 4 and 5) all count in one frame.
        released = Event.button.button <= SDL_BUTTON_RIGHT;
        break;
      case SDL_QUIT:
        if (Screen && OnQuitRequest) OnQuitRequest();
        break;
      // The window's contents were lost or covered: the next frame goes out whole.
      case SDL_VIDEOEXPOSE:
      case SDL_ACTIVEEVENT: Presenter.Invalidate(); break;
      default: break;
    }
  }
  if (const int signal = TakeEndSignal()) {
    Logger().LogMessage(std::string("Ending on ") + EndSignalName(signal), TovLogLevel::Note);
    if (OnQuitRequest) OnQuitRequest();
  }
}

namespace {
// A screen size nobody has: the limit when the X server does not tell its own.
constexpr int32_t kFallbackMaxWidth = 7680;
constexpr int32_t kFallbackMaxHeight = 4320;

bool AskLargestScreen(int32_t& width, int32_t& height) {
  SDL_Rect** modes = SDL_ListModes(nullptr, SDL_FULLSCREEN);
  if (modes && modes != reinterpret_cast<SDL_Rect**>(-1)) {
    width = height = 0;
    for (int i = 0; modes[i]; ++i) {
      width = std::max<int32_t>(width, modes[i]->w);
      height = std::max<int32_t>(height, modes[i]->h);
    }
    if (width > 0 && height > 0) return true;
  }
  // Before a window opens, the current mode is the desktop's.
  const SDL_VideoInfo* info = SDL_GetVideoInfo();
  if (SDL_GetVideoSurface() || !info || info->current_w <= 0 || info->current_h <= 0) return false;
  width = info->current_w;
  height = info->current_h;
  return true;
}
}  // namespace

void LargestScreenSize(int32_t& width, int32_t& height) {
  static bool known = false;
  static int32_t knownWidth = 0, knownHeight = 0;
  if (!known) {
    bool started = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (started || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      known = AskLargestScreen(knownWidth, knownHeight);
      if (!started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
  }
  width = known ? knownWidth : kFallbackMaxWidth;
  height = known ? knownHeight : kFallbackMaxHeight;
}

uint32_t MapColor(TovSurface* display, TovColor color) {
  if (!display || !display->Screen) return 0;
  return SDL_MapRGB(display->Screen->format, color.r, color.g, color.b);
}
