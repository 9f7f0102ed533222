// One quiz question and the reader of the question file.
//
// The file's root holds one element per question, in file order. A question
// element carries the attributes type, question, solution and picturename, read
// by name wherever they stand and whatever other attributes stand beside them.
// An element that lacks one of these names is read by the position of its
// attributes in the XML adapter's sorted list (shorter names first, equal
// lengths by character), which gives the same four for names that sort alike;
// the log says so, once per file. Its child elements are the answers, in order;
// only the first four count. Every text is Latin-1 and cut to the capacity of
// its field.
#pragma once

#include <cstddef>
#include <memory>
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
// complaint. A question element read by position with fewer than four attributes,
// and one with a text outside Latin-1 (shown as '?', it could make a wrong answer
// equal the solution), is skipped with a Warning naming the file and the
// element's index (from 0, in file order).
std::vector<TQuizData> ReadQuizFile(const std::string& path);
// The questions of the file, shared: read on the first call and again only when
// the file's size or modification time has changed, so opening the quiz again
// costs no parsing. A missing file gives no questions (and is looked for again).
std::shared_ptr<const std::vector<TQuizData>> QuizQuestions(const std::string& path);
