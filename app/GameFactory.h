// How the games menu starts each game; the games themselves live in games/.
#pragma once

#include <memory>

#include "games/BasicGame.h"

// A new quiz, or none while the quiz is not part of the build.
std::unique_ptr<TBasicGame> CreateQuiz();
// A new memory game, or none while it is not part of the build.
std::unique_ptr<TBasicGame> CreateMemory();
// (Re)starts the jump'n'run, which lives for the whole run.
void StartJumpAndRun();
// One frame of the jump'n'run: Update, then Draw.
void RunJumpAndRun();
