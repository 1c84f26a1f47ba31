// A new user's first starts with an upload address in the start-up INI: the report is
// offered after the main window, sent and thanked for; the next start asks nothing; and
// the settings' clean-up removes old cache files.
#include "app/ConfigForm.h"
#include "app/OdeslaniInformaciOPocitaciForm.h"
#include "app/tests/SpusteniTestu.h"
#include "core/TvlIni.h"
#include "core/VlastniData.h"
#include "testing/CasSouboru.h"
#include "testing/ServerHttpTestu.h"
#include "web/DmUdrzba.h"
#include "web/InformaceOPocitaciNastaveni.h"
#include "web/UklidCache.h"
#include "web/Udrzba.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class DiagnostikaPriStartu : public tSpusteniTestu {
protected:
  void TearDown() override {
    UkonciUdrzbuProgramu();
    NastaveniIni = tTvlIni();
    tSpusteniTestu::TearDown();
  }
};

// A cache file written three years ago.
void StaryCacheSoubor(const QString& aSoubor) {
  QDir().mkpath(QFileInfo(aSoubor).path());
  QFile f(aSoubor);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("stary");
  f.close();
  ASSERT_TRUE(ZestarniSoubor(aSoubor, 3 * 365));
}

}  // namespace

TEST_F(DiagnostikaPriStartu, TheReportIsOfferedOnceSentAndTheCachesCleaned) {
  tServerHttpTestu server([](const QByteArray&) { return tServerHttpTestu::tOdpoved{200, "1"}; });
  QFile ini(SlozkaProgramu + QStringLiteral("Tvl.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[Diagnostika]\r\nAdresa=" + server.Adresa().toUtf8() + "/zakaznik/diagnostika.php\r\nToken=abc123\r\n");
  ini.close();
  NastaveniIni.NactiZIniSouboru(SlozkaProgramu + QStringLiteral("Tvl.ini"));
  ASSERT_FALSE(QFile::exists(SouborDiagnostiky()));

  bool nabidnuto = false;
  NaplanujModalniKrok([&](QDialog& d) {
    auto* f = dynamic_cast<TOdeslaniInformaciOPocitaciForm*>(&d);
    ASSERT_NE(f, nullptr);
    nabidnuto = true;
    // The live tests start with the dialog; both run before the user decides.
    f->tmGrafikaInicializaceTimer();
    f->tmGrafikaKrokyTimer();
    f->grab().save(DocasnaSlozkaTestu() + QStringLiteral("diagnostika.png"));
    QTest::mouseClick(f->eOdeslat1, Qt::LeftButton);
    QTest::mouseClick(f->btnOk, Qt::LeftButton);
  });
  {
    TMainForm hlavni;
    Spust(hlavni, {});
    EXPECT_TRUE(nabidnuto);
    EXPECT_TRUE(ZaznamDialogu().Texty().contains(
        QStringLiteral("Děkujeme za odeslání diagnostických informací! Odeslání proběhlo úspěšně.")));
    ASSERT_EQ(server.Prijato().size(), 1u);
    EXPECT_TRUE(server.Prijato()[0].Telo.contains("abc123"));
    EXPECT_TRUE(hlavni.close());
  }
  ZrusModalniKroky();
  VyprazdniKatalogy();

  // The next start offers nothing.
  nabidnuto = false;
  NastavVychoziModalniKrok([&](QDialog& d) {
    if (dynamic_cast<TOdeslaniInformaciOPocitaciForm*>(&d)) nabidnuto = true;
    StiskniEsc(d);
  });
  TMainForm hlavni;
  Spust(hlavni, {});
  EXPECT_FALSE(nabidnuto);
  EXPECT_EQ(server.Prijato().size(), 1u);

  // "Spustit úklid dočasných souborů" in the settings removes old cache files, kept in the
  // user's local folder beside the installed data.
  const QString http = SlozkaMistnichDat() + QStringLiteral("Http-c/server/stary.dat");
  const QString miniatura = SlozkaMistnichDat() + QStringLiteral("Img-c/stara.bmp");
  StaryCacheSoubor(http);
  StaryCacheSoubor(miniatura);
  ASSERT_NE(Udrzba(), nullptr);
  {
    TConfigForm nastaveni(&hlavni, &hlavni);
    nastaveni.aHttpUklid->trigger();
  }
  auto* udrzba = dynamic_cast<TdmUdrzba*>(Udrzba());
  ASSERT_NE(udrzba, nullptr);
  for (int d = 0; d < TdmUdrzba::PocetDruhu; ++d)
    if (tUklidCacheVlakno* v = udrzba->Uklid(static_cast<TdmUdrzba::tDruh>(d))) v->wait();
  EXPECT_FALSE(QFile::exists(http));
  EXPECT_FALSE(QFile::exists(miniatura));
  EXPECT_TRUE(hlavni.close());
}
