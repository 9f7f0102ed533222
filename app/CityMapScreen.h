// The city-map screens (plain, and opened from the quiz's joker). 120 frames a
// second keep dragging smooth.
#pragma once

#include "app/Screen.h"

class TCityMapScreen : public TScreen {
 public:
  int32_t FrameRate() const override { return 120; }
  void Handle() override;
  // The map shows its plain view (no panorama or detail picture open).
  bool InMapView() const;
  // Closes a panorama or detail picture.
  void ShowMapView();
};
