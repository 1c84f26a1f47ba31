/*
 * Builds and runs the property dialogs of outdoor furniture and playground pieces, which share one
 * pattern. A constructor creates the boxes and mostly binds the numeric ones to fields of the
 * element through fCisla; Nastav fills the widgets from the selection. OKClick first reads the
 * numbers, then writes them to the selected elements through ZapisKonstrukce and ends with
 * UkonciOK. Choices and colours that differ within the selection are left unset and are not
 * written back. The carousel handles its three numbers by hand, because its side count needs
 * limiting.
 */
#include "editors/oMobiliar.h"

#include "constructions/Hriste.h"
#include "constructions/Mobiliar.h"
#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "editors/frSrafovani.h"
#include "elements/SrafovaniVPudorysu.h"
#include "platform/KontextNapovedy.h"
#include "resources/Material.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/MaterialVyberForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// QT_TRANSLATE_NOOP only marks the text for the translation tools. The constructors translate it
// at run time, and the context they pass must stay "oMobiliar" as here, or the translation is not
// found.
constexpr const char* TipNadTerenemMobiliare = QT_TRANSLATE_NOOP(
    "oMobiliar",
    "Zadejte, jak vysoko nad terénem má být prvek zobrazen (např. pro jeho umístění na střešní zahradě apod.)");
// The lamp and the bin say "její".
constexpr const char* TipNadTerenemJeji = QT_TRANSLATE_NOOP(
    "oMobiliar",
    "Zadejte, jak vysoko nad terénem má být prvek zobrazen (např. pro její umístění na střešní zahradě apod.)");

}  // namespace

// A count of 2 or a negative one gives 0, 7 stays 7 and 250 becomes 100. The limit is applied
// before the narrowing to SmallInt, so a large number cannot wrap round.
SmallInt OmezPocetStranKolotoce(Integer aPocet) {
  if (aPocet < 3) return 0;
  return static_cast<SmallInt>(std::min(aPocet, 100));
}

// ---- waste bin

TKosForm::TKosForm(QWidget* aParent) : TKonstrukceForm(tr("Odpadkový koš"), aParent) {
  NastavKontextNapovedy(*this, 70);
  eVyska = Edit("eVyska", tr("&Výška:"));
  eSirka = Edit("eSirka", tr("&Šířka:"));
  eDelka = Edit("eDelka", tr("&Délka:"));
  // The boxes are read in this order, so a bad width is the one reported first.
  fCisla = {CisloPole<tKos>(eSirka, &tKos::Sirka), CisloPole<tKos>(eVyska, &tKos::Vyska),
            CisloPole<tKos>(eDelka, &tKos::Delka),
            CisloPole<tKos>(
                Edit("eNadTerenem", tr("Nad terénem:"), QCoreApplication::translate("oMobiliar", TipNadTerenemJeji)),
                &tKos::NadTerenem)};
  eKulaty = PridejVolby("eKulaty", tr("Tvar:"), {tr("obdélníkový"), tr("kulatý")});
  Mat = PridejMaterial("Mat", tr("&Materiál..."), mMaterial);
  frSrafovani = PridejSrafovani("frSrafovani");
  // idClicked comes only from a click by the user, not from a button checked by code, so Nastav
  // and showEvent call PovolDelku themselves.
  connect(eKulaty, &QButtonGroup::idClicked, this, [this] { PovolDelku(); });
  eVyska->setFocus();
}

// A round bin has no length; a mixed shape keeps it editable.
void TKosForm::PovolDelku() { eDelka->setEnabled(eKulaty->checkedId() != 1); }

// Sets the length box again whenever the dialog is shown, after the base class has done its part,
// so that its state agrees with the shape checked at that moment.
void TKosForm::showEvent(QShowEvent* e) {
  TKonstrukceForm::showEvent(e);
  PovolDelku();
}

void TKosForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tKos> h(*this);
  if (!h.Prvni()) return;
  NastavCisla(h, fCisla);
  // The button ids follow the Boolean: 0 is rectangular and 1 is round, as PovolDelku and OKClick
  // also expect. Bins of both shapes give -1.
  VyberVolbu(eKulaty, h.Shodne([](auto& p) { return p.Kulaty; }) ? static_cast<int>(h.Prvni()->Kulaty) : -1);
  // The return type is spelled out because a lambda would otherwise return the material by value
  // and make a copy of it.
  NastavMaterial(h, *mMaterial, Mat, [](auto& p) -> const tMaterial& { return *p.Material; });
  // The pointers are borrowed from the bins, which go on owning their hatching; the list is needed
  // only for the call below.
  std::vector<const tSrafovaniVPudoryseObj*> s;
  for (const tKos* p : h.Prvky) s.push_back(p->Srafovani.get());
  NastavSrafovaniRamce(frSrafovani, s);
  PovolDelku();
}

void TKosForm::OKClick() {
  // Reading comes before ZapisKonstrukce, so an exception from a badly filled box is thrown while
  // the bins are still untouched.
  CtiCisla(fCisla);
  const Boolean material = JeMaterialZadan(*mMaterial);
  ZapisKonstrukce<tKos>(*this, [&](tKos& p) {
    ZapisCisla(p, fCisla);
    // With nothing checked the id is -1 and each bin keeps its own shape.
    if (eKulaty->checkedId() >= 0) p.Kulaty = eKulaty->checkedId() == 1;
    if (material) PriradMaterial(*p.Material, *mMaterial);
    frSrafovani->ZapisNastaveniDoPrvku(p.Srafovani.get());
  });
  UkonciOK();
}

// ---- lamp

TLampaForm::TLampaForm(QWidget* aParent) : TKonstrukceForm(tr("Lampa, osvětlení"), aParent) {
  NastavKontextNapovedy(*this, 75);
  // The entries of a braced list are evaluated from left to right, so the Edit calls run in the
  // order written here.
  fCisla = {CisloPole<tLampa>(Edit("eVyska", tr("&Výška:")), &tLampa::Vyska),
            CisloPole<tLampa>(Edit("ePrumer", tr("&Průměr:")), &tLampa::Prumer),
            CisloPole<tLampa>(
                Edit("eNadTerenem", tr("Nad terénem:"), QCoreApplication::translate("oMobiliar", TipNadTerenemJeji)),
                &tLampa::NadTerenem)};
  eTyp = PridejVolby("eTyp", tr("Typ:"), {tr("uliční"), tr("parková")});
  eSpodek = Zaskrtavatko("eSpodek", tr("Kryt patky"));
}

void TLampaForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tLampa> h(*this);
  if (!h.Prvni()) return;
  NastavCisla(h, fCisla);
  // Lamps of different types leave both buttons unchecked, and OKClick then skips the type.
  VyberVolbu(eTyp, h.Shodne([](auto& p) { return p.Typ; }) ? h.Prvni()->Typ : -1);
  h.Zaskrtni(eSpodek, [](auto& p) { return p.Spodek; });
}

void TLampaForm::OKClick() {
  CtiCisla(fCisla);
  ZapisKonstrukce<tLampa>(*this, [&](tLampa& p) {
    ZapisCisla(p, fCisla);
    if (eTyp->checkedId() >= 0) p.Typ = static_cast<Byte>(eTyp->checkedId());
    PrevezmiZaskrtnuti(eSpodek, p.Spodek);
  });
  UkonciOK();
}

// ---- bench

TLavickaForm::TLavickaForm(QWidget* aParent) : TKonstrukceForm(tr("Lavička"), aParent) {
  NastavKontextNapovedy(*this, 76);
  using L = tLavicka;
  // The order of the entries matters: the constructor ends by putting the focus into entry 2, the
  // length. An entry inserted before it would move the focus to another box.
  fCisla = {
      CisloPole<L>(Edit("eVyska", tr("&Výška:")), &L::Vyska), CisloPole<L>(Edit("eSirka", tr("&Šířka:")), &L::Sirka),
      CisloPole<L>(Edit("eDelka", tr("&Délka:")), &L::Delka),
      CisloPole<L>(
          Edit("eNadTerenem", tr("Nad terénem:"), QCoreApplication::translate("oMobiliar", TipNadTerenemMobiliare)),
          &L::NadTerenem)};
  eOperatko = Zaskrtavatko("eOperatko", tr("O&pěrátko"));
  matSedatko = PridejMaterial("matSedatko", tr("&Materiál..."), mSedatko);
  matNozicky = PridejMaterial("matNozicky", tr("&Nožičky..."), mNozicky);
  PridejNadpis(tr("Vzdálenost nožiček od kraje:"));
  // The other numbers are appended as their headings are added, so that a box is created after the
  // heading it belongs to. In the end fCisla holds twelve entries, which NastavCisla, CtiCisla and
  // ZapisCisla handle alike.
  fCisla.push_back(CisloPole<L>(Edit("eOdsazeniNozicekDelka", tr("Podélná:")), &L::OdsazeniNozicekDelka));
  fCisla.push_back(CisloPole<L>(Edit("eOdsazeniNozicekSirka", tr("Příčná:")), &L::OdsazeniNozicekSirka));
  PridejNadpis(tr("Rozměry nožiček:"));
  fCisla.push_back(CisloPole<L>(Edit("eNozickyDelka", tr("Délka:")), &L::NozickyDelka));
  fCisla.push_back(CisloPole<L>(Edit("eNozickySirka", tr("Šířka:")), &L::NozickySirka));
  PridejNadpis(tr("Sedátko:"));
  fCisla.push_back(CisloPole<L>(Edit("eSedatkoTloustka", tr("Tloušťka:")), &L::SedatkoTloustka));
  PridejNadpis(tr("Opěrátko:"));
  fCisla.push_back(CisloPole<L>(Edit("eOperatkoTloustka", tr("Tloušťka:")), &L::OperatkoTloustka));
  fCisla.push_back(CisloPole<L>(Edit("eOperatkoSpodek", tr("Spodek:")), &L::OperatkoSpodek));
  fCisla.push_back(CisloPole<L>(Edit("eOperatkoVrsek", tr("Vršek:")), &L::OperatkoVrsek));
  frSrafovani = PridejSrafovani("frSrafovani");
  fCisla[2].e->setFocus();
}

void TLavickaForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tLavicka> h(*this);
  if (!h.Prvni()) return;
  NastavCisla(h, fCisla);
  h.Zaskrtni(eOperatko, [](auto& p) { return p.Operatko; });
  NastavMaterial(h, *mSedatko, matSedatko, [](auto& p) -> const tMaterial& { return *p.MaterialSedatko; });
  NastavMaterial(h, *mNozicky, matNozicky, [](auto& p) -> const tMaterial& { return *p.MaterialNozicky; });
  std::vector<const tSrafovaniVPudoryseObj*> s;
  for (const tLavicka* p : h.Prvky) s.push_back(p->Srafovani.get());
  NastavSrafovaniRamce(frSrafovani, s);
}

void TLavickaForm::OKClick() {
  CtiCisla(fCisla);
  // The seat and the legs are judged separately, so a material given for one of them does not
  // overwrite the other.
  const Boolean sedatko = JeMaterialZadan(*mSedatko), nozicky = JeMaterialZadan(*mNozicky);
  ZapisKonstrukce<tLavicka>(*this, [&](tLavicka& p) {
    ZapisCisla(p, fCisla);
    PrevezmiZaskrtnuti(eOperatko, p.Operatko);
    if (sedatko) PriradMaterial(*p.MaterialSedatko, *mSedatko);
    if (nozicky) PriradMaterial(*p.MaterialNozicky, *mNozicky);
    frSrafovani->ZapisNastaveniDoPrvku(p.Srafovani.get());
  });
  UkonciOK();
}

// ---- seesaw

THoupackaForm::THoupackaForm(QWidget* aParent) : TKonstrukceForm(tr("Houpačka"), aParent) {
  NastavKontextNapovedy(*this, 53);
  fCisla = {CisloPole<tHoupacka>(Edit("eDelka", tr("&Délka:")), &tHoupacka::Delka)};
  eBarva = PridejBarvu("eBarva", tr("&Barva houpačky"));
  fCisla[0].e->setFocus();
}

void THoupackaForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tHoupacka> h(*this);
  if (!h.Prvni()) return;
  NastavCisla(h, fCisla);
  // For seesaws of different colours the swatch is not set from the selection.
  if (h.Shodne([](auto& p) { return p.Barva; })) eBarva->NastavBarva(h.Prvni()->Barva);
}

void THoupackaForm::OKClick() {
  CtiCisla(fCisla);
  ZapisKonstrukce<tHoupacka>(*this, [&](tHoupacka& p) {
    ZapisCisla(p, fCisla);
    // The value 255 counts as no colour chosen and leaves the seesaw's own colour in place.
    if (eBarva->Barva() != 255) p.Barva = eBarva->Barva();
  });
  UkonciOK();
}

// ---- carousel

TKolotocForm::TKolotocForm(QWidget* aParent) : TKonstrukceForm(tr("Kolotoč"), aParent) {
  NastavKontextNapovedy(*this, 68);
  ePrumer = Edit("ePrumer", tr("&Průměr:"));
  eVyska = Edit("eVyska", tr("&Výška:"));
  ePocetStran =
      Edit("ePocetStran", tr("Počet &stran:"), tr("Zadejte 0 pro kulatý kolotoč, nebo číslo větší nebo rovno 3."));
  // The hint belongs in the row of the box just added, and fRadek has already moved past it, hence
  // the minus one.
  fMrizka->addWidget(new QLabel(tr("(0 = kulatý)"), pHlavni), fRadek - 1, 2);
  eBarva = PridejBarvu("eBarva", tr("&Barva kolotoče"));
  ePrumer->setFocus();
}

void TKolotocForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tKolotoc> h(*this);
  if (!h.Prvni()) return;
  h.Cislo(ePrumer, [](auto& p) { return p.Prumer; });
  h.Cislo(eVyska, [](auto& p) { return p.vyska; });
  ePocetStran->setText(h.Shodne([](auto& p) { return p.PocetStran; }) ? QString::number(h.Prvni()->PocetStran) : QString());
  if (h.Shodne([](auto& p) { return p.barva; })) eBarva->NastavBarva(h.Prvni()->barva);
}

void TKolotocForm::OKClick() {
  const Double prumer = DesetinneCisloZEditu(ePrumer);
  // The zeros standing in for an empty height or side count are never written, because the lambda
  // tests the same boxes again.
  const Double vyska = JeZadano(eVyska) ? DesetinneCisloZEdituSUpravou(eVyska, true) : 0;
  // The count is limited here, before any carousel is written, so an entered 2 is stored as 0 and
  // makes the carousel round.
  const SmallInt strany = JeZadano(ePocetStran) ? OmezPocetStranKolotoce(CeleCisloZEditu(ePocetStran, true)) : 0;
  ZapisKonstrukce<tKolotoc>(*this, [&](tKolotoc& p) {
    if (JeZadano(ePrumer)) p.Prumer = prumer;
    if (JeZadano(eVyska)) p.vyska = vyska;
    if (JeZadano(ePocetStran)) p.PocetStran = strany;
    if (eBarva->Barva() != 255) p.barva = eBarva->Barva();
  });
  UkonciOK();
}

// ---- climbing frame

TProlezackaForm::TProlezackaForm(QWidget* aParent) : TKonstrukceForm(tr("Prolézačka"), aParent) {
  NastavKontextNapovedy(*this, 132);
  fCisla = {CisloPole<tProlezacka>(Edit("eSirka", tr("&Šířka:")), &tProlezacka::Sirka),
            CisloPole<tProlezacka>(Edit("eDelka", tr("&Délka:")), &tProlezacka::Delka),
            CisloPole<tProlezacka>(Edit("eVyska", tr("&Výška:")), &tProlezacka::Vyska)};
  eBarva = PridejBarvu("eBarva", tr("&Barva prolézačky"));
  // The colour of a climbing frame is kept in BarvaBgra, so the swatch is switched over here and
  // the rest of this dialog uses only its Bgra calls.
  eBarva->PrepniDoBgra();
  fCisla[0].e->setFocus();
}

void TProlezackaForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tProlezacka> h(*this);
  if (!h.Prvni()) return;
  NastavCisla(h, fCisla);
  if (h.Shodne([](auto& p) { return p.BarvaBgra; })) eBarva->NastavBarvaBgra(h.Prvni()->BarvaBgra);
}

void TProlezackaForm::OKClick() {
  CtiCisla(fCisla);
  ZapisKonstrukce<tProlezacka>(*this, [&](tProlezacka& p) {
    ZapisCisla(p, fCisla);
    // Zero means that no colour was chosen, where the seesaw and the carousel test for 255.
    if (eBarva->BarvaBgra() != 0) p.BarvaBgra = eBarva->BarvaBgra();
  });
  UkonciOK();
}
