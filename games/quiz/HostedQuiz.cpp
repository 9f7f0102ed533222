/*
 * Hosts the quiz behind the shell's game seam and draws the joker over it each frame. The
 * constructor loads the joker picture, whose left half shows it unused and right half used. While
 * a question is offered and the joker is unused, AfterDraw lets a click or the plain key J ask the
 * context's ShowCityMap for the map, with BackFromMap as the way back.
 */
#include "games/quiz/HostedQuiz.h"

#include "appdata/Resources.h"
#include "framework/TAppContainer.h"
#include "framework/TovInputHelper.h"
#include "framework/TovKeys.h"

namespace {
// The joker picture: unused left, used right.
const TovRect kJokerUnused{0, 0, 72, 90};
const TovRect kJokerUsed{72, 0, 72, 90};
}  // namespace

THostedQuiz::THostedQuiz(std::unique_ptr<TQuiz> quiz, const TGameContext& context)
    : THostedBasicGame(std::move(quiz)), QuizGame(static_cast<TQuiz*>(Get())), Context(context) {
  Joker.LoadImage(ImagePath() + "jokerFinal.png", kJokerUnused);
  // 100 pixels in from the screen's right edge, near the bottom.
  Joker.Position = MakeVector2i(TBasicGame::ScreenWidth() - 100, 500);
  Joker.SetColorKeyFromPixel(MakeVector2i(0, 0));
  Joker.Alpha = 225;
  Joker.ConvertToDisplayFormat(TovDisplayFormatMode::Opaque);
}

// Drawn over the question, before the quiz reads this frame's clicks.
void THostedQuiz::AfterDraw() {
  Joker.Visible = LookOffered();
  Joker.SetClipRect(Unused ? kJokerUnused : kJokerUsed);
  Joker.Draw();
  // A used joker is still drawn but takes no input.
  if (!Joker.Visible || !Unused || !Context.ShowCityMap) return;
  if (Joker.Clicked() || InputHelper->Keyboard->ReleasedPlain(TovKey::J))
    Context.ShowCityMap([this] { BackFromMap(); });
}

void THostedQuiz::BackFromMap() {
  // Marked used before the quiz handles a frame's input, so the joker is never offered twice.
  Unused = false;
  Quiz().Update();
}
