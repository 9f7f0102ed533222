#include "app/Program.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/Resources.h"
#include "app/Settings.h"
#include "framework/TAppContainer.h"
#include "framework/TovColorHelper.h"

bool TProgram::Startup() {
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  LoadSettings();
  App->CreateWindow(Settings.Width, Settings.Height, Settings.Bits, Settings.Fullscreen);
  TovSurface* display = Display();
  if (!display || !display->Screen) {
    StartupError = "cannot open a " + std::to_string(Settings.Width) + "x" +
                   std::to_string(Settings.Height) + " window: " + TAppContainer::LastError();
    return false;
  }
  display->SetIcon(ResourcePath() + "velmora.xpm");
  display->ShowCursor();
  display->SetCaption("Velmora");
  display->SetClearColor(ColorHelper->White());
  return true;
}

void TProgram::Frame() {
  TovSurface* display = Display();
  display->Clear();
  if (display->KeyReleased[SDLK_ESCAPE]) App->Stop();
  display->Flip();
}

bool TProgram::Running() const { return App && App->Run; }

void TProgram::Shutdown() {}

int RunProgram() {
  TProgram program;
  if (!program.Startup()) {
    std::fprintf(stderr, "velmora: %s\n", program.StartupError.c_str());
    return 1;
  }
  while (program.Running()) program.Frame();
  program.Shutdown();
  return 0;
}
