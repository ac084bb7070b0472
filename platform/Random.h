#pragma once
// The runtime's uniform pseudo-random generator: a 32-bit linear congruential generator whose
// whole state is the seed, so a given seed always yields the same sequence.
#include <cstdint>

namespace vexa {

// The current state; 0 until it is set.
uint32_t RandSeed();
void SetRandSeed(uint32_t seed);
// Seeds from the clock.
void Randomize();
// Uniform on [0, 1).
double Random();
// Uniform integer on [0, n); 0 when n <= 0.
int32_t Random(int32_t n);

}  // namespace vexa
