#include "games/quiz/QuizData.h"

#include "framework/TovLogger.h"
#include "framework/TovXmlDocument.h"
#include "framework/Types.h"

namespace {
// Attribute positions in the adapter's sorted list: type (4 letters), question (8),
// solution (8, after "question" by character), picturename (11).
constexpr int kKindAt = 0, kQuestionAt = 1, kSolutionAt = 2, kPictureNameAt = 3;
constexpr int kAttributesNeeded = 4;

std::string Cut(const std::string& text, size_t capacity) { return text.substr(0, capacity); }

TQuizData ReadQuestion(const TovXmlElement& item) {
  TQuizData q;
  q.Kind = Cut(item.AttributeValue(kKindAt), TQuizData::KindCapacity);
  q.Question = Cut(item.AttributeValue(kQuestionAt), TQuizData::QuestionCapacity);
  q.Solution = Cut(item.AttributeValue(kSolutionAt), TQuizData::SolutionCapacity);
  q.PictureName = Cut(item.AttributeValue(kPictureNameAt), TQuizData::PictureNameCapacity);
  std::vector<TovXmlElement> answers = item.Children();
  for (size_t k = 0; k < answers.size() && k < TQuizData::AnswerCount; ++k)
    q.Answers[k] = Cut(answers[k].FirstChildText(), TQuizData::AnswerCapacity);
  return q;
}
}  // namespace

std::vector<TQuizData> ReadQuizFile(const std::string& path) {
  std::vector<TQuizData> questions;
  if (!FileExists(path)) return questions;
  TovXmlDocument document;
  if (!document.LoadFile(path)) return questions;  // the adapter has logged the fault
  std::vector<TovXmlElement> items = document.Root().Children();
  for (size_t i = 0; i < items.size(); ++i) {
    int count = items[i].AttributeCount();
    if (count < kAttributesNeeded) {
      Logger().LogMessage(path + ": question " + std::to_string(i) + " has " + std::to_string(count) +
                              " of 4 attributes (type, question, solution, picturename); skipped",
                          TovLogLevel::Warning);
      continue;
    }
    questions.push_back(ReadQuestion(items[i]));
  }
  return questions;
}
