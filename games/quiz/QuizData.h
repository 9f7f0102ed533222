// One quiz question and the reader of the question file.
//
// The file's root holds one element per question, in file order. A question
// element carries four attributes that are read by their position in the XML
// adapter's sorted attribute list (shorter names first, equal lengths by
// character): with the names type, question, solution and picturename that is
// the order below, wherever they stand in the element's text. Its child
// elements are the answers, in order; only the first four count. Every text is
// Latin-1 and cut to the capacity of its field.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct TQuizData {
  // Capacities in characters; longer texts are cut to their beginning.
  static constexpr size_t QuestionCapacity = 160;
  static constexpr size_t AnswerCapacity = 50;
  static constexpr size_t SolutionCapacity = 50;
  static constexpr size_t KindCapacity = 30;
  static constexpr size_t PictureNameCapacity = 30;
  static constexpr int AnswerCount = 4;

  std::string Question;
  // Missing answer elements leave their answers empty.
  std::string Answers[AnswerCount];
  // Must equal one answer exactly; a question whose solution matches no answer
  // cannot be passed.
  std::string Solution;
  // "Bilder" (exactly) makes a picture question.
  std::string Kind;
  std::string PictureName;

  bool IsPictureQuestion() const { return Kind == "Bilder"; }
};

// Reads the questions of the file at `path` (a full path). A missing file gives
// no questions and no message. A file that is not well-formed XML gives no
// questions after one Error line in the log naming the file and the parser's
// complaint. A question element with fewer than four attributes is skipped with a
// Warning naming the file and the element's index (from 0, in file order).
std::vector<TQuizData> ReadQuizFile(const std::string& path);
