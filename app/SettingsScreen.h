// Full screen, resolution and low-graphics toggles, applied and saved at once by
// the apply button.
#pragma once

#include "app/Screen.h"

class TSettingsScreen : public TScreen {
 public:
  void Handle() override;
};
