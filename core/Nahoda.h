// Delphi's pseudo-random generator, bit for bit: seeded scatters, rocks and tree
// growth must give the same shapes as in files drawn before.
#pragma once

#include <cstdint>

// A 32-bit linear congruential sequence: each draw first sets
// seed := seed * 0x08088405 + 1 (modulo 2^32).
class tGeneratorNahody {
public:
  explicit tGeneratorNahody(int32_t aSeminko = 0) : Seminko(aSeminko) {}

  // 0 <= result < aRozsah: the high 32 bits of (unsigned seed) * aRozsah.
  int32_t Random(int32_t aRozsah);
  // 0 <= result < 1: the unsigned seed divided by 2^32.
  double Random();

  int32_t Seminko;

private:
  uint32_t Krok();
};

// The program's global sequence; code may save and restore it around a seeded draw.
extern int32_t RandSeed;

int32_t Random(int32_t aRozsah);
double Random();
// Seeds the global sequence from the clock.
void Randomize();
