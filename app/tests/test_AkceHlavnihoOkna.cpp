/*
 * Drives the main window's actions by name and checks what reaches the active view, the dialogs
 * and the program's folders. Most tests put a recording window into a real main window, trigger an
 * action and compare the numbers and parameters that arrived. Others walk the tables of actions,
 * menus, panels and enabling rules, whose entries are tied together only by text. Where an action
 * opens a modal dialog, the test plans the steps that answer it before the trigger, since the
 * trigger returns only after the dialog closes. Program folders are global, so a test that moves
 * one puts the old value back at its end.
 */
#include "app/AkceHlavnihoOkna.h"
#include "app/MainForm.h"
#include "app/MenuHlavni.h"
#include "app/PovoleniOvladacu.h"
#include "app/VkladaniAkce.h"
#include "app/ZobrazeniForm.h"
#include "app/tests/PrijemcePrikazuTestu.h"
#include "core/PosledniSoubory.h"
#include "core/tests/ZaznamSpousteni.h"
#include "core/Slozky.h"
#include "elements/KodyPrvku.h"
#include "elements/StavProgramu.h"
#include "platform/ModalniBeh.h"
#include "platform/NabidkaSchranky.h"
#include "platform/Schranka.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "testing/CiziDrzitelSchranky.h"
#include "testing/NastrojePdf.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMimeData>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <memory>

namespace {

// Every test gets a main window of its own, so marks, enabled states and open projects do not pass
// from one test to the next.
class AkceHlavnihoOknaTest : public ::testing::Test {
protected:
  void SetUp() override {
    Hlavni = std::make_unique<TMainForm>();
    // The object is looked up from the window, not made here, so the fixture holds a plain pointer
    // that must not be used after Hlavni is reset. A failed assertion in SetUp keeps the test's
    // body from running.
    Akce = tAkceHlavnihoOkna::Okna(*Hlavni);
    ASSERT_NE(Akce, nullptr);
  }
  void TearDown() override { Hlavni.reset(); }

  // Opens a recording window over a new project and makes it the active one. Each call adds
  // another project, so two calls give two projects with one window each. The file name is set
  // before the window is made; without one the project keeps its initial name.
  tPrijimaciOkno* Okno(tTypOkna aTyp = toPudorys, const QString& aSoubor = {}) {
    tProjekt* p = &Hlavni->PridejProjekt(std::make_unique<tProjekt>());
    if (!aSoubor.isEmpty()) p->NazevSouboru = aSoubor;
    auto* o = new tPrijimaciOkno(*p, aTyp);
    Hlavni->AktivujOkno(o);
    return o;
  }
  // A function that returns a value cannot use the ASSERT macros, so an unknown name is recorded
  // as a failure here and null goes back to the caller.
  QAction* A(const char* aJmeno) const {
    QAction* a = Hlavni->Akce(QLatin1String(aJmeno));
    EXPECT_NE(a, nullptr) << aJmeno;
    return a;
  }
  // Shown and active, so that keys reach the window's shortcuts and pop-ups open.
  void Zobraz() {
    Hlavni->resize(1200, 900);
    Hlavni->show();
    Hlavni->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Hlavni.get()));
  }

  std::unique_ptr<TMainForm> Hlavni;
  tAkceHlavnihoOkna* Akce = nullptr;
};

// Each row gives the mark before the trigger, the command expected and the mark after it.
// aTerenUkazTeren shows why both marks are needed: unchecked, it becomes checked and sends 1080;
// checked, it becomes unchecked and sends 1079.
TEST_F(AkceHlavnihoOknaTest, EachActionSendsItsNumberAndParameterByItsCheckState) {
  const struct {
    const char* Akce;
    bool Zaskrtnuta;
    Integer Cislo, Parametr;
    bool ZaskrtnutaPotom;
  } pripady[] = {
      {"aUlozit", false, 1020, 0, false},
      {"aCislovaniRostlinOtocitDolevaHodne", false, 1182, 30, false},
      {"aCislovaniRostlinOtocitDolevaMalo", false, 1182, 5, false},
      {"aCislovaniRostlinOtocitDopravaMalo", false, 1182, -5, false},
      {"aCislovaniRostlinOtocitDopravaHodne", false, 1182, -30, false},
      // Display toggles send "hide" while checked and leave the mark to the view.
      {"aTerenZobrazitBody", true, 1058, 0, true},
      {"aTerenZobrazitBody", false, 1059, 0, false},
      {"aTerenZobrazitPoznamkuBodu", true, 1145, 0, true},
      // These turn their own mark over first and send by the new state.
      {"aTerenUkazTeren", false, 1080, 0, true},
      {"aTerenUkazTeren", true, 1079, 0, false},
      {"aRTZobrazitPrvkyPudorysu", true, 1054, 0, false},
      // Pressing the pressed input tool again turns terrain input off.
      {"aTerenBod", true, 1700, 0, true},
      {"aTerenUseckaOblouk", false, 1703, 0, false},
      // A switch of the project keeps its mark until the view's refresh moves it.
      {"aPrichytavaniVrchol", false, 1154, 0, false},
      {"aSouradnySystemJtsk", false, 1126, 0, false},
  };
  // One window serves all the rows, so its record is emptied before each trigger; a size of one
  // then proves that the action sent exactly one command.
  tPrijimaciOkno* o = Okno();
  for (const auto& p : pripady) {
    QAction* a = A(p.Akce);
    // trigger() does nothing on a disabled action, and what is enabled depends on the state of the
    // view, which is not what this test is about.
    a->setEnabled(true);
    // The mark is set before the record is cleared, so a command sent by the change of the mark
    // itself would not be counted.
    a->setChecked(p.Zaskrtnuta);
    o->Prikazy.clear();
    a->trigger();
    ASSERT_EQ(o->Prikazy.size(), 1u) << p.Akce;
    EXPECT_EQ(o->Prikazy[0], std::make_pair(p.Cislo, p.Parametr)) << p.Akce;
    EXPECT_EQ(a->isChecked(), p.ZaskrtnutaPotom) << p.Akce;
  }
}

TEST_F(AkceHlavnihoOknaTest, TextReadsShiftWhenItRuns) {
  // Every kind is declared insertable, so the action's state does not depend on what the element
  // factory can make.
  Akce->NastavDostupnostVkladani([](SmallInt) { return true; });
  bool shift = false;
  // The key is read through a replaceable function. The lambda holds shift by reference, so
  // changing the variable between the two triggers acts like pressing the key: first 2021 is sent,
  // then 2066.
  Akce->StisknutShift = [&shift] { return shift; };
  tPrijimaciOkno* o = Okno();
  A("aVlozitText")->trigger();
  shift = true;
  A("aVlozitText")->trigger();
  const std::vector<std::pair<Integer, Integer>> ocekavano = {{2021, 0}, {2066, 0}};
  EXPECT_EQ(o->Prikazy, ocekavano);
}

// A bitmap or an SVG gives 2054 whatever else is offered, a text without a picture gives 2055, and
// the rest gives 1025. The second row has an SVG, a text and elements together and still expects
// 2054.
TEST_F(AkceHlavnihoOknaTest, PasteTakesAPictureBeforeATextBeforeElements) {
  const QString prvky = MimeTypFormatuSchranky(ZaregistrujFormatSchranky(QStringLiteral("Prvky Tarvolin")));
  const struct {
    bool Obrazek, Svg, Text, Prvky;
    Integer Cislo;
  } pripady[] = {
      {true, false, false, true, 2054}, {false, true, true, true, 2054}, {false, false, true, true, 2055},
      {false, false, false, true, 1025}, {false, false, false, false, 1025},
  };
  for (const auto& p : pripady) {
    QMimeData data;
    if (p.Obrazek) data.setImageData(QImage(4, 4, QImage::Format_RGB32));
    if (p.Svg) data.setData(QStringLiteral("image/svg+xml"), "<svg/>");
    if (p.Text) data.setText(QStringLiteral("Lípa"));
    if (p.Prvky) data.setData(prvky, "x");
    EXPECT_EQ(PrikazVlozeni(&data), p.Cislo) << p.Obrazek << p.Svg << p.Text << p.Prvky;
  }
  // No data at all counts like data without a known format: the command for elements is sent.
  EXPECT_EQ(PrikazVlozeni(nullptr), 1025);

  // Through the clipboard: a bitmap next to the program's elements inserts the picture.
  auto* data = new QMimeData;
  data->setImageData(QImage(4, 4, QImage::Format_RGB32));
  data->setData(prvky, "x");
  // The clipboard takes ownership of the data, so the test does not delete it.
  QGuiApplication::clipboard()->setMimeData(data);
  tPrijimaciOkno* o = Okno();
  A("aVlozit")->setEnabled(true);
  A("aVlozit")->trigger();
  ASSERT_EQ(o->Prikazy.size(), 1u);
  EXPECT_EQ(o->Prikazy[0].first, 2054);
}

// Another program holds the clipboard and never answers: updating the controls of a plan
// waits for nobody and leaves Paste on; pasting asks the holder no longer than the bound,
// says that it does not answer and pastes nothing.
TEST_F(AkceHlavnihoOknaTest, AClipboardHolderThatNeverAnswersStopsNeitherTheControlsNorPaste) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X display";
  // As the program's start registers it.
  if (CFPrvky == 0) CFPrvky = ZaregistrujFormatSchranky(QStringLiteral("Prvky Tarvolin"));
  // A real plan is used instead of the recording window, because the paste itself must run to show
  // how long it waits and what it inserts.
  Hlavni->NovyProjekt();
  auto* plan = dynamic_cast<TZobrazeniForm*>(Hlavni->SeznamOken.at(0));
  ASSERT_NE(plan, nullptr);
  tProjekt& pr = *plan->Projekt();
  ZaznamDialogu().Vymaz();
  {
    // The holder lives only in this block. After its end the test waits until the clipboard's
    // offer is known again, so that the next test does not start with an unanswered one.
    tCiziDrzitelSchranky drzitel({}, false);
    ASSERT_TRUE(drzitel.Drzi());
    // The measurement must not start while an older, known offer is still in place, or the updates
    // would have nothing to wait for and the test would pass without proving anything.
    ASSERT_TRUE(QTest::qWaitFor([] { return !tNabidkaSchranky::Dej().Znama(); }, 5000));
    QElapsedTimer cas;
    cas.start();
    // Three updates share the one second allowed, so even a short wait in each of them would show.
    for (int i = 0; i < 3; ++i) Hlavni->NastavOvladaciPrvky(plan);
    EXPECT_LT(cas.elapsed(), 1000);
    ASSERT_TRUE(A("aVlozit")->isEnabled());
    cas.restart();
    A("aVlozit")->trigger();
    // The paste may use up its whole bound; the added second leaves room for the rest of the work
    // on a slow machine.
    EXPECT_LT(cas.elapsed(), kCekaniNaSchrankuMs + 1000);
    EXPECT_EQ(pr.VsechnyPrvky->GetCount(), 0);
    EXPECT_EQ(ZaznamDialogu().Texty(),
              QStringList{QStringLiteral("Program, který drží obsah schránky, neodpovídá. Zkuste vložení později.")});
  }
  // Given up, the clipboard is empty, and that is known before the next test.
  EXPECT_TRUE(QTest::qWaitFor([] { return tNabidkaSchranky::Dej().Znama(); }, 5000));
  // With the mark of a change cleared, the project is left unmodified for the window's teardown.
  pr.SetZmeneno(false);
}

TEST_F(AkceHlavnihoOknaTest, EveryKeyCombinationBelongsToOneActionAndReachesTheView) {
  // Maps each key combination to the first action found with it. A second action with the same
  // keys fails the test, and the message names both.
  QMap<QString, QString> vlastnik;
  for (QAction* a : Hlavni->findChildren<QAction*>())
    for (const QKeySequence& k : a->shortcuts()) {
      // The portable form does not depend on the language or platform, so it can be compared with
      // the tables' texts.
      const QString klavesy = k.toString(QKeySequence::PortableText);
      EXPECT_FALSE(vlastnik.contains(klavesy)) << klavesy.toStdString() << ": " << a->objectName().toStdString()
                                               << " and " << vlastnik.value(klavesy).toStdString();
      vlastnik[klavesy] = a->objectName();
    }
  // Every key text of the table is a key Qt knows.
  for (const auto* skupiny : {&SkupinyAkci(), &SkupinyVkladani()})
    for (const tSkupinaAkci& skupina : *skupiny)
      for (const tRadekAkce& r : skupina.Radky) {
        if (!r.Klavesy) continue;
        // One row may hold several combinations parted by a semicolon and a space, such as "F2;
        // Alt+Return", which must give two shortcuts in the same order.
        const QStringList texty = QString::fromLatin1(r.Klavesy).split(QStringLiteral("; "));
        const QList<QKeySequence> klavesy = A(r.Jmeno)->shortcuts();
        // The counts must agree before the loop indexes both lists by the same number.
        ASSERT_EQ(klavesy.size(), texty.size()) << r.Jmeno;
        for (qsizetype i = 0; i < texty.size(); ++i)
          EXPECT_EQ(klavesy[i].toString(QKeySequence::PortableText), texty[i]) << r.Jmeno;
      }
  // The desktop's keys for undo and redo, beside the program's own.
  EXPECT_EQ(vlastnik.value(QStringLiteral("Ctrl+Z")), QStringLiteral("aUndo"));
  EXPECT_EQ(vlastnik.value(QStringLiteral("Ctrl+Shift+Z")), QStringLiteral("aRedo"));
  EXPECT_EQ(vlastnik.value(QStringLiteral("Ctrl+Shift+R")), QStringLiteral("aVybratStejneRostliny"));
  EXPECT_EQ(vlastnik.value(QStringLiteral("Alt+Return")), QStringLiteral("aUpravitVlastnosti"));

  tPrijimaciOkno* o = Okno();
  Zobraz();
  // The last part presses real keys, since a shortcut that is registered correctly can still fail
  // to reach the view. The order of the four presses is the order of the commands expected below.
  QTest::keySequence(Hlavni.get(), QKeySequence(QStringLiteral("Ctrl+S")));
  QTest::keySequence(Hlavni.get(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
  QTest::keySequence(Hlavni.get(), QKeySequence(QStringLiteral("Ctrl+Z")));
  QTest::keySequence(Hlavni.get(), QKeySequence(QStringLiteral("F12")));
  const std::vector<std::pair<Integer, Integer>> ocekavano = {{1020, 0}, {1076, 0}, {1075, 0}, {1021, 0}};
  EXPECT_EQ(o->Prikazy, ocekavano);
}

// The rules name actions and controls by text, so the compiler does not notice a misspelt or
// renamed one. This test looks each name up in a real main window.
TEST_F(AkceHlavnihoOknaTest, TheEnablingRulesFindEveryActionAndControlTheyName) {
  for (const tPravidloPovoleni& pravidlo : PravidlaPovoleni())
    for (const char* jmeno : pravidlo.Akce) EXPECT_NE(Hlavni->Akce(QLatin1String(jmeno)), nullptr) << jmeno;
  for (const tPravidloViditelnosti& pravidlo : PravidlaViditelnosti()) {
    const QString jmeno = QLatin1String(pravidlo.Jmeno);
    // A visibility rule may name either an action or a control, so one of the two lookups is
    // enough.
    EXPECT_TRUE(Hlavni->Akce(jmeno) || Hlavni->Ovladac(jmeno)) << pravidlo.Jmeno;
  }
  // Controls the refresh rebinds or shows by name.
  for (const char* jmeno : {"btnPohledy", "btnOblast", "btnKotyALegenda", "Ikony4", "btObsluha"})
    EXPECT_NE(Hlavni->Ovladac(QLatin1String(jmeno)), nullptr) << jmeno;
  for (const char* jmeno : {"aTerenBod", "aTerenUseckaHrana", "aTerenUseckaOblouk", "aTerenPropojitBody",
                            "aTerenZobrazitPricky", "aTerenZobrazitUsecky", "aTerenZobrazitMrizku",
                            "aTerenZobrazitVrstevnice", "aTerenZobrazitPrechody", "aTerenZobrazitVykopy",
                            "aTerenZobrazitPudorys", "aTerenUkazTeren", "aCislovaniRostlinPanelZavrit",
                            "aGpsPanelZavrit", "aGpsPanel", "aPohledyPudorys", "aPohledyRozvrzeni", "aPohledyTeren",
                            "aPohledy3D", "aVlozitOblastDoPudorysu", "aVlozitOblastDoRozvrzeni", "aVlozitKoty",
                            "aVlozitMeritkoVRozvrzeni"})
    EXPECT_NE(Hlavni->Akce(QLatin1String(jmeno)), nullptr) << jmeno;
}

TEST_F(AkceHlavnihoOknaTest, MenusToolBarsAndPanelsNameOnlyKnownActions) {
  // Items that other parts of the main window register.
  const QSet<QString> jinde = {"FilePrintSetupItem", "HelpContentsItem", "HelpSearchItem", "HelpHowToUseItem",
                               "HelpAboutItem", "HorniPanelIkon", "InfoOPrvku", "PanelVrstvy", "PanelPraceSPrvky",
                               "PanelZobrazeni", "PanelZobrazeni2", "eVrstvy", "btObsluha", "-"};
  // Entries that begin with ">" and the names listed above are passed over; any other must be an
  // action of the main window. A new entry that is registered elsewhere has to be added to that
  // list.
  const auto zkontroluj = [&](const char* aPolozka) {
    const QString jmeno = QLatin1String(aPolozka);
    if (jmeno.startsWith(QLatin1Char('>')) || jinde.contains(jmeno)) return;
    EXPECT_NE(Hlavni->Akce(jmeno), nullptr) << aPolozka;
  };
  for (const auto* popisy : {&HlavniNabidka(), &PanelyNastroju(), &NabidkyHlavnihoOkna(), &NabidkyVkladani()})
    for (const tPopisNabidky& p : *popisy)
      for (const char* polozka : p.Polozky) zkontroluj(polozka);
  // The side panels have their own types, a panel holding groups and a group holding buttons, so
  // they need a loop apart from the menus and tool bars.
  for (const tBocniPanel& panel : BocniPanely())
    for (const tSkupinaPanelu& skupina : panel.Skupiny)
      for (const tTlacitkoPanelu& t : skupina.Tlacitka) zkontroluj(t.Akce);
  // Every insertion row with a menu names one that exists.
  for (const tSkupinaAkci& skupina : SkupinyVkladani())
    for (const tRadekAkce& r : skupina.Radky)
      if (r.Druh == tDruhAkce::Nabidka) {
        // Only the rows of the menu kind are checked, as it is their Nabidka that names the menu
        // to open.
        EXPECT_NE(Hlavni->Ovladac(QLatin1String(r.Nabidka)), nullptr) << r.Jmeno;
      }
}

TEST_F(AkceHlavnihoOknaTest, InsertionButtonsOfKindsTheFactoryDoesNotMakeStayDisabled) {
  EXPECT_TRUE(LzeVytvoritPrvek(kpRostlina));
  EXPECT_TRUE(LzeVytvoritPrvek(kpLavicka));
  EXPECT_TRUE(LzeVytvoritPrvek(kpPrurezTerenem));
  // A window must be open first: without one the insertion actions are off whatever the factory
  // can make, and the checks of enabled actions would fail.
  Okno();
  for (const char* jmeno : {"aDrevina", "aPrvekKresleniUsecka", "aKresleni", "aVlozitKoty", "aVlozitSeverku", "aLavicka",
                            "aPrvekPrurezTerenem"})
    EXPECT_TRUE(A(jmeno)->isEnabled()) << jmeno;
  for (const char* jmeno : {"aNajitPodleId"}) EXPECT_FALSE(A(jmeno)->isEnabled()) << jmeno;
}

// Nothing to insert into, send to or arrange without a window.
TEST_F(AkceHlavnihoOknaTest, WithoutAWindowTheActionsThatNeedOneAreOff) {
  const char* const jmena[] = {"aDrevina", "aVrstvy", "aZobrazeniZvetsit", "Tile1", "Tile2", "Cascade1"};
  // No window has been activated yet, so the refresh is called by hand. After Okno() it is not
  // called again: activating the window has to bring the new states by itself.
  Hlavni->UpravMenu();
  for (const char* jmeno : jmena) EXPECT_FALSE(A(jmeno)->isEnabled()) << jmeno;
  Okno();
  for (const char* jmeno : jmena) EXPECT_TRUE(A(jmeno)->isEnabled()) << jmeno;
}

TEST_F(AkceHlavnihoOknaTest, PopUpMenusOpenAtTheirButtonsCorner) {
  // The buttons must be enabled for their actions to open a menu, so the check does not depend on
  // the kinds the factory makes.
  Akce->NastavDostupnostVkladani([](SmallInt) { return true; });
  Okno();
  Zobraz();
  const struct {
    const char* Akce;
    const char* Tlacitko;
    const char* Nabidka;
    bool Vpravo;
  } pripady[] = {
      {"aOploceni", "btnOploceni", "qPlot", true},
      {"aSiteTechnickehoVybaveni", "btnSiteTechnickehoVybaveni", "qSite", false},
      {"aKresleni", "btnKresleni", "qKresleni", true},
  };
  for (const auto& p : pripady) {
    // The cast gives null for a control of another type as well as for an unknown name, so the
    // assertion below covers both.
    auto* tlacitko = qobject_cast<QToolButton*>(Hlavni->Ovladac(QLatin1String(p.Tlacitko)));
    auto* nabidka = qobject_cast<QMenu*>(Hlavni->Ovladac(QLatin1String(p.Nabidka)));
    ASSERT_TRUE(tlacitko && nabidka) << p.Akce;
    ASSERT_TRUE(tlacitko->isVisible()) << p.Tlacitko;
    // Where the menu lands when asked for that corner: Qt keeps a menu on a small screen.
    nabidka->popup(tlacitko->mapToGlobal(QPoint(p.Vpravo ? tlacitko->width() : 0, 0)));
    // The expected place is measured, not calculated: the menu is opened once at the button's
    // upper right or upper left corner and its position is noted. It is hidden again before the
    // trigger, so that its being visible afterwards proves the action opened it.
    const QPoint uRohu = nabidka->pos();
    nabidka->hide();
    A(p.Akce)->trigger();
    ASSERT_TRUE(nabidka->isVisible()) << p.Nabidka;
    EXPECT_EQ(nabidka->pos(), uRohu) << p.Akce;
    // An open pop-up would take the input and stay over the window while the next row is tried.
    nabidka->hide();
  }
}

// isHidden() is asked instead of isVisible() because the main window is not shown in this test:
// every control in it would count as not visible, whatever its own state.
TEST_F(AkceHlavnihoOknaTest, PanelButtonsFollowTheirActionsVisibility) {
  QWidget* zapnout = Hlavni->Ovladac(QStringLiteral("btn3DOn"));
  QWidget* vypnout = Hlavni->Ovladac(QStringLiteral("btn3DOff"));
  ASSERT_TRUE(zapnout && vypnout);
  Okno(toPudorys);
  EXPECT_FALSE(zapnout->isHidden());
  EXPECT_TRUE(vypnout->isHidden());
  // The second window has another type and becomes the active one, so the two buttons must change
  // places: btn3DOn hides and btn3DOff appears.
  Okno(toAxonometrie);
  EXPECT_TRUE(zapnout->isHidden());
  EXPECT_FALSE(vypnout->isHidden());
  // The refresh's own rule for a button outlasts later changes of its action.
  QWidget* axon = Hlavni->Ovladac(QStringLiteral("btnAxon"));
  EXPECT_TRUE(axon->isHidden());
  // Changing the action makes it announce a change to its button. The button must stay hidden, as
  // the rule of the refresh outranks the state of its action.
  A("aNoveOknoAxonometrie")->setEnabled(false);
  EXPECT_TRUE(axon->isHidden());
}

TEST_F(AkceHlavnihoOknaTest, TheWindowMenuListsTheViewsAndBringsTheChosenOneForward) {
  tPrijimaciOkno* prvni = Okno();
  prvni->setWindowTitle(QStringLiteral("zahrada - půdorys"));
  // The window opened last is the active one, which is why the last entry of the menu is expected
  // to carry the mark.
  Okno()->setWindowTitle(QStringLiteral("park - půdorys"));
  auto* nabidka = qobject_cast<QMenu*>(Hlavni->Ovladac(QStringLiteral("mOkno")));
  ASSERT_NE(nabidka, nullptr);
  // The list of windows is filled in when the menu is about to show, so the signal is emitted by
  // hand instead of opening the menu.
  emit nabidka->aboutToShow();
  QStringList texty;
  for (QAction* a : nabidka->actions())
    if (!a->isSeparator()) texty << a->text();
  // Four fixed commands come first, then the windows in the order they were opened, each with its
  // number as the access key.
  const QStringList ocekavano = {"Dlaždice &svisle", "Dlaždice &vodorovně", "&Kaskáda", "&Uspořádat ikony",
                                 "&1 zahrada - půdorys", "&2 park - půdorys"};
  ASSERT_EQ(texty, ocekavano);
  EXPECT_TRUE(nabidka->actions().last()->isChecked());
  // The entry before the last is the first window, the one not active now, so the trigger has to
  // change the active window for the check to hold.
  nabidka->actions()[nabidka->actions().size() - 2]->trigger();
  EXPECT_EQ(Hlavni->AktivniOkno(), prvni);
}

// Two projects are open. Closing the first leaves one window and Save must stay enabled; closing
// the second leaves none and Save must go off.
TEST_F(AkceHlavnihoOknaTest, ClosingAProjectLeavesTheActionsToTheWindowThatStays) {
  tTestTovarnaOken tovarna;
  Okno();
  Okno();
  ASSERT_TRUE(A("aUlozit")->isEnabled());
  A("aZavrit")->trigger();
  ASSERT_EQ(Hlavni->SeznamOken.size(), 1u);
  EXPECT_TRUE(A("aUlozit")->isEnabled());
  A("aZavrit")->trigger();
  EXPECT_TRUE(Hlavni->SeznamOken.empty());
  EXPECT_FALSE(A("aUlozit")->isEnabled());
}

TEST_F(AkceHlavnihoOknaTest, ARecentFileThatIsOpenIsShownNotReadAgain) {
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("zahrada.prj");
  Okno(toPudorys, soubor);
  // A second window covers the first, so the last check shows that choosing the recent file really
  // brought its window forward.
  Okno();
  QAction* polozka = A("RecFile1");
  // The path is taken from the entry's text without the leading number. It is put in upper case
  // while the project keeps the original spelling, so the file is recognised as open only if case
  // is ignored.
  polozka->setText(QStringLiteral("&1. ") + soubor.toUpper());
  polozka->setEnabled(true);
  ZaznamDialogu().Vymaz();
  polozka->trigger();
  // Still two windows: no third was opened for the same file.
  EXPECT_EQ(Hlavni->SeznamOken.size(), 2u);
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Soubor %1 je již otevřen").arg(soubor.toUpper())});
  EXPECT_EQ(DejStavOkna(Hlavni->AktivniOkno())->Projekt()->NazevSouboru, soubor);
}

TEST_F(AkceHlavnihoOknaTest, OpeningStartsInTheProjectsFolderThenWhereTheLastFileWasChosen) {
  const QString predtim = SlozkaProjektu;
  SlozkaProjektu = DocasnaSlozkaTestu();
  const QString jina = DocasnaSlozkaTestu();
  const QString soubor = jina + QStringLiteral("zahrada.prj");
  // An empty file is enough. It must exist for the dialog to select it, and its contents are not
  // needed because the project counts as open already.
  QFile(soubor).open(QIODevice::WriteOnly);
  // Already open: the choice is reported and nothing is read.
  Okno(toPudorys, soubor);
  QString prvni, druha;
  // Two steps are planned for the two triggers below and are used in that order. The first notes
  // the folder and accepts the file, the second notes the folder and cancels.
  NaplanujModalniKrok([&](QDialog& d) {
    auto& dialog = static_cast<QFileDialog&>(d);
    // absolutePath() gives no slash at the end, so one is added here and on the expected side
    // alike.
    prvni = dialog.directory().absolutePath() + QLatin1Char('/');
    dialog.selectFile(soubor);
    UkonciModalne(d, mrOk);
  });
  NaplanujModalniKrok([&](QDialog& d) {
    druha = static_cast<QFileDialog&>(d).directory().absolutePath() + QLatin1Char('/');
    StiskniEsc(d);
  });
  ZaznamDialogu().Vymaz();
  A("aOtevrit")->trigger();
  A("aOtevrit")->trigger();
  // The expected folders go through QDir too, so that two spellings of the same path do not count
  // as different.
  EXPECT_EQ(prvni, QDir(SlozkaProjektu).absolutePath() + QLatin1Char('/'));
  EXPECT_EQ(druha, QDir(jina).absolutePath() + QLatin1Char('/'));
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Soubor %1 je již otevřen").arg(soubor)});
  EXPECT_EQ(Hlavni->SeznamOken.size(), 1u);
  SlozkaProjektu = predtim;
}

TEST_F(AkceHlavnihoOknaTest, ProgramSettingsAreSavedOnlyOnYes) {
  const QString predtim = SlozkaKonfigurace;
  // The settings go to a folder of the test, so the user's own configuration is not overwritten.
  SlozkaKonfigurace = DocasnaSlozkaTestu();
  const QString soubor = SlozkaKonfigurace + QStringLiteral("Config.dat");
  // The answer is set beforehand because the question is asked and answered while trigger() runs.
  // After No the file must not exist; after Yes it must.
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
  A("UlozKonfiguraci")->trigger();
  EXPECT_FALSE(QFile::exists(soubor));
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  A("UlozKonfiguraci")->trigger();
  EXPECT_TRUE(QFile::exists(soubor));
  // Both triggers have to ask, so two questions are on record, and the first must name the file
  // that would be written.
  ASSERT_EQ(ZaznamDialogu().Zobrazene.size(), 2u);
  EXPECT_TRUE(ZaznamDialogu().Zobrazene[0].Text.contains(soubor));
  SlozkaKonfigurace = predtim;
}

}  // namespace

// Windows of the Data menu that manage a catalogue rather than pick from it: no OK.
TEST_F(AkceHlavnihoOknaTest, CatalogueWindowsOpenForManagingThem) {
  const struct {
    const char* Akce;
    const char* Titulek;
  } okna[] = {{"aVlastniTextury", "Správa vlastních textur"}, {"aDatabankaZavlahy", "Zavlažovací systémy"}};
  for (const auto& o : okna) {
    SCOPED_TRACE(o.Akce);
    QString titulek;
    // The starting value is the one that fails: if no dialog opens, okViditelne stays true and the
    // title stays empty.
    bool okViditelne = true;
    // The title and the button are read inside the step, as the dialog is on the screen only while
    // the trigger runs.
    NaplanujModalniKrok([&](QDialog& d) {
      titulek = d.windowTitle();
      okViditelne = d.findChild<QPushButton*>(QStringLiteral("btnOk"))->isVisible();
      StiskniEsc(d);
    });
    ASSERT_TRUE(A(o.Akce)->isEnabled());
    A(o.Akce)->trigger();
    EXPECT_EQ(titulek, QString::fromUtf8(o.Titulek));
    EXPECT_FALSE(okViditelne);
  }
}

// Help > user guide opens the guide that the build typeset beside the program: a Czech
// text that tells how to select, undo and open properties, and where the log lives.
TEST_F(AkceHlavnihoOknaTest, TheUserGuideOpensFromTheProgramFolder) {
  const QString predtim = SlozkaProgramu;
  // The program folder is taken to be the one above the build's data folder, where the guide must
  // lie. A missing guide stops the test before anything is opened.
  QDir slozka(SlozkaDatSestaveni());
  ASSERT_TRUE(slozka.cdUp());
  SlozkaProgramu = slozka.absolutePath() + u'/';
  const QString prirucka = SlozkaProgramu + QStringLiteral("tvl.pdf");
  ASSERT_TRUE(QFile::exists(prirucka));
  {
    // The record covers launches while it lives, so the trigger and the check of what was opened
    // stay in this block.
    tZaznamSpousteniVeHre spousteni;
    ZaznamDialogu().Vymaz();
    A("aPriruckaPDF")->trigger();
    EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty()) << ZaznamDialogu().Texty().join(u'\n').toStdString();
    EXPECT_EQ(spousteni.Otevrene, QStringList{QUrl::fromLocalFile(prirucka).toString()});
  }
  SlozkaProgramu = predtim;
  // The contents are read with the external tools pdfinfo and pdftotext, which must be installed
  // where the tests run.
  EXPECT_GE(Radek(Spust(QStringLiteral("pdfinfo"), {prirucka}), QStringLiteral("Pages")).toInt(), 2);
  // simplified() turns line breaks and runs of spaces into single spaces, so a phrase that the
  // typesetting split over two lines is still found.
  const QString text = Spust(QStringLiteral("pdftotext"), {prirucka, QStringLiteral("-")}).simplified();
  for (const char* s : {"První zahrada krok za krokem", "pravým tlačítkem", "Backspace vrací", "F2 otevře vlastnosti",
                        "Hlaseni.log", "~/.local/state/TVL/"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
}

// Data > the tree model tools: the editor without a plant (Ctrl+Shift+M), growing its
// first tree on its own, and the batch preparation; both close with Esc.
TEST_F(AkceHlavnihoOknaTest, TheTreeModelToolsOpenFromTheDataMenu) {
  EXPECT_EQ(A("aModelStromu")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+M")));
  QStringList titulky;
  bool vyrostl = false;
  // The first step serves the editor and the second the batch preparation, matching the order of
  // the two triggers below.
  NaplanujModalniKrok([&](QDialog& d) {
    titulky << d.windowTitle();
    auto* rostlina = d.findChild<QPushButton*>(QStringLiteral("btnJinaRostlina"));
    EXPECT_TRUE(rostlina && rostlina->isEnabled());
    // The label shows "..." until the tree has grown. The wait keeps processing events, so the
    // growth goes on meanwhile; after 30 seconds it gives up and vyrostl stays false.
    vyrostl = QTest::qWaitFor([&] { return d.findChild<QLabel*>(QStringLiteral("pUkoncil"))->text() != "..."; }, 30000);
    // Saving a picture of the editor is optional: it happens only when the environment variable
    // names a folder, and no check depends on it.
    if (const QByteArray slozka = qgetenv("TVL_GL_SNIMKY"); !slozka.isEmpty())
      d.grab().save(QString::fromLocal8Bit(slozka) + QStringLiteral("/editor_modelu_z_menu.png"));
    StiskniEsc(d);
  });
  NaplanujModalniKrok([&](QDialog& d) {
    titulky << d.windowTitle();
    StiskniEsc(d);
  });
  ZaznamDialogu().Vymaz();
  A("aModelStromu")->trigger();
  A("aModelStromuPriprava")->trigger();
  EXPECT_TRUE(vyrostl);
  EXPECT_EQ(titulky, (QStringList{QStringLiteral("Prostorový model dřeviny"),
                                  QStringLiteral("Příprava prostorových modelů dřevin")}));
  // Neither window may have shown a message, such as an error about a missing plant, while it
  // opened or closed.
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());
}
