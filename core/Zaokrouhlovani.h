// Rounding to multiples, and the small integer and bit helpers.
#pragma once

#include <cstdint>

enum tSmerZaokrouhlovani : uint8_t {
  szNaSudou,      // nearest multiple, halves to even
  szNahoru,       // away from zero
  szDolu,         // towards zero
  szMatematicky,  // nearest multiple, halves away from zero
};

// How a computed quantity is rounded. NaNasobky is a Currency: the step times 10 000,
// so steps such as 0.05 are exact.
struct tZaokrouhlovani {
  tSmerZaokrouhlovani Smer = szNaSudou;
  int64_t NaNasobky = 0;
};

// x rounded to a multiple of aKrok (x itself when aKrok <= 0). A quotient within
// rounding noise of a whole number counts as whole, so 0.3 is a multiple of 0.1.
double ZaokrouhliNaNasobek(double x, double aKrok, tSmerZaokrouhlovani aSmer);
double ZaokrouhliPodleNastaveni(double x, const tZaokrouhlovani& aNastaveni);
// Towards plus infinity for a positive step; x itself for a zero step.
double ZaokrouhliNahoruNaNasobek(double x, double aKrok);

// a * b / c over a 64-bit product, truncated towards zero; c = 0 raises an Exception.
int32_t NasobADel(int32_t a, int32_t b, int32_t c);
void NastavBit(uint8_t& b, uint8_t aMaska, bool aZapnout);
// Stores the 2-bit value at bit position aPosun.
void NastavDvaBity(uint8_t& b, int aPosun, uint8_t aHodnota);
// Orders the pair so that a <= b.
void SeradDvojici(double& a, double& b);
inline double VyberDouble(bool aPodminka, double a, double b) { return aPodminka ? a : b; }
