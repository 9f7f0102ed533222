// The one random source of the pictures. Every picture seeds its own generator
// with a fixed number, so it comes out byte for byte the same on every run and
// platform, whatever the platform's random library does.
#pragma once

#include <cstdint>

// Small xorshift32 generator; a zero seed stands for a fixed non-zero one.
class Random {
 public:
  explicit Random(uint32_t seed) : State(seed ? seed : 0x9E3779B9u) {}
  uint32_t Next() {
    State ^= State << 13;
    State ^= State >> 17;
    State ^= State << 5;
    return State;
  }
  // [0, 1) in steps of 2^-24.
  double Unit() { return (Next() >> 8) / 16777216.0; }
  // [lo, hi) in steps of 2^-24 of the span.
  double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  // [lo, hi) in 100000 steps: the coarser mapping the city pictures were drawn
  // with; they keep it so they stay the same.
  double Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() % 100000) / 100000.0; }
  // 0 .. n-1; 0 when n is not positive.
  int Below(int n) { return n > 0 ? static_cast<int>(Next() % static_cast<uint32_t>(n)) : 0; }

 private:
  uint32_t State;
};

// Deterministic value in [0, 1) for a pair of integers: stands in for noise
// wherever a picture needs irregularity at a grid position without a sequence.
double Hash01(int32_t x, int32_t y, uint32_t seed = 0);
