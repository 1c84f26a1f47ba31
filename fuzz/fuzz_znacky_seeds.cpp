// Writes the starting corpus of fuzz_znacky into the folder given: an empty symbol file
// and one with a symbol of each kind, a drawn one holding every kind of part.
#include "fuzz/cile/ZarodkyFuzz.h"

#include "plantlook/ZnackyRostlin.h"
#include "plantlook/ZnackySoubor.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

void Uloz(tZnacky& aZnacky, const QString& aSlozka, const QString& aNazev) {
  QTemporaryDir docasna;
  const QString soubor = docasna.filePath(QStringLiteral("Znacky.dat"));
  ZapisZnacky(aZnacky, soubor);
  QFile f(soubor);
  if (f.open(QIODevice::ReadOnly)) UlozZarodek(aSlozka, aNazev, f.readAll());
}

}  // namespace

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv);
  tZnacky znacky;
  Uloz(znacky, slozka, QStringLiteral("prazdne"));
  auto kreslena = std::make_unique<tNormalniZnacka>();
  kreslena->Popis = QStringLiteral("kreslená");
  kreslena->ZobrazitStred = true;
  kreslena->Elementy.Polozky.push_back(std::make_unique<tElementKruznice>());
  auto cara = std::make_unique<tElementCara>();
  cara->Body = {{0, 0}, {0.5, 0.5}, {-0.5, 0.5}, {0, 0}};
  cara->Srafovat = 1;
  kreslena->Elementy.Polozky.push_back(std::move(cara));
  auto krivka = std::make_unique<tElementKrivka>();
  krivka->Body = {{-1, 0}, {0, 1}, {1, 0}};
  kreslena->Elementy.Polozky.push_back(std::move(krivka));
  znacky.Pridej(std::move(kreslena));
  znacky.Pridej(std::make_unique<tFraktalniZnacka>());
  auto obrazkova = std::make_unique<tObrazkovaZnacka>();
  obrazkova->SetSouborSObrazkem(QStringLiteral("obrazek.png"));
  znacky.Pridej(std::move(obrazkova));
  Uloz(znacky, slozka, QStringLiteral("vsechny-druhy"));
  return 0;
}
