/*
 * Brings the main window's actions, buttons, panels and layer box in line with the active window,
 * its project and the selection. NastavOvladaciPrvky condenses these into a tStavOvladacu, applies
 * the tables of enabling and visibility rules to it by name, and then disables what the window
 * cannot run. The order of the steps matters, because a later one overwrites the result of an
 * earlier one. UkazVrstvy and UkazNastrojLevehoTlacitka finish the layer box and the mouse tool
 * button.
 */
#include "app/PovoleniOvladacu.h"

#include "app/AkceHlavnihoOkna.h"
#include "app/AkceTabulka.h"
#include "app/MainForm.h"
#include "app/PosilaniPrikazu.h"
#include "app/PrikazyZobrazeni.h"
#include "app/ZobrazeniForm.h"
#include "app/VkladaniAkce.h"
#include "core/Konfigurace.h"
#include "databanks/CislovaniRostlin.h"
#include "editors/PrikazyTerenu.h"
#include "widgets/VzorBezPaneluOkForm.h"
#include "elements/EditorPrvku.h"
#include "elements/ObjektTV.h"
#include "elements/Prichytavani.h"
#include "elements/TovarnaPrvku.h"
#include "elements/StavProgramu.h"
#include "elements/Vykres.h"
#include "platform/NabidkaSchranky.h"
#include "platform/Schranka.h"
#include "printing/RozvrzeniTisku.h"
#include "project/PrekresleniOkno.h"
#include "project/PripojeneDxf.h"
#include "project/PripojeneWms.h"
#include "project/TerenOkna.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/VodiciCary.h"
#include "project/Vyber.h"
#include "resources/Vrstvy.h"
#include "resources/VrstvySerazene.h"
#include "terrain3d/Teren.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMimeData>
#include <QSignalBlocker>
#include <QToolButton>

#include <cstring>

namespace {

using S = tStavOvladacu;

// The kinds are the values of TypOkna: 0 is the plan, 1 the print layout, 2 the terrain, 3 and 4
// the 3D views.
Boolean Mezi(Byte k, std::initializer_list<Byte> aDruhy) { return std::find(aDruhy.begin(), aDruhy.end(), k) != aDruhy.end(); }

}  // namespace

// Each rule pairs a condition with the names of the actions it governs. The rules are applied in
// order, so a name listed twice would take the later answer. K is 0 without a window too, which is
// why conditions for a plan also test W; the one for aCislovaniRostlinPanel does not and holds
// with no window open.
const std::vector<tPravidloPovoleni>& PravidlaPovoleni() {
  // Built at the first call and kept. The plus sign turns each captureless lambda into a plain
  // function pointer.
  static const std::vector<tPravidloPovoleni> pravidla = {
      {+[](const S& s) { return s.W; },
       {"aUlozit", "aUlozitJako", "aZavrit", "aSeznamRostlin", "aPrehledKveteni", "aSeznamVsechPrvku", "aTisk",
        "aInventarizaceZobraz", "aSeznamZavlah", "aExportDxf", "aExportGis", "aRastr", "aBarvyCary", "aStdZnacky",
        "aSadovnickeHodnoty", "aInfoProjektu", "aRostlinyPrehled", "aStiny", "aTeren", "aCislovani",
        "aPrecislovat", "aVrstvy", "aZavlahyOznaceni", "aOchrannaPasma", "aOchrannaPasmaZkontrolovat",
        "aNastaveniProjektu", "aPripojeneMapy", "aPripojenePodkladyDxf", "aPripojenePodkladyGis",
        "aPripojenePodkladyWms", "aRTPrace", "aRTNove", "aPridatRok", "aUbratRok", "aPridatMesic", "aUbratMesic",
        "aPridatCas", "aUbratCas", "aPrekreslit", "aNoveOknoPudorys", "aNoveOknoAxonometrie",
        "aNoveOknoPerspektiva", "aPrichytavaniVrchol", "aPrichytavaniOblouk", "aPrichytavaniBodVlozeni",
        "aPrichytavaniCara"}},
      {+[](const S& s) { return s.W && s.K == 0; }, {"aPodkladyProRozpocet", "aImportInventarizace"}},
      {+[](const S& s) { return s.W && s.K == 1; },
       {"aNahled", "aExportPdf", "aRTUpravitParametry", "aRTPrizpusobitRozmery", "aRTPridatOblastTisku",
        "aRTPridat3DPohled", "aRTZobrazitPrvkyPudorysu", "aRTAktualizovat3DPohledy"}},
      {+[](const S& s) { return s.W && s.K == 2; }, {"aImportJtsk", "aExportJtsk", "aExportTerenu"}},
      {+[](const S& s) { return s.W && s.K == 3; }, {"aObsluhaOtaceniAxon"}},
      {+[](const S& s) { return s.W && s.K == 4; }, {"aObsluhaPersp"}},
      {+[](const S& s) { return s.W && Mezi(s.K, {0, 1}); },
       {"aVybratPracovni", "aNajitText", "aVlozitObrazek", "aVlozitObrazek2", "aVlozitPdf"}},
      {+[](const S& s) { return s.W && Mezi(s.K, {0, 2}); }, {"aRastrPosunPocatku", "aRastrZmenaUhlu"}},
      {+[](const S& s) { return s.W && Mezi(s.K, {0, 1, 2}); },
       {"aUndo", "aRedo", "aVybratVse", "aVybratPodleKategorie", "aPozadiTmave", "aPozadiSvetle",
        "aSouradnySystemLokalni", "aSouradnySystemJtsk", "aSouradnySystemWgs84", "aSouradnySystemUtm",
        "aSouradniceKopirovat", "aVodiciCaryD", "aVodiciCaryX", "aVodiciCaryY", "aVodiciCaryU", "aVodiciCaryV",
        "aVodiciCaryNic", "aVodiciCaryPrichytavat", "aZobrazeniSrafovani", "aZobrazeniBezpecnostnichZon",
        "aZobrazeniDxf", "aZobrazeniWms", "aZobrazeniCiselRostlin", "aObsluhaMereniVzdalenosti",
        "aObsluhaObdelnikovyVyber"}},
      {+[](const S& s) { return s.W && Mezi(s.K, {1, 3, 4}); }, {"aExportObrazku"}},
      {+[](const S& s) { return s.W && s.K != 4; },
       {"aZobrazeniZvetsit", "aZobrazeniZmensit", "aZobrazeniMeritkoZadat", "aObsluhaZvetseni",
        "aObsluhaPosunVykresu"}},
      {+[](const S& s) { return s.S; },
       {"aBarvaCara", "aVrstva", "aPrvekUhel", "aPrenestDoPopredi", "aPrenestDoPozadi", "aUpravitVlastnosti",
        "aPosunPrvku", "aOtoceniPrvku", "aZmenaVelikostiPrvku"}},
      {+[](const S& s) { return s.S && s.K == 0; },
       {"aRucneZadatCislo", "aSrafovaniPodleBarvyKvetu", "aFotoNeboPohled", "aCislovaniRostlinKotaAutomaticky",
        "aCislovaniRostlinKotaVynesenaSCarami", "aCislovaniRostlinKotaVynesenaBezCar",
        "aCislovaniRostlinPodtrzeniZapnout", "aCislovaniRostlinPodtrzeniVypnout",
        "aCislovaniRostlinVynaseciCaraZapnout", "aCislovaniRostlinVynaseciCaraVypnout",
        "aCislovaniRostlinVyneseniDelka1", "aCislovaniRostlinVyneseniDelka2", "aCislovaniRostlinVyneseniDelka3",
        "aCislovaniRostlinVyneseniDelka4", "aCislovaniRostlinVyneseniDelka5", "aCislovaniRostlinVyneseniDelka6",
        "aCislovaniRostlinVyneseniDelkaZmensit", "aCislovaniRostlinVyneseniDelkaZvetsit",
        "aCislovaniRostlinOtocitDolevaHodne", "aCislovaniRostlinOtocitDolevaMalo",
        "aCislovaniRostlinOtocitDopravaHodne", "aCislovaniRostlinOtocitDopravaMalo"}},
      {+[](const S& s) { return s.S && Mezi(s.K, {0, 1}); },
       {"aVybratStejneRostliny", "aVybratStejneSrafovane", "aTextKPrvkum", "aPrvekVymazatBod", "aPrvekBodOblouk",
        "aPrvekBodVrchol", "aPrvekOblouky", "aPrvekVrcholy", "aPravidelnyTvar", "aPrvekNuzky",
        "aPrvekZmenaVelikosti", "aPrvekObraceniCary", "aPrvekPreklopitVodorovne", "aPrvekPreklopitSvisle",
        "aPrvekVratitVychoziTvar", "aPrvekSrafovaniOtocit", "aPrvekSrafovaniPodleHrany", "aVynutitPresun",
        "aVynutitPresunBodu", "aVynutitPridaniBodu"}},
      {+[](const S& s) { return s.S && Mezi(s.K, {0, 2}); },
       {"aKopirovatSouradniceHranicPrvku", "aKopirovatSouradnicePrvku"}},
      {+[](const S& s) { return s.S && Mezi(s.K, {0, 1, 2}); },
       {"aOdstranit", "aVyjmout", "aKopirovat", "aDuplikovat", "aVybratNic", "aZobrazitVybrane"}},
      {+[](const S& s) { return s.S && s.L; }, {"aZarovnatPrvek"}},
      {+[](const S& s) { return s.S2; },
       {"aZarovnatDoleva", "aZarovnatDoprava", "aZarovnatVodorovneNaStred", "aZarovnatNahoru", "aZarovnatDolu",
        "aZarovnatSvisleNaStred"}},
      {+[](const S& s) { return s.W && s.Schranka; }, {"aVlozit"}},
      {+[](const S& s) { return s.K == 0; }, {"aCislovaniRostlinPanel"}},
      // The view command decides whether there is a position to go to (see ZnaPrikaz).
      {+[](const S& s) { return Mezi(s.K, {0, 2}); }, {"aGpsMojePozice"}},
      {+[](const S& s) { return s.S && Mezi(s.K, {0, 2}); }, {"aGpsPresunoutPrvek"}},
      // The 3D commands: a plan or a terrain goes to 3D, a 3D view closes or sets its
      // display, and every view has its saved views and its OpenGL facts (the window
      // tells which).
      {+[](const S& s) { return s.W && Mezi(s.K, {0, 2}); }, {"a3DOn"}},
      {+[](const S& s) { return s.W && Mezi(s.K, {3, 4}); }, {"a3DOff", "aNastaveni3D"}},
      {+[](const S& s) { return s.W; },
       {"aPohledyPudorys", "aPohledy3D", "aPohledyTeren", "aPohledyRozvrzeni", "aOpenGLInfo"}},
      {+[](const S&) { return false; }, {"aImportovatPodkladyRuian", "aNajitPodleId", "aDebugExportSrafovaniZPudorysu"}},
      // Terrain actions change only in terrain and 3D windows (see NastavOvladaciPrvky).
  };
  return pravidla;
}

// A name here may belong to an action or to a widget; the caller tries the action first.
// Conditions without W also hold when no window is open: a3DOn then stays visible, while its
// enabling rule, which needs W, keeps it grey.
const std::vector<tPravidloViditelnosti>& PravidlaViditelnosti() {
  static const std::vector<tPravidloViditelnosti> pravidla = {
      {"Ikony1", +[](const S& s) { return s.W && s.K == 0; }},
      {"Ikony2", +[](const S& s) { return s.W && Mezi(s.K, {0, 1}); }},
      {"Ikony3", +[](const S& s) { return s.W && s.K == 0; }},
      {"Ikony5", +[](const S& s) { return s.W && s.K != 1; }},
      {"Ikony6", +[](const S& s) { return s.W && Mezi(s.K, {0, 1}); }},
      {"Ikony7", +[](const S& s) { return s.W && s.K == 1; }},
      {"Ikony8", +[](const S& s) { return s.W && s.K == 1; }},
      {"IkonyTerenVlevo", +[](const S& s) { return s.W && s.K == 2; }},
      {"IkonyRozvrzeniTiskuVlevo", +[](const S& s) { return s.W && s.K == 1; }},
      {"a3DOn", +[](const S& s) { return Mezi(s.K, {0, 2}); }},
      {"a3DOff", +[](const S& s) { return Mezi(s.K, {3, 4}); }},
      {"btnAxon", +[](const S& s) { return Mezi(s.K, {0, 2}); }},
      {"btnPersp", +[](const S& s) { return Mezi(s.K, {0, 2}); }},
      {"btnParam3D", +[](const S& s) { return s.W && Mezi(s.K, {3, 4}); }},
      {"btnPohledy", +[](const S& s) { return s.W; }},
      {"aImportovatPodkladyRuian", +[](const S&) { return false; }},
      {"aNajitPodleId", +[](const S&) { return false; }},
      {"aDebugExportSrafovaniZDxfPodkladu", +[](const S&) { return false; }},
  };
  return pravidla;
}

QString TextPolozkyVrstvy(const tVrstvaObj& aVrstva) {
  const auto znacka = [](bool b) { return QChar(b ? 1 : 2); };
  // The state is packed into the text behind the name: a separator with code 1, one character for
  // each flag (code 1 for true, 2 for false) and two hex digits. With Vis true, the other two
  // flags false and BarevneOdliseni 10, the name is followed by codes 1, 1, 2, 2 and "0A". toUpper
  // applies to the digits only, not to the name.
  return aVrstva.Nazev + QChar(1) + znacka(aVrstva.Vis) + znacka(aVrstva.Zamcena) + znacka(aVrstva.Uspana) +
         QStringLiteral("%1").arg(aVrstva.BarevneOdliseni, 2, 16, QLatin1Char('0')).toUpper();
}

namespace {

// What the clipboard offered when it last changed: the program holding it is never waited
// for here. An offer not known (a holder that did not answer) leaves pasting on, and the
// paste itself says when there is still no answer.
Boolean SchrankaMaCoVlozit() {
  return tNabidkaSchranky::Dej().MuzeNabizet([](const QMimeData& data) {
    // Any one of the formats is enough. Whether the window can take this particular offer is
    // decided later, in step 2b.
    return data.hasFormat(MimeTypFormatuSchranky(CFPrvky)) || data.hasFormat(QStringLiteral("image/svg+xml")) ||
           data.hasImage() || data.hasText();
  });
}

// The properties command opens a dialog for a selection of one kind that has one; of
// several kinds the user first picks the kind to edit.
Boolean MaDialogVlastnosti(tProjekt& aProjekt) {
  const tVyber& vyber = *aProjekt.Vyber;
  // Has to come before GetItem(0) below, which needs at least one selected element.
  if (vyber.GetCount() == 0) return false;
  if (vyber.PocetDruhu() > 1) return true;
  // With a single kind the first element stands for the whole selection; the editor is only
  // compared with null here.
  return VytvorEditorPrvku(static_cast<SmallInt>(vyber.GetItem(0)->WhoAmI(nullptr, &aProjekt))) != nullptr;
}

// The kinds of action whose Cislo is a command number for the view window. Both the enabling by
// own right and the check in step 2b rely on this list, so a new kind that sends commands has to
// be added here or both pass it by.
Boolean PosilaPrikaz(tDruhAkce aDruh) {
  return aDruh == tDruhAkce::Posli || aDruh == tDruhAkce::PodleZaskrtnuti || aDruh == tDruhAkce::PrepniAPosli ||
         aDruh == tDruhAkce::VstupTerenu || aDruh == tDruhAkce::VlozitText;
}

// Compares the characters, since equal names in two tables need not share one address.
Boolean MaPravidlo(const char* aJmeno) {
  for (const tPravidloPovoleni& pravidlo : PravidlaPovoleni())
    for (const char* jmeno : pravidlo.Akce)
      if (std::strcmp(jmeno, aJmeno) == 0) return true;
  return false;
}

// A name without a widget gives null and is passed over.
void NastavVlastnost(QWidget* aOvladac, bool aViditelny) {
  if (aOvladac) aOvladac->setVisible(aViditelny);
}

}  // namespace

void TMainForm::NastavOvladaciPrvky(tOkno* aOkno) {
  // 1. Window tabs.
  const QMdiArea::ViewMode rezim = Konfigurace().ZalozkyProPrepinaniOken ? QMdiArea::TabbedView : QMdiArea::SubWindowView;
  // Compared first, so that a refresh with the setting unchanged leaves the window area alone.
  if (fOblast->viewMode() != rezim) {
    fOblast->setViewMode(rezim);
    fOblast->setTabsClosable(true);
    fOblast->setTabsMovable(true);
  }

  tStavOvladacu s;
  // No window, or a window without a project, leaves p null; the selection then counts as empty.
  tProjekt* p = aOkno ? aOkno->Projekt() : nullptr;
  s.W = aOkno != nullptr;
  s.P = p != nullptr;
  const Integer vybrano = p ? p->Vyber->GetCount() : 0;
  // One selected element gives S but not S2, so aPosunPrvku is offered and aZarovnatDoleva, which
  // needs two, is not.
  s.S = s.W && vybrano >= 1;
  s.S2 = s.W && vybrano >= 2;
  // No window gives 0, the same as a plan; only W tells the two apart.
  s.K = aOkno ? static_cast<Byte>(aOkno->TypOkna()) : 0;
  // A layout window shows its layout's own list; without the layout it would be gone.
  s.L = s.K == 1 && aOkno->Prvky() != nullptr;
  s.Teren3D = p && p->Vykres->Teren3D;
  // W is tested first, so without a window the clipboard's offer is not looked at.
  s.Schranka = s.W && SchrankaMaCoVlozit();

  // 2. Enabled states. An action no rule names is enabled by its own right, as far as the
  // window runs its command (2b).
  for (const tSkupinaAkci& skupina : SkupinyAkci())
    for (const tRadekAkce& radek : skupina.Radky)
      if (PosilaPrikaz(radek.Druh) && radek.Cislo != 0 && !(radek.Priznaky & pzVypnuta) && !MaPravidlo(radek.Jmeno))
        if (QAction* a = Akce(QLatin1String(radek.Jmeno))) a->setEnabled(true);
  // Each rule sets its actions on or off outright, so nothing is left over from the window that
  // was active before.
  for (const tPravidloPovoleni& pravidlo : PravidlaPovoleni()) {
    const Boolean povolit = pravidlo.Plati(s);
    for (const char* jmeno : pravidlo.Akce)
      if (QAction* a = Akce(QLatin1String(jmeno))) a->setEnabled(povolit);
  }

  // 2b. An action whose command the active window has nothing to run for (or with no
  // window at all) stays disabled whatever the rules say: nothing offered may end
  // silently with nothing done.
  const auto* prijemce = dynamic_cast<const iPrijemcePrikazu*>(aOkno);
  // A window that takes no commands makes prijemce null just as a missing window does, and the
  // answer is then false for every number.
  const auto znaPrikaz = [prijemce](Integer aCislo) { return prijemce && prijemce->ZnaPrikaz(aCislo); };
  // No rule enables the insertion actions: they follow the classes this build has, and a
  // window to insert into.
  if (tAkceHlavnihoOkna* akce = tAkceHlavnihoOkna::Okna(*this)) akce->ObnovDostupnostVkladani(prijemce != nullptr);
  // Goes through the insertion actions as well, whose availability had to be set just before,
  // because this pass can only take away.
  for (const std::vector<tSkupinaAkci>* skupiny : {&SkupinyAkci(), &SkupinyVkladani()})
    for (const tSkupinaAkci& skupina : *skupiny)
      for (const tRadekAkce& radek : skupina.Radky) {
        QAction* a = Akce(QLatin1String(radek.Jmeno));
        // Disabled actions are skipped, so the loop never enables one and asks the window only
        // about those still on offer.
        if (!a || !a->isEnabled()) continue;
        // Three cases end disabled: a kind that does nothing, a paste whose command for the
        // current clipboard offer the window does not know, and a sending action with an unknown
        // number. A sending action with number 0 is left as it is.
        if (radek.Druh == tDruhAkce::Zadna ||
            (radek.Druh == tDruhAkce::VlozitZeSchranky &&
             !znaPrikaz(PrikazVlozeni(&tNabidkaSchranky::Dej().Nabidka()))) ||
            (PosilaPrikaz(radek.Druh) && radek.Cislo != 0 && !znaPrikaz(radek.Cislo)))
          a->setEnabled(false);
      }

  // Narrows the result once more: knowing the command is not enough when the selection is empty or
  // its single kind has no editor.
  if (QAction* a = Akce(QStringLiteral("aUpravitVlastnosti")); a && !(p && MaDialogVlastnosti(*p))) a->setEnabled(false);
  ObnovAkceOken();
  // Copying the pointer's coordinates needs the pointer to have been over a drawing.
  if (QAction* a = Akce(QStringLiteral("aSouradniceKopirovat")))
    if (QWidget* souradnice = Ovladac(QStringLiteral("xSouradnice")); !souradnice || souradnice->property("text").toString().isEmpty())
      a->setEnabled(false);

  // 3. Terrain actions, only in terrain and 3D windows.
  if (s.W && Mezi(s.K, {2, 3, 4})) {
    // This block runs after the rules and step 2b, so its values are the ones that stay. The
    // actions in this first list work in the terrain window only, even though the 3D views enter
    // the block too.
    for (const char* jmeno : {"aTerenBod", "aTerenUseckaHrana", "aTerenUseckaOblouk", "aTerenPropojitBody",
                              "aTerenZobrazitBody", "aTerenZobrazitPricky"})
      if (QAction* a = Akce(QLatin1String(jmeno))) a->setEnabled(s.K == 2);
    // A 3D view offers these only while Teren3D is on; the terrain window offers them regardless
    // of it.
    for (const char* jmeno : {"aTerenZobrazitUsecky", "aTerenZobrazitMrizku", "aTerenZobrazitVrstevnice",
                              "aTerenZobrazitPrechody", "aTerenZobrazitVykopy", "aTerenZobrazitPudorys"})
      if (QAction* a = Akce(QLatin1String(jmeno))) a->setEnabled(s.K == 2 || s.Teren3D);
    // The switches show the state of the terrain the window shows.
    for (const tSkupinaAkci& skupina : SkupinyAkci())
      for (const tRadekAkce& radek : skupina.Radky)
        if (radek.Druh == tDruhAkce::PodleZaskrtnuti && JePrepinacZobrazeniTerenu(radek.Cislo))
          if (QAction* a = Akce(QLatin1String(radek.Jmeno))) a->setChecked(ZobrazeniTerenu(*p, aOkno, radek.Cislo));
    if (QAction* a = Akce(QStringLiteral("aTerenUkazTeren"))) {
      a->setChecked(s.Teren3D);
      a->setVisible(Mezi(s.K, {3, 4}));
      // The switch shows the active model, which a project may not have.
      a->setEnabled(Mezi(s.K, {3, 4}) && DejAktTeren(*p));
    }
    // The input tools show the mode a left press enters in.
    const tTeren* teren = TerenOkna(*p, aOkno);
    // Here rezim is the input mode and hides the view mode of the same name from step 1.
    for (const auto& [jmeno, rezim] : {std::pair{"aTerenBod", ztBod}, {"aTerenUseckaHrana", ztUseckaHrana},
                                       {"aTerenUseckaOblouk", ztUseckaOblouk}})
      if (QAction* a = Akce(QLatin1String(jmeno))) {
        // Each tool is set in turn, so the one used before loses its check; without a terrain none
        // is checked.
        a->setChecked(teren && teren->Zadavani == rezim);
        a->setVisible(s.K == 2);
      }
  }
  // A terrain window always has its terrain; a 3D view has one when the project does.
  NastavVlastnost(Ovladac(QStringLiteral("Ikony4")),
                  s.W && (s.K == 2 || (Mezi(s.K, {3, 4}) && p && p->Teren->GetCount() > 0)));

  // 4. Visibility of panels, buttons and actions.
  for (const tPravidloViditelnosti& pravidlo : PravidlaViditelnosti()) {
    // Making an action invisible hides it wherever it is placed, in menus and on tool bars; a
    // plain widget is looked up only when no action has the name.
    const QString jmeno = QLatin1String(pravidlo.Jmeno);
    if (QAction* a = Akce(jmeno))
      a->setVisible(pravidlo.Plati(s));
    else
      NastavVlastnost(Ovladac(jmeno), pravidlo.Plati(s));
  }

  // 5. Buttons that take another action by window kind.
  const auto vymenAkci = [this](const char* aTlacitko, const char* aAkce) {
    // A missing button or action leaves everything as it is, and a button that already has the
    // action is not set again.
    auto* b = qobject_cast<QToolButton*>(Ovladac(QLatin1String(aTlacitko)));
    if (QAction* a = Akce(QLatin1String(aAkce)); b && a && b->defaultAction() != a) b->setDefaultAction(a);
  };
  // Kinds 3 and 4 share the last choice. Without a window K is 0 and the plan's action is used.
  vymenAkci("btnPohledy", s.K == 0 ? "aPohledyPudorys" : s.K == 1 ? "aPohledyRozvrzeni" : s.K == 2 ? "aPohledyTeren" : "aPohledy3D");
  // Here and in the next line every kind except 0 gets the layout's action.
  vymenAkci("btnOblast", s.K == 0 ? "aVlozitOblastDoPudorysu" : "aVlozitOblastDoRozvrzeni");
  vymenAkci("btnKotyALegenda", s.K == 0 ? "aVlozitKoty" : "aVlozitMeritkoVRozvrzeni");
  if (QWidget* eVrstva = Ovladac(QStringLiteral("eVrstva"))) {
    // Stays empty for kinds 1 and 2, which removes the hint of the window shown before.
    QString napoveda;
    if (s.K == 0)
      napoveda =
          tr("Název vrstvy, ve které se nachází (poslední) vybraný prvek; kliknutím můžete "
             "změnit vrstvu vybraných prvků");
    else if (Mezi(s.K, {3, 4}))
      napoveda = tr("Doba potřebná pro vykreslení posledního 3D zobrazení a statistika načítání textur.") + u'\r' +
                 tr("Je zobrazeno procento textur, které byly využity opakovaně (čím více, tím lépe), celkový "
                    "počet textur (dáno složitostí projektu) a za zavináčem počet přenosů textur do grafické "
                    "karty (čím méně, tím lépe).");
    eVrstva->setToolTip(napoveda);
  }

  // 7. Layer box.
  const Boolean predtim = VrstvaProgramove;
  // Marks the changes of the box as made by the program. The former value is put back, not simply
  // false, so that a call made while the mark is already set does not clear it; the catch branch
  // does the same on a failure.
  VrstvaProgramove = true;
  try {
    {
      // Clearing the box and adding the first item change its current row, which would otherwise
      // be signalled like a choice. The inner block ends the blocking before UkazVrstvy, which
      // sets its own.
      const QSignalBlocker blokace(eVrstvy);
      eVrstvy->clear();
      // Reset before filling, so that the value is 0 when there is no project.
      eVrstvy->setProperty("Tag", 0);
      if (p) {
        tVrstvySeznamSerazeny serazene;
        serazene.PripravSeznam(*p->Vrstvy, false);
        eVrstvy->setProperty("Tag", serazene.ObsahujeBarevneOdliseni() ? 1 : 0);
        // The rows are sorted, so a row number says nothing about the layer. Each item carries the
        // original layer number as its data: layer 5 sorted into row 2 is found again by looking
        // for 5.
        for (Integer i = 0; i < serazene.Count(); ++i)
          eVrstvy->addItem(TextPolozkyVrstvy(*serazene[i]->Vrstva), serazene[i]->PuvodniCisloVrstvy);
      }
    }
    UkazVrstvy();
  } catch (...) {
    VrstvaProgramove = predtim;
    throw;
  }
  VrstvaProgramove = predtim;
  // The plan needs P as well, since K is 0 without a window; kind 1 already implies that there is
  // one.
  eVrstvy->setEnabled((s.P && s.K == 0) || s.K == 1);

  // 8. Checked states of project settings.
  const auto zaskrtni = [this](const char* aJmeno, bool aStav) {
    // setChecked emits toggled but not triggered, so updating a check does not run what is
    // connected to triggered.
    if (QAction* a = Akce(QLatin1String(aJmeno))) a->setChecked(aStav);
  };
  // A window without a project shows the local system as chosen; without any window W keeps all
  // four unchecked.
  const tFormatSouradnic format = p ? p->Vykres->FormatSouradnic : souLokalni;
  zaskrtni("aSouradnySystemLokalni", s.W && format == souLokalni);
  zaskrtni("aSouradnySystemJtsk", s.W && format == souJtsk);
  zaskrtni("aSouradnySystemWgs84", s.W && format == souWgs84);
  zaskrtni("aSouradnySystemUtm", s.W && format == souUtm);
  zaskrtni("aPrichytavaniVrchol", p && p->Prichytavani->PrichytavatVrcholy);
  zaskrtni("aPrichytavaniOblouk", p && p->Prichytavani->PrichytavatOblouky);
  zaskrtni("aPrichytavaniBodVlozeni", p && p->Prichytavani->PrichytavatBodyVlozeni);
  zaskrtni("aPrichytavaniCara", p && p->Prichytavani->PrichytavatCaru);
  // The guide lines are asked for by window, not just by project, so the check follows the active
  // window.
  const tVodiciCary* vodici = p ? p->DejVodiciCaryOkna(aOkno) : nullptr;
  zaskrtni("aVodiciCaryPrichytavat", vodici && vodici->Prichytavat);
  // Without a project these three keep the check they had.
  if (p) {
    zaskrtni("aVynutitPresun", p->VynutitTypAkce == aPresun);
    zaskrtni("aVynutitPresunBodu", p->VynutitTypAkce == aBodPresun);
    zaskrtni("aVynutitPridaniBodu", p->VynutitTypAkce == aBodNovy);
  }
  // Zero counts as shown; only a negative value means that the hatching is off.
  zaskrtni("aZobrazeniSrafovani", p && p->Vykres->ZobrazeneSrafovaniXXX >= 0);
  zaskrtni("aZobrazeniBezpecnostnichZon", p && p->Vykres->ZobrazitBezpecnostniZony);
  // The attached drawings may be missing, so the pointer is tested before it is asked.
  zaskrtni("aZobrazeniDxf", p && p->PripojeneDXF && p->PripojeneDXF->PovolitZobrazeni());
  zaskrtni("aZobrazeniWms", p && p->PripojeneWms && p->PripojeneWms->ZobrazitPodklady());
  zaskrtni("aZobrazeniCiselRostlin", p && p->Cislovani->PovolitZobrazeni);
  if (s.L)
    if (const auto* f = dynamic_cast<iZobrazeniOkna*>(aOkno); f && f->InfoOkna())
      if (const auto* rt = dynamic_cast<const tRozvrzeniTisku*>(f->InfoOkna()->fRozvrzeniTisku_RT))
        zaskrtni("aRTZobrazitPrvkyPudorysu", rt->ZobrazitPrvkyVykresu);

  // 9. Floating panels.
  const auto zaskrtnuto = [this](const char* aJmeno) {
    QAction* a = Akce(QLatin1String(aJmeno));
    return a && a->isChecked();
  };
  // The panel shows only when its switch is on and the window kind fits. The switch itself is not
  // changed here, so going from a plan to a layout hides the panel and going back brings it out
  // again.
  NastavVlastnost(Ovladac(QStringLiteral("pCislovaniRostlinPanel")),
                  zaskrtnuto("aCislovaniRostlinPanel") && s.K == 0);
  NastavVlastnost(Ovladac(QStringLiteral("pGpsPanel")), zaskrtnuto("aGpsPanel") && Mezi(s.K, {0, 2}));
  // Closing a panel is offered while it shows.
  for (const char* panel : {"pCislovaniRostlinPanel", "pGpsPanel"})
    if (QAction* a = Akce(QLatin1String(panel) == QLatin1String("pGpsPanel") ? QStringLiteral("aGpsPanelZavrit")
                                                                              : QStringLiteral("aCislovaniRostlinPanelZavrit"))) {
      const QWidget* w = Ovladac(QLatin1String(panel));
      // isVisible is also false while a parent of the panel is hidden, so this has to follow the
      // visibility set above and depends on the main window being shown.
      a->setEnabled(w && w->isVisible());
    }
  // The tool chosen for the left button shows as checked.
  auto* pohled = dynamic_cast<TZobrazeniForm*>(aOkno);
  // Windows of another class report 0, which matches no number in the list below: all tools end
  // unchecked and the button gets no action.
  const Integer nastroj = pohled ? pohled->Prikazy().PrikazNastroje() : 0;
  QAction* akceNastroje = nullptr;
  // Only the first entry names std::pair; it fixes the element type to which the others are
  // converted.
  for (const auto& [jmeno, cislo] : {std::pair{"aObsluhaZvetseni", 1084}, {"aObsluhaMereniVzdalenosti", 1085},
                                     {"aObsluhaPosunVykresu", 1086}, {"aObsluhaObdelnikovyVyber", 1118},
                                     {"aObsluhaOtaceniAxon", 1087}, {"aObsluhaPersp", 1093}}) {
    // Called for every tool, not just for the chosen one, so that the check of the previous tool
    // goes away.
    zaskrtni(jmeno, nastroj == cislo);
    if (nastroj == cislo) akceNastroje = Akce(QLatin1String(jmeno));
  }
  UkazNastrojLevehoTlacitka(akceNastroje);
}

// The tool bar's mouse button shows the left button's tool and runs it when clicked; it
// never stays pressed, since the tool menu shows the check.
void TMainForm::UkazNastrojLevehoTlacitka(QAction* aNastroj) {
  auto* tlacitko = qobject_cast<QToolButton*>(Ovladac(QStringLiteral("btObsluha")));
  if (!tlacitko) return;
  // Has to come before the lines below: setDefaultAction copies the action's checkable state,
  // enabled state and tool tip to the button, and they then replace these.
  if (tlacitko->defaultAction() != aNastroj) tlacitko->setDefaultAction(aNastroj);
  tlacitko->setCheckable(false);
  // A null action leaves the button with nothing to run, so it is disabled.
  tlacitko->setEnabled(aNastroj != nullptr);
  tlacitko->setToolTip(aNastroj
                           ? tr("Funkce levého tlačítka myši (když není vybraný žádný prvek):\n") + aNastroj->toolTip()
                           : QString());
}

void TMainForm::UkazVrstvy() {
  // Works from fAktivniOkno, while NastavOvladaciPrvky fills the box from its own argument; the
  // row is found reliably only when both belong to the same project.
  tOkno* okno = fAktivniOkno ? DejStavOkna(fAktivniOkno) : nullptr;
  tProjekt* p = okno ? okno->Projekt() : nullptr;
  const QSignalBlocker blokace(eVrstvy);
  // Starting from the style's standard palette drops the tint of the previous call, so without a
  // project the box has its plain colours.
  QPalette paleta = eVrstvy->style()->standardPalette();
  if (!p) {
    eVrstvy->setPalette(paleta);
    return;
  }
  // With nothing selected the box shows the working layer on a reddish ground; a selection
  // replaces it with the selection's common layer on a greenish one.
  Integer vrstva = p->PracovniVrstva;
  QColor barva(0xFF, 0xE0, 0xE0);
  if (p->Vyber->GetCount() > 0) {
    vrstva = p->Vyber->DejCisloSpolecneVrstvy();
    barva = QColor(0xE0, 0xFF, 0xE0);
  }
  // The search goes by the layer number stored with each item. A number that no row carries gives
  // -1, and the box then shows no layer at all.
  eVrstvy->setCurrentIndex(eVrstvy->findData(vrstva));
  // Which of the two roles paints the ground of a combo box depends on the style, so both get the
  // colour.
  paleta.setColor(QPalette::Base, barva);
  paleta.setColor(QPalette::Button, barva);
  eVrstvy->setPalette(paleta);
}
