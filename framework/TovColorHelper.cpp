/*
 * White stores white in Current as well as returning it.
 */
#include "framework/TovColorHelper.h"

TovColor TovColorHelper::White() {
  Current = MakeColor(255, 255, 255);
  return Current;
}
