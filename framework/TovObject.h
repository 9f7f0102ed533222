// Root of the framework's long-lived objects.
#pragma once

#include <cstdint>
#include <string>

class TovObject {
 public:
  TovObject() { TovObject::Create(); }
  virtual ~TovObject() = default;
  // Virtual constructor: resets the three fields.
  virtual void Create() {
    Name.clear();
    Description.clear();
    Tag = 0;
  }

  std::string Name;
  std::string Description;  // shown as the hover hint by the shell
  int32_t Tag = 0;
};
