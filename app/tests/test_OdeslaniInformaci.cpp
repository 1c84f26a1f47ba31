// The diagnostics report dialog, its schedule, the upload and the reminder at start.
#include "app/MainForm.h"
#include "app/OdeslaniInformaciOPocitaciForm.h"
#include "core/Datumy.h"
#include "core/Konfigurace.h"
#include "core/Slozky.h"
#include "core/TvlIni.h"
#include "platform/ModalniBeh.h"
#include "platform/Proud.h"
#include "testing/ServerHttpTestu.h"
#include "testing/TestSupport.h"
#include "web/InformaceOPocitaci.h"
#include "web/InformaceOPocitaciNastaveni.h"
#include "widgets/MrizkaBarev.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A data folder and start-up INI of its own.
class OdeslaniInformaci : public ::testing::Test {
protected:
  // Saves the three globals the tests change, so that TearDown can put them back for tests
  // elsewhere in the program. The default modal step rejects a dialog, so one that no test planned
  // for does not wait for a user.
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    ZrusModalniKroky();
    NastavVychoziModalniKrok([](QDialog& d) { d.reject(); });
    fSlozkaDat = SlozkaDat;
    fIni = NastaveniIni;
    fKonfigurace = Konfigurace();
    // The counter gives each test its own folder (diagnostika1/, diagnostika2/ and so on), so a
    // schedule written by one test is not found by the next.
    SlozkaDat = DocasnaSlozkaTestu() + QStringLiteral("diagnostika%1/").arg(++fCitac);
    QDir().mkpath(SlozkaDat);
    // Tests start without an address; those that need one set it themselves, before they make the
    // dialog.
    NastaveniIni.DiagnostikaAdresa.clear();
    NastaveniIni.DiagnostikaToken = QStringLiteral("k3y9x2m7q1w8e4r6t0y5u3i2o9p1aa");
  }
  void TearDown() override {
    ZrusModalniKroky();
    NastavVychoziModalniKrok(nullptr);
    SlozkaDat = fSlozkaDat;
    NastaveniIni = fIni;
    Konfigurace() = fKonfigurace;
  }

  // Reads the schedule back from the file through a fresh object, so the tests check what was
  // really written and not what a dialog holds in memory.
  static double Plan() {
    tInformaceOPocitaciNastaveni n;
    n.NactiNastaveni(SouborDiagnostiky());
    return n.PristiOdeslani();
  }
  // Midnight of today as a day number, so that adding 365 gives a whole day that can be compared
  // with the stored plan.
  static double Dnes() { return DatumCasNaDny(QDateTime(QDate::currentDate(), QTime(0, 0))); }
  // Clicks as a user does, so a check box toggles from its present state: on a box that starts
  // checked, one click clears it.
  static void Klikni(QAbstractButton* aTlacitko) { QTest::mouseClick(aTlacitko, Qt::LeftButton); }

private:
  QString fSlozkaDat;
  tTvlIni fIni;
  tConfig fKonfigurace;
  // Static because googletest makes a new fixture object for each test; an ordinary member would
  // start from 0 every time and all tests would share one folder.
  static inline int fCitac = 0;
};

}  // namespace

TEST_F(OdeslaniInformaci, TheButtonFollowsTheChoice) {
  TOdeslaniInformaciOPocitaciForm f;
  f.show();
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Odeslání diagnostických informací o počítači"));
  EXPECT_FALSE(f.eOdeslat1->isChecked());
  EXPECT_FALSE(f.eOdeslat0->isChecked());
  EXPECT_TRUE(f.eDotazatPriste->isChecked());
  EXPECT_FALSE(f.btnOk->isEnabled());
  // Without an address nothing can be sent, and the choice says why.
  EXPECT_FALSE(f.eOdeslat1->isEnabled());
  EXPECT_TRUE(f.eOdeslat1->toolTip().contains(QStringLiteral("[Diagnostika]")));
  // This clears the box, which starts checked. It is no answer to whether to send, so OK must stay
  // disabled.
  Klikni(f.eDotazatPriste);
  EXPECT_FALSE(f.btnOk->isEnabled());
  Klikni(f.eOdeslat0);
  EXPECT_TRUE(f.btnOk->isEnabled());
  EXPECT_EQ(f.btnOk->text(), QStringLiteral("&OK, neodesílat"));
  EXPECT_EQ(f.btnOk->toolTip(), QStringLiteral("Diagnostické informace nebudou odeslány"));

  NastaveniIni.DiagnostikaAdresa = QStringLiteral("https://tvl.example/zakaznik/diagnostika.php");
  TOdeslaniInformaciOPocitaciForm s;
  s.show();
  ASSERT_TRUE(s.eOdeslat1->isEnabled());
  Klikni(s.eOdeslat1);
  EXPECT_EQ(s.btnOk->text(), QStringLiteral("&OK, odeslat"));
  // An address in the clear to another computer counts as none.
  NastaveniIni.DiagnostikaAdresa = QStringLiteral("http://tvl.example/zakaznik/diagnostika.php");
  EXPECT_TRUE(AdresaDiagnostiky().isEmpty());
}

TEST_F(OdeslaniInformaci, NotSendingSchedulesAYearAheadOrNeverAndTheCloseBoxWritesNothing) {
  {
    TOdeslaniInformaciOPocitaciForm f;
    f.show();
    f.close();
  }
  // The folder is new for this test, so a file here could only come from closing the dialog.
  EXPECT_FALSE(QFile::exists(SouborDiagnostiky()));
  {
    TOdeslaniInformaciOPocitaciForm f;
    f.show();
    Klikni(f.eOdeslat0);
    Klikni(f.btnOk);
    EXPECT_EQ(f.result(), QDialog::Accepted);
  }
  // The box for asking again was left checked, which means a year from today.
  EXPECT_DOUBLE_EQ(Plan(), Dnes() + 365);
  {
    TOdeslaniInformaciOPocitaciForm f;
    f.show();
    Klikni(f.eOdeslat0);
    // Clears the box; together with not sending this means never, stored as the last day of 2999.
    Klikni(f.eDotazatPriste);
    Klikni(f.btnOk);
  }
  EXPECT_DOUBLE_EQ(Plan(), DatumCasNaDny(QDateTime(QDate(2999, 12, 31), QTime(0, 0))));
  // A new dialog must come up with the box cleared, so the choice outlives the form that made it.
  TOdeslaniInformaciOPocitaciForm f;
  f.show();
  EXPECT_FALSE(f.eDotazatPriste->isChecked());
}

TEST_F(OdeslaniInformaci, TheLabelsShowTheFactsAndTheirHints) {
  TOdeslaniInformaciOPocitaciForm f;
  // Made-up monitors give a fixed text on any machine. The scale is the DPI over 96: 144 / 96 is
  // 150 %, 96 / 96 is 100 %.
  f.Info().NastavMonitory({{true, 144, 2560, 1440}, {false, 96, 1920, 1080}});
  f.ZobrazInformace();
  EXPECT_EQ(f.eMonitor->text(), QStringLiteral("2560 x 1440 @ 150 % primární, 1920 x 1080 @ 100 %"));
  // The amounts depend on the machine, so only their form is checked: digits that may be grouped
  // by plain or no-break spaces, then a comma and one decimal.
  EXPECT_TRUE(f.ePamet->text().contains(QRegularExpression(QStringLiteral("^[\\d \\x{00A0}]+,\\d GiB fyzická, [\\d \\x{00A0}]+,\\d GiB virtuální$"))))
      << f.ePamet->text().toStdString();
  for (QLabel* l : {f.eProcesor1, f.eProcesor2, f.ePamet, f.eMonitor, f.eWindows}) EXPECT_EQ(l->toolTip(), l->text());
  EXPECT_TRUE(f.eOdesilanaData->toPlainText().contains(QStringLiteral("<Monitor1>")));
}

TEST_F(OdeslaniInformaci, BothLiveTestsRunAndADpiChangeRestartsThem) {
  TOdeslaniInformaciOPocitaciForm f;
  f.show();
  ASSERT_TRUE(f.tmGrafikaInicializace->isActive());
  // The timer handlers are called directly, so the test does not wait for the timers. The first
  // handler stops its own timer and starts the one that steps the animation.
  f.tmGrafikaInicializaceTimer();
  EXPECT_FALSE(f.tmGrafikaInicializace->isActive());
  EXPECT_TRUE(f.tmGrafikaKroky->isActive());
  EXPECT_FALSE(f.eOpenGl1->text().isEmpty());
  EXPECT_TRUE(f.eDirect2D1->text().startsWith(QStringLiteral("je podporováno (použito ")));
  // QImage shares its data until one side is written to, so these copies keep the earlier frame
  // for the comparison after the next step.
  const QImage gl = f.Info().ObrazOpenGl();
  const QImage d2 = f.Info().ObrazDirect2D();
  f.tmGrafikaKrokyTimer();
  EXPECT_NE(f.Info().ObrazOpenGl(), gl);
  EXPECT_NE(f.Info().ObrazDirect2D(), d2);
  EXPECT_EQ(f.Info().ObrazOpenGl().size(), f.pOpenGl->size());

  // The change of DPI drops the OpenGL picture and goes back to the initialising timer, whose
  // handler must then be able to start the steps again.
  f.FormBeforeMonitorDpiChanged();
  EXPECT_FALSE(f.tmGrafikaKroky->isActive());
  EXPECT_TRUE(f.tmGrafikaInicializace->isActive());
  EXPECT_TRUE(f.Info().ObrazOpenGl().isNull());
  f.tmGrafikaInicializaceTimer();
  EXPECT_TRUE(f.tmGrafikaKroky->isActive());
}

TEST_F(OdeslaniInformaci, SendingPostsTheReportAndThanks) {
  const struct {
    QByteArray Odpoved;
    const char* Zprava;
  } pripady[] = {
      {"1 ulozeno", "Děkujeme za odeslání diagnostických informací! Odeslání proběhlo úspěšně."},
      {"0", "Děkujeme za odeslání diagnostických informací!"},
      {"", "Děkujeme za odeslání diagnostických informací!"},
  };
  Konfigurace().HttpProxyPassword = QStringLiteral("proxyHeslo42");
  for (const auto& p : pripady) {
    // A new server for each case, so its list of requests holds this case's upload alone.
    tServerHttpTestu server([&](const QByteArray&) { return tServerHttpTestu::tOdpoved{200, p.Odpoved}; });
    NastaveniIni.DiagnostikaAdresa = server.Adresa() + QStringLiteral("/zakaznik/diagnostika.php");
    ZaznamDialogu().Vymaz();
    // Without this the plan left by the previous case would satisfy the check at the end of the
    // loop.
    QFile::remove(SouborDiagnostiky());
    QByteArray xml;
    {
      TOdeslaniInformaciOPocitaciForm f;
      f.show();
      // The report is taken before the click, to be found unchanged in the uploaded body.
      TMemoryStream m;
      f.Info().DejHodnotyXml(&m);
      xml = m.DejByteArray();
      Klikni(f.eOdeslat1);
      Klikni(f.btnOk);
    }
    const auto prijato = server.Prijato();
    // Stops the test here if the count is wrong, as the lines below read the first request.
    // Nothing waits for the upload, so it must be finished once the click on OK returns.
    ASSERT_EQ(prijato.size(), 1u) << p.Odpoved.constData();
    EXPECT_EQ(prijato[0].Cil, "/zakaznik/diagnostika.php");
    const QByteArray& telo = prijato[0].Telo;
    // In a multipart form a blank line parts a field's headers from its value, hence the doubled
    // line break before the token.
    EXPECT_TRUE(telo.contains("name=\"TvlAuthorization\"\r\n\r\n" + NastaveniIni.DiagnostikaToken.toUtf8() + "\r\n"));
    EXPECT_TRUE(telo.contains("name=\"Soubor\"; filename=\"Data.xml\""));
    EXPECT_TRUE(telo.contains(xml));
    // The report itself holds machine facts only.
    for (const QByteArray& tajne : {Konfigurace().HttpProxyPassword.toUtf8(), NastaveniIni.DiagnostikaToken.toUtf8(),
                                    qgetenv("HOME")})
      EXPECT_FALSE(xml.contains(tajne)) << tajne.constData();
    EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QString::fromUtf8(p.Zprava)});
    EXPECT_DOUBLE_EQ(Plan(), Dnes() + 365);
  }

  // A network failure shows nothing; the schedule is written all the same.
  quint16 port = 0;
  {
    // This server only supplies a port number; it is gone at the end of the block, so the upload
    // below finds nobody listening there.
    tServerHttpTestu zavreny([](const QByteArray&) { return tServerHttpTestu::tOdpoved{}; });
    port = static_cast<quint16>(QUrl(zavreny.Adresa()).port());
  }
  NastaveniIni.DiagnostikaAdresa = QStringLiteral("http://127.0.0.1:%1/zakaznik/diagnostika.php").arg(port);
  ZaznamDialogu().Vymaz();
  QFile::remove(SouborDiagnostiky());
  TOdeslaniInformaciOPocitaciForm f;
  f.show();
  Klikni(f.eOdeslat1);
  Klikni(f.btnOk);
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());
  EXPECT_DOUBLE_EQ(Plan(), Dnes() + 365);
}

TEST_F(OdeslaniInformaci, TheReminderOffersTheDialogWhenItIsDue) {
  tServerHttpTestu server([](const QByteArray&) { return tServerHttpTestu::tOdpoved{200, "1"}; });
  TMainForm hlavni;
  // The plan is due on its own day: today is offered, tomorrow is not. Without an address there is
  // no offer, even when no schedule exists.
  const struct {
    bool Adresa;
    double Plan;  // < 0: no schedule file
    bool Nabidnuto;
  } pripady[] = {
      {true, -1, true}, {true, Dnes(), true}, {true, Dnes() + 1, false},
      {true, DatumCasNaDny(QDateTime(QDate(2999, 12, 31), QTime(0, 0))), false}, {false, -1, false},
  };
  for (const auto& p : pripady) {
    NastaveniIni.DiagnostikaAdresa = p.Adresa ? server.Adresa() + QStringLiteral("/d.php") : QString();
    QFile::remove(SouborDiagnostiky());
    if (p.Plan >= 0) {
      tInformaceOPocitaciNastaveni n;
      n.NaplanujPristiOdeslani(p.Plan);
      n.ZapisNastaveni(SouborDiagnostiky());
    }
    bool nabidnuto = false;
    // The step notes whether the dialog that opened is the diagnostics one, then rejects it so
    // that nothing is sent.
    NaplanujModalniKrok([&](QDialog& d) {
      nabidnuto = dynamic_cast<TOdeslaniInformaciOPocitaciForm*>(&d) != nullptr;
      d.reject();
    });
    hlavni.ZkusOdeslatDiagnostiku();
    EXPECT_EQ(nabidnuto, p.Nabidnuto) << p.Adresa << " " << p.Plan;
    // Where no dialog opens, the step is still waiting. Left there, it would run in a later case
    // and write to this round's variable, which no longer exists.
    ZrusModalniKroky();
  }
  EXPECT_EQ(server.PocetPozadavku(), 0);
}
