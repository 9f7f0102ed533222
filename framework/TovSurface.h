// The program's one window: video mode, clearing and flipping under a frame-rate
// limit, and the input record that every screen polls.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <functional>
#include <string>

#include "framework/TovFramePacer.h"
#include "framework/TovInputRecord.h"
#include "framework/TovObject.h"
#include "framework/TovPresenter.h"
#include "framework/Types.h"

enum class TovVideoType : uint8_t { NotSet = 0, Detect = 1, Hardware = 2, Software = 3 };

class TovSurface : public TovObject, public TovInputRecord {
 public:
  TovSurface();
  ~TovSurface() override;

  // Applies a mode when anything differs from the current one; false when nothing
  // changed or SDL could not set the mode. A refused mode is one Error line
  // ("Surface not assigned: ..." with SDL's reason); when a window was open, the
  // mode that worked is opened again and the fields keep describing it. The
  // caption last set with SetCaption (else Name) is the title in every mode.
  bool SetVideoMode(int32_t width, int32_t height, int32_t bits, bool fullscreen,
                    TovVideoType videoType);
  bool SetVideoMode(int32_t width, int32_t height, int32_t bits, bool fullscreen);
  void ToggleFullscreen();
  void Clear();
  // Clears all but the given area (screen pixels), which the caller paints over
  // completely; an empty area clears the whole screen.
  void ClearOutside(const TovRect& covered);
  void SetClearColor(TovColor color);
  // Waits until the frame is due (when the limit is on), flips, pumps events.
  void Flip();
  // Flips and pumps at once, outside the frame pace (the loading screen's steps).
  void FlipWithoutDelay();
  // A frame that draws nothing: waits until it is due (when the limit is on) and
  // pumps events, but sends nothing; the window keeps showing the last frame.
  void Rest();
  // The last flip compared its frame with the one before and found it equal.
  bool LastFrameUnchanged() const { return Presenter.LastUnchanged; }
  // A rate of 1 or more; the pace runs on undisturbed while the rate stays.
  void SetFramerate(int32_t framesPerSecond);
  // Frames paced since the pace last started (a new rate starts a new one).
  uint32_t PacedFrames() const { return Pacer.Frames(); }
  int32_t GetFramerate();
  int32_t GetWidth() const { return Width; }
  int32_t GetHeight() const { return Height; }
  void SetCaption(const std::string& caption);
  // Loads the window icon from a file relative to the executable's directory.
  // Missing, incomplete or undecodable files are one Error line each and leave
  // the default icon.
  void SetIcon(const std::string& fileName);
  void ShowCursor();
  // Reads SDL's event queue into the input record; released flags last one frame.
  // The window's close request (while a screen is open) and a request from outside
  // to end the process are passed on to OnQuitRequest.
  void PumpEvents();

  const std::string& Caption() const { return CaptionText; }
  const std::string& IconName() const { return IconFileName; }

  int32_t Width = 0, Height = 0, Bits = 0;
  TovVideoType VideoType = TovVideoType::NotSet;
  bool Fullscreen = false;
  bool HideCursor = true;
  uint32_t VideoFlags = 0;
  uint32_t FullscreenFlag = SDL_FULLSCREEN;
  uint32_t CombinedFlags = 0;
  TovColor ClearColor{0, 0, 0};
  // Tests switch this off so that frames run as fast as the code allows.
  bool FrameLimit = true;
  // Send only what changed (see TovPresenter); off, every flip sends the whole
  // window (benchmarks measure the frame's own work that way).
  bool PresentChangesOnly = true;
  SDL_Surface* Screen = nullptr;
  // Called when the player or the system asks the program to end; the owner of
  // the window decides what ending means (the application container stops its
  // main loop). Nothing is called while it is empty.
  std::function<void()> OnQuitRequest;

 private:
  // Opens Width x Height x Bits (full screen or not); false when SDL refuses.
  bool OpenScreen();
  static std::string ModeText(int32_t width, int32_t height, int32_t bits, bool fullscreen);
  void RecordKey(const SDL_keysym& key, bool down);
  void RecordButton(int button, bool down);
  void RecordTyped(uint16_t unicode);

  SDL_Event Event;
  std::string CaptionText;
  bool CaptionSet = false;
  std::string IconFileName;
  TovFramePacer Pacer;

 public:
  // Sends each frame's changes to the window (see TovPresenter).
  TovPresenter Presenter;
};

// The one display window, or nullptr before CreateWindow and after DestroyWindow
// (the application container opens and frees it).
TovSurface* Display();
// Makes `display` the window Display() returns (nullptr: none). Only the
// application container calls it, when it opens and when it frees the window;
// ownership stays with the caller.
void SetDisplay(TovSurface* display);

// The largest screen the video system offers (its largest full-screen mode, else
// the desktop), asked once per process; a generous fixed size when it cannot tell.
// Starts SDL's video for the question if nothing has started it yet.
void LargestScreenSize(int32_t& width, int32_t& height);

// Pixel value of a colour in the display screen's format.
uint32_t MapColor(TovSurface* display, TovColor color);
