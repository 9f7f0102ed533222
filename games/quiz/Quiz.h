// The landmark quiz: five different questions drawn from quiz.xml, four answer
// buttons each, some questions with a picture of a landmark. The player has one
// retry per quiz: the first wrong answer can be retried, a second one leaves the
// quiz on "Falsch". Five right answers show the result panel with the rank and
// book one trophy into the profile, once. All texts are German.
//
// The shell builds a new quiz whenever the player starts it, calls Draw then
// Update once per frame while the quiz is on screen, and reads State: the look at
// the city map (the joker) is offered only while State is Asking. With fewer than
// five usable questions the quiz shows a short message instead and never asks.
// A finished quiz is offered to the best results; the panel says when it is one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/TovButton.h"
#include "framework/TovSprite.h"
#include "framework/TovTrueTypeFont.h"
#include "games/BasicGame.h"
#include "games/quiz/QuizData.h"
#include "games/quiz/QuizRandom.h"

enum class TQuizState : uint8_t {
  Wrong = 0,     // "Falsch" on screen
  Asking = 1,    // a question on screen
  Finished = 2,  // the result panel on screen
  // Fewer than five usable questions: a message on screen, nothing to answer.
  Unavailable = 3,
};

class TQuiz : public TBasicGame {
 public:
  static constexpr int32_t QuestionsPerQuiz = 5;
  static constexpr int32_t LandmarkCount = 5;

  // Reads quiz.xml from the data folder and draws the questions and the answer
  // placement with `random` (the game's clock-seeded source by default).
  explicit TQuiz(TQuizRandom random = ClockSeededQuizRandom());

  void Draw() override;
  void Update() override;
  // Draws QuestionOrder: five different questions of the pool.
  void ChooseQuestions();
  // The result panel, centred on the window; books the trophy the first time.
  void ShowResult();

  // The question on screen; an empty one while no question is asked (result panel,
  // too few questions).
  const TQuizData& CurrentQuestion() const;
  // The rank the result panel names.
  std::string Rank() const;
  // This frame's click went to the retry button; nothing else may act on it (the
  // retry button reaches under the place of the joker).
  bool ClickTaken() const { return RetryClicked; }

  TovTrueTypeFont QuestionFont;
  TovSprite TitleImage;
  TovButton CounterButton;
  // Annakirche, Dom, St. Ulrich, Zeughaus, Maximilianmuseum.
  TovSprite LandmarkPictures[LandmarkCount];
  TovButton AnswerButtons[TQuizData::AnswerCount];
  TovButton WrongButton;
  TovButton RetryButton;
  TovButton TriesButton;
  TQuizState State = TQuizState::Asking;
  // One font per panel line, sharing one handle, so an unchanged panel is not
  // rendered again every frame; the last draws "new best" in gold.
  TovTrueTypeFont ResultFonts[4];
  // The usable questions of quiz.xml, in file order.
  std::vector<TQuizData> Questions;

  // Indices into Questions of this quiz's questions, in the order asked.
  std::array<int32_t, QuestionsPerQuiz> QuestionOrder{};
  // Right answers so far; also the position in QuestionOrder of the question on screen.
  int32_t CorrectCount = 0;
  // Answer k of every question of this quiz is shown on button AnswerSlots[k].
  std::array<int32_t, TQuizData::AnswerCount> AnswerSlots{0, 1, 2, 3};
  // 1 until the retry is used.
  int32_t TriesLeft = 1;
  // The last answer was wrong and has not been retried.
  bool AnswerWrong = false;
  // The finished quiz's trophy is in the profile (and its result offered to the
  // best results).
  bool TrophyBooked = false;
  // The finished quiz beat the player's best quiz so far.
  bool NewBest = false;

 private:
  void CreateWidgets();
  void SetUpButton(TovButton& button, int32_t x, int32_t y);
  void DrawWrongAnswer();
  void DrawQuestion();
  void DrawUnavailable();
  TovSprite* LandmarkFor(const TQuizData& question);

  TQuizRandom Random;
  std::string ResultLines[4];
  bool RetryClicked = false;
};
