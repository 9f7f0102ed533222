// The application container: starts SDL and its companions, owns the one window,
// decides whether the main loop keeps running. Also the framework's globals.
#pragma once

#include <cstdint>
#include <string>

#include "framework/TovObject.h"
#include "framework/TovSurface.h"

class TovColorHelper;
class TovInputHelper;

class TAppContainer : public TovObject {
 public:
  TAppContainer() { TAppContainer::Create(); }
  ~TAppContainer() override;

  void Create() override;
  // Whether key events carry their character; kept across Initialize, which
  // starts SDL anew.
  void EnableUnicode(bool on);
  // Starts SDL, the audio device and TrueType; true on success. A failure is one
  // Error line with SDL's reason.
  bool Initialize();
  // Initialize, then the window with the default caption. False, with no window
  // opened, when SDL or TrueType could not start or the mode could not be set.
  bool CreateWindow(int32_t width, int32_t height, int32_t bits, bool fullscreen);
  bool CreateWindow(const std::string& caption, int32_t width, int32_t height, int32_t bits,
                    bool fullscreen);
  bool CreateWindow(const std::string& caption, int32_t width, int32_t height, int32_t bits,
                    bool fullscreen, TovVideoType videoType);
  // Index -1 frees the display window; other indices do nothing.
  void DestroyWindow(int32_t index);
  void Finalize();
  void Stop() { Run = false; }
  // SDL's description of its last failure, for messages to the player.
  static std::string LastError();

  bool Run = true;
  int32_t AudioRate = 22050;
  uint16_t AudioFormat = 0x8010;  // AUDIO_S16LSB
  int32_t AudioChannels = 2;
  int32_t AudioChunkSize = 4096;

 private:
  bool AudioOpen = false;
  bool Finalized = false;
  bool UnicodeWanted = true;
};

// Framework globals, created by FrameworkStartup and freed by FrameworkShutdown.
extern TAppContainer* App;
extern TovColorHelper* ColorHelper;
extern TovInputHelper* InputHelper;


// Creates App, ColorHelper and InputHelper, in this order.
void FrameworkStartup();
// Frees ColorHelper, InputHelper, the logger (which always ends with "End log"),
// then App, which closes the window and quits SDL. Never throws.
void FrameworkShutdown() noexcept;
// The whole run of a program body on the framework: start-up, the body, shut-down.
// An exception out of the body is reported on stderr and in the log, SDL still
// quits, and the status is 1; otherwise the body's status.
int RunFramework(int (*body)());
