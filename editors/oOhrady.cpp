/*
 * Builds, fills and reads back the property dialogs of a plot boundary, a palisade, two kinds of
 * fence, a low wall and a trellis. A constructor creates the controls and ties number fields to
 * element members in fCisla; Nastav then shows what the selected elements have in common, and
 * OKClick writes the entries back to them. Since one dialog can serve several elements with
 * different values, an unset control means "leave as it is" and is skipped on writing. Where
 * numbers are read, this happens before the first element is changed, and UkonciOK comes last. For
 * a newly inserted low wall or fence on a base wall, the chosen materials also become the
 * project's defaults.
 */
#include "editors/oOhrady.h"

#include "constructions/Ohrady.h"
#include "constructions/PodezdenyPlot.h"
#include "constructions/TrelazHranice.h"
#include "editors/frSrafovani.h"
#include "elements/SrafovaniVPudorysu.h"
#include "platform/KontextNapovedy.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "resources/Material.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/MaterialVyberForm.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves it in the source
// language. The lookup happens where the tooltip is used, through QCoreApplication::translate, and
// the context "oOhrady" must be the same in both places or the translation is not found.
constexpr const char* TipNadTerenemOhrady = QT_TRANSLATE_NOOP(
    "oOhrady",
    "Zadejte, jak vysoko nad terénem má být prvek zobrazen (např. pro její umístění na střešní zahradě apod.)");
constexpr const char* TipOsaPlotu = QT_TRANSLATE_NOOP("oOhrady", "Vzdálenost od osy plotu");

// A palette swatch shows the common colour or none.
template <class T, class F>
void NastavBarvuPalety(const tSmiseneHodnoty<T>& h, tBarva* b, F aPole) {
  // 255 stands for "no common colour", and the OKClick methods skip it when writing. Two fences
  // with colours 3 and 3 show 3; with 3 and 5 the swatch gets 255, and OK leaves them at 3 and 5.
  // Prvni() is tested first because it is null for an empty selection and is dereferenced
  // afterwards.
  b->NastavBarva(h.Prvni() && h.Shodne(aPole) ? aPole(*h.Prvni()) : 255);
}

// Gathers one hatching pointer per selected element, in the order of h.Prvky, for
// NastavSrafovaniRamce. The callers pass the result of get(), so the elements keep ownership and
// the list must not outlive them.
template <class T, class F>
std::vector<const tSrafovaniVPudoryseObj*> Srafovani(const tSmiseneHodnoty<T>& h, F aPole) {
  std::vector<const tSrafovaniVPudoryseObj*> s;
  for (const T* p : h.Prvky) s.push_back(aPole(*p));
  return s;
}

// Checks a wall slope in degrees, with both limits allowed: 5 and 135 pass, 4.9 and 135.1 throw. A
// field without an entry is skipped, because its number is not something the user typed and must
// not block OK. The caller has to read the numbers first, as the value comes in separately from
// the field.
void KontrolaSklonu(QLineEdit* e, Double aHodnota) {
  if (JeZadano(e) && (aHodnota < 5 || aHodnota > 135))
    throw Exception(QCoreApplication::translate("oOhrady", "Úhel musí být v rozmezí 5 až 135 stupňů."));
}

}  // namespace

// ---- plot boundary

THraniceForm::THraniceForm(QWidget* aParent) : TKonstrukceForm(tr("Hranice pozemku"), aParent) {
  NastavKontextNapovedy(*this, 55);
  eJmeno = Edit("eJmeno", tr("&Označení pozemku:"));
  eMonitor = PridejBarvu("eMonitor", tr("Barva plochy v prostorovém zobrazení na &monitoru"));
  eTiskarna = PridejBarvu("eTiskarna", tr("Barva plochy v prostorovém zobrazení na &tiskárně"));
  // These two swatches work with full BGRA colours instead of palette indexes, so Nastav and
  // OKClick must use the Bgra calls for them and cannot rely on the 255 marker of the palette
  // swatches.
  for (tBarva* b : {eMonitor, eTiskarna}) b->SmiBezBarvy = true, b->PrepniDoBgra();
  frSrafovani = PridejSrafovani("frSrafovani");
  PridejNadpis(
      tr("Plochy se v prostorovém zobrazení vybarví jen v případě, že zapnete příslušnou volbu v Projekt, Nastavení."));
  eJmeno->setFocus();
}

// The base call has to come first: the common values are gathered from the form itself, not from
// av. The same order holds in the other Nastav methods here. With nothing selected the controls
// keep their initial state.
void THraniceForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tHranice> h(*this);
  if (!h.Prvni()) return;
  h.Text(eJmeno, [](auto& p) { return p.Jmeno; });
  if (h.Shodne([](auto& p) { return p.BarvaMonitorBgra; })) eMonitor->NastavBarvaBgra(h.Prvni()->BarvaMonitorBgra);
  if (h.Shodne([](auto& p) { return p.BarvaTiskarnaBgra; })) eTiskarna->NastavBarvaBgra(h.Prvni()->BarvaTiskarnaBgra);
  // Cleared after the colours are set, so that filling the dialog does not count as a change by
  // the user. OKClick relies on this flag: when two plots differ in colour and the swatch is not
  // touched, both keep their own.
  eMonitor->Zmenil = eTiskarna->Zmenil = false;
  NastavSrafovaniRamce(frSrafovani, Srafovani(h, [](auto& p) { return p.Srafovani.get(); }));
}

void THraniceForm::OKClick() {
  ZapisKonstrukce<tHranice>(*this, [&](tHranice& p) {
    // An empty field leaves each plot its own name, so clearing the field does not clear the name.
    if (!eJmeno->text().isEmpty()) p.Jmeno = eJmeno->text();
    if (eMonitor->Zmenil) p.BarvaMonitorBgra = eMonitor->BarvaBgra();
    if (eTiskarna->Zmenil) p.BarvaTiskarnaBgra = eTiskarna->BarvaBgra();
    frSrafovani->ZapisNastaveniDoPrvku(p.Srafovani.get());
  });
  UkonciOK();
}

// ---- palisade

TPalisadaForm::TPalisadaForm(QWidget* aParent) : TKonstrukceForm(tr("Palisáda"), aParent) {
  NastavKontextNapovedy(*this, 98);
  // Each entry pairs an edit field with a member of the element. Nastav, CtiCisla and ZapisCisla
  // work from this one list, so a further number needs just a further entry here.
  fCisla = {CisloPole<tPalisada>(Edit("eVyska1", tr("&Výška na začátku:")), &tPalisada::Vyska1),
            CisloPole<tPalisada>(Edit("eVyska2", tr("Výška na &konci:")), &tPalisada::Vyska2),
            CisloPole<tPalisada>(Edit("ePrumer", tr("&Průměr kůlů:")), &tPalisada::Prumer)};
  eVyskyNadTerenem = Zaskrtavatko(
      "eVyskyNadTerenem", tr("Výšky jsou zadané vzhledem k terénu"),
      tr("Pokud volbu zapnete, jsou zadané výšky vztaženy k povrchu terénu (smysl mají jen kladné hodnoty); pokud "
         "volbu vypnete, jsou výšky vztaženy k základní nulové výšce (smysl pak mají kladné i záporné hodnoty)."));
  Mat = PridejMaterial("Mat", tr("Materiál kůlů..."), mMaterial);
  eVyskyNadTerenem->setFocus();
}

void TPalisadaForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tPalisada> h(*this);
  if (!h.Prvni()) return;
  NastavCisla(h, fCisla);
  h.Zaskrtni(eVyskyNadTerenem, [](auto& p) { return p.VyskyNadTerenem; });
  // The written return type matters: without it the lambda would return a tMaterial by value, that
  // is a copy, instead of a reference to the element's own material.
  NastavMaterial(h, *mMaterial, Mat, [](auto& p) -> const tMaterial& { return *p.Material; });
}

void TPalisadaForm::OKClick() {
  // Reading comes before ZapisKonstrukce, so an exception raised here leaves the palisades
  // unchanged. Whether a material was entered is likewise settled once, ahead of the writing, and
  // then applies equally to the whole selection.
  CtiCisla(fCisla);
  const Boolean material = JeMaterialZadan(*mMaterial);
  ZapisKonstrukce<tPalisada>(*this, [&](tPalisada& p) {
    ZapisCisla(p, fCisla);
    PrevezmiZaskrtnuti(eVyskyNadTerenem, p.VyskyNadTerenem);
    if (material) PriradMaterial(*p.Material, *mMaterial);
  });
  UkonciOK();
}

// ---- plain fence

TPlotForm::TPlotForm(QWidget* aParent) : TKonstrukceForm(tr("Oplocení"), aParent) {
  NastavKontextNapovedy(*this, 104);
  fCisla = {
      CisloPole<tPlot>(Edit("eVyska", tr("&Výška plotu:")), &tPlot::Vyska),
      CisloPole<tPlot>(Edit("eSirkaPole", tr("Preferovaná &šířka polí:"),
                            tr("Aktuální šířka bude upravena tak, aby byly sloupky rozmístěny rovnoměrně")),
                       &tPlot::SirkaPole),
      CisloPole<tPlot>(Edit("ePrumerSloupku", tr("Průměr sloupků:")), &tPlot::PrumerSloupku, 0, 1),
      CisloPole<tPlot>(Edit("ePrevyseniSloupku", tr("Přesah sloupků nad plot:")), &tPlot::PrevyseniSloupku),
      CisloPole<tPlot>(Edit("ePoleOdSloupku", tr("Mezera mezi poli a sloupky:")), &tPlot::PoleOdSloupku, 0, 1),
      CisloPole<tPlot>(
          Edit("eNadTerenem", tr("Nad terénem:"), QCoreApplication::translate("oOhrady", TipNadTerenemOhrady)),
          &tPlot::NadTerenem),
  };
  eMaterialPole = PridejVolby(
      "eMaterialPole", tr("Výplň polí:"),
      {tr("svislé laťky"), tr("pletivo"), tr("plná plocha"), tr("vodorovné laťky")});
  eBarva = PridejBarvu("eBarva", tr("&Barva polí"));
  eBarvaSloupku = PridejBarvu("eBarvaSloupku", tr("&Barva sloupků"));
  // Focus goes to the first entry of fCisla, the fence height; putting another entry in front
  // moves the focus too.
  fCisla.front().e->setFocus();
}

void TPlotForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tPlot> h(*this);
  if (!h.Prvni()) return;
  NastavCisla(h, fCisla);
  // Differing fillings give -1, which selects no option. The conditional expression has type int,
  // so -1 survives even though the member is stored as a Byte.
  VyberVolbu(eMaterialPole, h.Shodne([](auto& p) { return p.MaterialPole; }) ? h.Prvni()->MaterialPole : -1);
  NastavBarvuPalety(h, eBarva, [](auto& p) { return p.Barva; });
  NastavBarvuPalety(h, eBarvaSloupku, [](auto& p) { return p.BarvaSloupku; });
}

void TPlotForm::OKClick() {
  CtiCisla(fCisla);
  ZapisKonstrukce<tPlot>(*this, [&](tPlot& p) {
    ZapisCisla(p, fCisla);
    // QButtonGroup::checkedId() returns -1 when no button is checked. This must be tested before
    // the cast, since -1 turned into a Byte would be stored as 255.
    if (eMaterialPole->checkedId() >= 0) p.MaterialPole = static_cast<Byte>(eMaterialPole->checkedId());
    if (eBarva->Barva() != 255) p.Barva = eBarva->Barva();
    if (eBarvaSloupku->Barva() != 255) p.BarvaSloupku = eBarvaSloupku->Barva();
  });
  UkonciOK();
}

// ---- low wall

TZidkaForm::TZidkaForm(QWidget* aParent) : TKonstrukceForm(tr("Zídka"), aParent) {
  NastavKontextNapovedy(*this, 204);
  // Adds a copy button in column 2 of the row just filled: fRadek is the next free row, so with
  // fRadek at 5 the button lands in row 4. It must therefore be called directly after the Edit it
  // belongs to, before another control is added. Passing this as the connection's context ends the
  // connection together with the form.
  const auto kopirovat = [this](std::function<void()> aAkce) {
    auto* b = new QPushButton(tr("Kopírovat"), pHlavni);
    b->setToolTip(tr("Kopírovat"));
    connect(b, &QPushButton::clicked, this, aAkce);
    fMrizka->addWidget(b, fRadek - 1, 2);
    return b;
  };
  PridejNadpis(tr("Výška zídky bez terénních modelací:"));
  eVyskaNaZacatku = Edit("eVyskaNaZacatku", tr("&Výška zídky na začátku:"));
  eVyskaNaKonci = Edit("eVyskaNaKonci", tr("Výška zídky na konci:"));
  kopirovat([this] { aVyskaKopirovatExecute(); })->setObjectName(QStringLiteral("AdvGlowButton2"));
  PridejNadpis(tr("Výška zídky s terénními modelacemi:"));
  eBase = Edit("eBase", tr("&Relativní výška vršku zídky na začátku:"));
  eBaseNaKonci = Edit("eBaseNaKonci", tr("Relativní výška vršku zídky na konci:"));
  kopirovat([this] { aBaseKopirovatExecute(); })->setObjectName(QStringLiteral("AdvGlowButton1"));
  QLineEdit* eSirka = Edit("eSirka", tr("&Šířka zídky:"));
  eSklonL = Edit("eSklonL", tr("&Sklon vlevo (°):"), tr("90° - svislé stěny"));
  eSklonP = Edit("eSklonP", tr("S&klon vpravo (°):"), tr("90° - svislé stěny"));
  // Positions matter here, as OKClick reads the slopes by index: 0 and 1 are the heights, 2 the
  // width, 3 the left slope, 4 the right slope, 5 and 6 the relative heights. The list differs
  // from the order on screen, where the relative heights stand above the width. Append new entries
  // at the end, or adjust the indexes in OKClick.
  fCisla = {CisloPole<tZidka>(eVyskaNaZacatku, &tZidka::VyskaNaZacatku), CisloPole<tZidka>(eVyskaNaKonci, &tZidka::VyskaNaKonci),
            CisloPole<tZidka>(eSirka, &tZidka::Sirka),           CisloPole<tZidka>(eSklonL, &tZidka::SklonL),
            CisloPole<tZidka>(eSklonP, &tZidka::SklonP),         CisloPole<tZidka>(eBase, &tZidka::Base),
            CisloPole<tZidka>(eBaseNaKonci, &tZidka::BaseNaKonci)};
  MatZidky = PridejMaterial("MatZidky", tr("Materiál zídky..."), MaterialZidky);
  MatVrsku = PridejMaterial("MatVrsku", tr("Horní část zídky..."), MaterialVrsku);
  frSrafovani = PridejSrafovani("frSrafovani");
  eVyskaNaZacatku->setFocus();
}

// Copies the raw text, not a number; it is interpreted when OKClick reads the fields.
void TZidkaForm::aVyskaKopirovatExecute() { eVyskaNaKonci->setText(eVyskaNaZacatku->text()); }

void TZidkaForm::aBaseKopirovatExecute() { eBaseNaKonci->setText(eBase->text()); }

void TZidkaForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tZidka> h(*this);
  if (!h.Prvni()) return;
  NastavCisla(h, fCisla);
  NastavMaterial(h, *MaterialZidky, MatZidky, [](auto& p) -> const tMaterial& { return *p.MaterialZidky; });
  NastavMaterial(h, *MaterialVrsku, MatVrsku, [](auto& p) -> const tMaterial& { return *p.MaterialVrsku; });
  NastavSrafovaniRamce(frSrafovani, Srafovani(h, [](auto& p) { return p.Srafovani.get(); }));
}

void TZidkaForm::OKClick() {
  CtiCisla(fCisla);
  // Needs the values read by CtiCisla just before. It also stands ahead of the vychozi object, so
  // a slope out of range leaves both the walls and the project's defaults unchanged and the dialog
  // does not reach UkonciOK.
  KontrolaSklonu(eSklonL, fCisla[3].Hodnota);
  KontrolaSklonu(eSklonP, fCisla[4].Hodnota);
  const Boolean zidky = JeMaterialZadan(*MaterialZidky), vrsku = JeMaterialZadan(*MaterialVrsku);
  // The next new wall of the project starts with what this new one got.
  struct tVychozi {
    TZidkaForm& f;
    // Runs when OKClick is left, thus after the walls are written and after UkonciOK; the form
    // must still exist then, because its materials are read here. Editing an existing wall, or
    // having no project, leaves the defaults alone.
    ~tVychozi() {
      tProjekt* p = f.Projekt();
      if (!f.Novy || !p) return;
      p->Zidka_MaterialZidky->Assign(f.MaterialZidky);
      p->Zidka_MaterialVrsku->Assign(f.MaterialVrsku);
    }
  } vychozi{*this};
  ZapisKonstrukce<tZidka>(*this, [&](tZidka& p) {
    ZapisCisla(p, fCisla);
    // The material is assigned into the object the wall already owns; the wall does not take over
    // the dialog's object. Without an entry the wall keeps its own material.
    if (zidky) PriradMaterial(*p.MaterialZidky, *MaterialZidky);
    if (vrsku) PriradMaterial(*p.MaterialVrsku, *MaterialVrsku);
    frSrafovani->ZapisNastaveniDoPrvku(p.Srafovani.get());
  });
  UkonciOK();
}

// ---- trellis

TTrelazForm::TTrelazForm(QWidget* aParent) : TKonstrukceForm(tr("Treláž"), aParent) {
  NastavKontextNapovedy(*this, 178);
  fCisla = {CisloPole<tTrelaz>(Edit("eVyska", tr("&Výška treláže:")), &tTrelaz::Vyska)};
  Mat = PridejMaterial("Mat", tr("Materiál..."), Material);
}

void TTrelazForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tTrelaz> h(*this);
  if (!h.Prvni()) return;
  NastavCisla(h, fCisla);
  NastavMaterial(h, *Material, Mat, [](auto& p) -> const tMaterial& { return *p.Material; });
}

void TTrelazForm::OKClick() {
  CtiCisla(fCisla);
  const Boolean material = JeMaterialZadan(*Material);
  ZapisKonstrukce<tTrelaz>(*this, [&](tTrelaz& p) {
    ZapisCisla(p, fCisla);
    if (material) PriradMaterial(*p.Material, *Material);
  });
  UkonciOK();
}

// ---- fence on a base wall

TPodezdenyPlotForm::TPodezdenyPlotForm(QWidget* aParent) : TKonstrukceForm(tr("Plot s podezdívkou"), aParent) {
  NastavKontextNapovedy(*this, 144);
  using P = tPodezdenyPlot;
  PridejNadpis(tr("Pole:"));
  // The list starts with the panel's numbers and is extended below, because Edit creates a field
  // at the moment of the call and the fields have to alternate with headings, options and
  // swatches. Building the whole list here would place all the number fields together.
  fCisla = {CisloPole<P>(Edit("eVyskaPole", tr("&Výška:")), &P::VyskaPole),
            CisloPole<P>(Edit("eSirkaPole", tr("&Šířka:")), &P::SirkaPole),
            CisloPole<P>(Edit("eVyskaOblouku", tr("Výška ob&louku: (0 = bez oblouku)")), &P::VyskaOblouku)};
  eTypPole = PridejVolby(
      "eTypPole", tr("Výplň pole:"),
      {tr("svislé laťky"), tr("pletivo"), tr("plná plocha"), tr("vodorovné laťky")});
  eBarvaPole = PridejBarvu("eBarvaPole", tr("&Barva výplně"));
  PridejNadpis(tr("Podezdívka:"));
  fCisla.push_back(CisloPole<P>(Edit("eVyskaPodezdivky", tr("Výška:")), &P::VyskaPodezdivky));
  fCisla.push_back(CisloPole<P>(Edit("eSirkaPodezdivky", tr("Šířka:")), &P::SirkaPodezdivky));
  eSikmo = Zaskrtavatko("eSikmo", tr("Šikmá podezdívka (na svahu)"));
  DalsiSloupec();
  PridejNadpis(tr("Sloupky:"));
  fCisla.push_back(CisloPole<P>(Edit("eVyskaSloupku", tr("Výška:")), &P::VyskaSloupku));
  fCisla.push_back(CisloPole<P>(Edit("eSirkaSloupku", tr("Šířka:")), &P::SirkaSloupku));
  fCisla.push_back(CisloPole<P>(
      Edit("eSlVnejsi", tr("Vnější přesah:"), QCoreApplication::translate("oOhrady", TipOsaPlotu)), &P::SlVnejsi));
  fCisla.push_back(CisloPole<P>(
      Edit("eSlVnitrni", tr("Vnitřní přesah:"), QCoreApplication::translate("oOhrady", TipOsaPlotu)), &P::SlVnitrni));
  eRovnomerne = Zaskrtavatko("eRovnomerne", tr("Na rovných úsecích rozmístit rovnoměrně"));
  eSloupkyAzKZemi = Zaskrtavatko("eSloupkyAzKZemi", tr("Sloupky až k zemi, ne jen k podezdívce"),
                                 tr("Zapněte, pokud mají být sloupky nakresleny stejnou texturou až k zemi. Vypněte, "
                                    "pokud mají sloupky začínat nad "
                                    "podezdívkou."));
  MatZdi = PridejMaterial("MatZdi", tr("Materiál zídky..."), MaterialZdi);
  VrZdi = PridejMaterial("VrZdi", tr("Vršek zídky..."), VrsekZdi);
  MatSloupku = PridejMaterial("MatSloupku", tr("Materiál sloupků..."), MaterialSloupku);
  VrSloupku = PridejMaterial("VrSloupku", tr("Vršek sloupků..."), VrsekSloupku);
  frSrafovaniPodezdivka = PridejSrafovani("frSrafovaniPodezdivka", tr("Šrafování podezdívky v půdoryse:"));
  frSrafovaniSloupek = PridejSrafovani("frSrafovaniSloupek", tr("Šrafování sloupků v půdoryse:"));
}

void TPodezdenyPlotForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tPodezdenyPlot> h(*this);
  if (!h.Prvni()) return;
  NastavCisla(h, fCisla);
  // As with the plain fence, -1 marks differing fillings, and OKClick then leaves each fence its
  // own.
  VyberVolbu(eTypPole, h.Shodne([](auto& p) { return p.TypPole; }) ? h.Prvni()->TypPole : -1);
  NastavBarvuPalety(h, eBarvaPole, [](auto& p) { return p.BarvaPole; });
  h.Zaskrtni(eSikmo, [](auto& p) { return p.Sikmo; });
  h.Zaskrtni(eRovnomerne, [](auto& p) { return p.Rovnomerne; });
  h.Zaskrtni(eSloupkyAzKZemi, [](auto& p) { return p.SloupkyAzKZemi; });
  NastavMaterial(h, *MaterialZdi, MatZdi, [](auto& p) -> const tMaterial& { return *p.MaterialZdi; });
  NastavMaterial(h, *VrsekZdi, VrZdi, [](auto& p) -> const tMaterial& { return *p.VrsekZdi; });
  NastavMaterial(h, *MaterialSloupku, MatSloupku, [](auto& p) -> const tMaterial& { return *p.MaterialSloupku; });
  NastavMaterial(h, *VrsekSloupku, VrSloupku, [](auto& p) -> const tMaterial& { return *p.VrsekSloupku; });
  NastavSrafovaniRamce(frSrafovaniPodezdivka, Srafovani(h, [](auto& p) { return p.SrafovaniPodezdivka.get(); }));
  NastavSrafovaniRamce(frSrafovaniSloupek, Srafovani(h, [](auto& p) { return p.SrafovaniSloupek.get(); }));
}

void TPodezdenyPlotForm::OKClick() {
  CtiCisla(fCisla);
  // The order here is shared by three arrays: materialy[i], zadano[i] and cile[i] must mean the
  // same part. Index 2, for example, is the post material in the dialog, its "entered" flag and
  // the post material of the fence. Change the order in one and the others must follow.
  tMaterial* materialy[4] = {MaterialZdi, VrsekZdi, MaterialSloupku, VrsekSloupku};
  Boolean zadano[4];
  for (int i = 0; i < 4; ++i) zadano[i] = JeMaterialZadan(*materialy[i]);
  // The next new fence of the project starts with what this new one got.
  struct tVychozi {
    TPodezdenyPlotForm& f;
    // Executed on leaving OKClick, after the fences are written. An exception from CtiCisla comes
    // before vychozi exists, so unreadable numbers do not alter the project's defaults.
    ~tVychozi() {
      tProjekt* p = f.Projekt();
      if (!f.Novy || !p) return;
      p->Podezdeny_MaterialZdi->Assign(f.MaterialZdi);
      p->Podezdeny_VrsekZdi->Assign(f.VrsekZdi);
      p->Podezdeny_MaterialSloupku->Assign(f.MaterialSloupku);
      p->Podezdeny_VrsekSloupku->Assign(f.VrsekSloupku);
    }
  } vychozi{*this};
  ZapisKonstrukce<tPodezdenyPlot>(*this, [&](tPodezdenyPlot& p) {
    ZapisCisla(p, fCisla);
    if (eTypPole->checkedId() >= 0) p.TypPole = static_cast<Byte>(eTypPole->checkedId());
    if (eBarvaPole->Barva() != 255) p.BarvaPole = eBarvaPole->Barva();
    PrevezmiZaskrtnuti(eSikmo, p.Sikmo);
    PrevezmiZaskrtnuti(eRovnomerne, p.Rovnomerne);
    PrevezmiZaskrtnuti(eSloupkyAzKZemi, p.SloupkyAzKZemi);
    // Rebuilt for each fence, since the targets belong to the element p, while materialy and
    // zadano stay the same for the whole selection. The pointers are borrowed; the fence remains
    // the owner.
    tMaterial* cile[4] = {p.MaterialZdi.get(), p.VrsekZdi.get(), p.MaterialSloupku.get(), p.VrsekSloupku.get()};
    for (int i = 0; i < 4; ++i)
      if (zadano[i]) PriradMaterial(*cile[i], *materialy[i]);
    // The base wall and the posts have separate hatchings, each with its own frame, and the
    // pairing must match the one in Nastav.
    frSrafovaniPodezdivka->ZapisNastaveniDoPrvku(p.SrafovaniPodezdivka.get());
    frSrafovaniSloupek->ZapisNastaveniDoPrvku(p.SrafovaniSloupek.get());
  });
  UkonciOK();
}
