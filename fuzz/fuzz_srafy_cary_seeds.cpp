// Writes the starting corpus of fuzz_srafy_cary into the folder given: every shipped
// PAT and LIN file behind a selector byte of its catalogue.
#include "fuzz/cile/ZarodkyFuzz.h"

#include <QDir>
#include <QFile>

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv, 1, "<data folder with Srafy/ and Cary/>");
  const QDir data(QString::fromLocal8Bit(argv[2]));
  // Even bytes choose the hatches, odd the line types.
  const struct {
    QString Podslozka, Maska;
    char Volba;
  } druhy[] = {{QStringLiteral("Srafy"), QStringLiteral("*.pat"), 0}, {QStringLiteral("Cary"), QStringLiteral("*.lin"), 1}};
  for (const auto& d : druhy) {
    const QDir zdroj(data.filePath(d.Podslozka));
    for (const QString& nazev : zdroj.entryList({d.Maska}, QDir::Files)) {
      QFile f(zdroj.filePath(nazev));
      QFile cil(slozka + nazev);
      if (f.open(QIODevice::ReadOnly) && cil.open(QIODevice::WriteOnly)) cil.write(QByteArray(1, d.Volba) + f.readAll());
    }
  }
  return 0;
}
