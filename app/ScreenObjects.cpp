/*
 * Lazily creates one shared TScreenObjects on first use; FreeObjects destroys it.
 */
#include "app/ScreenObjects.h"

namespace {
std::unique_ptr<TScreenObjects> gObjects;
}

TScreenObjects& Objects() {
  if (!gObjects) gObjects.reset(new TScreenObjects());
  return *gObjects;
}

void FreeObjects() { gObjects.reset(); }
