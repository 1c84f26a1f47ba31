#include "platform/ModalniBeh.h"
#include "platform/Vyjimky.h"
#include "printing/NahledReportu.h"
#include "printing/Report.h"
#include "printing/ReportTabulky.h"
#include "testing/NastrojePdf.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPrintPreviewWidget>

namespace {

// A report of one table long enough for several pages.
void SestavDlouhouTabulku(tReport& r, int aRadku) {
  std::vector<tRadekReportu> radky;
  for (int i = 1; i <= aRadku; ++i) radky.push_back({{QStringLiteral("řádek %1").arg(i)}, {QString::number(i * 10)}});
  r.Dokument.setHtml(HtmlTitulReportu(QStringLiteral("Zkušební sestava")) +
                     HtmlTabulkaReportu({{QStringLiteral("Název")}, {QStringLiteral("Hodnota"), true}}, radky,
                                        {{QStringLiteral("Celkem:")}, {QStringLiteral("%1").arg(aRadku)}}));
}

}  // namespace

TEST(Report, VariablesAreStoredAsQuotedLiteralsWithDoubledApostrophes) {
  struct {
    QString Text, Literal;
  } const pripady[] = {
      {QStringLiteral("Zahrada"), QStringLiteral("'Zahrada'")},
      {QStringLiteral("it's 'a'"), QStringLiteral("'it''s ''a'''")},
      {QStringLiteral("''"), QStringLiteral("''''''")},
      {QString(), QStringLiteral("''")},
  };
  tReport r;
  for (const auto& p : pripady) {
    NastavPromennouReportu(r, QStringLiteral("V"), p.Text);
    EXPECT_EQ(r.Promenne[QStringLiteral("V")], p.Literal) << p.Text.toStdString();
    EXPECT_EQ(DejPromennouReportu(r, QStringLiteral("V")), p.Text);
  }
  NastavPromennouReportuAnoNe(r, QStringLiteral("A"), true);
  NastavPromennouReportuAnoNe(r, QStringLiteral("N"), false);
  EXPECT_EQ(r.Promenne[QStringLiteral("A")], QStringLiteral("'y'"));
  EXPECT_EQ(r.Promenne[QStringLiteral("N")], QStringLiteral("'n'"));
  EXPECT_TRUE(DejPromennouReportu(r, QStringLiteral("nic")).isEmpty());
}

TEST(Report, LanguageCodesAreUpperCasedAndFallBackToCzech) {
  struct {
    const char* Kod;
    const char* Jazyk;
  } const pripady[] = {{"sk", "Slovak"}, {"DE", "German"},    {"pl", "Polish"},  {"RO", "Romanian"},
                       {"HU", "Hungarian"}, {"en", "English"}, {"GB", "English"}, {"CS", "Czech"},
                       {"CZ", "Czech"},  {"", "Czech"}};
  tLokalizaceReportu l;
  for (const auto& p : pripady) {
    NastavJazykReportu(&l, QString::fromLatin1(p.Kod));
    EXPECT_EQ(l.Jazyk, QString::fromLatin1(p.Jazyk)) << p.Kod;
  }
  NastavJazykReportu(nullptr, QStringLiteral("SK"));  // no component: nothing happens
}

TEST(Report, PreviewZoomFitsTheWorkAreaAndFollowsTheScreensResolution) {
  const auto monitor = [](Integer aPpi, Integer aSirka) {
    tMonitorNahledu m;
    m.Je = true;
    m.Ppi = aPpi;
    m.SirkaPracovniPlochy = aSirka;
    m.SirkaSvislehoPosuvniku = 17;
    return m;
  };
  struct {
    double Stranka;
    tMonitorNahledu Monitor;
    bool MeritkoObrazovky;
    double Zoom, Ocekavany;
  } const pripady[] = {
      {210, monitor(96, 1920), true, 1, 1},            // fits at 2.365
      {420, monitor(96, 1920), true, 1, 1},            // fits at 1.182
      {210, monitor(96, 800), true, 1, 757.0 / 210 / 3.77953},
      {0, monitor(96, 800), true, 1, 757.0 / 210 / 3.77953},  // no width: A4
      {210, monitor(144, 1920), true, 1, 1.5},
      {210, monitor(144, 1920), false, 1, 1},
      {210, monitor(48, 1920), true, 1, 1},
      {210, monitor(96, 200), true, 1, 0.25},          // too narrow to fit
      {210, monitor(96, 10000), true, 5, 4},
      {210, tMonitorNahledu{}, true, 3, 1},            // no monitor: fits at 1
  };
  for (const auto& p : pripady)
    EXPECT_NEAR(SpocitejZoomNahledu(p.Stranka, p.Monitor, p.MeritkoObrazovky, p.Zoom), p.Ocekavany, 1e-3)
        << p.Stranka << " mm at " << p.Monitor.Ppi << " ppi on " << p.Monitor.SirkaPracovniPlochy;
  tMonitorNahledu osnova = monitor(192, 1000);
  osnova.SirkaOsnovy = 100;  // 200 screen pixels at 192 ppi
  EXPECT_NEAR(SpocitejZoomNahledu(210, osnova, false, 2), (1000.0 - 200 - 17 - 26) / 210 / 3.77953, 1e-6);
}

TEST(Report, PdfHasThePagesOfTheLayoutWithTheFooterOnEach) {
  tReport r;
  r.Nazev = QStringLiteral("Zkouška");
  r.Sestav = [](tReport& aR) { SestavDlouhouTabulku(aR, 120); };
  r.Priprav();
  const Integer stran = r.PocetStran();
  ASSERT_GE(stran, 3);
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("sestava.pdf");
  r.UlozPdf(soubor);
  const QString info = Spust(QStringLiteral("pdfinfo"), {soubor});
  EXPECT_EQ(Radek(info, QStringLiteral("Pages")), QString::number(stran));
  EXPECT_TRUE(Radek(info, QStringLiteral("Page size")).startsWith(QStringLiteral("595"))) << info.toStdString();
  const QString text = Spust(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), soubor, QStringLiteral("-")});
  const QStringList strany = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_EQ(strany.size(), stran);
  for (Integer i = 0; i < stran; ++i) {
    EXPECT_TRUE(strany[i].contains(QStringLiteral("Strana %1 z %2").arg(i + 1).arg(stran))) << i;
    // The heading row repeats on every page.
    EXPECT_TRUE(strany[i].contains(QStringLiteral("Hodnota"))) << i;
  }
  EXPECT_TRUE(strany.first().contains(QStringLiteral("Zkušební sestava")));
  EXPECT_TRUE(strany.last().contains(QStringLiteral("řádek 120")));
  EXPECT_TRUE(strany.last().contains(QStringLiteral("Celkem:")));
  // Preparing again starts from nothing.
  r.Priprav();
  EXPECT_EQ(r.PocetStran(), stran);
}

TEST(Report, PdfIntoAFolderThatDoesNotExistFailsWithTheFileName) {
  tReport r;
  SestavDlouhouTabulku(r, 3);
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("není/sestava.pdf");
  try {
    r.UlozPdf(soubor);
    FAIL() << "no failure";
  } catch (const EFOpenError& e) {
    EXPECT_TRUE(e.Message.contains(soubor)) << e.Message.toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(soubor));
}

TEST(Report, PreviewShowsThePreparedPagesAndSavesThemAsPdf) {
  tReport r;
  r.Nazev = QStringLiteral("Náhled");
  r.Sestav = [](tReport& aR) { SestavDlouhouTabulku(aR, 120); };
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("z náhledu.pdf");
  Integer stranNahledu = 0;
  double zoom = 0;
  bool maximalizovano = false;
  NaplanujModalniKrok([&](QDialog& d) {
    auto& nahled = dynamic_cast<TNahledReportuForm&>(d);
    maximalizovano = nahled.windowState() & Qt::WindowMaximized;
    stranNahledu = nahled.Nahled->pageCount();
    zoom = nahled.Zoom();
    EXPECT_EQ(nahled.windowTitle(), QStringLiteral("Náhled"));
    EXPECT_TRUE(nahled.lStrana->text().endsWith(QStringLiteral("z %1").arg(stranNahledu)));
    NaplanujModalniKrok([&](QDialog& f) {
      static_cast<QFileDialog&>(f).selectFile(soubor);
      UkonciModalne(f, mrOk);
    });
    nahled.aPdf->trigger();
    nahled.aZvetsit->trigger();
    EXPECT_NEAR(nahled.Zoom(), zoom * 1.25, 1e-6);
    nahled.aZavrit->trigger();
  });
  ZobrazReportVNahledu(r, true, 1);
  EXPECT_EQ(PocetModalnichKroku(), 0);
  EXPECT_TRUE(maximalizovano);
  EXPECT_EQ(stranNahledu, r.PocetStran());
  EXPECT_GE(zoom, 0.25);
  EXPECT_LE(zoom, 4);
  EXPECT_EQ(Radek(Spust(QStringLiteral("pdfinfo"), {soubor}), QStringLiteral("Pages")), QString::number(stranNahledu));
}
