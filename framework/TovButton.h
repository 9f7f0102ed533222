// The clickable text button: a sprite gives picture, size and hit area, a font
// draws the caption centred on it. The owner picks the sprite's clip rectangle
// (normal, hovered, checked) each frame from MouseOver.
#pragma once

#include <string>

#include "framework/TovObject.h"
#include "framework/TovSprite.h"
#include "framework/TovTrueTypeFont.h"
#include "framework/Types.h"

class TovButton : public TovObject {
 public:
  TovButton();
  ~TovButton() override;
  TovButton(const TovButton&) = delete;
  TovButton& operator=(const TovButton&) = delete;

  // Loads the picture and converts it to the display format (Auto).
  void LoadImage(const std::string& fileName);
  void LoadImage(const std::string& fileName, const TovRect& clip);
  // Opens the caption font: blended, Latin-1, bold, black.
  void LoadFont(const std::string& fileName, int size);
  // Borrows the template's image and font handle, so they are decoded once.
  void ShareResources(const TovButton& other);
  void SetClipRect(const TovRect& clip);
  bool MouseOver() const;
  bool Clicked() const;
  // Picture at Position, caption centred on it (odd differences round toward zero).
  void Draw();

  // Owned by the button; callers use them but never free or replace them.
  TovSprite* Sprite;
  TovTrueTypeFont* Font;
  // Written by callers directly. Caption is Latin-1.
  std::string Caption;
  TovVector2i Position{0, 0};
};
