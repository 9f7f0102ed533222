// Sends a frame to the window showing only what changed since the last frame it
// sent. It keeps a copy of the last presented frame; each new frame is compared
// with it in bands of rows, and only the bands' changed spans go out
// (SDL_UpdateRects). A frame equal to the last one sends nothing; a frame that
// changed over most of the window goes out whole. A hardware double-buffered
// screen is flipped as usual.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <vector>

class TovPresenter {
 public:
  // Rows compared and sent together: small enough that a moving pointer's hover
  // or a ticking clock sends a few thousand pixels, large enough to keep the
  // number of rectangles (one X request each) low.
  static constexpr int kBandRows = 16;
  // After a frame that changed over much of the window (two fifths) the next
  // ones likely do too (a scrolling game): they go out whole without the
  // comparison, and the frames are compared again after this many, so a screen
  // that comes to rest sends only its changes again within an eighth of a
  // second at 60 frames.
  static constexpr int kWholeRun = 8;

  TovPresenter() = default;
  ~TovPresenter();
  TovPresenter(const TovPresenter&) = delete;
  TovPresenter& operator=(const TovPresenter&) = delete;

  void Present(SDL_Surface* screen);
  // The next frame goes out whole (a new video mode, the window exposed again).
  void Invalidate() { Whole = true; }
  // Compares the screen with the last presented frame, keeps it as the new last
  // one, and fills Changed; true when the whole frame must go out instead.
  bool Compare(SDL_Surface* screen);
  // What the next frame sends: true for the whole frame, else the spans in
  // Changed. Compares unless a run of whole frames is on (see kWholeRun).
  bool Prepare(SDL_Surface* screen);

  std::vector<SDL_Rect> Changed;
  // Pixels sent by the last Present (for tests and benchmarks).
  uint64_t LastSentPixels = 0;
  // The last Present compared the frame with the one before and found it equal
  // (false after a whole frame, a page flip, or a frame sent without comparing).
  bool LastUnchanged = false;

 private:
  void KeepWhole(SDL_Surface* screen);
  SDL_Surface* Last = nullptr;
  bool Whole = true;
  bool MostlyChanged = false;  // the last comparison found much of the window changed
  int WholeFramesLeft = 0;     // frames still to go out whole without a comparison
};
