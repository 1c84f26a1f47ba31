// Writes the starting corpus of fuzz_poznamky into the folder given: no notes, notes of a
// woody plant and a perennial, and the same cut short.
#include "fuzz/cile/ProstrediFuzz.h"
#include "fuzz/cile/ZarodkyFuzz.h"

#include "databanks/VlastniUdajeORostlinach.h"

#include <QFile>

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv);
  tVlastniUdajeORostlinach poznamky;
  poznamky.Zapis(slozka + QStringLiteral("prazdne.dat"));
  for (const Byte skupina : {Byte{0}, Byte{10}}) {
    auto u = std::make_unique<tVlastniUdajORostline>();
    u->Skupina = skupina;
    u->Cislo = 7;
    u->Popis = QStringLiteral("Ke zdi,\r\nstín snáší");
    poznamky.WriteItem(std::move(u));
  }
  poznamky.Zapis(slozka + QStringLiteral("dve.dat"));
  QFile f(slozka + QStringLiteral("dve.dat"));
  if (f.open(QIODevice::ReadOnly)) UlozZarodek(slozka, QStringLiteral("dve-pulka.dat"), f.readAll().left(30));
  return 0;
}
