// Whatever shows texts in the current language: the run gives every one of them
// its texts at start-up and again on every language change.
#pragma once

class TTextUser {
 public:
  virtual ~TTextUser() = default;
  // Captions, hints and labels in the current language.
  virtual void SetTexts() = 0;
};
