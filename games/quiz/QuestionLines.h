// Fitting a question text into the quiz's question bar: a text that fits stays
// one line; a longer one is wrapped at blanks onto a second line, and what still
// does not fit ends in "..." on that line. A single word wider than the bar is
// cut where it must be.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Width in pixels of a text as it will be drawn.
using TTextMeasure = std::function<int(const std::string&)>;

// One or `maxLines` lines, each at most `maxWidth` pixels wide by `measure`.
std::vector<std::string> FitQuestionLines(const std::string& text, int maxWidth, size_t maxLines,
                                          const TTextMeasure& measure);
