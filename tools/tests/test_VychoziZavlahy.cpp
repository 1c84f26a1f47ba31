// The shipped sprinkler databank: built from its text source at build time, it opens,
// sorts and filters; a fault in the source names its line.
#include "databanks/ZavlahyDb.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"
#include "tools/VychoziZavlahy.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(VychoziZavlahy, TheShippedCatalogueOpensSortsAndFilters) {
  tZavlahyDbPostrikovace db;
  db.Nacti(SlozkaDatSestaveni() + SouborZavlahyDb);
  // At least twelve entries are required first, so an empty databank cannot pass by skipping the
  // loop.
  ASSERT_GE(db.Count(), 12);
  for (const auto& p : db.Polozky) {
    SCOPED_TRACE(p->Model.toStdString());
    EXPECT_FALSE(p->Vyrobce.isEmpty());
    EXPECT_GT(p->Prutok(), 0);
    // A rectangular sprinkler is described by width and length, the other types by radius and
    // angle. The larger of the two angles is tested because a range may start at 0, as in 0 to
    // 360.
    if (p->Typ == tpPostrikovacObdelnik) {
      EXPECT_GT(p->Sirka, 0);
      EXPECT_GT(p->Delka, 0);
    } else {
      EXPECT_GT(p->Polomer(), 0);
      EXPECT_GT(std::max(p->UhelOd(), p->UhelDo()), 0);
    }
  }
  // Pop-up sprays, rotors and drippers.
  EXPECT_EQ(db.Vyber(QStringLiteral("kapka"), QStringLiteral("kapkovač")).size(), 3u);
  EXPECT_GE(db.Vyber(QString(), QStringLiteral("ROTA")).size(), 2u);
  std::vector<tZavlahyDbPostrikovac*> vse = db.Vyber(QString(), QString());
  tZavlahyDbPostrikovace::SeradVyber(vse);
  // Starting at 1 keeps i - 1 in range. Equal manufacturers may stand side by side, so 0 is
  // accepted.
  for (size_t i = 1; i < vse.size(); ++i)
    EXPECT_LE(QString::localeAwareCompare(vse[i - 1]->Vyrobce.toLower(), vse[i]->Vyrobce.toLower()), 0);
}

TEST(VychoziZavlahy, AFaultInTheSourceNamesItsLine) {
  QTemporaryDir slozka;
  const QString csv = slozka.filePath(QStringLiteral("Zavlahy.csv"));
  const QByteArray data =
      "Typ,Vyrobce,Model,Popis,PrumerPotrubi,Zavit,TlakOd,TlakDo,PrutokOd,PrutokDo,VysuvOd,VysuvDo,PolomerOd,"
      "PolomerDo,UhelOd,UhelDo,Sirka,Delka,Cena\n"
      "kruh,Aquaterra,AT-S05,Popis,0.5,1,1.5,2.1,x,0.25,0.05,0.05,2.4,4.6,0,360,,,95\n";
  QFile cil(csv);
  ASSERT_TRUE(cil.open(QIODevice::WriteOnly));
  cil.write(data);
  // Closing writes out the buffered text before the build reads the file.
  cil.close();
  try {
    VytvorVychoziZavlahy(csv, slozka.path());
    ADD_FAILURE() << "built";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Zavlahy.csv, řádek 2: „x“ není číslo"));
  }
  // A failed build must leave no databank behind.
  EXPECT_FALSE(QFile::exists(slozka.filePath(SouborZavlahyDb)));
}
