// Every input that ever crashed, hung or exhausted a fuzz target is kept in
// fuzz/regrese/<target>/ and goes through the target's body again here.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstdlib>

TEST(RegreseFuzz, KazdyUlozenyVstupProjdeBezPadu) {
  const char* koren = std::getenv("TVL_FUZZ_REGRESE");
  ASSERT_NE(koren, nullptr);
  PripravProstrediFuzz();
  int pocet = 0;
  for (const tCilFuzz& cil : CileFuzz) {
    const QDir slozka(QString::fromLocal8Bit(koren) + QStringLiteral("/") + QLatin1String(cil.Nazev));
    for (const QString& nazev : slozka.entryList(QDir::Files, QDir::Name)) {
      SCOPED_TRACE((QLatin1String(cil.Nazev) + QStringLiteral("/") + nazev).toStdString());
      QFile f(slozka.filePath(nazev));
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      const QByteArray data = f.readAll();
      cil.Telo(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size())));
      ++pocet;
    }
  }
  // The folder is there and holds the inputs: an empty run would prove nothing.
  EXPECT_GT(pocet, 0);
}
