/*
 * Edits buildings, pergolas and gazebos through dialogs built on one pattern. A constructor
 * creates the boxes and records in tables which member of the element a box or material belongs
 * to; Nastav fills them from the selection, and OKClick first reads the numbers and then writes to
 * the elements through ZapisKonstrukce. Wall objects take their own path: NastavObjekty copies
 * them from a single element into PracObjektyNaZdi, aOknaExecute opens an editor on that copy, and
 * ZapisObjekty puts it back on OK. Some methods reach into fCisla by position, so the order of its
 * entries matters.
 */
#include "editors/oStavba.h"

#include "constructions/JinaStavba.h"
#include "constructions/Stavby.h"
#include "core/CislaZEditu.h"
#include "core/Vyrazy.h"
#include "editors/ObjektNaZdiForm.h"
#include "editors/frSrafovani.h"
#include "elements/SrafovaniVPudorysu.h"
#include "platform/KontextNapovedy.h"
#include "platform/ModalniBeh.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "resources/Material.h"
#include "terrain3d/Teren.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/MaterialVyberForm.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The text is registered under the context TStavbaSObjektyForm, so the dialogs translate it with
// that class's tr. Their own tr would look it up under their own class name and not find it.
constexpr const char* TipNadTerenem =
    QT_TRANSLATE_NOOP("TStavbaSObjektyForm",
                      "Zadejte, jak vysoko nad terénem má být stavba zobrazena (výjimečné použití - část "
                      "budovy s podchodem apod.)");

// The box's expression, aNahradni when it cannot be evaluated.
Double HodnotaNeboNahradni(const QLineEdit* e, Double aNahradni) {
  try {
    return VyhodnotVyraz(e->text().trimmed());
  } catch (const Exception&) {
    // A half-typed expression must not stop the wall object editor from opening, so a failed
    // evaluation gives the fallback. Exceptions of other types pass through.
    return aNahradni;
  }
}

// The lowest height of the project's terrains, 0 when none lies below zero.
Double NejhlubsiTeren(const tProjekt* aProjekt) {
  // Starting from 0 keeps the result from being positive: terrains with MinZ 1.2 and -0.8 give
  // -0.8, a single one with 1.2 gives 0.
  Double min = 0;
  if (!aProjekt) return min;
  // The list is typed by a common base, so the cast picks out the terrains and passes over other
  // objects.
  for (tObjektTV* p : aProjekt->Teren->DejPrvky())
    if (const auto* t = dynamic_cast<const tTeren*>(p)) min = std::min(min, t->MinZ);
  return min;
}

// Collects one hatching pointer per selected element, in the order of the selection. The pointers
// are borrowed from the elements and must not outlive them.
template <class T, class F>
std::vector<const tSrafovaniVPudoryseObj*> SrafovaniVyberu(const tSmiseneHodnoty<T>& h, F aPole) {
  std::vector<const tSrafovaniVPudoryseObj*> s;
  for (const T* p : h.Prvky) s.push_back(aPole(*p));
  return s;
}

// Merges one material over the selection for each table row. The first dereference follows the
// member pointer to the element's tSoucast, the second reaches the material inside it.
template <class T>
void NastavMaterialy(const tSmiseneHodnoty<T>& h, std::vector<tMaterialStavby<T>>& aMaterialy) {
  for (tMaterialStavby<T>& m : aMaterialy)
    NastavMaterial(h, *m.Material, m.Ramec, [&m](const T& p) -> const tMaterial& { return *(p.*m.Pole); });
}

// Notes for each row whether the dialog holds a material to write. It has to run before
// ZapisMaterialy, which relies on Prevzato and does not look at the dialog again.
template <class T>
void PrevezmiMaterialy(std::vector<tMaterialStavby<T>>& aMaterialy) {
  for (tMaterialStavby<T>& m : aMaterialy) m.Prevzato = JeMaterialZadan(*m.Material);
}

// Copies the materials noted by PrevezmiMaterialy into one element. A row that was not set is
// skipped, so elements with different materials keep their own.
template <class T>
void ZapisMaterialy(T& p, const std::vector<tMaterialStavby<T>>& aMaterialy) {
  for (const tMaterialStavby<T>& m : aMaterialy)
    if (m.Prevzato) PriradMaterial(*(p.*m.Pole), *m.Material);
}

}  // namespace

// ---- what the dialogs with wall objects share

TStavbaSObjektyForm::TStavbaSObjektyForm(const QString& aTitulek, QWidget* aParent) : TKonstrukceForm(aTitulek, aParent) {
  aOkna = new QAction(tr("Nastavení oken, dveří apod."), this);
  aOkna->setObjectName(QStringLiteral("aOkna"));
  aOkna->setToolTip(tr("Nastavení oken, dveří apod."));
  aOkna->setShortcut(QKeySequence(Qt::Key_F8));
  // The shortcut works only once the action belongs to a widget, and here no menu holds it.
  addAction(aOkna);
  connect(aOkna, &QAction::triggered, this, &TStavbaSObjektyForm::aOknaExecute);
  // The button is created without a place in the grid; a subclass calls PridejTlacitkoOken when
  // its own rows are done.
  AdvGlowButton2 = new QPushButton(aOkna->text(), pHlavni);
  AdvGlowButton2->setObjectName(QStringLiteral("AdvGlowButton2"));
  AdvGlowButton2->setToolTip(aOkna->toolTip());
  connect(AdvGlowButton2, &QPushButton::clicked, aOkna, &QAction::trigger);
  // Carries the enabled state over to the button. The text is not carried over, so a later change
  // of the action's text has to be repeated on the button.
  connect(aOkna, &QAction::changed, AdvGlowButton2, [this] { AdvGlowButton2->setEnabled(aOkna->isEnabled()); });
}

// Accepts null for an empty selection, which lets the callers run it before their own early return
// and so still disable the command.
void TStavbaSObjektyForm::NastavObjekty(const tObjektyNaZdi* aObjekty) {
  aOkna->setEnabled(Pocet() == 1);
  if (Pocet() == 1 && aObjekty) PracObjektyNaZdi.KopirujOd(*aObjekty);
}

void TStavbaSObjektyForm::PridejTlacitkoOken() { fMrizka->addWidget(AdvGlowButton2, fRadek++, 0, 1, 2); }

// Called for each element written, yet does nothing unless exactly one is edited. With more of
// them PracObjektyNaZdi was not loaded, and copying it would replace their windows and doors.
void TStavbaSObjektyForm::ZapisObjekty(tObjektyNaZdi& aCil) const {
  if (Pocet() == 1) aCil.KopirujOd(PracObjektyNaZdi);
}

void TStavbaSObjektyForm::aOknaExecute() {
  // The method is public and can be called without the action, so the state is checked here too.
  // An enabled command also means there is exactly one element, which Prvek(0) needs.
  if (!aOkna->isEnabled()) return;
  TObjektNaZdiForm f(this);
  // The heights come from the boxes as they stand now, so the editor works with values not yet
  // confirmed by OK. The terrain depth is passed with its sign turned: a lowest point of -0.8
  // becomes 0.8.
  f.Nastav2(Projekt(), Prvek(0), &PracObjektyNaZdi, VyskaStran(), SnizenaVyskaStran(), -NejhlubsiTeren(Projekt()));
  SpustModalne(f);
}

// ---- building

TStavbaForm::TStavbaForm(QWidget* aParent) : TStavbaSObjektyForm(tr("Stavba"), aParent) {
  NastavKontextNapovedy(*this, 168);
  eVyska = Edit("eVyska", tr("&Výška stěn stavby:"));
  eTypStrechy = PridejVolby("eTypStrechy", tr("Typ střechy:"),
                            {tr("&plochá"), tr("&šikmá"), tr("př&esahující šikmá")});
  eSklonStrechy = Edit("eSklonStrechy", tr("&Sklon střechy (°):"));
  // Entries of a braced list are evaluated from left to right, so the boxes get their rows in the
  // order written here. The height has to stay first, because OKClick reads it apart from the
  // rest. The slope is kept out of the table since it has its own range check.
  fCisla = {CisloPole<tStavba>(eVyska, &tStavba::Vyska),
            CisloPole<tStavba>(Edit("eBase", tr("&Relativní výška základny:")), &tStavba::Base),
            CisloPole<tStavba>(Edit("ePresahStrechy", tr("Přesa&h střechy:")), &tStavba::PresahStrechy),
            CisloPole<tStavba>(Edit("eTloustkaStrechy", tr("Tloušťka podbití (střechy):")), &tStavba::TloustkaStrechy),
            CisloPole<tStavba>(Edit("eNadTerenem", tr("Nad terénem:"), TStavbaSObjektyForm::tr(TipNadTerenem)),
                               &tStavba::NadTerenem)};
  MatSten = PridejMaterial("MatSten", tr("Materiál stěn..."), MaterialSten);
  MatStrechy = PridejMaterial("MatStrechy", tr("Materiál střechy..."), MaterialStrechy);
  MatPodbiti = PridejMaterial("MatPodbiti", tr("Materiál přesahu..."), MaterialPodbiti);
  MatPodbiti->setToolTip(tr("Materiál přesahu (podbití) střechy"));
  MatPodlahy = PridejMaterial("MatPodlahy", tr("Materiál podlahy..."), MaterialPodlahy);
  MatPodlahy->setToolTip(tr("Materiál podlahy"));
  // The rows copy the pointers as they are at this moment, so the table is filled after the
  // PridejMaterial calls.
  fMaterialyStavby = {{&tStavba::MaterialSten, MaterialSten, MatSten},
                      {&tStavba::MaterialStrechy, MaterialStrechy, MatStrechy},
                      {&tStavba::MaterialPodbiti, MaterialPodbiti, MatPodbiti},
                      {&tStavba::MaterialPodlahy, MaterialPodlahy, MatPodlahy}};
  frSrafovani = PridejSrafovani("frSrafovani");
  PridejTlacitkoOken();
  eVyska->setFocus();
}

void TStavbaForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tStavba> h(*this);
  NastavObjekty(h.Prvni() ? &h.Prvni()->ObjektyNaZdi : nullptr);
  if (!h.Prvni()) return;
  NastavCisla(h, fCisla);
  h.Cislo(eSklonStrechy, [](auto& p) { return p.SklonStrechy; });
  // Buildings with different roof types give -1, which OKClick later takes as no choice made.
  VyberVolbu(eTypStrechy, h.Shodne([](auto& p) { return p.TypStrechy; }) ? h.Prvni()->TypStrechy : -1);
  NastavMaterialy(h, fMaterialyStavby);
  NastavSrafovaniRamce(frSrafovani, SrafovaniVyberu(h, [](auto& p) { return p.Srafovani.get(); }));
}

// An expression such as 1.5+1.2 counts as 2.7; a box that cannot be evaluated counts as 2.5.
Double TStavbaForm::VyskaStran() const { return HodnotaNeboNahradni(eVyska, 2.5); }

void TStavbaForm::OKClick() {
  // Input is read in the order of the boxes: the height, then the slope, then the table from index
  // 1. A reading that throws ends the method before any building is changed.
  fCisla.front().Hodnota = DesetinneCisloKonstrukce(eVyska);
  const Double sklon = DesetinneCisloVRozsahu(eSklonStrechy, 0, 89, true);
  for (size_t i = 1; i < fCisla.size(); ++i) fCisla[i].Hodnota = DesetinneCisloKonstrukce(fCisla[i].e);
  PrevezmiMaterialy(fMaterialyStavby);
  ZapisKonstrukce<tStavba>(*this, [&](tStavba& p) {
    ZapisCisla(p, fCisla);
    if (JeZadano(eSklonStrechy)) p.SklonStrechy = sklon;
    // The check comes before the cast because -1 turned into a Byte would be stored as 255.
    if (eTypStrechy->checkedId() >= 0) p.TypStrechy = static_cast<Byte>(eTypStrechy->checkedId());
    ZapisMaterialy(p, fMaterialyStavby);
    frSrafovani->ZapisNastaveniDoPrvku(p.Srafovani.get());
    ZapisObjekty(p.ObjektyNaZdi);
  });
  UkonciOK();
}

// ---- pergola

TPergolaForm::TPergolaForm(QWidget* aParent) : TKonstrukceForm(tr("Pergola"), aParent) {
  NastavKontextNapovedy(*this, 101);
  fCisla = {CisloPole<tPergola>(Edit("eVyska", tr("&Výška pergoly:")), &tPergola::Vyska),
            CisloPole<tPergola>(Edit("eBase", tr("&Relativní výška základny:")), &tPergola::Base)};
  eBarvaKonstrukce = PridejBarvu("eBarvaKonstrukce", tr("&Barva konstrukce"));
  eBarvaStrechy = PridejBarvu("eBarvaStrechy", tr("Barva &střechy"));
  fCisla.front().e->setFocus();
}

void TPergolaForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tPergola> h(*this);
  if (!h.Prvni()) return;
  NastavCisla(h, fCisla);
  // 255 marks "no common colour": pergolas with colours 3 and 5 show 255, and OKClick then leaves
  // both as they are.
  const auto barva = [&](tBarva* b, auto aPole) { b->NastavBarva(h.Shodne(aPole) ? aPole(*h.Prvni()) : 255); };
  barva(eBarvaKonstrukce, [](auto& p) { return p.BarvaKonstrukce; });
  barva(eBarvaStrechy, [](auto& p) { return p.BarvaStrechy; });
}

void TPergolaForm::OKClick() {
  // Reading comes first, so a number that throws leaves the pergolas untouched.
  CtiCisla(fCisla);
  ZapisKonstrukce<tPergola>(*this, [&](tPergola& p) {
    ZapisCisla(p, fCisla);
    if (eBarvaKonstrukce->Barva() != 255) p.BarvaKonstrukce = eBarvaKonstrukce->Barva();
    if (eBarvaStrechy->Barva() != 255) p.BarvaStrechy = eBarvaStrechy->Barva();
  });
  UkonciOK();
}

// ---- other building

TJinaStavbaForm::TJinaStavbaForm(QWidget* aParent) : TStavbaSObjektyForm(tr("Jiná stavba"), aParent) {
  NastavKontextNapovedy(*this, 65);
  // The first four entries are used by position: Nastav formats 0 and 1 again, and VyskaStran
  // reads 2 and 3. A new entry belongs after them, or those indexes have to change too.
  fCisla = {
      CisloPole<tJinaStavba>(Edit("eSirka", tr("&Šířka stavby:")), &tJinaStavba::Sirka),
      CisloPole<tJinaStavba>(Edit("eDelka", tr("&Délka stavby:")), &tJinaStavba::Delka),
      CisloPole<tJinaStavba>(Edit("eVyska1", tr("Výška 1. stěny / u &kraje:")), &tJinaStavba::Vyska1),
      CisloPole<tJinaStavba>(Edit("eVyska2", tr("Výška 2. stěny / u &středu:")), &tJinaStavba::Vyska2),
      CisloPole<tJinaStavba>(
          Edit("eSirkaOkna", tr("Děl&ení střechy (0=žádné):"),
               tr("Po kolika metrech bude v půdoryse naznačeno dělení střechy (např. okna u pařeniště)")),
          &tJinaStavba::SirkaOkna),
      CisloPole<tJinaStavba>(Edit("eBase", tr("&Relativní výška základny:")), &tJinaStavba::Base),
      CisloPole<tJinaStavba>(Edit("ePresahPodelny1", tr("Podélný přesah střechy - přední štít:")),
                             &tJinaStavba::PresahPodelny1),
      CisloPole<tJinaStavba>(Edit("ePresahPodelny2", tr("Podélný přesah střechy - zadní štít:")),
                             &tJinaStavba::PresahPodelny2),
      CisloPole<tJinaStavba>(Edit("ePresah1", tr("Přesah střechy u 1. stěny:")), &tJinaStavba::Presah1),
      CisloPole<tJinaStavba>(Edit("ePresah2", tr("Přesah střechy u 2. stěny:")), &tJinaStavba::Presah2),
      // Not above zero is no thickness.
      CisloPole<tJinaStavba>(Edit("eTloustkaStrechy", tr("Tloušťka podbití (střechy):")), &tJinaStavba::TloustkaStrechy,
                             0),
      CisloPole<tJinaStavba>(Edit("eNadTerenem", tr("Nad terénem:"), TStavbaSObjektyForm::tr(TipNadTerenem)),
                             &tJinaStavba::NadTerenem),
  };
  // The widgets created from here on go into a new column.
  DalsiSloupec();
  eTyp = PridejVolby("eTyp", tr("&Typ střechy:"),
                     {tr("pultová"), tr("sedlová"), tr("žádná"),
                      tr("zaoblená - poloviční elipsa"), tr("zaoblená - část kružnice")});
  eZobrazitPresahVPudorysu = Zaskrtavatko("eZobrazitPresahVPudorysu", tr("Zobrazit přesah střechy v půdorysu"));
  MatSten = PridejMaterial("MatSten", tr("Materiál stěn..."), MaterialSten);
  MatStrechy = PridejMaterial("MatStrechy", tr("Materiál střechy..."), MaterialStrechy);
  MatPodbiti = PridejMaterial("MatPodbiti", tr("Materiál podbití..."), MaterialPodbiti);
  MatPodlahy = PridejMaterial("MatPodlahy", tr("Materiál podlahy..."), MaterialPodlahy);
  fMaterialyStavby = {{&tJinaStavba::MaterialSten, MaterialSten, MatSten},
                      {&tJinaStavba::MaterialStrechy, MaterialStrechy, MatStrechy},
                      {&tJinaStavba::MaterialPodbiti, MaterialPodbiti, MatPodbiti},
                      {&tJinaStavba::MaterialPodlahy, MaterialPodlahy, MatPodlahy}};
  frSrafovani = PridejSrafovani("frSrafovani");
  PridejTlacitkoOken();
  fCisla.front().e->setFocus();
}

void TJinaStavbaForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tJinaStavba> h(*this);
  NastavObjekty(h.Prvni() ? &h.Prvni()->ObjektyNaZdi : nullptr);
  if (!h.Prvni()) return;
  NastavCisla(h, fCisla);
  // Width and length are filled a second time with a format of their own, so these two lines have
  // to follow NastavCisla.
  h.Cislo(fCisla[0].e, [](auto& p) { return p.Sirka; }, QStringLiteral("%.3n"));
  h.Cislo(fCisla[1].e, [](auto& p) { return p.Delka; }, QStringLiteral("%.3n"));
  VyberVolbu(eTyp, h.Shodne([](auto& p) { return p.Typ; }) ? h.Prvni()->Typ : -1);
  h.Zaskrtni(eZobrazitPresahVPudorysu, [](auto& p) { return p.ZobrazitPresahVPudorysu; });
  NastavMaterialy(h, fMaterialyStavby);
  NastavSrafovaniRamce(frSrafovani, SrafovaniVyberu(h, [](auto& p) { return p.Srafovani.get(); }));
}

// Gives the higher of the two walls: 2.2 and 3 give 3. If either box cannot be evaluated, the
// readable one is dropped as well and the result is 2.5.
Double TJinaStavbaForm::VyskaStran() const {
  try {
    return std::max(VyhodnotVyraz(fCisla[2].e->text().trimmed()), VyhodnotVyraz(fCisla[3].e->text().trimmed()));
  } catch (const Exception&) {
    return 2.5;
  }
}

void TJinaStavbaForm::OKClick() {
  CtiCisla(fCisla);
  PrevezmiMaterialy(fMaterialyStavby);
  ZapisKonstrukce<tJinaStavba>(*this, [&](tJinaStavba& p) {
    ZapisCisla(p, fCisla);
    // Buildings of mixed types leave no button checked, and their types then stay as they are.
    if (eTyp->checkedId() >= 0) p.Typ = static_cast<Byte>(eTyp->checkedId());
    PrevezmiZaskrtnuti(eZobrazitPresahVPudorysu, p.ZobrazitPresahVPudorysu);
    ZapisMaterialy(p, fMaterialyStavby);
    frSrafovani->ZapisNastaveniDoPrvku(p.Srafovani.get());
    ZapisObjekty(p.ObjektyNaZdi);
  });
  UkonciOK();
}

// ---- gazebo

TAltanForm::TAltanForm(QWidget* aParent) : TStavbaSObjektyForm(tr("Altán"), aParent) {
  NastavKontextNapovedy(*this, 1);
  // Entry 0 is the height of the gazebo and entry 1 that of its walls; the height methods and the
  // limit in OKClick depend on these positions.
  fCisla = {CisloPole<tAltan>(Edit("eVyska", tr("&Výška altánu:")), &tAltan::Vyska),
            CisloPole<tAltan>(Edit("eVyskaSten", tr("Výška stě&n:")), &tAltan::VyskaSten),
            CisloPole<tAltan>(Edit("eBase", tr("&Relativní výška základny:")), &tAltan::Base),
            CisloPole<tAltan>(Edit("ePresahStrechy", tr("&Přesah střechy:")), &tAltan::PresahStrechy)};
  MatSten = PridejMaterial("MatSten", tr("Materiál stěn..."), MaterialSten);
  MatStrechy = PridejMaterial("MatStrechy", tr("Materiál střechy..."), MaterialStrechy);
  MatPodlahy = PridejMaterial("MatPodlahy", tr("Materiál podlahy..."), MaterialPodlahy);
  fMaterialyStavby = {{&tAltan::MaterialSten, MaterialSten, MatSten},
                      {&tAltan::MaterialStrechy, MaterialStrechy, MatStrechy},
                      {&tAltan::MaterialPodlahy, MaterialPodlahy, MatPodlahy}};
  aOkna->setText(tr("Nastavení oken, dveří apod..."));
  // The button took its text in the base constructor, so the new one is set on it by hand.
  AdvGlowButton2->setText(aOkna->text());
  PridejTlacitkoOken();
  fCisla.front().e->setFocus();
}

void TAltanForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tAltan> h(*this);
  NastavObjekty(h.Prvni() ? &h.Prvni()->ObjektyNaZdi : nullptr);
  if (!h.Prvni()) return;
  NastavCisla(h, fCisla);
  NastavMaterialy(h, fMaterialyStavby);
}

Double TAltanForm::VyskaStran() const { return HodnotaNeboNahradni(fCisla[0].e, 2.5); }
// The fallback of 1 stays below the 2.5 used for the whole gazebo, so two unreadable boxes still
// give walls lower than the top.
Double TAltanForm::SnizenaVyskaStran() const { return HodnotaNeboNahradni(fCisla[1].e, 1); }

void TAltanForm::OKClick() {
  CtiCisla(fCisla);
  PrevezmiMaterialy(fMaterialyStavby);
  ZapisKonstrukce<tAltan>(*this, [&](tAltan& p) {
    // The numbers go in first because the limit below compares the values now in the element. Each
    // gazebo is limited by its own height: walls of 2.8 typed for gazebos 2.4 and 3.0 high end as
    // 2.4 and 2.8.
    ZapisCisla(p, fCisla);
    // The walls never rise above the gazebo; only a typed wall height is limited.
    if (JeZadano(fCisla[1].e) && p.VyskaSten > p.Vyska) p.VyskaSten = p.Vyska;
    ZapisMaterialy(p, fMaterialyStavby);
    ZapisObjekty(p.ObjektyNaZdi);
  });
  UkonciOK();
}
