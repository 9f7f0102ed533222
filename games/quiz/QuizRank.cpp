/*
 * Gives the rank text for the result panel, which depends only on whether the retry was used;
 * QuizTrophyLine appends the rank to the trophy sentence.
 */
#include "games/quiz/QuizRank.h"

namespace {
const char* const kTrophyLine = "Sie haben eine Troph\xE4" "e erspielt. Ihr Rang: ";
const char* const kRankWithoutRetry = "Quiz-K\xF6nig(in)";
const char* const kRankWithRetry = "Quiz-Gewinner";
}  // namespace

const char* QuizRank(bool usedRetry) { return usedRetry ? kRankWithRetry : kRankWithoutRetry; }

std::string QuizTrophyLine(bool usedRetry) { return kTrophyLine + std::string(QuizRank(usedRetry)); }
