// Fuzz target: any bytes as the quiz's question file. Reading never crashes and
// every text it keeps fits its field.
#include <cstdlib>

#include "FuzzTree.h"
#include "games/quiz/QuizData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TFuzzTree tree;
  tree.WriteData("quiz.xml", data, size);
  for (const TQuizData& question : ReadQuizFile(tree.DataDir() + "quiz.xml")) {
    bool fits = question.Question.size() <= TQuizData::QuestionCapacity &&
                question.Solution.size() <= TQuizData::SolutionCapacity &&
                question.Kind.size() <= TQuizData::KindCapacity &&
                question.PictureName.size() <= TQuizData::PictureNameCapacity;
    for (const std::string& answer : question.Answers)
      fits = fits && answer.size() <= TQuizData::AnswerCapacity;
    if (!fits) std::abort();
  }
  return 0;
}
