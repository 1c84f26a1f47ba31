/*
 * Draws pseudo-random numbers from a state that is nothing but the seed. The free functions load
 * RandSeed into a temporary generator, draw once and store the seed back, so setting RandSeed
 * again repeats the sequence.
 */
#include "core/Nahoda.h"

#include <QDateTime>

int32_t RandSeed = 0;

uint32_t tGeneratorNahody::Krok() {
  // Unsigned arithmetic wraps modulo 2^32, where signed overflow would be undefined.
  uint32_t s = static_cast<uint32_t>(Seminko) * 0x08088405u + 1u;
  Seminko = static_cast<int32_t>(s);
  return s;
}

int32_t tGeneratorNahody::Random(int32_t aRozsah) {
  // The range is taken as unsigned, as the original multiply does.
  return static_cast<int32_t>((static_cast<uint64_t>(Krok()) * static_cast<uint32_t>(aRozsah)) >> 32);
}

double tGeneratorNahody::Random() { return static_cast<double>(Krok()) * (1.0 / 4294967296.0); }

int32_t Random(int32_t aRozsah) {
  tGeneratorNahody g(RandSeed);
  int32_t r = g.Random(aRozsah);
  RandSeed = g.Seminko;
  return r;
}

double Random() {
  tGeneratorNahody g(RandSeed);
  double r = g.Random();
  RandSeed = g.Seminko;
  return r;
}

void Randomize() { RandSeed = static_cast<int32_t>(static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch())); }
