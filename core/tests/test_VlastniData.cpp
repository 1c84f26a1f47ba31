#include "core/VlastniData.h"

#include "core/Slozky.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// A program folder with its data folder, the system's shared data and the user's two
// folders, all in a folder of the test's own.
class VlastniData : public ::testing::Test {
protected:
  void SetUp() override {
    fPuvodni = {SlozkaProgramu, SlozkaDat, SlozkaSpolecnychDat, SlozkaUzivatele, SlozkaUzivateleMistni};
    fKoren = DocasnaSlozkaTestu();
    SlozkaProgramu = fKoren + QStringLiteral("program/");
    SlozkaDat = SlozkaProgramu + QStringLiteral("Data/");
    SlozkaSpolecnychDat = fKoren + QStringLiteral("share/TVL/");
    SlozkaUzivatele = fKoren + QStringLiteral("home/.local/share/TVL/");
    SlozkaUzivateleMistni = fKoren + QStringLiteral("home/.local/state/TVL/");
    QDir().mkpath(SlozkaDat);
  }
  void TearDown() override {
    SlozkaProgramu = fPuvodni[0];
    SlozkaDat = fPuvodni[1];
    SlozkaSpolecnychDat = fPuvodni[2];
    SlozkaUzivatele = fPuvodni[3];
    SlozkaUzivateleMistni = fPuvodni[4];
  }

  static void Zapis(const QString& aSoubor, const QByteArray& aObsah) {
    QDir().mkpath(QFileInfo(aSoubor).path());
    QFile f(aSoubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(aObsah);
  }
  static QByteArray Obsah(const QString& aSoubor) {
    QFile f(aSoubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // An installed file: nobody may write it.
  static void Dodany(const QString& aSoubor, const QByteArray& aObsah) {
    Zapis(aSoubor, aObsah);
    QFile::setPermissions(aSoubor, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  }

  QString fKoren;
  std::vector<QString> fPuvodni;
};

}  // namespace

// The user's folders hold the changes only while the data folder is the installed one.
TEST_F(VlastniData, ZmenyVeSlozceUzivateleJenUDodanychDat) {
  const struct {
    QString Dat;
    bool Dodana;
  } pripady[] = {
      {SlozkaProgramu + QStringLiteral("Data/"), true},
      {SlozkaSpolecnychDat, true},
      {fKoren + QStringLiteral("zvolena/"), false},  // the user's choice (/D, settings)
      {SlozkaUzivatele, false},
  };
  for (const auto& p : pripady) {
    SlozkaDat = p.Dat;
    const tUmisteniDat u = UmisteniDat();
    EXPECT_EQ(u.Dodana, p.Dat);
    EXPECT_EQ(u.Vlastni, p.Dodana ? SlozkaUzivatele : p.Dat) << p.Dat.toStdString();
    EXPECT_EQ(SlozkaMistnichDat(), p.Dodana ? SlozkaUzivateleMistni : p.Dat) << p.Dat.toStdString();
  }
  SlozkaDat.clear();
  EXPECT_EQ(SlozkaMistnichDat(), QString());
}

// The shipped file is read until the first save, which goes to the user's copy; from
// then on the copy is read, and the shipped file is never touched.
TEST_F(VlastniData, DodanySouborSeCteDokudUzivatelNemaKopii) {
  Dodany(SlozkaDat + QStringLiteral("Zavlahy1.dat"), "dodany");
  EXPECT_EQ(DataKeCteni(QStringLiteral("Zavlahy1.dat")), SlozkaDat + QStringLiteral("Zavlahy1.dat"));
  const QString ulozeni = DataKUlozeni(QStringLiteral("Modely01/A.dat"));
  EXPECT_EQ(ulozeni, SlozkaUzivatele + QStringLiteral("Modely01/A.dat"));
  EXPECT_TRUE(QFileInfo(SlozkaUzivatele + QStringLiteral("Modely01")).isDir());

  const QString kopie = UmisteniDat().VlastniKopie(QStringLiteral("Zavlahy1.dat"));
  EXPECT_EQ(kopie, SlozkaUzivatele + QStringLiteral("Zavlahy1.dat"));
  EXPECT_EQ(Obsah(kopie), QByteArray("dodany"));
  EXPECT_TRUE(QFileInfo(kopie).isWritable() || QFileInfo(kopie).permission(QFile::WriteOwner));
  Zapis(kopie, "uzivatele");
  // Made once: the user's copy is not copied over again.
  EXPECT_EQ(UmisteniDat().VlastniKopie(QStringLiteral("Zavlahy1.dat")), kopie);
  EXPECT_EQ(Obsah(kopie), QByteArray("uzivatele"));
  EXPECT_EQ(DataKeCteni(QStringLiteral("Zavlahy1.dat")), kopie);
  EXPECT_EQ(Obsah(SlozkaDat + QStringLiteral("Zavlahy1.dat")), QByteArray("dodany"));

  EXPECT_THROW(UmisteniDat().VlastniKopie(QStringLiteral("Chybi.dat")), EWriteError);
  EXPECT_FALSE(QFileInfo::exists(SlozkaUzivatele + QStringLiteral("Chybi.dat")));
}

// A file changed in place is read from the shipped one; its first change moves to the
// user's copy at the same position.
TEST_F(VlastniData, SouborNaMisteSeKopirujeAzPriZmene) {
  Dodany(SlozkaDat + QStringLiteral("Dreviny.dat"), "0123456789");
  {
    tSouborDatNaMiste soubor(UmisteniDat(), QStringLiteral("Dreviny.dat"));
    EXPECT_EQ(soubor.Cesta(), SlozkaDat + QStringLiteral("Dreviny.dat"));
    char c[4] = {};
    soubor.Cteni().SetPosition(2);
    soubor.Cteni().ReadBuffer(c, 3);
    EXPECT_STREQ(c, "234");
    EXPECT_FALSE(QFileInfo::exists(SlozkaUzivatele + QStringLiteral("Dreviny.dat")));
    soubor.Zapis().WriteBuffer("ab", 2);
    EXPECT_EQ(soubor.Cesta(), SlozkaUzivatele + QStringLiteral("Dreviny.dat"));
    soubor.Zapis().WriteBuffer("c", 1);
  }
  EXPECT_EQ(Obsah(SlozkaUzivatele + QStringLiteral("Dreviny.dat")), QByteArray("01234abc89"));
  EXPECT_EQ(Obsah(SlozkaDat + QStringLiteral("Dreviny.dat")), QByteArray("0123456789"));
  // The next opening reads the user's copy.
  tSouborDatNaMiste znovu(UmisteniDat(), QStringLiteral("Dreviny.dat"));
  EXPECT_EQ(znovu.Cesta(), SlozkaUzivatele + QStringLiteral("Dreviny.dat"));

  EXPECT_THROW(tSouborDatNaMiste(UmisteniDat(), QStringLiteral("Chybi.dat")), EFOpenError);
}

// What an older build saved into the data folder moves to the user's folder once, each
// move in the log; a copy the user has already and the shipped databank stay as they are.
TEST_F(VlastniData, StaraDataUzivateleSePrestehujiJednou) {
  Zapis(SlozkaDat + QStringLiteral("Poznamky.dat"), "poznamky");
  Zapis(SlozkaDat + QStringLiteral("Modely01/0001.dat"), "model");
  Zapis(SlozkaDat + QStringLiteral("Ceniky.dat"), "stare ceniky");
  Zapis(SlozkaUzivatele + QStringLiteral("Ceniky.dat"), "ceniky uzivatele");
  Zapis(SlozkaDat + QStringLiteral("Dreviny.dat"), "databanka");

  PrevezmiVlastniDataZeSlozkyDat();
  EXPECT_EQ(Obsah(SlozkaUzivatele + QStringLiteral("Poznamky.dat")), QByteArray("poznamky"));
  EXPECT_EQ(Obsah(SlozkaUzivatele + QStringLiteral("Modely01/0001.dat")), QByteArray("model"));
  EXPECT_FALSE(QFileInfo::exists(SlozkaDat + QStringLiteral("Poznamky.dat")));
  EXPECT_FALSE(QFileInfo::exists(SlozkaDat + QStringLiteral("Modely01")));
  EXPECT_EQ(Obsah(SlozkaUzivatele + QStringLiteral("Ceniky.dat")), QByteArray("ceniky uzivatele"));
  EXPECT_EQ(Obsah(SlozkaDat + QStringLiteral("Ceniky.dat")), QByteArray("stare ceniky"));
  EXPECT_TRUE(QFileInfo::exists(SlozkaDat + QStringLiteral("Dreviny.dat")));
  EXPECT_FALSE(QFileInfo::exists(SlozkaUzivatele + QStringLiteral("Dreviny.dat")));
  const QByteArray log = Obsah(SlozkaUzivateleMistni + QStringLiteral("Hlaseni.log"));
  EXPECT_TRUE(log.contains("Poznamky.dat")) << log.toStdString();
  EXPECT_TRUE(log.contains("Modely01")) << log.toStdString();
  EXPECT_FALSE(log.contains("Ceniky.dat")) << log.toStdString();

  // Once: a second start finds nothing to move.
  Zapis(SlozkaUzivatele + QStringLiteral("Poznamky.dat"), "nove poznamky");
  PrevezmiVlastniDataZeSlozkyDat();
  EXPECT_EQ(Obsah(SlozkaUzivatele + QStringLiteral("Poznamky.dat")), QByteArray("nove poznamky"));
  EXPECT_EQ(Obsah(SlozkaUzivateleMistni + QStringLiteral("Hlaseni.log")), log);
}
