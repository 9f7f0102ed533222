// The quiz's rank. Only a finished quiz (five right answers) has one, and every
// finished quiz wins one trophy; what the rank depends on is whether the player
// needed the retry. Texts are Latin-1 bytes, as the quiz's fonts draw them.
#pragma once

#include <string>

// "Quiz-König(in)" without the retry, "Quiz-Gewinner" with it.
const char* QuizRank(bool usedRetry);
// The result panel's trophy line: "Sie haben eine Trophäe erspielt. Ihr Rang: "
// followed by the rank.
std::string QuizTrophyLine(bool usedRetry);
