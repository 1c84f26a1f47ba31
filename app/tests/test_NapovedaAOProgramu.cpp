// The help menu, the About window, the printer setup, the language menu and the
// clipboard watch of the main window.
#include "app/AboutForm.h"
#include "app/MainForm.h"
#include "app/tests/PrijemcePrikazuTestu.h"
#include "canvas/TiskarnaProgramu.h"
#include "core/Slozky.h"
#include "core/tests/ZaznamSpousteni.h"
#include "editors/TiskPudorysuForm.h"
#include "platform/ModalniBeh.h"
#include "project/PrekresleniOkno.h"
#include "project/RozhraniOkna.h"
#include "testing/TestSupport.h"
#include "widgets/OdkazPopisek.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QApplication>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

class NapovedaAOProgramu : public ::testing::Test {
protected:
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    ZrusModalniKroky();
    NastavVychoziModalniKrok([](QDialog& d) { StiskniEsc(d); });
    fSlozkaProgramu = SlozkaProgramu;
    Hlavni = std::make_unique<TMainForm>();
  }
  void TearDown() override {
    Hlavni.reset();
    ZrusModalniKroky();
    NastavVychoziModalniKrok(nullptr);
    SlozkaProgramu = fSlozkaProgramu;
  }
  void Spust(const char* aAkce) {
    QAction* a = Hlavni->Akce(QLatin1String(aAkce));
    ASSERT_NE(a, nullptr) << aAkce;
    ASSERT_TRUE(a->isEnabled()) << aAkce;
    a->trigger();
  }

  std::unique_ptr<TMainForm> Hlavni;
  QString fSlozkaProgramu;
};

TEST_F(NapovedaAOProgramu, TheAboutWindowShowsTheVersionTheFoldersAndTheLibraries) {
  tZaznamSpousteniVeHre spousteni;
  const QString data = SlozkaDat;
  SlozkaDat = QStringLiteral("/srv/tvl/data/");
  TAboutForm f;
  SlozkaDat = data;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("O programu"));
  // One date for this version wherever it shows: the build's, also in the list of changes.
  const QString datum = QStringLiteral("%1. %2. %3").arg(DatumVerze().day()).arg(DatumVerze().month()).arg(DatumVerze().year());
  EXPECT_EQ(f.nVerze->text(), QStringLiteral("verze 6.25 (64bit) z ") + datum);
  QFile novinky(SlozkaDatSestaveni() + QStringLiteral("../Novinky.txt"));
  ASSERT_TRUE(novinky.open(QIODevice::ReadOnly | QIODevice::Text));
  EXPECT_EQ(QString::fromUtf8(novinky.readLine()).trimmed(), QStringLiteral("$625\t") + datum);
  EXPECT_EQ(f.eProdukt1->text(), QStringLiteral("Tarvolin"));
  EXPECT_EQ(f.eProdukt2->text(), QStringLiteral("Tarvolin"));
  EXPECT_NE(f.eProdukt1->palette().color(QPalette::WindowText), f.eProdukt2->palette().color(QPalette::WindowText));
  EXPECT_EQ(f.eData->text(), QStringLiteral("/srv/tvl/data/"));
  EXPECT_EQ(f.eKonfigurace->text(), SlozkaUlozeniKonfigurace());
  f.show();
  for (tOdkazPopisek* odkaz : {f.xWeb, f.xPripominky, f.eData}) QTest::mouseClick(odkaz, Qt::LeftButton);
  EXPECT_EQ(spousteni.Otevrene,
            (QStringList{QStringLiteral("https://") + f.xWeb->text() + u'/',
                         QStringLiteral("https://") + f.xPripominky->text() + u'/', QStringLiteral("file:///srv/tvl/data/")}));
  EXPECT_EQ(f.xWeb->text(), QUrl(AdresaWebu).host());
  const QString komponenty = f.eKomponenty->toPlainText();
  for (const char* slovo : {"Qt 6", "LGPL", "zlib", "libjpeg", "pugixml", "libharu", "Šrafovací vzory"})
    EXPECT_TRUE(komponenty.contains(QString::fromUtf8(slovo))) << slovo;
  EXPECT_TRUE(f.eKomponenty->isReadOnly());
}

TEST_F(NapovedaAOProgramu, EnterAndEscCloseTheAboutWindow) {
  for (Qt::Key klavesa : {Qt::Key_Return, Qt::Key_Escape}) {
    bool zavreno = false;
    NaplanujModalniKrok([&](QDialog& d) {
      EXPECT_NE(dynamic_cast<TAboutForm*>(&d), nullptr);
      QTest::keyClick(&d, klavesa);
      zavreno = !d.isVisible();
      if (!zavreno) d.reject();
    });
    Spust("HelpAboutItem");
    EXPECT_TRUE(zavreno) << klavesa;
  }
}

// The three help items open our own pages in the browser; a missing page is reported.
TEST_F(NapovedaAOProgramu, HelpItemsOpenTheProgramsOwnPages) {
  tZaznamSpousteniVeHre spousteni;
  SlozkaProgramu = SlozkaDatSestaveni() + QStringLiteral("../");
  const std::pair<const char*, const char*> polozky[] = {{"HelpContentsItem", "obsah.html"},
                                                         {"HelpSearchItem", "rejstrik.html"},
                                                         {"HelpHowToUseItem", "jak-pouzivat.html"}};
  for (const auto& [akce, stranka] : polozky) {
    spousteni.Otevrene.clear();
    Spust(akce);
    ASSERT_EQ(spousteni.Otevrene.size(), 1) << akce;
    const QUrl url(spousteni.Otevrene.constFirst());
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(QFileInfo(url.toLocalFile()).fileName(), QLatin1String(stranka));
    EXPECT_TRUE(QFileInfo::exists(url.toLocalFile())) << akce;
  }
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());
  SlozkaProgramu = DocasnaSlozkaTestu();
  spousteni.Otevrene.clear();
  Spust("HelpContentsItem");
  EXPECT_TRUE(spousteni.Otevrene.isEmpty());
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList{QStringLiteral("Soubor %1Napoveda/obsah.html nebyl nalezen.").arg(SlozkaProgramu)});
}

// A desktop without a browser: the help contents show in the program's own window, the
// manual that only another program can show is reported.
TEST_F(NapovedaAOProgramu, WithoutABrowserTheHelpShowsInItsOwnWindow) {
  tZaznamSpousteniVeHre spousteni;
  spousteni.Uspech = false;
  SlozkaProgramu = SlozkaDatSestaveni() + QStringLiteral("../");
  Spust("HelpContentsItem");
  QTextBrowser* stranka = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("NapovedaOkno") && w->isVisible()) stranka = w->findChild<QTextBrowser*>();
  ASSERT_TRUE(stranka);
  EXPECT_EQ(QFileInfo(stranka->source().toLocalFile()).fileName(), QStringLiteral("obsah.html"));
  EXPECT_FALSE(stranka->toPlainText().isEmpty());
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());
  stranka->window()->close();

  const QString prirucka = SlozkaProgramu + QStringLiteral("tvl.pdf");
  ASSERT_TRUE(QFileInfo::exists(prirucka));
  Spust("aPriruckaPDF");
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList{QStringLiteral("Soubor %1 nelze otevřít: v systému není nastaven program, který by jej "
                                       "zobrazil.")
                            .arg(prirucka)});
}

// The "Nástroje" menu names "Jazyk" as the manual says; without a translation beside the
// program it is there, disabled.
TEST_F(NapovedaAOProgramu, TheToolsMenuShowsTheLanguageItemDisabledWithoutTranslations) {
  auto* nastroje = qobject_cast<QMenu*>(Hlavni->Ovladac(QStringLiteral("mNastroje")));
  ASSERT_TRUE(nastroje);
  emit nastroje->aboutToShow();
  QAction* jazyk = nullptr;
  for (QAction* a : nastroje->actions())
    if (a->menu() && a->menu()->objectName() == QLatin1String("Jazyky")) jazyk = a;
  ASSERT_TRUE(jazyk);
  EXPECT_EQ(jazyk->text(), QStringLiteral("&Jazyk"));
  EXPECT_TRUE(jazyk->isVisible());
  EXPECT_FALSE(jazyk->isEnabled());
}

// Every link of the help pages leads to a page and a place that exist.
TEST_F(NapovedaAOProgramu, TheHelpPagesLinkOnlyToWhatExists) {
  const QString slozka = SlozkaDatSestaveni() + QStringLiteral("../Napoveda/");
  const QRegularExpression odkaz(QStringLiteral("href=\"([^\"#]*)(#([^\"]*))?\""));
  int odkazu = 0;
  for (const char* stranka : {"obsah.html", "rejstrik.html", "jak-pouzivat.html"}) {
    QFile f(slozka + QLatin1String(stranka));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << stranka;
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("lang=\"cs\"")));
    for (const QRegularExpressionMatch& m : odkaz.globalMatch(text)) {
      ++odkazu;
      // A link without a file leads into the same page.
      QFile cil(slozka + (m.captured(1).isEmpty() ? QString::fromLatin1(stranka) : m.captured(1)));
      ASSERT_TRUE(cil.open(QIODevice::ReadOnly)) << stranka << " -> " << m.captured(1).toStdString();
      if (!m.captured(3).isEmpty())
        EXPECT_TRUE(QString::fromUtf8(cil.readAll()).contains(QStringLiteral("id=\"%1\"").arg(m.captured(3))))
            << stranka << " -> " << m.captured(0).toStdString();
    }
  }
  EXPECT_GT(odkazu, 30);
}

// The printer setup works on the program's printer, and later prints start from it.
TEST_F(NapovedaAOProgramu, PrintsStartFromTheProgramsPrinter) {
  bool nastaveni = false;
  NaplanujModalniKrok([&](QDialog& d) {
    auto* dialog = dynamic_cast<QPrintDialog*>(&d);
    ASSERT_NE(dialog, nullptr);
    nastaveni = dialog->printer() == &TiskarnaProgramu() && d.windowTitle() == QStringLiteral("Nastavení tiskárny");
    StiskniEsc(d);
  });
  Spust("FilePrintSetupItem");
  EXPECT_TRUE(nastaveni);

  const QPageLayout puvodni = TiskarnaProgramu().pageLayout();
  TiskarnaProgramu().setPageSize(QPageSize(QPageSize::A3));
  TiskarnaProgramu().setPageOrientation(QPageLayout::Landscape);
  TTiskPudorysuForm tisk;
  EXPECT_EQ(tisk.Tiskarna().pageLayout().pageSize().id(), QPageSize::A3);
  EXPECT_EQ(tisk.Tiskarna().pageLayout().orientation(), QPageLayout::Landscape);
  TiskarnaProgramu().setPageLayout(puvodni);
}

// Pasting follows the clipboard: a change of it makes the active view refresh the controls.
TEST_F(NapovedaAOProgramu, AClipboardChangeRefreshesTheActiveView) {
  Hlavni->NovyProjekt();
  auto* plan = Hlavni->AktivniOkno();
  ASSERT_NE(plan, nullptr);
  tProjekt* projekt = DejStavOkna(plan)->Projekt();
  tPrijimaciOkno prijemce(*projekt, toPudorys);
  Hlavni->NastavAktivniOkno(&prijemce);
  QGuiApplication::clipboard()->setText(QStringLiteral("Tarvolin"));
  for (int i = 0; i < 100 && prijemce.Prikazy.empty(); ++i) QTest::qWait(20);
  ASSERT_FALSE(prijemce.Prikazy.empty());
  EXPECT_EQ(prijemce.Prikazy.back().first, 1097);
  Hlavni->NastavAktivniOkno(plan);
}

}  // namespace
