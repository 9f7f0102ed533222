/*
 * Turns the question file's elements into TQuizData records and caches the parsed list per file.
 * ReadQuizFile walks the root's children in file order and picks, for each element, reading by
 * name or by position. It skips elements with too few attributes or with text outside Latin-1, and
 * logs one summary line for positional reads. QuizQuestions keeps one cached list behind a mutex
 * and rereads only when the path, size or modification time changes.
 */
#include "games/quiz/QuizData.h"

#include <filesystem>
#include <mutex>

#include "framework/TovLogger.h"
#include "framework/TovXmlDocument.h"
#include "framework/Types.h"

namespace {
// The order here must match the position constants below, because ReadQuestion uses one index for
// both.
const char* const kNames[] = {"type", "question", "solution", "picturename"};
// Positions in the adapter's sorted list when the names differ: with the usual
// names that is type (4 letters), question (8), solution (8, after "question" by
// character), picturename (11).
constexpr int kKindAt = 0, kQuestionAt = 1, kSolutionAt = 2, kPictureNameAt = 3;
// Only the positional reading needs this count; an element with more attributes uses positions 0
// to 3.
constexpr int kAttributesNeeded = 4;

// Keeps at most `capacity` characters: a 200-character question keeps its first 160, and a shorter
// text stays whole.
std::string Cut(const std::string& text, size_t capacity) { return text.substr(0, capacity); }

// A single missing name sends the whole element to positional reading.
bool HasAllNames(const TovXmlElement& item) {
  for (const char* name : kNames)
    if (!item.HasAttribute(name)) return false;
  return true;
}

TQuizData ReadQuestion(const TovXmlElement& item, bool byName) {
  TQuizData q;
  // kNames lists the names in the order of their positions.
  auto value = [&](int index) { return byName ? item.Attribute(kNames[index]) : item.AttributeValue(index); };
  q.Kind = Cut(value(kKindAt), TQuizData::KindCapacity);
  q.Question = Cut(value(kQuestionAt), TQuizData::QuestionCapacity);
  q.Solution = Cut(value(kSolutionAt), TQuizData::SolutionCapacity);
  q.PictureName = Cut(value(kPictureNameAt), TQuizData::PictureNameCapacity);
  // Children past the fourth are ignored; fewer than four leave the remaining answers empty.
  std::vector<TovXmlElement> answers = item.Children();
  for (size_t k = 0; k < answers.size() && k < TQuizData::AnswerCount; ++k)
    q.Answers[k] = Cut(answers[k].FirstChildText(), TQuizData::AnswerCapacity);
  return q;
}

void Warn(const std::string& path, size_t index, const std::string& problem) {
  Logger().LogMessage(path + ": question " + std::to_string(index) + " " + problem, TovLogLevel::Warning);
}
}  // namespace

std::vector<TQuizData> ReadQuizFile(const std::string& path) {
  std::vector<TQuizData> questions;
  if (!FileExists(path)) return questions;
  TovXmlDocument document;
  if (!document.LoadFile(path)) return questions;  // the adapter has logged the fault
  std::vector<TovXmlElement> items = document.Root().Children();
  questions.reserve(items.size());
  // byPosition counts positional reads; firstByPosition holds the index of the first, for the
  // single summary line.
  size_t byPosition = 0, firstByPosition = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const bool byName = HasAllNames(items[i]);
    int count = items[i].AttributeCount();
    if (!byName && count < kAttributesNeeded) {
      Warn(path, i, "has " + std::to_string(count) +
                        " of 4 attributes (type, question, solution, picturename); skipped");
      continue;
    }
    // A '?' standing for a character Latin-1 lacks could make two answers equal
    // or the solution match a wrong answer.
    if (!items[i].FitsLatin1()) {
      Warn(path, i, "has text outside Latin-1, which the game cannot show; skipped");
      continue;
    }
    // The post-increment records the index only for the first positional element; `i` also counts
    // skipped elements, so it matches file order.
    if (!byName && byPosition++ == 0) firstByPosition = i;
    questions.push_back(ReadQuestion(items[i], byName));
  }
  if (byPosition > 0)
    Logger().LogMessage(path + ": " + std::to_string(byPosition) +
                            " question(s) lack the attributes type, question, solution and "
                            "picturename and were read by the position of their attributes (first: "
                            "question " + std::to_string(firstByPosition) + ")",
                        TovLogLevel::Warning);
  return questions;
}

std::shared_ptr<const std::vector<TQuizData>> QuizQuestions(const std::string& path) {
  struct TCache {
    std::string Path;
    std::uintmax_t Size = 0;
    std::filesystem::file_time_type Time;
    std::shared_ptr<const std::vector<TQuizData>> Questions;
  };
  // Function statics shared by every call; the lock is also held while the file is parsed.
  static TCache cache;
  static std::mutex guard;
  std::lock_guard<std::mutex> lock(guard);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // If the size query failed, the time query is skipped and the error is kept.
  const auto time = error ? std::filesystem::file_time_type() : std::filesystem::last_write_time(path, error);
  // A file that cannot be queried is read fresh and not cached, so a later call looks for it
  // again.
  if (error) return std::make_shared<const std::vector<TQuizData>>(ReadQuizFile(path));
  // A reread replaces the shared pointer, and quizzes still holding the old list keep it alive.
  if (!cache.Questions || cache.Path != path || cache.Size != size || cache.Time != time) {
    cache.Questions = std::make_shared<const std::vector<TQuizData>>(ReadQuizFile(path));
    cache.Path = path, cache.Size = size, cache.Time = time;
  }
  return cache.Questions;
}
