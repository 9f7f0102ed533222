#include "games/quiz/QuestionLines.h"

namespace {
// Latin-1 has no ellipsis character: three full stops stand for it.
const char* const kEllipsis = "...";

std::string Trimmed(const std::string& text) {
  const size_t begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return "";
  return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// The longest start of `text` that fits, preferring to end before a blank; the
// rest of the text is left in `rest`.
std::string TakeLine(const std::string& text, int maxWidth, const TTextMeasure& measure, std::string& rest) {
  size_t fits = 0;  // characters that fit, found by halving
  size_t low = 1, high = text.size();
  while (low <= high) {
    const size_t mid = (low + high) / 2;
    if (measure(text.substr(0, mid)) <= maxWidth) fits = mid, low = mid + 1;
    else high = mid - 1;
  }
  if (fits == text.size()) {
    rest.clear();
    return text;
  }
  size_t cut = text.rfind(' ', fits);
  if (cut == std::string::npos || cut == 0) cut = fits;  // one long word: cut inside it
  rest = Trimmed(text.substr(cut));
  return Trimmed(text.substr(0, cut));
}

// The line with "..." appended, shortened until both fit.
std::string WithEllipsis(std::string line, int maxWidth, const TTextMeasure& measure) {
  while (!line.empty() && measure(line + kEllipsis) > maxWidth) {
    line.pop_back();
    line = Trimmed(line);
  }
  return line + kEllipsis;
}
}  // namespace

std::vector<std::string> FitQuestionLines(const std::string& text, int maxWidth, size_t maxLines,
                                          const TTextMeasure& measure) {
  std::vector<std::string> lines;
  std::string rest = Trimmed(text);
  if (maxLines == 0 || rest.empty() || measure(rest) <= maxWidth) return {rest};
  while (!rest.empty() && lines.size() < maxLines) {
    std::string remaining;
    lines.push_back(TakeLine(rest, maxWidth, measure, remaining));
    rest = remaining;
  }
  if (!rest.empty()) lines.back() = WithEllipsis(lines.back(), maxWidth, measure);
  return lines;
}
