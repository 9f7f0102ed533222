#include "games/quiz/Quiz.h"

#include "appdata/Profile.h"
#include "appdata/Records.h"
#include "appdata/Resources.h"
#include "framework/Pixels.h"
#include "framework/TAppContainer.h"
#include "framework/TovColorHelper.h"
#include "framework/TovLogger.h"
#include "framework/Types.h"
#include "games/NewBest.h"

namespace {
// Texts are Latin-1 bytes, as the fonts draw them.
const char* const kOneTryLeft = "1 Versuch uebrig";
const char* const kNoTryLeft = "0 Versuche uebrig";
const char* const kWrong = "Falsch";
const char* const kRetry = "Die Frage nochmals versuchen";
const char* const kResultLines[2] = {"Glueckwunsch. Sie haben das Quiz gemeistert.",
                                     "Probieren Sie es doch noch einmal."};
const char* const kTrophyLine = "Sie haben eine Troph\xE4" "e erspielt. Ihr Rang: ";
const char* const kRankWithoutRetry = "Quiz-K\xF6nig(in)";
const char* const kRankWithRetry = "Quiz-Gewinner";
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
// The result panel: 480 x 360, centred; black at alpha 192; lines 25 pixels apart.
constexpr int32_t kPanelWidth = 480, kPanelHeight = 360, kPanelAlpha = 192;
constexpr int32_t kPanelMargin = 5, kLineStep = 25;

void SetUpFont(TovTrueTypeFont& font, TovColor color) {
  font.SetRenderQuality(TovRenderQuality::Blended);
  font.SetEncoding(TovTextEncoding::Latin1);
  font.SetStyle(TovFontStyle::Bold);
  font.SetColor(color);
}

// A button whose caption is empty shows no caption: the font would otherwise
// draw the text it rendered last, a stale answer of an earlier question.
void DrawButton(TovButton& button) {
  if (!button.Caption.empty()) {
    button.Draw();
    return;
  }
  button.Sprite->Position = button.Position;
  button.Sprite->Draw();
}
}  // namespace

TQuiz::TQuiz(TQuizRandom random) : Random(std::move(random)) {
  CreateWidgets();
  std::string file = ExecutableDirectory() + DataPath() + "quiz.xml";
  Questions = ReadQuizFile(file);
  if (static_cast<int32_t>(Questions.size()) < QuestionsPerQuiz) {
    Logger().LogMessage(file + ": " + std::to_string(Questions.size()) + " usable questions, the quiz needs " +
                            std::to_string(QuestionsPerQuiz),
                        TovLogLevel::Warning);
    State = TQuizState::Unavailable;
    return;
  }
  ChooseQuestions();
  std::vector<int32_t> slots = DrawDistinct(TQuizData::AnswerCount, TQuizData::AnswerCount, Random);
  std::copy(slots.begin(), slots.end(), AnswerSlots.begin());
}

void TQuiz::CreateWidgets() {
  QuestionFont.LoadFont(DefaultFontFile(), 18);
  SetUpFont(QuestionFont, MakeColor(0, 0, 0));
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
  ResultFonts[0].LoadFont(DefaultFontFile(), 13);
  for (TovTrueTypeFont& font : ResultFonts) {
    if (&font != &ResultFonts[0]) font.ShareFont(ResultFonts[0]);
    SetUpFont(font, &font == &ResultFonts[3] ? kNewBestColor : ColorHelper->White());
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
  std::vector<int32_t> drawn = DrawDistinct(QuestionsPerQuiz, static_cast<int32_t>(Questions.size()), Random);
  std::copy(drawn.begin(), drawn.end(), QuestionOrder.begin());
}

const TQuizData& TQuiz::CurrentQuestion() const {
  static const TQuizData kNone;
  if (State == TQuizState::Unavailable || CorrectCount < 0 || CorrectCount >= QuestionsPerQuiz) return kNone;
  return Questions[QuestionOrder[CorrectCount]];
}

std::string TQuiz::Rank() const { return TriesLeft == 1 ? kRankWithoutRetry : kRankWithRetry; }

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
  WrongButton.Caption = kWrong;
  DrawButton(WrongButton);
  TriesButton.Caption = kNoTryLeft;
  if (TriesLeft != 1) return;
  RetryButton.Caption = kRetry;
  DrawButton(RetryButton);
  if (!RetryButton.Clicked()) return;
  TriesLeft = 0;
  State = TQuizState::Asking;
  AnswerWrong = false;
  RetryClicked = true;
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
  DrawButton(CounterButton);
  TitleImage.Draw();
  // An empty text would make the font draw its last rendering: the previous question.
  if (!q.Question.empty())
    QuestionFont.DrawText(MakeVector2i(0, kQuestionY), q.Question, TovAlign::None, TovAlign::Center);
  for (int k = 0; k < TQuizData::AnswerCount; ++k) AnswerButtons[AnswerSlots[k]].Caption = q.Answers[k];
  for (TovButton& button : AnswerButtons) DrawButton(button);
  DrawButton(TriesButton);
}

void TQuiz::DrawUnavailable() {
  TitleImage.Draw();
  static const std::string text = kUnavailable;  // built once: steady frames allocate nothing
  QuestionFont.DrawText(MakeVector2i(0, kQuestionY), text, TovAlign::None, TovAlign::Center);
}

// The first call books the trophy and the result and composes the panel's lines;
// the rank cannot change afterwards.
void TQuiz::ShowResult() {
  State = TQuizState::Finished;
  if (!TrophyBooked) {
    ++Profile().Trophies;
    NewBest = Records().Offer(TRecordGame::Quiz, QuizRecordValue(TriesLeft == 0));
    TrophyBooked = true;
    ResultLines[0] = kResultLines[0];
    ResultLines[1] = kResultLines[1];
    ResultLines[2] = kTrophyLine + Rank();
    ResultLines[3] = NewBest ? kNewBestLine : "";
  }
  int32_t w = ScreenWidth(), h = ScreenHeight();
  int32_t left = (w - kPanelWidth) / 2, top = (h - kPanelHeight) / 2;
  DrawScreenBox(left, top, (w + kPanelWidth) / 2, (h + kPanelHeight) / 2, MakeColor(0, 0, 0), kPanelAlpha);
  for (int i = 0; i < 4; ++i)
    if (!ResultLines[i].empty())
      ResultFonts[i].DrawText(MakeVector2i(left + kPanelMargin, top + kPanelMargin + i * kLineStep),
                              ResultLines[i], TovAlign::None, TovAlign::None);
}

// Only a question on screen takes answers, and at most one per frame.
void TQuiz::Update() {
  if (State != TQuizState::Asking || RetryClicked || CorrectCount >= QuestionsPerQuiz) return;
  for (int k = 0; k < TQuizData::AnswerCount; ++k) {
    TovButton& button = AnswerButtons[AnswerSlots[k]];
    if (!button.Clicked()) continue;
    if (button.Caption == CurrentQuestion().Solution) {
      ++CorrectCount;
    } else {
      State = TQuizState::Wrong;
      AnswerWrong = true;
    }
    return;
  }
}
