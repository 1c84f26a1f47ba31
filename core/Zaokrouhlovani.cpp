/*
 * Rounds by dividing by the step, choosing a whole quotient and multiplying back. Both
 * multiple-rounding functions take the quotient from Podil, so they agree on what already counts
 * as a multiple; the rest are independent integer, bit and ordering helpers.
 */
#include "core/Zaokrouhlovani.h"

#include "platform/Vyjimky.h"

#include <cmath>
#include <utility>

namespace {

// x / step carries binary noise (0.3 / 0.1 = 2.9999999999999996); a quotient that
// close to a whole number is that number.
double Podil(double x, double aKrok) {
  double q = x / aKrok;
  double cele = std::nearbyint(q);
  // The tolerance grows with the quotient; from about 5e8 on, every quotient counts as whole.
  if (std::fabs(q - cele) <= 1e-9 * std::max(1.0, std::fabs(q))) return cele;
  return q;
}

}  // namespace

double ZaokrouhliNaNasobek(double x, double aKrok, tSmerZaokrouhlovani aSmer) {
  // Written as a negation so that a NaN step also returns x.
  if (!(aKrok > 0)) return x;
  double q = Podil(x, aKrok);
  double t = std::trunc(q);
  switch (aSmer) {
    case szNaSudou:
      return std::nearbyint(q) * aKrok;
    case szNahoru:
      // Truncation goes towards zero, so one more step leads away from it: 2.3 gives 3, -2.3 gives
      // -3.
      return (q == t ? q : (q > 0 ? t + 1 : t - 1)) * aKrok;
    case szDolu:
      return t * aKrok;
    case szMatematicky:
      return (std::fabs(q - t) >= 0.5 ? (q > 0 ? t + 1 : t - 1) : t) * aKrok;
  }
  return x;
}

double ZaokrouhliPodleNastaveni(double x, const tZaokrouhlovani& aNastaveni) {
  return ZaokrouhliNaNasobek(x, static_cast<double>(aNastaveni.NaNasobky) / 10000.0, aNastaveni.Smer);
}

double ZaokrouhliNahoruNaNasobek(double x, double aKrok) {
  if (aKrok == 0) return x;
  double q = Podil(x, aKrok);
  double t = std::trunc(q);
  if (q == t) return x;
  // For a negative x truncation has already gone up: with step 1, 2.5 gives 3 but -2.5 gives -2.
  return (x > 0 ? t + 1 : t) * aKrok;
}

int32_t NasobADel(int32_t a, int32_t b, int32_t c) {
  if (c == 0) throw Exception(QStringLiteral("Division by zero"));
  return static_cast<int32_t>(static_cast<int64_t>(a) * b / c);
}

void NastavBit(uint8_t& b, uint8_t aMaska, bool aZapnout) {
  b = aZapnout ? static_cast<uint8_t>(b | aMaska) : static_cast<uint8_t>(b & ~aMaska);
}

void NastavDvaBity(uint8_t& b, int aPosun, uint8_t aHodnota) {
  b = static_cast<uint8_t>((b & ~(3 << aPosun)) | (aHodnota << aPosun));
}

void SeradDvojici(double& a, double& b) {
  if (a > b) std::swap(a, b);
}
