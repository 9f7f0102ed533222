// The landmark quiz: five different questions drawn from quiz.xml, four answer
// buttons each, some questions with a picture of a landmark. The player has one
// retry per quiz: the first wrong answer can be retried, a second one leaves the
// quiz on "Falsch". The fifth right answer finishes the quiz: it books one
// trophy and the result through the context, once, and from then on the result
// panel shows the rank (QuizRank) and says when the result is a new best. All
// texts are German.
//
// The shell builds a new quiz with its context whenever the player starts it,
// calls Draw then Update once per frame while the quiz is on screen, and reads
// State: the look at the city map (the joker) is offered only while State is
// Asking. With fewer than five usable questions the quiz shows a short message
// instead and never asks. The questions and the answer placement are drawn from
// the context's random source, the keys read from its input record.
//
// Keys: 1 to 4 choose the answers in reading order (the buttons left to right,
// top to bottom; the keypad's digits as well), r or Return the retry button.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/TovButton.h"
#include "framework/TovSprite.h"
#include "framework/TovTrueTypeFont.h"
#include "games/BasicGame.h"
#include "games/GameContext.h"
#include "games/quiz/QuizData.h"
#include "games/quiz/QuizPanels.h"
#include "games/quiz/QuizRules.h"

// The rules (TQuizRules) are the quiz's own state; the quiz adds what shows them.
class TQuiz : public TBasicGame, public TQuizRules {
 public:
  static constexpr int32_t LandmarkCount = 5;

  // Reads quiz.xml from the data folder and draws the questions and the answer
  // placement with the context's random source.
  explicit TQuiz(const TGameContext& context);

  void Draw() override;
  void Update() override;
  // The quiz has no clock and no animation: it changes only with input.
  bool Settled() const override { return true; }
  // The result panel (from the frame that first draws it), the last "Falsch" (no
  // retry left) or the message of a quiz without questions: nothing is left to
  // answer.
  bool ShowsResult() const override;
  // Draws QuestionOrder: five different questions of the pool.
  void ChooseQuestions();
  // The result panel, centred on the window.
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
  // The question's second line, when it needs one (QuestionFont's handle).
  TovTrueTypeFont SecondLineFont;
  TovSprite TitleImage;
  TovButton CounterButton;
  // Annakirche, Dom, St. Ulrich, Zeughaus, Maximilianmuseum.
  TovSprite LandmarkPictures[LandmarkCount];
  TovButton AnswerButtons[TQuizData::AnswerCount];
  TovButton WrongButton;
  TovButton RetryButton;
  TovButton TriesButton;
  TQuizPanels Panels;
  // The result panel's fonts, one per line: the panels' own, under the quiz's name for them.
  TovTrueTypeFont (&ResultFonts)[TQuizPanels::kResultLineCount] = Panels.ResultFonts;
  // The usable questions of quiz.xml, in file order: read once and shared by
  // every quiz while the file stays as it is (QuizQuestions).
  std::shared_ptr<const std::vector<TQuizData>> QuestionPool;
  const std::vector<TQuizData>& Questions;

  // The finished quiz beat the player's best quiz so far.
  bool NewBest = false;

 private:
  void CreateWidgets();
  void SetUpButton(TovButton& button, int32_t x, int32_t y);
  void DrawWrongAnswer();
  void DrawQuestion();
  void DrawUnavailable();
  // The fifth right answer: the result is booked, once, and the panel composed.
  void Finish();
  // The key went up in the context's input record, `plain`: without Ctrl, Alt or Meta.
  bool KeyReleased(int key, bool plain = true) const;
  bool AnswerKeyReleased(int32_t button) const;
  bool RetryKeyReleased() const;
  TovSprite* LandmarkFor(const TQuizData& question);

  // The question on screen fitted into the question bar, worked out once per
  // question (FitQuestionLines).
  void FitQuestion(const TQuizData& question);
  const TQuizData* FittedQuestion = nullptr;
  std::vector<std::string> QuestionLines;

  TGameContext Context;
  bool Booked = false;  // Finish's guard: a quiz books its result once
  bool ResultDrawn = false;
  bool RetryClicked = false;
};
