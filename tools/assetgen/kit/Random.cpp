// Position hash of the random kit.
#include "kit/Random.h"

double Hash01(int32_t x, int32_t y, uint32_t seed) {
  // A small integer mixer (xorshift-multiply); quality is ample for texture.
  uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^
               (seed + 0x9E3779B9u) * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  return (h & 0xFFFFFF) / static_cast<double>(0x1000000);
}
