// Writes the starting corpus of fuzz_tvary into the folder given: the plant shapes the
// program ships, as ".VDF" files.
#include "fuzz/cile/ZarodkyFuzz.h"

#include "gl3d/TvaryVdf.h"
#include "platform/Proud.h"
#include "tools/TvaryDrevin.h"

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv);
  for (const auto& [nazev, tvar] : VychoziTvaryDrevin()) {
    TMemoryStream s;
    ZapisVdf(s, *tvar);
    UlozZarodek(slozka, nazev, s.DejByteArray());
  }
  return 0;
}
