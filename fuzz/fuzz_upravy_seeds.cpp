// Writes the starting corpus of fuzz_upravy into the folder given: for each example
// garden a few sequences of random choices, as the suite's test draws them.
#include "fuzz/cile/ProstrediFuzz.h"
#include "fuzz/cile/UpravyJakoUzivatel.h"
#include "fuzz/cile/ZarodkyFuzz.h"

#include <cstdlib>
#include <random>

int main(int argc, char** argv) {
  setenv("TVL_UKAZKY", FUZZ_UKAZKY, 0);
  const QString slozka = ZacniZarodky(argc, argv);
  const size_t pocet = UkazkoveZahrady().size();
  for (unsigned seminko = 1; seminko <= 3 * pocet; ++seminko) {
    std::mt19937 nahoda(seminko);
    QByteArray volby(1 + 200, 0);
    volby[0] = static_cast<char>(seminko % pocet);
    for (qsizetype i = 1; i < volby.size(); ++i) volby[i] = static_cast<char>(nahoda());
    UlozZarodek(slozka, QStringLiteral("volby-%1").arg(seminko), volby);
  }
  return 0;
}
