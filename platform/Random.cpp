#include "platform/Random.h"

#include <chrono>

namespace vexa {

namespace {

uint32_t seed = 0;

// Advances the state (the multiplier and increment of Numerical Recipes' generator).
uint32_t Next() {
  seed = seed * 1664525u + 1013904223u;
  return seed;
}

}  // namespace

uint32_t RandSeed() { return seed; }

void SetRandSeed(uint32_t value) { seed = value; }

void Randomize() {
  SetRandSeed(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

double Random() { return Next() / 4294967296.0; }

int32_t Random(int32_t n) {
  if (n <= 0) return 0;
  return static_cast<int32_t>((uint64_t{Next()} * static_cast<uint32_t>(n)) >> 32);
}

}  // namespace vexa
