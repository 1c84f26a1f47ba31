// Writes the starting corpus of fuzz_onz into the folder given: an empty archive, one of
// a window, a door and a band, and the same cut short.
#include "fuzz/cile/ProstrediFuzz.h"
#include "fuzz/cile/ZarodkyFuzz.h"

#include "editors/ObjektyNaZdiArchiv.h"

#include <QFile>

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv);
  tObjektyNaZdiArchiv archiv;
  archiv.ZapisDoSouboru(slozka + QStringLiteral("prazdny.dat"));
  for (const int druh : {0, 1, 2}) {
    auto p = std::make_unique<tObjektNaZdiArchiv>();
    p->fPoradi = druh;
    p->fObjektNaZdi.PrickyPoziceSvisle = {30, 60};
    p->fObjektNaZdi.PudorysZpusobOteviraniDveri = druh == 1 ? zodOtocneDvereLeve : zodZadne;
    archiv.Polozky.push_back(std::move(p));
  }
  archiv.ZapisDoSouboru(slozka + QStringLiteral("tri.dat"));
  QFile f(slozka + QStringLiteral("tri.dat"));
  if (f.open(QIODevice::ReadOnly)) UlozZarodek(slozka, QStringLiteral("tri-pulka.dat"), f.readAll().left(300));
  return 0;
}
