// Writes the starting corpus of fuzz_prj into the folder given: an empty project, one
// with an element of every kind the factory makes, and the same cut short.
#include "fuzz/cile/ZarodkyFuzz.h"

#include "project/Projekt.h"

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv);

  tProjekt prazdny;
  UlozZarodek(slozka, QStringLiteral("prazdny.prj"), ZapisProjektu(prazdny));

  tProjekt plny;
  PridejPrvkyVsechDruhu(plny);
  const QByteArray data = ZapisProjektu(plny);
  UlozZarodek(slozka, QStringLiteral("plny.prj"), data);
  UlozZarodek(slozka, QStringLiteral("plny-pulka.prj"), data.left(data.size() / 2));
  QByteArray stary(8 + 1080, '\0');
  stary[0] = 'P';
  stary[1] = 'R';
  stary[2] = 0x1A;
  stary[3] = char((8 + 1080) & 0xFF);
  stary[4] = char((8 + 1080) >> 8);
  stary[5] = char(200);
  stary.append(QByteArray("\x38\x00\x0a\x00" "\x07\x00\x00\x00\x00\x0a\x00\x05\x00\x63" "\xff\xff", 16));
  UlozZarodek(slozka, QStringLiteral("stary.prj"), stary);
  return 0;
}
