// The help as the user meets it: the help menu's items and F1 open the pages in the
// program's own help window (in a dialog the topic of its focused page, in a message its
// own or that of the dialog behind it, in the main window the contents), the window stays usable beside a modal dialog, its contents and index
// lead to every page, and every topic of the forms has its page in both languages with
// links and pictures that lead somewhere. The PDF manual opens in the desktop's viewer or
// the user is told where it lies. Also the About window, the printer setup, the language
// menu and the clipboard watch of the main window.
#include "app/AboutForm.h"
#include "app/MainForm.h"
#include "app/ObsahNapovedy.h"
#include "app/tests/PrijemcePrikazuTestu.h"
#include "app/tests/TemataNapovedy.h"
#include "canvas/TiskarnaProgramu.h"
#include "core/Slozky.h"
#include "core/tests/ZaznamSpousteni.h"
#include "editors/TiskPudorysuForm.h"
#include "platform/KontextNapovedy.h"
#include "platform/ModalniBeh.h"
#include "platform/OknoZpravy.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/RozhraniOkna.h"
#include "testing/TestSupport.h"
#include "widgets/OdkazPopisek.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

QString SlozkaJazyka(const QString& aJazyk) {
  return SlozkaDatSestaveni() + QStringLiteral("../Napoveda/") + aJazyk + u'/';
}

class NapovedaAOProgramu : public ::testing::Test {
protected:
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    ZrusModalniKroky();
    NastavVychoziModalniKrok([](QDialog& d) { StiskniEsc(d); });
    fSlozkaProgramu = SlozkaProgramu;
    SlozkaProgramu = SlozkaDatSestaveni() + QStringLiteral("../");
    Hlavni = std::make_unique<TMainForm>();
  }
  void TearDown() override {
    if (TNapovedaForm* okno = OknoNapovedy()) okno->close();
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
  // The user back in the dialog after reading the help.
  static void ZpetDoDialogu(QDialog& aDialog) {
    aDialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&aDialog));
  }
  // F1 at the focused control of the dialog; the page the help window shows then.
  static QString F1(QWidget& aDialog) {
    QTest::keyClick(aDialog.focusWidget() ? aDialog.focusWidget() : &aDialog, Qt::Key_F1);
    TNapovedaForm* okno = OknoNapovedy();
    return okno ? okno->Stranka() : QString();
  }


  std::unique_ptr<TMainForm> Hlavni;
  QString fSlozkaProgramu;
};

TEST_F(NapovedaAOProgramu, TheHelpMenuOpensItsPagesInTheHelpWindow) {
  tZaznamSpousteniVeHre spousteni;
  const std::pair<const char*, const char*> polozky[] = {{"HelpContentsItem", "obsah.html"},
                                                         {"HelpSearchItem", "rejstrik.html"},
                                                         {"HelpHowToUseItem", "jak-pouzivat.html"}};
  for (const auto& [akce, stranka] : polozky) {
    Spust(akce);
    TNapovedaForm* okno = OknoNapovedy();
    ASSERT_TRUE(okno) << akce;
    EXPECT_EQ(okno->Stranka(), QLatin1String(stranka));
    EXPECT_EQ(okno->Slozka(), SlozkaJazyka(QStringLiteral("cs")));
    EXPECT_FALSE(okno->eStranka->toPlainText().isEmpty());
    // The contents and the index turn the tabs beside the page to theirs.
    if (QLatin1String(stranka) != QLatin1String("jak-pouzivat.html"))
      EXPECT_EQ(okno->Zalozky->currentIndex(), QLatin1String(stranka) == QLatin1String("rejstrik.html") ? 1 : 0) << akce;
  }
  // Never the desktop's browser.
  EXPECT_TRUE(spousteni.Otevrene.isEmpty());
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());

  OknoNapovedy()->close();
  SlozkaProgramu = DocasnaSlozkaTestu();
  Spust("HelpContentsItem");
  EXPECT_FALSE(OknoNapovedy());
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList{QStringLiteral("Soubor %1Napoveda/cs/obsah.html nebyl nalezen.").arg(SlozkaProgramu)});
}

// xdg-open may start and find no viewer while it reports success: without a viewer known
// for PDF the user is told, as when opening fails.
TEST_F(NapovedaAOProgramu, TheManualOpensInTheDesktopsViewerOrTheUserIsToldWhereItLies) {
  const QString prirucka = SlozkaProgramu + QStringLiteral("tvl.pdf");
  ASSERT_TRUE(QFileInfo::exists(prirucka));
  const QString zprava =
      QStringLiteral("Soubor %1 nelze otevřít: v systému není nastaven program, který by jej zobrazil.").arg(prirucka);
  const struct {
    bool MaProgram, Uspech, Otevreno;
  } pripady[] = {{true, true, true}, {false, true, false}, {true, false, true}};
  for (const auto& p : pripady) {
    tZaznamSpousteniVeHre spousteni;
    spousteni.MaProgram = p.MaProgram;
    spousteni.Uspech = p.Uspech;
    ZaznamDialogu().Vymaz();
    Spust("aPriruckaPDF");
    EXPECT_EQ(spousteni.Otevrene.size(), p.Otevreno ? 1 : 0);
    if (p.Otevreno) {
      EXPECT_EQ(spousteni.Otevrene.value(0), QUrl::fromLocalFile(prirucka).toString());
    }
    EXPECT_EQ(ZaznamDialogu().Texty(), p.MaProgram && p.Uspech ? QStringList() : QStringList{zprava});
  }
}

TEST_F(NapovedaAOProgramu, F1InTheMainWindowOpensTheContentsAndInAPlanWindowItsTopic) {
  Hlavni->show();
  QTest::keyClick(Hlavni.get(), Qt::Key_F1);
  ASSERT_TRUE(OknoNapovedy());
  EXPECT_EQ(OknoNapovedy()->Stranka(), QStringLiteral("obsah.html"));
  OknoNapovedy()->close();

  Hlavni->NovyProjekt();
  auto* plan = dynamic_cast<QWidget*>(Hlavni->AktivniOkno());
  ASSERT_TRUE(plan);
  EXPECT_EQ(F1(*plan), QStringLiteral("k145.html"));
  DejStavOkna(Hlavni->AktivniOkno())->Projekt()->SetZmeneno(false);
}

// Three dialogs of the menus: F1 opens the dialog's topic or that of the page in front,
// also after the user turned to another page; the help window, made the dialog's own,
// takes clicks while the dialog waits.
TEST_F(NapovedaAOProgramu, F1InADialogOpensTheTopicOfItsPageAndTheHelpStaysUsable) {
  Hlavni->show();
  Hlavni->NovyProjekt();
  QStringList stranky;
  bool rejstrik = false;
  NaplanujModalniKrok([&](QDialog& d) {
    stranky << F1(d);
    TNapovedaForm* okno = OknoNapovedy();
    ASSERT_TRUE(okno);
    QTabBar* karty = okno->Zalozky->tabBar();
    const QPoint kde = karty->mapTo(okno, karty->tabRect(1).center());
    QTest::mouseClick(okno->windowHandle(), Qt::LeftButton, {}, kde);
    rejstrik = okno->Zalozky->currentIndex() == 1;
    StiskniEsc(d);
  });
  Spust("aRastr");
  EXPECT_TRUE(rejstrik);

  // On the OK button below the pages, in a box of a page and after a click on a tab the
  // topic of the page shown (the command opens it on the plan's page).
  NaplanujModalniKrok([&](QDialog& d) {
    auto* pg = d.findChild<QTabWidget*>(QStringLiteral("pg"));
    ASSERT_TRUE(pg);
    d.findChild<QWidget*>(QStringLiteral("btnOk"))->setFocus();
    stranky << F1(d);
    ZpetDoDialogu(d);
    QTest::mouseClick(pg->currentWidget()->findChild<QLineEdit*>(), Qt::LeftButton);
    stranky << F1(d);
    ZpetDoDialogu(d);
    QTest::mouseClick(pg->tabBar(), Qt::LeftButton, {}, pg->tabBar()->tabRect(0).center());
    stranky << F1(d);
    StiskniEsc(d);
  });
  Spust("aNastaveniProjektu");

  // Ctrl+Tab turns the page with the focus in it.
  NaplanujModalniKrok([&](QDialog& d) {
    auto* pg = d.findChild<QTabWidget*>(QStringLiteral("pg"));
    ASSERT_TRUE(pg);
    ZpetDoDialogu(d);
    for (QWidget* w : pg->currentWidget()->findChildren<QWidget*>())
      if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) {
        w->setFocus();
        break;
      }
    stranky << F1(d);
    ZpetDoDialogu(d);
    QTest::keyClick(d.focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    stranky << F1(d);
    StiskniEsc(d);
  });
  Spust("aMoznosti");
  EXPECT_EQ(stranky, (QStringList{QStringLiteral("k127.html"), QStringLiteral("k124.html"), QStringLiteral("k124.html"),
                                  QStringLiteral("k123.html"), QStringLiteral("k85.html"), QStringLiteral("k81.html")}));
  DejStavOkna(Hlavni->AktivniOkno())->Projekt()->SetZmeneno(false);
}

// F1 in a message opens the topic the message names (printing a plan without a print
// area sends the user to the help), else that of the dialog it shows over (the score box
// of the plant quiz).
TEST_F(NapovedaAOProgramu, F1InAMessageOpensItsTopicOrThatOfTheDialogBehindIt) {
  Hlavni->show();
  Hlavni->NovyProjekt();
  Spust("aTisk");
  ASSERT_EQ(ZaznamDialogu().Zobrazene.size(), 1u);
  QDialog kviz(Hlavni.get());
  NastavKontextNapovedy(kviz, 446);
  kviz.show();
  const struct {
    tZpravaDialogu Zprava;
    QWidget* Vlastnik;
    const char* Stranka;
  } pripady[] = {{ZaznamDialogu().Zobrazene[0], Hlavni.get(), "k100.html"},
                 {{QStringLiteral("Úspěšnost při poznávání rostlin: 80 %"), {}, {tTlacitko::OK}}, &kviz, "k446.html"}};
  for (const auto& p : pripady) {
    const std::unique_ptr<QMessageBox> box = OknoZpravy(p.Zprava, p.Vlastnik);
    box->show();
    EXPECT_EQ(F1(*box), QLatin1String(p.Stranka)) << p.Zprava.Text.toStdString();
    if (TNapovedaForm* okno = OknoNapovedy()) okno->close();
  }
  DejStavOkna(Hlavni->AktivniOkno())->Projekt()->SetZmeneno(false);
}

// The window's contents list every page by section, the index finds a word as it is
// typed, and back and forward retrace the pages.
TEST_F(NapovedaAOProgramu, TheContentsAndTheIndexLeadToThePages) {
  Spust("HelpContentsItem");
  TNapovedaForm* okno = OknoNapovedy();
  ASSERT_TRUE(okno);
  QStringList vObsahu;
  for (QTreeWidgetItemIterator i(okno->eObsah); *i; ++i)
    if (const QString s = (*i)->data(0, Qt::UserRole).toString(); !s.isEmpty()) vObsahu << s;
  QStringList vSlozce = QDir(okno->Slozka()).entryList({QStringLiteral("*.html")});
  vObsahu.sort();
  vSlozce.sort();
  EXPECT_EQ(vObsahu, vSlozce);

  // A click on a page of a section.
  QTreeWidgetItem* oddil = okno->eObsah->topLevelItem(okno->eObsah->topLevelItemCount() - 1);
  ASSERT_GT(oddil->childCount(), 0);
  okno->eObsah->expandItem(oddil);
  okno->eObsah->scrollToItem(oddil->child(0));
  const QRect radek = okno->eObsah->visualItemRect(oddil->child(0));
  QTest::mouseClick(okno->eObsah->viewport(), Qt::LeftButton, {}, radek.center());
  EXPECT_EQ(okno->Stranka(), oddil->child(0)->data(0, Qt::UserRole).toString());

  // The word typed narrows the index; Enter opens the first page of the first word left.
  okno->Zalozky->setCurrentIndex(1);
  QTest::keyClicks(okno->eHledat, QStringLiteral("rejst"));
  QTreeWidgetItem* prvni = nullptr;
  int viditelnych = 0;
  for (int i = 0; i < okno->eRejstrik->topLevelItemCount(); ++i)
    if (QTreeWidgetItem* p = okno->eRejstrik->topLevelItem(i); !p->isHidden()) {
      ++viditelnych;
      if (!prvni) prvni = p;
      EXPECT_TRUE(p->text(0).contains(QStringLiteral("rejst"), Qt::CaseInsensitive)) << p->text(0).toStdString();
    }
  ASSERT_TRUE(prvni);
  EXPECT_LT(viditelnych, okno->eRejstrik->topLevelItemCount());
  QTest::keyClick(okno->eHledat, Qt::Key_Return);
  EXPECT_EQ(okno->Stranka(), (prvni->childCount() ? prvni->child(0) : prvni)->data(0, Qt::UserRole).toString());
  // The contents show where the page lies.
  ASSERT_TRUE(okno->eObsah->currentItem());
  EXPECT_EQ(okno->eObsah->currentItem()->data(0, Qt::UserRole).toString(), okno->Stranka());
  EXPECT_NE(okno->Stranka(), oddil->child(0)->data(0, Qt::UserRole).toString());

  // Back twice to the contents, forward once again.
  okno->aZpet->trigger();
  okno->aZpet->trigger();
  EXPECT_EQ(okno->Stranka(), QStringLiteral("obsah.html"));
  EXPECT_FALSE(okno->aZpet->isEnabled());
  okno->aVpred->trigger();
  EXPECT_EQ(okno->Stranka(), oddil->child(0)->data(0, Qt::UserRole).toString());
}

// Each topic of a form or window has its page in Czech and in English, with the title,
// the section of the contents and index words in the page's language.
TEST_F(NapovedaAOProgramu, EveryTopicOfTheFormsHasItsPageInBothLanguages) {
  QTranslator anglicky;
  ASSERT_TRUE(anglicky.load(QStringLiteral(TVL_ANGLICKY_PREKLAD)));
  QStringList chybi;
  for (const QString jazyk : {QStringLiteral("cs"), QStringLiteral("en")}) {
    if (jazyk == QLatin1String("en")) QCoreApplication::installTranslator(&anglicky);
    const QStringList oddily = OddilyNapovedy();
    if (jazyk == QLatin1String("en")) QCoreApplication::removeTranslator(&anglicky);
    for (int kontext : VsechnaTemata()) {
      QFile f(SlozkaJazyka(jazyk) + StrankaKontextu(kontext));
      if (!f.open(QIODevice::ReadOnly)) {
        chybi << jazyk + u'/' + StrankaKontextu(kontext);
        continue;
      }
      const QByteArray html = f.readAll();
      const tStrankaNapovedy s = CtiStrankuNapovedy(html, StrankaKontextu(kontext));
      const std::string kde = (jazyk + u'/' + s.Soubor).toStdString();
      EXPECT_TRUE(html.contains("lang=\"" + jazyk.toLatin1() + '"')) << kde;
      EXPECT_NE(s.Titulek, s.Soubor) << kde;
      EXPECT_TRUE(oddily.contains(s.Oddil)) << kde << ": " << s.Oddil.toStdString();
      EXPECT_GE(s.KlicovaSlova.size(), 2) << kde;
    }
  }
  EXPECT_TRUE(chybi.isEmpty()) << chybi.size() << " missing:\n" << chybi.join(u'\n').toStdString();
}

// Every link, picture and style sheet of the help, the lists made from the pages
// included, leads to a file (and a place) that exists, never out of the help.
TEST_F(NapovedaAOProgramu, EveryLinkAndPictureOfTheHelpLeadsToWhatExists) {
  const QRegularExpression odkaz(QStringLiteral("(?:href|src)=\"([^\"#]*)(?:#([^\"]*))?\""));
  for (const QString jazyk : {QStringLiteral("cs"), QStringLiteral("en")}) {
    const QString slozka = SlozkaJazyka(jazyk);
    TNapovedaForm okno(slozka, jazyk);
    int odkazu = 0;
    for (const QString& stranka : QDir(slozka).entryList({QStringLiteral("*.html")})) {
      okno.Zobraz(stranka);
      QFile f(slozka + stranka);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      // The page as written and as shown, where the contents and the index hold their lists.
      const QString texty = QString::fromUtf8(f.readAll()) + okno.eStranka->toHtml();
      for (const QRegularExpressionMatch& m : odkaz.globalMatch(texty)) {
        ++odkazu;
        const QString kde = jazyk + u'/' + stranka + QStringLiteral(" -> ") + m.captured(0);
        EXPECT_FALSE(m.captured(1).contains(u':')) << kde.toStdString();
        QFile cil(QDir(slozka).filePath(m.captured(1).isEmpty() ? stranka : m.captured(1)));
        ASSERT_TRUE(cil.open(QIODevice::ReadOnly)) << kde.toStdString();
        if (!m.captured(2).isEmpty())
          EXPECT_TRUE(QString::fromUtf8(cil.readAll()).contains(QStringLiteral("id=\"%1\"").arg(m.captured(2))))
              << kde.toStdString();
      }
    }
    // The contents lead to every page of the folder.
    okno.Zobraz(QStringLiteral("obsah.html"));
    const QString obsah = okno.eStranka->toHtml();
    for (const QString& stranka : QDir(slozka).entryList({QStringLiteral("k*.html")}))
      EXPECT_TRUE(obsah.contains(QStringLiteral("href=\"%1\"").arg(stranka))) << (jazyk + u'/' + stranka).toStdString();
    EXPECT_GT(odkazu, 30) << jazyk.toStdString();
  }
}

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
