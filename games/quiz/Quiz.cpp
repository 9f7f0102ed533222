#include "games/quiz/Quiz.h"

#include "appdata/Records.h"
#include "appdata/Resources.h"
#include "framework/TovKeys.h"
#include "framework/TovLogger.h"
#include "framework/Types.h"
#include "games/quiz/QuestionLines.h"
#include "games/quiz/QuizDraw.h"
#include "games/quiz/QuizRank.h"

namespace {
// Texts are Latin-1 bytes, as the fonts draw them.
const char* const kOneTryLeft = "1 Versuch uebrig";
const char* const kNoTryLeft = "0 Versuche uebrig";
const char* const kUnavailable = "Das Quiz ist nicht verf\xFC" "gbar: zu wenige Fragen.";

struct TLandmark {
  const char* File;
  const char* PictureName;
};
const TLandmark kLandmarks[TQuiz::LandmarkCount] = {{"Annakirche.png", "Annakirche"},
                                                    {"Dom.png", "Dom"},
                                                    {"Ullrichskirche.png", "St. Ulrich"},
                                                    {"Zeughaus.png", "Zeughaus"},
                                                    {"Maximilianmuseum.png", "Maximilianmuseum"}};

const TovVector2i kAnswerPlaces[TQuizData::AnswerCount] = {{50, 360}, {425, 360}, {50, 435}, {425, 435}};
constexpr int32_t kQuestionY = 290;
// The question bar (qtitle.png, 700 x 60 at (50, 270)) less its end pieces (22
// pixels each) and a margin of 6 on each side; a question wider than that takes
// two lines, 22 pixels apart, around y = 290.
constexpr int32_t kQuestionWidth = 700 - 2 * (22 + 6);
constexpr size_t kQuestionLines = 2;
constexpr int32_t kTwoLineY[kQuestionLines] = {kQuestionY - 12, kQuestionY + 10};

void SetUpFont(TovTrueTypeFont& font, TovColor color) {
  font.SetRenderQuality(TovRenderQuality::Blended);
  font.SetEncoding(TovTextEncoding::Latin1);
  font.SetStyle(TovFontStyle::Bold);
  font.SetColor(color);
}

std::string QuizFile() { return ExecutableDirectory() + DataPath() + "quiz.xml"; }
}  // namespace

TQuiz::TQuiz(const TGameContext& context)
    : QuestionPool(QuizQuestions(QuizFile())), Questions(*QuestionPool), Context(context) {
  CreateWidgets();
  const std::string file = QuizFile();
  if (static_cast<int32_t>(Questions.size()) < QuestionsPerQuiz) {
    Logger().LogMessage(file + ": " + std::to_string(Questions.size()) + " usable questions, the quiz needs " +
                            std::to_string(QuestionsPerQuiz),
                        TovLogLevel::Warning);
    State = TQuizState::Unavailable;
    return;
  }
  ChooseQuestions();
  std::vector<int32_t> slots = DrawDistinct(TQuizData::AnswerCount, TQuizData::AnswerCount, Context.Random);
  std::copy(slots.begin(), slots.end(), AnswerSlots.begin());
}

void TQuiz::CreateWidgets() {
  QuestionFont.LoadFont(DefaultFontFile(), 18);
  SetUpFont(QuestionFont, MakeColor(0, 0, 0));
  SecondLineFont.ShareFont(QuestionFont);
  SetUpFont(SecondLineFont, MakeColor(0, 0, 0));
  TitleImage.LoadImage(ImagePath() + "qtitle.png");
  TitleImage.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  TitleImage.Position = MakeVector2i(50, 270);
  for (int k = 0; k < TQuizData::AnswerCount; ++k)
    SetUpButton(AnswerButtons[k], kAnswerPlaces[k].x, kAnswerPlaces[k].y);
  SetUpButton(WrongButton, 250, 300);
  SetUpButton(RetryButton, 425, 500);
  SetUpButton(TriesButton, 225, 530);
  TriesButton.Caption = kOneTryLeft;
  CounterButton.LoadImage(ImagePath() + "qAnzahl.png");
  CounterButton.Font->ShareFont(*AnswerButtons[0].Font);  // the same 12 points
  SetUpFont(*CounterButton.Font, MakeColor(0, 0, 0));
  CounterButton.Position = MakeVector2i(10, 90);
  for (int i = 0; i < LandmarkCount; ++i) {
    LandmarkPictures[i].LoadImage(ImagePath() + kLandmarks[i].File);
    LandmarkPictures[i].ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
    LandmarkPictures[i].Position = MakeVector2i(320, 85);
  }
}

// The first answer button decodes the button picture and opens the caption font;
// the other six borrow both, so starting a quiz decodes and opens each once.
void TQuiz::SetUpButton(TovButton& button, int32_t x, int32_t y) {
  TovButton& first = AnswerButtons[0];
  if (&button == &first) {
    button.LoadImage(ImagePath() + "qbutton.png");
    button.LoadFont(DefaultFontFile(), 12);
  } else {
    button.ShareResources(first);
    button.SetClipRect(first.Sprite->GetClipRect());
    SetUpFont(*button.Font, MakeColor(0, 0, 0));
  }
  button.Position = MakeVector2i(x, y);
}

void TQuiz::ChooseQuestions() {
  std::vector<int32_t> drawn = DrawDistinct(QuestionsPerQuiz, static_cast<int32_t>(Questions.size()), Context.Random);
  std::copy(drawn.begin(), drawn.end(), QuestionOrder.begin());
}

const TQuizData& TQuiz::CurrentQuestion() const {
  static const TQuizData kNone;
  if (State == TQuizState::Unavailable || CorrectCount < 0 || CorrectCount >= QuestionsPerQuiz) return kNone;
  return Questions[QuestionOrder[CorrectCount]];
}

bool TQuiz::ShowsResult() const {
  return ResultDrawn || State == TQuizState::Unavailable || DeadEnd();
}

std::string TQuiz::Rank() const { return QuizRank(UsedRetry()); }

// A plain key is one released without Ctrl, Alt or Meta (Shift allowed): a key
// meant for the game, not part of a shortcut.
bool TQuiz::KeyReleased(int key, bool plain) const {
  const TovInputRecord* input = Context.Input;
  if (!input || key < 0 || key >= TovInputRecord::KeyCount || !input->KeyReleased[key]) return false;
  return !plain || !(input->KeyMods[key] & (TovKeyMod::Ctrl | TovKeyMod::Alt | TovKeyMod::Meta));
}

// Answer button b (reading order) by its digit on the main keys or the keypad.
bool TQuiz::AnswerKeyReleased(int32_t button) const {
  return KeyReleased(TovKey::Num1 + button) || KeyReleased(TovKey::Keypad1 + button);
}

bool TQuiz::RetryKeyReleased() const {
  return KeyReleased(TovKey::R) || KeyReleased(TovKey::Return, false) || KeyReleased(TovKey::KeypadEnter, false);
}

void TQuiz::Draw() {
  RetryClicked = false;
  if (State == TQuizState::Unavailable) {
    DrawUnavailable();
    return;
  }
  if (AnswerWrong) {
    DrawWrongAnswer();
    if (AnswerWrong) return;  // no retry this frame: "Falsch" alone
  }
  if (CorrectCount == QuestionsPerQuiz)
    ShowResult();
  else
    DrawQuestion();
}

// A click on the retry button shows the same question again in this very frame.
void TQuiz::DrawWrongAnswer() {
  Panels.DrawWrong(WrongButton, TriesLeft == 1 ? &RetryButton : nullptr);
  TriesButton.Caption = kNoTryLeft;
  if (TriesLeft != 1) return;
  if (!RetryButton.Clicked() && !RetryKeyReleased()) return;
  RetryClicked = Retry();
}

TovSprite* TQuiz::LandmarkFor(const TQuizData& question) {
  if (!question.IsPictureQuestion()) return nullptr;
  for (int i = 0; i < LandmarkCount; ++i)
    if (question.PictureName == kLandmarks[i].PictureName) return &LandmarkPictures[i];
  return nullptr;
}

void TQuiz::DrawQuestion() {
  const TQuizData& q = CurrentQuestion();
  if (TovSprite* picture = LandmarkFor(q)) picture->Draw();
  CounterButton.Caption = std::to_string(CorrectCount + 1) + "/" + std::to_string(QuestionsPerQuiz);
  DrawQuizButton(CounterButton);
  TitleImage.Draw();
  // An empty text would make the font draw its last rendering: the previous question.
  FitQuestion(q);
  if (QuestionLines.size() == 1 && !QuestionLines[0].empty())
    QuestionFont.DrawText(MakeVector2i(0, kQuestionY), QuestionLines[0], TovAlign::None, TovAlign::Center);
  TovTrueTypeFont* fonts[kQuestionLines] = {&QuestionFont, &SecondLineFont};
  for (size_t i = 0; QuestionLines.size() > 1 && i < QuestionLines.size() && i < kQuestionLines; ++i)
    if (!QuestionLines[i].empty())
      fonts[i]->DrawText(MakeVector2i(0, kTwoLineY[i]), QuestionLines[i], TovAlign::None, TovAlign::Center);
  for (int k = 0; k < TQuizData::AnswerCount; ++k) AnswerButtons[AnswerSlots[k]].Caption = q.Answers[k];
  for (TovButton& button : AnswerButtons) DrawQuizButton(button);
  DrawQuizButton(TriesButton);
}

void TQuiz::FitQuestion(const TQuizData& question) {
  if (FittedQuestion == &question) return;
  FittedQuestion = &question;
  QuestionLines = FitQuestionLines(question.Question, kQuestionWidth, kQuestionLines,
                                   [this](const std::string& text) { return QuestionFont.MeasureWidth(text); });
}

void TQuiz::DrawUnavailable() {
  TitleImage.Draw();
  static const std::string text = kUnavailable;  // built once: steady frames allocate nothing
  QuestionFont.DrawText(MakeVector2i(0, kQuestionY), text, TovAlign::None, TovAlign::Center);
}

void TQuiz::ShowResult() {
  Panels.DrawResult();
  ResultDrawn = true;
}

// The result cannot change once the quiz is finished: it is booked here, once.
void TQuiz::Finish() {
  if (Booked) return;
  const bool usedRetry = UsedRetry();
  NewBest = Context.BookResult({TRecordGame::Quiz, 0, true, QuizRecordValue(usedRetry)});
  Booked = true;
  Panels.SetResult(usedRetry, NewBest);
}

// Only a question on screen takes answers, and at most one per frame.
void TQuiz::Update() {
  if (State != TQuizState::Asking || RetryClicked || CorrectCount >= QuestionsPerQuiz) return;
  for (int k = 0; k < TQuizData::AnswerCount; ++k) {
    TovButton& button = AnswerButtons[AnswerSlots[k]];
    if (!button.Clicked() && !AnswerKeyReleased(AnswerSlots[k])) continue;
    if (Answer(button.Caption == CurrentQuestion().Solution)) Finish();
    return;
  }
}
