// What the player achieved in this run; never stored.
#pragma once

#include <cstdint>
#include <string>

class TProfile {
 public:
  std::string Name = "Max Mustermann";
  int32_t Trophies = 0;
  int32_t Points = 0;
};
