// Writes the starting corpus of fuzz_inventarizace into the folder given: an inventory
// workbook as our spreadsheet writer makes it and the sound .xlsx and .ods the target
// builds around one part, whole and part by part, each behind the byte that chooses.
#include "fuzz/cile/SesitFuzz.h"
#include "fuzz/cile/ZarodkyFuzz.h"

#include "core/XlsxExport.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray Precti(const QString& aSoubor) {
  QFile f(aSoubor);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv);
  QTemporaryDir docasna;
  const QString xlsx = docasna.filePath(QStringLiteral("nase.xlsx"));
  tXlsxExport e(xlsx, 6, QStringLiteral("TT...."),
                {QStringLiteral("Kód"), QStringLiteral("Název taxonu"), QStringLiteral("Výška"),
                 QStringLiteral("Plocha"), QStringLiteral("Kolmice"), QStringLiteral("Staničení")});
  e.Pripoj();
  e.ZapisRadek({QStringLiteral("1"), QStringLiteral("Tilia cordata"), QStringLiteral("10 - 20"), {}, 2.0, 10.0});
  e.ZapisRadek({QStringLiteral("2"), QStringLiteral("Acer"), {}, 12.0, QStringLiteral("0;4"), QStringLiteral("0;3")});
  e.Odpoj();
  UlozZarodek(slozka, QStringLiteral("nase.xlsx"), QByteArray(1, 0) + Precti(xlsx));
  const struct {
    const char* Nazev;
    char Volba;
    tCastiZipu Casti;
  } sesity[] = {{"sesit.xlsx", 0, CastiSesituXlsx()}, {"sesit.ods", 0, CastiSesituOds()}};
  for (const auto& s : sesity) {
    const QString soubor = docasna.filePath(QLatin1String(s.Nazev));
    if (UlozZip(soubor, s.Casti)) UlozZarodek(slozka, QLatin1String(s.Nazev), QByteArray(1, s.Volba) + Precti(soubor));
  }
  const tCastiZipu x = CastiSesituXlsx();
  UlozZarodek(slozka, QStringLiteral("list.xml"), QByteArray(1, 1) + x[3].second);
  UlozZarodek(slozka, QStringLiteral("texty.xml"), QByteArray(1, 2) + x[2].second);
  UlozZarodek(slozka, QStringLiteral("sesit.xml"), QByteArray(1, 3) + x[0].second);
  UlozZarodek(slozka, QStringLiteral("obsah.xml"), QByteArray(1, 4) + CastiSesituOds()[1].second);
}
