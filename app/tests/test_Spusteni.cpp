#include "app/Spusteni.h"
#include "databanks/NoveKresbyCache.h"
#include "app/tests/SlozkaProgramuTestu.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>

#include "core/Konfigurace.h"
#include "core/PouziteBarvy.h"
#include "core/PrikazovyRadek.h"
#include "core/Proudy.h"
#include "core/Slozky.h"
#include "databanks/Dreviny.h"
#include "databanks/ZavlahyDb.h"
#include "elements/PouziteSrafy.h"
#include "platform/Proud.h"
#include "resources/DruhyCar.h"
#include "resources/SrafovaniSeznam.h"
#include "testing/TestSupport.h"
#include "web/WmsServery.h"

namespace {

class Spusteni : public tSlozkaProgramuTestu {
protected:
  void Zapis(const QString& aSoubor, const QByteArray& aData) {
    QFile f(fData + aSoubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(aData);
  }
};

}  // namespace

TEST_F(Spusteni, NactePodleKonfiguraceDatabankuAKatalogy) {
  PripravBehProgramu();
  // The folders come from Config.dat, so it was read before they were settled.
  EXPECT_EQ(SlozkaDat, fData);
  EXPECT_EQ(SlozkaTextur, fData);
  EXPECT_TRUE(QFileInfo(fKoren + QStringLiteral("autosave")).isDir());
  EXPECT_TRUE(QFileInfo(fKoren + QStringLiteral("projekty")).isDir());

  NactiDatabankyAKatalogy();
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty()) << ZaznamDialogu().Texty().join('\n').toStdString();
  ASSERT_TRUE(Dreviny);
  EXPECT_GT(Dreviny->PocetPolozekCelkem(), 700);
  EXPECT_GE(SrafovaniSeznam.Count(), 47);
  EXPECT_GE(ZavlahyDb().Count(), 12) << "the shipped sprinkler catalogue";
  EXPECT_EQ(DruhyCarSeznam.DejCiselneKody().size(), 16u);
  EXPECT_EQ(SeznamPouzitychBarev().Count(), 0);
  EXPECT_EQ(PouziteSrafy.Count(), 0);
  // No file yet: the palette colours.
  ASSERT_EQ(PouziteMaterialy().Count(), 60);
  EXPECT_EQ(PouziteMaterialy().Dej(0)->Barva1Bgra, StandardniPaletaBgra[1]);
  // The new-style drawings are registered below the texture folder at the configured
  // size, none of them read yet.
  EXPECT_EQ(NoveKresby().ZakladniSlozka(), SlozkaTextur);
  EXPECT_EQ(NoveKresby().NacitatVelikost(), Konfigurace().NoveKresbyVelikostPx());
  ASSERT_EQ(NoveKresby().Count(), 24);
  for (Integer i = 0; i < NoveKresby().Count(); ++i) {
    EXPECT_EQ(NoveKresby().Items(i)->IdKresby(), IdyDodavanychNovychKreseb()[size_t(i)]);
    EXPECT_FALSE(NoveKresby().Items(i)->Ok() || NoveKresby().Items(i)->Chyba());
  }
  EXPECT_EQ(NoveKresby().Items(3)->SouborKresba(), SlozkaTextur + QStringLiteral("Vdn1024/n07.png"));
}

// A damaged list of recent choices is reported, and the start-up goes on to read the
// next one instead of ending the program.
TEST_F(Spusteni, PoskozenySeznamOznamiAPokracuje) {
  PripravBehProgramu();
  SeznamPouzitychBarev().PridejBarvu(0xFF112233);
  ASSERT_TRUE(SeznamPouzitychBarev().TryToWrite(fData + QStringLiteral("Barvy.dat")));
  tSrafovaniVPudoryseObj srafy;
  PouziteSrafy.PridejPouziteSrafy(&srafy);
  PouziteSrafy.TryToWrite(fData + QStringLiteral("Srafy.dat"));
  QFile barvy(fData + QStringLiteral("Barvy.dat"));
  ASSERT_TRUE(barvy.open(QIODevice::ReadOnly));
  const QByteArray celeBarvy = barvy.readAll();
  QFile srafySoubor(fData + QStringLiteral("Srafy.dat"));
  ASSERT_TRUE(srafySoubor.open(QIODevice::ReadOnly));
  const QByteArray celeSrafy = srafySoubor.readAll();

  struct tPripad {
    const char* Soubor;
    QByteArray Barvy;
    QByteArray Srafy;
    int32_t PocetBarev;
    int32_t PocetSraf;
  };
  const tPripad pripady[] = {
      {"Barvy.dat", celeBarvy.left(5), celeSrafy, 0, 1},
      {"Srafy.dat", celeBarvy, celeSrafy.left(14), 1, 0},
  };
  for (const auto& p : pripady) {
    Zapis(QStringLiteral("Barvy.dat"), p.Barvy);
    Zapis(QStringLiteral("Srafy.dat"), p.Srafy);
    ZaznamDialogu().Vymaz();
    VyprazdniKatalogy();
    EXPECT_NO_THROW(NactiDatabankyAKatalogy()) << p.Soubor;
    const QStringList texty = ZaznamDialogu().Texty();
    ASSERT_EQ(texty.size(), 1) << p.Soubor;
    EXPECT_TRUE(texty[0].startsWith(QStringLiteral("Při načítání souboru ") + fData + QString::fromLatin1(p.Soubor)))
        << texty[0].toStdString();
    EXPECT_EQ(SeznamPouzitychBarev().Count(), p.PocetBarev) << p.Soubor;
    EXPECT_EQ(PouziteSrafy.Count(), p.PocetSraf) << p.Soubor;
  }
}

// A damaged sprinkler databank is reported, leaves the catalogue empty and its file as
// it was: the window saves only after a change the user makes.
TEST_F(Spusteni, PoskozenaDatabankaPostrikovacuSeOznamiANezmeni) {
  PripravBehProgramu();
  QFile soubor(fData + SouborZavlahyDb);
  ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
  const QByteArray poskozena = soubor.readAll().left(40);
  soubor.close();
  Zapis(SouborZavlahyDb, poskozena);
  ZaznamDialogu().Vymaz();
  EXPECT_NO_THROW(NactiDatabankyAKatalogy());
  const QStringList texty = ZaznamDialogu().Texty();
  ASSERT_EQ(texty.size(), 1);
  EXPECT_TRUE(texty[0].startsWith(QStringLiteral("Při načítání souboru ") + fData + SouborZavlahyDb)) << texty[0].toStdString();
  EXPECT_EQ(ZavlahyDb().Count(), 0);
  ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
  EXPECT_EQ(soubor.readAll(), poskozena);
  EXPECT_FALSE(QFile::exists(fData + QStringLiteral("Zavlahy1.bak")));
}

TEST_F(Spusteni, BezDatabankyRostlinStartKonci) {
  PripravBehProgramu();
  QFile::remove(fData + QStringLiteral("Dreviny.dat"));
  EXPECT_THROW(NactiDatabankyAKatalogy(), Exception);
  EXPECT_FALSE(Dreviny);
}

TEST(BublinkovaNapoveda, VypnutaNeukazeNicZapnutaVydrziMinutu) {
  QWidget prvek;
  prvek.setToolTip(QStringLiteral("Posun"));
  prvek.resize(50, 20);
  prvek.show();
  for (bool zobrazovat : {false, true}) {
    NastavBublinkovouNapovedu(zobrazovat);
    QHelpEvent udalost(QEvent::ToolTip, QPoint(5, 5), prvek.mapToGlobal(QPoint(5, 5)));
    EXPECT_TRUE(QApplication::sendEvent(&prvek, &udalost));
    EXPECT_EQ(QToolTip::isVisible(), zobrazovat);
    if (zobrazovat) EXPECT_EQ(QToolTip::text(), QStringLiteral("Posun"));
  }
  QToolTip::hideText();
  NastavBublinkovouNapovedu(true);
}

// The user's WMS servers are written back at the end in the current format, the old
// file kept as the backup; a data folder that cannot be written is only reported.
TEST(SeznamWmsServeru, IsSavedAtTheEndInTheCurrentFormat) {
  ZaznamDialogu().Vymaz();
  const QString slozka = DocasnaSlozkaTestu();
  const QString soubor = slozka + QStringLiteral("WmsSrvrs.dat");
  TMemoryStream stary;
  stary.WriteBuffer("WMS\x1A", 4);
  stary.WriteValue<uint16_t>(4800);
  stary.WriteValue<int32_t>(0);
  stary.WriteValue<int32_t>(1);
  stary.WriteValue<uint16_t>(7);
  for (const char* t : {"Kraj", "http://kraj.example/wms", ""}) ZapisAnsiString(stary, QString::fromLatin1(t));
  stary.SaveToFile(soubor);
  tWmsServeryInfo seznam(soubor);
  ASSERT_EQ(seznam.Servery.size(), 1u);
  UlozSeznamWmsServeru(seznam);
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray hlavicka = f.read(6);
  EXPECT_EQ(static_cast<uint8_t>(hlavicka[4]) | static_cast<uint8_t>(hlavicka[5]) << 8, 6250);
  EXPECT_TRUE(QFileInfo::exists(slozka + QStringLiteral("WmsSrvrs.bak")));
  EXPECT_EQ(tWmsServeryInfo(soubor).Servery.at(0)->Adresa, QStringLiteral("http://kraj.example/wms"));

  // Nobody changed the list since: it is not written again, not even its backup made.
  QFile::remove(slozka + QStringLiteral("WmsSrvrs.bak"));
  const QDateTime zapsano = QFileInfo(soubor).lastModified();
  UlozSeznamWmsServeru(tWmsServeryInfo(soubor));
  UlozSeznamWmsServeru(seznam);
  EXPECT_EQ(QFileInfo(soubor).lastModified(), zapsano);
  EXPECT_FALSE(QFileInfo::exists(slozka + QStringLiteral("WmsSrvrs.bak")));
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());

  // A file that cannot be written (a folder in its place, which stops root too): a
  // message in Czech, and the program goes on.
  QFile::remove(soubor);
  ASSERT_TRUE(QDir().mkpath(soubor));
  seznam.Servery.push_back(std::make_unique<tWmsServerInfo>(tWmsServerInfo{QStringLiteral("Obec"), QStringLiteral("http://obec.example/wms"), {}}));
  UlozSeznamWmsServeru(seznam);
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
  EXPECT_TRUE(ZaznamDialogu().Texty().constFirst().startsWith(QStringLiteral("Seznam WMS serverů (")));
}
