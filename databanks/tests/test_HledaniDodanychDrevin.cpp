// Every plant of the shipped databank can be found by what a user types and by the name
// an inventory list gives it.
#include "databanks/HledaniDrevin.h"
#include "databanks/PodobnostNazvu.h"

#include "databanks/tests/DatabankaProHledani.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

TEST(HledaniDodanychDrevin, KazdaRostlinaSeNajdePodleSvychNazvu) {
  // The program folder is the one above bin/; the build puts the shipped data there.
  const QString soubor = QCoreApplication::applicationDirPath() + QStringLiteral("/../Data/Dreviny.dat");
  if (!QFile::exists(soubor)) GTEST_SKIP() << "no shipped databank beside the test program";
  const QString kopie = DocasnaSlozkaTestu() + QStringLiteral("Dreviny.dat");
  ASSERT_TRUE(QFile::copy(soubor, kopie));

  tCeskeRazeni cesky;
  tDreviny dreviny(kopie);
  ASSERT_GT(dreviny.PocetPolozekCelkem(), 0);
  tHledaniPodobnychDrevin hledani(dreviny);
  for (Integer i = 0; i < dreviny.PocetPolozekCelkem(); ++i) {
    const tDrevina* d = dreviny.RStrom_P(i);
    const QString lat = d->DejNazevVedecky(), ces = d->DejNazevCesky();

    const Integer podobna = hledani.NajdiNejpodobnejsi(lat);
    ASSERT_GE(podobna, 0) << lat.toStdString();
    EXPECT_EQ(NormalizujNazevRostliny(dreviny.RStrom_P(podobna)->DejNazevVedecky()), NormalizujNazevRostliny(lat));

    dreviny.NastavRaditCes(false);
    EXPECT_GE(dreviny.NajdiObecny(UpravHledanyText(lat, false), false), 0) << lat.toStdString();
    dreviny.NastavRaditCes(true);
    if (!ces.isEmpty()) {
      EXPECT_GE(dreviny.NajdiObecny(UpravHledanyText(ces, true), true), 0) << ces.toStdString();
    }
  }
}
