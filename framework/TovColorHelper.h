// Named colours for the program body and the games.
#pragma once

#include "framework/Types.h"

class TovColorHelper {
 public:
  virtual ~TovColorHelper() = default;
  // Sets the current colour to white and returns it.
  TovColor White();
  TovColor Current{0, 0, 0};
};
