// Writes the starting corpus of fuzz_kresby_vd2 into the folder given: the VD2 drawing
// of every kind of perennial the program ships.
#include "fuzz/cile/ZarodkyFuzz.h"

#include "databanks/Vdf2Kresba.h"
#include "platform/Proud.h"
#include "tools/KresbyVd2.h"

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv);
  for (const tDruhKresbyVd2& d : DruhyKresebVd2()) {
    TMemoryStream s;
    NakresliKresbuVd2(d)->SaveToStream(s);
    UlozZarodek(slozka, KodKresbyVdf2(d.Id), s.DejByteArray());
  }
  return 0;
}
