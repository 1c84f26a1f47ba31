// Writes the starting corpus of fuzz_diagnostika into the folder given: a report of this
// computer, a schedule a year ahead and one for never, and a record of clean-ups.
#include "fuzz/cile/ProstrediFuzz.h"
#include "fuzz/cile/ZarodkyFuzz.h"

#include "core/Datumy.h"
#include "platform/Proud.h"
#include "web/InformaceOPocitaci.h"
#include "web/InformaceOPocitaciNastaveni.h"

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv);
  tInformaceOPocitaci info;
  info.ZjistiInformace();
  info.NastavMonitory({{true, 144, 2560, 1440}, {false, 96, 1920, 1080}});
  TMemoryStream xml;
  info.DejHodnotyXml(&xml);
  UlozZarodek(slozka, QStringLiteral("zprava.xml"), xml.DejByteArray());
  tInformaceOPocitaciNastaveni plan;
  plan.NaplanujPristiOdeslani(TedJakoTDateTime() + 365);
  TMemoryStream rok;
  plan.ZapisNastaveni(rok);
  UlozZarodek(slozka, QStringLiteral("za-rok.dat"), rok.DejByteArray());
  plan.ZakazOdesilani();
  TMemoryStream nikdy;
  plan.ZapisNastaveni(nikdy);
  UlozZarodek(slozka, QStringLiteral("nikdy.dat"), nikdy.DejByteArray());
  UlozZarodek(slozka, QStringLiteral("udrzba.ini"),
              "[Http]\nMinulyUklid=15.12.2026 10:00:00\n\n[ObrazkyCache]\nMinulyUklid=01.02.2026 08:30:00\n\n"
              "[ModelStromuSnimkyCache]\nMinulyUklid=nesmysl\n");
  return 0;
}
