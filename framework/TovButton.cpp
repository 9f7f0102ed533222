/*
 * Draws and hit-tests a text button built from an owned sprite and font. LoadImage and LoadFont
 * prepare them, or ShareResources borrows another button's decoded image and font. Draw copies
 * Position into the sprite, draws it, then centres the caption on it. Clicked pairs the sprite's
 * hover test with the mouse's left release.
 */
#include "framework/TovButton.h"

#include "framework/TAppContainer.h"
#include "framework/TovInputHelper.h"

TovButton::TovButton() : Sprite(new TovSprite()), Font(new TovTrueTypeFont()) {}

TovButton::~TovButton() {
  delete Font;
  delete Sprite;
}

void TovButton::LoadImage(const std::string& fileName) {
  Sprite->LoadImage(fileName);
  Sprite->ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
}

void TovButton::LoadImage(const std::string& fileName, const TovRect& clip) {
  Sprite->LoadImage(fileName, clip);
  Sprite->ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
}

void TovButton::LoadFont(const std::string& fileName, int size) {
  Font->LoadFont(fileName, size);
  Font->SetRenderQuality(TovRenderQuality::Blended);
  Font->SetEncoding(TovTextEncoding::Latin1);
  Font->SetStyle(TovFontStyle::Bold);
}

void TovButton::ShareResources(const TovButton& other) {
  Sprite->ShareImage(*other.Sprite);
  Font->ShareFont(*other.Font);
}

void TovButton::SetClipRect(const TovRect& clip) { Sprite->SetClipRect(clip); }

bool TovButton::MouseOver() const { return Sprite->MouseOver(); }

bool TovButton::Clicked() const {
  // False while InputHelper does not exist, that is before FrameworkStartup or after
  // FrameworkShutdown.
  return MouseOver() && InputHelper && InputHelper->Mouse->LeftReleased();
}

void TovButton::Draw() {
  if (!Sprite || !Font) return;
  Sprite->Position = Position;
  Sprite->Draw();
  // Measured as the text that will be drawn: an empty caption redraws the font's
  // last text, centred as that text.
  if (!Caption.empty()) Font->SetText(Caption);
  // E.g. a 100-pixel sprite and 37-pixel text put the text 63 / 2 = 31 pixels in; a 20-pixel
  // sprite and 25-pixel text give -5 / 2 = -2.
  const int32_t x = Sprite->Position.x + (Sprite->Width() - Font->TextWidth()) / 2;
  const int32_t y = Sprite->Position.y + (Sprite->Height() - Font->TextHeight()) / 2;
  Font->DrawText(MakeVector2i(x, y), Caption, TovAlign::None, TovAlign::None);
}
