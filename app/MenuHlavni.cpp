/*
 * Turns tables of action names into the main window's menus, tool bars and docked side panels.
 * VytvorNabidkyAPanely is the entry point: it walks the tables in turn and hands each entry to a
 * builder, which resolves the names through TMainForm::Akce and passes over those that yield null.
 * The pop-up menus must come first, because the tool bar button btObsluha looks its drop-down menu
 * up by name among the controls registered so far. NaplnNabidku fills a menu both when it is built
 * and each time a menu of the menu bar opens. The tables are function-local statics, so the
 * references and pointers into them held by those later calls stay valid.
 */
#include "app/MenuHlavni.h"

#include "app/MainForm.h"
#include "app/MenuJazyku.h"
#include "app/VkladaniAkce.h"
#include "core/Slozky.h"

#include <QAction>
#include <QCoreApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QGridLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The six alignment actions appear together in a menu and in the layout panel.
#define ZAROVNANI                                                                                                 \
  "aZarovnatDoleva", "aZarovnatDoprava", "aZarovnatVodorovneNaStred", "aZarovnatNahoru", "aZarovnatDolu",         \
      "aZarovnatSvisleNaStred"

// Must equal the name of the window menu in HlavniNabidka: NaplnNabidku compares a menu's object
// name with it to decide whether the list of view windows is appended.
const QString Okna = QStringLiteral("mOkno");

// Titles are marked for lupdate in the context "MenuHlavni" and translated when used; with
// no translation loaded they read as written.
QString Text(const char* aTitulek) { return QCoreApplication::translate("MenuHlavni", aTitulek); }

// The window menu lists the view windows after its commands; choosing one brings it
// forward.
void PridejSeznamOken(QMenu& aNabidka, TMainForm& aHlavni) {
  // With no argument the list comes in order of creation, so a window's number does not change
  // when another one is activated. With no windows not even the separator is added.
  const QList<QMdiSubWindow*> podokna = aHlavni.Oblast()->subWindowList();
  if (podokna.isEmpty()) return;
  aNabidka.addSeparator();
  for (qsizetype i = 0; i < podokna.size(); ++i) {
    QMdiSubWindow* podokno = podokna[i];
    // The first window reads "&1 title", which makes 1 its access key; from the tenth on only the
    // leading digit is one. The title is put in by the last arg, so a "%1" inside a title is not
    // taken for a placeholder. The menu owns these actions, and the clear at the next refill
    // deletes them.
    QAction* a = aNabidka.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(podokno->windowTitle()));
    a->setCheckable(true);
    a->setChecked(podokno == aHlavni.Oblast()->activeSubWindow());
    QObject::connect(a, &QAction::triggered, &aHlavni, [&aHlavni, podokno] {
      // The menu keeps its entries until the next refill, and the window may be gone by then. The
      // captured pointer is therefore only compared with the present list, and used as a window
      // only once it has been found there.
      if (aHlavni.Oblast()->subWindowList().contains(podokno)) aHlavni.Oblast()->setActiveSubWindow(podokno);
    });
  }
}

// The result points into aPopisy, so it holds only as long as that list lives unchanged; null
// means that no entry has the name.
const tPopisNabidky* NajdiPopis(const std::vector<tPopisNabidky>& aPopisy, const QString& aJmeno) {
  for (const tPopisNabidky& p : aPopisy)
    if (aJmeno == QLatin1String(p.Jmeno)) return &p;
  return nullptr;
}

// The size follows the number kept in the action's "Seznam" property. An action without the
// property reads as 0 and so gets 20 x 20, unless 0 is the value of one of the two lists named
// here.
QSize VelikostIkony(const QAction& aAkce) {
  switch (static_cast<tSeznamAkci>(aAkce.property("Seznam").toInt())) {
    case tSeznamAkci::Velikost1: return {32, 32};
    case tSeznamAkci::PrvkyVelikost2: return {24, 24};
    default: return {20, 20};
  }
}

// The parent aRodic owns the button. Its object name is set before PridejOvladac, since controls
// are registered by name. The connection below has the button as its context and ends with it, so
// the captured pointer cannot outlive the button.
QToolButton* VytvorTlacitko(TMainForm& aHlavni, QAction& aAkce, const QString& aJmeno, QWidget* aRodic) {
  auto* tlacitko = new QToolButton(aRodic);
  tlacitko->setObjectName(aJmeno);
  tlacitko->setDefaultAction(&aAkce);
  tlacitko->setIconSize(VelikostIkony(aAkce));
  tlacitko->setAutoRaise(true);
  // Like an action link: hiding or showing the action hides or shows its button, while
  // the button's own visibility rules stay free in between.
  QObject::connect(&aAkce, &QAction::changed, tlacitko,
                   [tlacitko, a = &aAkce, viditelna = aAkce.isVisible()]() mutable {
                     // QAction::changed also comes for a new text, icon, enabled or checked state.
                     // Comparing with the last visibility seen lets those pass: a button hidden on
                     // its own while its action is visible stays hidden when the action is merely
                     // disabled.
                     if (a->isVisible() == viditelna) return;
                     viditelna = a->isVisible();
                     tlacitko->setVisible(viditelna);
                   });
  aHlavni.PridejOvladac(tlacitko);
  return tlacitko;
}

// Lays the buttons of a group in two columns, row by row, and registers the group itself too, so
// that it can be found by name and shown or hidden as a whole.
QWidget* VytvorSkupinu(TMainForm& aHlavni, const tSkupinaPanelu& aSkupina, QWidget* aRodic) {
  auto* skupina = new QWidget(aRodic);
  skupina->setObjectName(QLatin1String(aSkupina.Jmeno));
  auto* mrizka = new QGridLayout(skupina);
  mrizka->setContentsMargins(0, 0, 0, 0);
  mrizka->setSpacing(1);
  int i = 0;
  for (const tTlacitkoPanelu& t : aSkupina.Tlacitka) {
    QAction* a = aHlavni.Akce(QLatin1String(t.Akce));
    // A missing action does not advance i, so the buttons close up and leave no hole in the grid.
    if (!a) continue;
    // Buttons 0 and 1 go to row 0, columns 0 and 1; button 2 goes to row 1, column 0. A group of
    // five therefore ends with a single button in row 2.
    mrizka->addWidget(VytvorTlacitko(aHlavni, *a, JmenoTlacitka(t), skupina), i / 2, i % 2);
    ++i;
  }
  aHlavni.PridejOvladac(skupina);
  return skupina;
}

void VytvorBocniPanel(TMainForm& aHlavni, const tBocniPanel& aPanel) {
  auto* dok = new QDockWidget(&aHlavni);
  dok->setObjectName(QLatin1String(aPanel.Jmeno));
  dok->setFeatures(QDockWidget::NoDockWidgetFeatures);
  // An empty widget in place of the title bar removes the caption; together with
  // NoDockWidgetFeatures the panel can be neither closed, moved nor floated by the user.
  dok->setTitleBarWidget(new QWidget(dok));
  auto* obsah = new QWidget(dok);
  auto* sloupec = new QVBoxLayout(obsah);
  sloupec->setContentsMargins(2, 2, 2, 2);
  sloupec->setSpacing(4);
  for (const tSkupinaPanelu& s : aPanel.Skupiny) sloupec->addWidget(VytvorSkupinu(aHlavni, s, obsah));
  // The stretch takes the height left over, so the groups stay together at the top, also when some
  // of them are hidden.
  sloupec->addStretch(1);
  dok->setWidget(obsah);
  aHlavni.addDockWidget(aPanel.Vlevo ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea, dok);
  aHlavni.PridejOvladac(dok);
}

// Besides separators two items are not action names: eVrstvy is a control the main window already
// has, and btObsluha is a button made here. Anything else is looked up as an action, for which the
// tool bar makes its own button.
void VytvorPanelNastroju(TMainForm& aHlavni, const tPopisNabidky& aPopis) {
  auto* panel = aHlavni.addToolBar(Text(aPopis.Titulek));
  panel->setObjectName(QLatin1String(aPopis.Jmeno));
  panel->setIconSize({20, 20});
  for (const char* polozka : aPopis.Polozky) {
    const QString jmeno = QLatin1String(polozka);
    if (jmeno == QLatin1String("-")) {
      panel->addSeparator();
    } else if (jmeno == QLatin1String("eVrstvy")) {
      aHlavni.eVrstvy->setMinimumContentsLength(18);
      // The tool bar wraps the control in an action, and it is this action that governs
      // visibility; calling setVisible on the control itself would not work inside a tool bar.
      panel->addWidget(aHlavni.eVrstvy)->setVisible(true);
    } else if (jmeno == QLatin1String("btObsluha")) {
      // The left mouse button's tool, with the other tools in its drop-down menu.
      QAction* vychozi = aHlavni.Akce(QStringLiteral("aObsluhaPosunVykresu"));
      if (!vychozi) continue;
      QToolButton* tlacitko = VytvorTlacitko(aHlavni, *vychozi, jmeno, panel);
      // Replaces the size VytvorTlacitko chose by the action's list, so that the button matches
      // the rest of the bar.
      tlacitko->setIconSize({20, 20});
      tlacitko->setPopupMode(QToolButton::MenuButtonPopup);
      // The menu is the one VytvorNabidku registered under this name earlier. If it is not there,
      // or is not a QMenu, the cast gives null and the button is left without a menu.
      tlacitko->setMenu(qobject_cast<QMenu*>(aHlavni.Ovladac(QStringLiteral("mObsluhaLeveTlacitko"))));
      panel->addWidget(tlacitko);
    } else if (QAction* a = aHlavni.Akce(jmeno)) {
      panel->addAction(a);
    }
  }
  aHlavni.PridejOvladac(panel);
}

QMenu* VytvorNabidku(TMainForm& aHlavni, const tPopisNabidky& aPopis, QWidget* aRodic) {
  auto* nabidka = new QMenu(Text(aPopis.Titulek), aRodic);
  // The name has to be set before the filling, because NaplnNabidku recognises the window menu by
  // it.
  nabidka->setObjectName(QLatin1String(aPopis.Jmeno));
  NaplnNabidku(*nabidka, aPopis, aHlavni);
  aHlavni.PridejOvladac(nabidka);
  return nabidka;
}

}  // namespace

// QT_TRANSLATE_NOOP only marks a title; Text translates it when the menu is made. The last two
// entries are submenus, kept here because NaplnNabidku looks up ">name" items in this list. A
// further submenu must also be added to the names VytvorNabidkyAPanely skips, or it would appear
// on the menu bar as well. Jazyky has no items, since NaplnMenuJazyku fills it.
const std::vector<tPopisNabidky>& HlavniNabidka() {
  static const std::vector<tPopisNabidky> nabidky = {
      {"mSoubor",
       QT_TRANSLATE_NOOP("MenuHlavni", "&Soubor"),
       {"aNovyProjekt", "aOtevrit", ">mZnovuOtevrit", "aUlozit", "aUlozitJako", "aZavrit", "-", "aSeznamRostlin",
        "aPrehledKveteni", "aPodkladyProRozpocet", "aInventarizaceZobraz", "aSeznamZavlah", "aSeznamVsechPrvku", "-",
        "aExportObrazku", "aExportDxf", "aExportGis", "aExportPdf", "-", "aTisk", "aNahled", "FilePrintSetupItem",
        "-", "aOtevritUkazku", "aKonec"}},
      {"mUpravy",
       QT_TRANSLATE_NOOP("MenuHlavni", "Úpr&avy"),
       {"aUndo", "aRedo", "-", "aVyjmout", "aKopirovat", "aVlozit", "-", "aOdstranit", "aDuplikovat", "-",
        "aVybratVse", "aVybratPracovni", "aVybratStejneRostliny", "aVybratStejneSrafovane", "aVybratPodleKategorie",
        "-", "aVybratNic", "aZobrazitVybrane", "-", "aNajitText", "-", "aVynutitPresun", "aVynutitPresunBodu",
        "aVynutitPridaniBodu"}},
      {"mPrvek",
       QT_TRANSLATE_NOOP("MenuHlavni", "P&rvek"),
       {"aBarvaCara", "aVrstva", "aPrvekUhel", "-", "aPosunPrvku", "aOtoceniPrvku", "aZmenaVelikostiPrvku", "-",
        "aPrenestDoPopredi", "aPrenestDoPozadi", "-", ZAROVNANI, "-", "aUpravitVlastnosti", "aRucneZadatCislo",
        "aTextKPrvkum", "aSrafovaniPodleBarvyKvetu"}},
      {"mRozvrzeni",
       QT_TRANSLATE_NOOP("MenuHlavni", "&Rozvržení tisku"),
       {"aRTPrace", "aRTNove", "-", "aRTUpravitParametry", "aRTPrizpusobitRozmery", "-", "aRTPridatOblastTisku",
        "aRTPridat3DPohled", "-", "aZarovnatPrvek", "aRTZobrazitPrvkyPudorysu", "-", "aRTAktualizovat3DPohledy"}},
      {"mProjekt",
       QT_TRANSLATE_NOOP("MenuHlavni", "&Projekt"),
       {"aRastr", "aVrstvy", "-", "aCislovani", "aPrecislovat", "aZavlahyOznaceni", "-", "aBarvyCary", "aStdZnacky",
        "aSadovnickeHodnoty", "-", "aOchrannaPasma", "aOchrannaPasmaZkontrolovat", "-", "aNastaveniProjektu",
        "aInfoProjektu", "aRostlinyPrehled", "-", "aTeren", "aStiny", "-", "aPripojenePodkladyDxf",
        "aPripojenePodkladyGis", "aPripojenePodkladyWms", "aImportovatPodkladyRuian", "aVlozitObrazek", "aVlozitPdf",
        "-", "aImportJtsk", "aExportJtsk", "aExportTerenu", "aImportInventarizace"}},
      {"mZobrazeni",
       QT_TRANSLATE_NOOP("MenuHlavni", "&Zobrazení"),
       {"aZobrazeniZvetsit", "aZobrazeniZmensit", "aZobrazeniMeritkoZadat", "-", "aPozadiTmave", "aPozadiSvetle",
        "-", "aZobrazeniSrafovani", "aZobrazeniBezpecnostnichZon", "-", "aPrekreslit", "-", "aNoveOknoPudorys",
        "aNoveOknoAxonometrie", "aNoveOknoPerspektiva", "-", "HorniPanelIkon", "InfoOPrvku", "PanelVrstvy",
        "PanelPraceSPrvky", "PanelZobrazeni", "PanelZobrazeni2"}},
      {"mData",
       QT_TRANSLATE_NOOP("MenuHlavni", "&Data"),
       {"aDatabankaRostlin", "aUzivatelskeZnacky", "aPoznavaniRostlin", "-", "aVlastniTextury", "aModelStromu",
        "aModelStromuPriprava", "-", "aSpecifikace", "aCeniky", "-", "aDatabankaZavlahy", "-", "aAtlasJehlicnanu",
        "aAtlasJavoru", "aLesvir"}},
      {"mNastroje",
       QT_TRANSLATE_NOOP("MenuHlavni", "&Nástroje"),
       {"aMoznosti", ">Jazyky", "-", "aGpsPanel", "-", "aOdeslaniInformaciOPocitaci", "-", "UlozKonfiguraci"}},
      {"mOkno", QT_TRANSLATE_NOOP("MenuHlavni", "&Okno"), {"Tile2", "Tile1", "Cascade1", "ArrangeIcons1"}},
      {"mNapoveda",
       QT_TRANSLATE_NOOP("MenuHlavni", "Nápo&věda"),
       {"aNovinky", "aPriruckaPDF", "aPrepinaciPanel", "-", "HelpContentsItem", "HelpSearchItem", "HelpHowToUseItem",
        "-", "aOpenGLInfo", "HelpAboutItem"}},
      {"mZnovuOtevrit",
       QT_TRANSLATE_NOOP("MenuHlavni", "Znovu otevřít"),
       {"RecFile1", "RecFile2", "RecFile3", "RecFile4", "RecFile5"}},
      {"Jazyky", QT_TRANSLATE_NOOP("MenuHlavni", "&Jazyk"), {}},
  };
  return nabidky;
}

// The order here is the order in which the bars are added. A new item that is neither a separator
// nor an action needs its own branch in VytvorPanelNastroju, otherwise it is silently left out.
const std::vector<tPopisNabidky>& PanelyNastroju() {
  static const std::vector<tPopisNabidky> panely = {
      {"tbProjekt", QT_TRANSLATE_NOOP("MenuHlavni", "Projekt"), {"aOtevrit", "aUlozit", "aNovyProjekt"}},
      {"tbUpravy", QT_TRANSLATE_NOOP("MenuHlavni", "Úpravy"), {"aKopirovat", "aVlozit", "aRedo", "aVyjmout", "aUndo"}},
      {"tbMeritko",
       QT_TRANSLATE_NOOP("MenuHlavni", "Měřítko a vlastnosti"),
       {"aZobrazeniZmensit", "btObsluha", "aZobrazeniZvetsit", "aUpravitVlastnosti"}},
      {"tbEditacePrvku",
       QT_TRANSLATE_NOOP("MenuHlavni", "Úpravy prvku"),
       {"aPrvekVymazatBod", "aPrvekBodOblouk", "aPrvekBodVrchol", "aPrvekOblouky", "aPrvekVrcholy",
        "aPrvekZmenaVelikosti", "aPravidelnyTvar", "aPrvekNuzky", "aPrvekObraceniCary", "aPrvekPreklopitVodorovne",
        "aPrvekPreklopitSvisle", "aPrvekVratitVychoziTvar", "aFotoNeboPohled", "aCislovaniRostlinPanel",
        "aPrvekSrafovaniPodleHrany", "aPrvekSrafovaniOtocit"}},
      // A second row, so that a small main window still shows every tool bar.
      {"|", "", {}},
      {"tbVrstvy", QT_TRANSLATE_NOOP("MenuHlavni", "Vrstvy"), {"aVrstvy", "eVrstvy"}},
      {"tbPraceSPrvky",
       QT_TRANSLATE_NOOP("MenuHlavni", "Práce s prvky"),
       {"aVynutitPridaniBodu", "aVynutitPresunBodu", "aVynutitPresun"}},
      {"tbZobrazeni",
       QT_TRANSLATE_NOOP("MenuHlavni", "Zobrazení"),
       {"aZobrazeniBezpecnostnichZon", "aPozadiSvetle", "aPozadiTmave", "aZobrazeniSrafovani"}},
      {"tbZobrazeni2",
       QT_TRANSLATE_NOOP("MenuHlavni", "Zobrazení 2"),
       {"aZobrazeniCiselRostlin", "aZobrazeniDxf", "aZobrazeniWms"}},
  };
  return panely;
}

// The second value of a panel is Vlevo: Panel2 docks on the left, Panel3 on the right. An action
// may also stand in a menu, as aZarovnatDoleva does; both places look it up by the same name.
// Where a second name follows the action, as in aNoveOknoAxonometrie with btnAxon, it replaces the
// derived button name.
const std::vector<tBocniPanel>& BocniPanely() {
  static const std::vector<tBocniPanel> panely = {
      {"Panel2",
       true,
       {
           {"IkonyTerenVlevo",
            {{"aTerenNastavitVlastnosti"}, {"aTerenBod"}, {"aTerenUseckaHrana"}, {"aTerenUseckaOblouk"},
             {"aTerenPropojitBody"}, {"aTerenPomocneNaPlatne"}, {"aTerenHromadnaZmenaVysky"},
             {"aTerenPosunoutCely"}, {"aTerenOtocitCely"}}},
           {"IkonyRozvrzeniTiskuVlevo",
            {{"aRTUpravitParametry"}, {"aRTPrizpusobitRozmery"}, {"aZarovnatPrvek"}, {"aRTZobrazitPrvkyPudorysu"},
             {"aTisk"}, {"aNahled"}, {"aExportPdf"}, {"aExportObrazku"}, {"aZarovnatDoleva"}, {"aZarovnatDoprava"},
             {"aZarovnatVodorovneNaStred"}, {"aZarovnatNahoru"}, {"aZarovnatDolu"}, {"aZarovnatSvisleNaStred"},
             {"aKresleniVRozvrzeni"}}},
           {"Ikony1",
            {{"aDrevina"}, {"aDrevinaRadovaVysadba"}, {"aDrevinaSkupina"}, {"aKvetiny"}, {"aStavba"},
             {"aZahradniStavby"}, {"aVodniStavba"}, {"aPrvkyDetskehoHriste"}, {"aOploceni"}, {"aOdpadkovyKos"},
             {"aLampa"}, {"aLavicka"}, {"aKamen"}, {"aKresleni"}}},
       }},
      {"Panel3",
       false,
       {
           {"PohledyPanel", {{"aPohledyPudorys", "btnPohledy"}}},
           {"Ikony2",
            {{"aVlozitKoty", "btnKotyALegenda"}, {"aVlozitOblastDoPudorysu", "btnOblast"}, {"aVlozitText"},
             {"aVlozitSeverku"}, {"aVlozitPopisovePole"}}},
           {"Ikony3",
            {{"aSiteTechnickehoVybaveni"}, {"aKomunikace"}, {"aZpevnenaPlocha"}, {"aSchody"}, {"aKrizovatka"},
             {"aMustek"}, {"aPotok"}, {"aVodniPlocha"}}},
           {"Ikony4",
            {{"aTerenUkazTeren"}, {"aTerenZobrazitPudorys"}, {"aTerenZobrazitBody"}, {"aTerenZobrazitUsecky"},
             {"aTerenZobrazitPricky"}, {"aTerenZobrazitPrechody"}, {"aTerenZobrazitVrstevnice"},
             {"aTerenZobrazitMrizku"}, {"aTerenZobrazitVykopy"}, {"aTerenZobrazitVyskuBodu"},
             {"aTerenZobrazitPoznamkuBodu"}}},
           {"Ikony5",
            {{"a3DOn"}, {"a3DOff"}, {"aNoveOknoAxonometrie", "btnAxon"}, {"aNoveOknoPerspektiva", "btnPersp"},
             {"aNastaveni3D", "btnParam3D"}, {"aVlozenyObrazek3D"}}},
           {"Ikony6", {{"aVlozitObrazek2"}}},
           {"Ikony7", {{"aPrvekPrurezTerenemVTisku"}}},
           {"Ikony8", {{"aVlozitLegendu"}}},
       }},
  };
  return panely;
}

// These menus hang on no menu bar, so their titles are empty. VytvorNabidkyAPanely fills them once
// and connects no refill on opening, unlike the menus of the bar.
const std::vector<tPopisNabidky>& NabidkyHlavnihoOkna() {
  static const std::vector<tPopisNabidky> nabidky = {
      {"mVyberSouradnehoSystemu",
       "",
       {"aSouradnySystemLokalni", "aSouradnySystemJtsk", "aSouradnySystemWgs84", "aSouradnySystemUtm", "-",
        "aNastaveniProjektu", "-", "aSouradniceKopirovat", "aKopirovatSouradnicePrvku",
        "aKopirovatSouradniceHranicPrvku"}},
      {"mObsluhaLeveTlacitko",
       "",
       {"aObsluhaPosunVykresu", "aObsluhaZvetseni", "aObsluhaMereniVzdalenosti", "aObsluhaObdelnikovyVyber",
        "aObsluhaOtaceniAxon", "aObsluhaPersp"}},
  };
  return nabidky;
}

// For example aDrevina gives btnDrevina and a3DOn gives btn3DOn. Renaming an action thus renames
// its button too, and code that finds the button by name has to follow.
QString JmenoTlacitka(const tTlacitkoPanelu& aTlacitko) {
  if (aTlacitko.Tlacitko) return QLatin1String(aTlacitko.Tlacitko);
  return QStringLiteral("btn") + QLatin1String(aTlacitko.Akce).mid(1);
}

void NaplnNabidku(QMenu& aNabidka, const tPopisNabidky& aPopis, TMainForm& aHlavni) {
  // Actions the menu owns, such as separators and window entries, are deleted here; those
  // belonging to the main window are only taken out and are added again below.
  aNabidka.clear();
  for (const char* polozka : aPopis.Polozky) {
    const QString jmeno = QLatin1String(polozka);
    if (jmeno == QLatin1String("-")) {
      // When the items between two separators are all left out, QMenu by default shows the
      // neighbouring separators as one.
      aNabidka.addSeparator();
    } else if (jmeno.startsWith(QLatin1Char('>'))) {
      // ">mZnovuOtevrit" is looked up as mZnovuOtevrit. A name with no description adds nothing.
      if (const tPopisNabidky* pod = NajdiPopis(HlavniNabidka(), jmeno.mid(1))) {
        QMenu* podnabidka = aNabidka.addMenu(Text(pod->Titulek));
        podnabidka->setObjectName(jmeno.mid(1));
        if (jmeno == QLatin1String(">Jazyky")) {
          // The translations beside the program file in the program folder; without any the
          // item shows disabled.
          NaplnMenuJazyku(*podnabidka, SlozkaProgramu + QStringLiteral("bin/") +
                                           QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        } else {
          // The recursion ends because no submenu description holds a ">" item of its own; one
          // that led back to its parent would never finish. The isEmpty test after it counts
          // visible actions only, so a submenu whose actions are all hidden disappears as well.
          NaplnNabidku(*podnabidka, *pod, aHlavni);
          // An empty list of recent files is left out.
          podnabidka->menuAction()->setVisible(!podnabidka->isEmpty());
        }
      }
    } else if (QAction* a = aHlavni.Akce(jmeno)) {
      aNabidka.addAction(a);
    }
  }
  // Done last, so the windows follow the commands, and after the clear above, so the list is made
  // afresh at each refill.
  if (aNabidka.objectName() == Okna) PridejSeznamOken(aNabidka, aHlavni);
}

// Actions have to be registered before this call to get a place in the tool bars and side panels,
// which are filled only once here. The menus of the bar also pick up later ones, as they are
// refilled on opening.
void VytvorNabidkyAPanely(TMainForm& aHlavni) {
  for (const tPopisNabidky& p : NabidkyHlavnihoOkna()) VytvorNabidku(aHlavni, p, &aHlavni);
  for (const tPopisNabidky& p : NabidkyVkladani()) VytvorNabidku(aHlavni, p, &aHlavni);

  QMenuBar* lista = aHlavni.menuBar();
  for (const tPopisNabidky& p : HlavniNabidka()) {
    // Submenus are built inside their menus.
    if (QLatin1String(p.Jmeno) == QLatin1String("mZnovuOtevrit") || QLatin1String(p.Jmeno) == QLatin1String("Jazyky"))
      continue;
    // The menu bar is given as the parent because adding a menu to it does not pass ownership.
    QMenu* nabidka = VytvorNabidku(aHlavni, p, lista);
    lista->addMenu(nabidka);
    // Opening a menu brings its actions into agreement with the active view; items that
    // other parts of the program registered since are picked up.
    QObject::connect(nabidka, &QMenu::aboutToShow, &aHlavni, [&aHlavni, nabidka, &p] {
      // Comes before the refill, so that any visibility it changes is settled when NaplnNabidku
      // tests a submenu for being empty.
      aHlavni.UpravMenu();
      // Capturing p by reference refers to the entry in the static table, not to the loop
      // variable, so it remains valid after the loop has ended.
      NaplnNabidku(*nabidka, p, aHlavni);
    });
  }

  for (const tPopisNabidky& p : PanelyNastroju()) {
    // The break applies to the bar added next, so tbVrstvy begins the second row; the "|" entry
    // itself makes no tool bar.
    if (QLatin1String(p.Jmeno) == QLatin1String("|"))
      aHlavni.addToolBarBreak();
    else
      VytvorPanelNastroju(aHlavni, p);
  }
  for (const tBocniPanel& p : BocniPanely()) VytvorBocniPanel(aHlavni, p);
}
