#include "games/BasicGame.h"

#include "framework/TAppContainer.h"

// Answers the window size from Display(), giving 0 for both sides when it returns null.
int32_t TBasicGame::ScreenWidth() { return Display() ? Display()->GetWidth() : 0; }
int32_t TBasicGame::ScreenHeight() { return Display() ? Display()->GetHeight() : 0; }
