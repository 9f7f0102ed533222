#include "app/GameFactory.h"

// The mini-games join here as they are built; until then the game screen shows
// the shell's own frame (background, header, back button) only.
std::unique_ptr<TBasicGame> CreateQuiz() { return nullptr; }
std::unique_ptr<TBasicGame> CreateMemory() { return nullptr; }
void StartJumpAndRun() {}
void RunJumpAndRun() {}
