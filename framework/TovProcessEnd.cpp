#include "framework/TovProcessEnd.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "framework/TovLogger.h"

namespace {
volatile std::sig_atomic_t gEndSignal = 0;

void NoteEndSignal(int signal) { gEndSignal = signal; }

void CatchUnlessIgnored(int signal) {
  struct sigaction old {};
  if (sigaction(signal, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = NoteEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

// Xlib exits the process when this returns; nothing of the display can be used
// any more, so the game leaves at once after its log line instead of running its
// shut-down against a dead connection.
int DisplayLost(Display* display) {
  const char* name = display ? DisplayString(display) : nullptr;
  try {
    Logger().LogMessage(std::string("Lost the connection to the X server (display ") +
                            (name && *name ? name : "unknown") + "); the game ends",
                        TovLogLevel::Error);
  } catch (...) {
  }
  _exit(1);
}
}  // namespace

void InstallProcessEndHandlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  CatchUnlessIgnored(SIGHUP);
  CatchUnlessIgnored(SIGQUIT);
  XSetIOErrorHandler(DisplayLost);
}

int TakeEndSignal() {
  const int signal = gEndSignal;
  if (signal != 0) gEndSignal = 0;
  return signal;
}

const char* EndSignalName(int signal) {
  switch (signal) {
    case SIGHUP: return "SIGHUP";
    case SIGQUIT: return "SIGQUIT";
    default: return "a signal";
  }
}
