// Fitting a question into the question bar, with a measure of 10 pixels a
// character: one line when it fits, a second line wrapped at a blank, and "..."
// where two lines are not enough.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/quiz/QuestionLines.h"

namespace {

int TenPerCharacter(const std::string& text) { return 10 * static_cast<int>(text.size()); }

TEST(QuestionLines, FitWrapOrCut) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"fits", "Wie hoch ist es?", {"Wie hoch ist es?"}},
      {"exactly the width", std::string(20, 'x'), {std::string(20, 'x')}},
      {"empty", "", {""}},
      {"wraps at the last blank that fits", "Wann wurde die Annakirche gebaut?",
       {"Wann wurde die", "Annakirche gebaut?"}},
      {"a word wider than the bar is cut inside", std::string(25, 'w'), {std::string(20, 'w'), "wwwww"}},
      {"too long for two lines ends in an ellipsis",
       "Welcher Baumeister setzte im Jahr 1611 die Kuppel auf den Dom?",
       {"Welcher Baumeister", "setzte im Jahr 16..."}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = FitQuestionLines(c.text, 200, 2, TenPerCharacter);
    EXPECT_EQ(lines, c.lines) << c.what;
    for (const std::string& line : lines) EXPECT_LE(TenPerCharacter(line), 200) << c.what << ": " << line;
  }
}

TEST(QuestionLines, AWidthTooSmallForOneCharacterStillEnds) {
  const std::vector<std::string> lines = FitQuestionLines("Frage", 5, 2, TenPerCharacter);
  EXPECT_EQ(lines.size(), 2u);
}

}  // namespace
