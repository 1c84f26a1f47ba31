/*
 * Runs the property dialogs of four garden accessories: a clothes dryer, a parasol, a flag and a
 * plant arch. Each constructor lists the numeric fields in fCisla, pairing an edit box with a
 * member of the element, and that one table drives both the filling and the writing. Nastav shows
 * the values of the selected elements through tSmiseneHodnoty. OKClick goes the other way in a
 * fixed order: it reads the numbers, finds out which materials are set, writes the elements inside
 * ZapisKonstrukce and ends with UkonciOK.
 */
#include "editors/oZahradniDoplnky.h"

#include "constructions/ObloukProRostliny.h"
#include "constructions/ZahradniDoplnky.h"
#include "platform/KontextNapovedy.h"
#include "resources/Material.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/MaterialVyberForm.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

// Copies the dialog's materials that are set into the element's.
template <class T, size_t N>
void ZapisMaterialy(T& p, const std::array<std::pair<tMaterial*, Boolean>, N>& aMaterialy,
                    const std::array<tSoucast<tMaterial> T::*, N>& aPole) {
  // Position ties the two arrays together: material i goes to member pointer i, so both lists must
  // keep the same order. The member list must also have N entries; a shorter one would still
  // compile and leave a null member pointer to be dereferenced. A material that is not set is
  // skipped, so the element keeps its own.
  for (size_t i = 0; i < N; ++i)
    if (aMaterialy[i].second) PriradMaterial(*(p.*aPole[i]), *aMaterialy[i].first);
}

}  // namespace

// ---- clothes dryer

TSusakForm::TSusakForm(QWidget* aParent) : TKonstrukceForm(tr("Sušák na prádlo"), aParent) {
  NastavKontextNapovedy(*this, 242);
  using S = tSusak;
  // A braced list is evaluated from left to right, so the edit boxes are created in the order
  // written here. A further number needs just another entry, because Nastav and OKClick pass the
  // whole table on.
  fCisla = {
      CisloPole<S>(
          Edit("eVyskaSloupku", tr("&Výška upevnění ramen:"), tr("V jaké výšce nad zemí jsou upevněna ramena sušáku")),
          &S::VyskaSloupku, 0.01),
      CisloPole<S>(Edit("eSirka", tr("&Šířka sušáku:")), &S::Sirka, 0.01),
      CisloPole<S>(Edit("eDelka", tr("&Délka sušáku:")), &S::Delka, 0.01),
      CisloPole<S>(Edit("eVyska", tr("Výška, v níž končí &ramena:"),
                        tr("Výška, v níž se nacházejí volné konce ramen; výška může být i nižší než upevnění ramen")),
                   &S::Vyska, 0.01),
      CisloPole<S>(Edit("ePrumerSloupku", tr("&Tloušťka sloupku:")), &S::PrumerSloupku, 0.01),
      CisloPole<S>(Edit("ePocetDratu", tr("&Počet drátů:")), &S::PocetDratu, 0, 100),
      CisloPole<S>(Edit("eVyskaVzper", tr("Výška sloupku pro v&zpěry:"),
                        tr("Pokud jsou ramena držena vzpěrami, zadejte, v jaké výšce nad rameny jsou vzpěry ukotveny")),
                   &S::VyskaVzper, 0),
  };
  // The button belongs to the form's own material; the dryers receive it in OKClick.
  Mat = PridejMaterial("Mat", tr("&Materiál..."), Material);
  eBarvaDratu = PridejBarvu("eBarvaDratu", tr("&Barva drátů"));
  // The swatch has to be switched to BGRA, as Nastav and OKClick exchange BarvaDratuBgra with it.
  eBarvaDratu->PrepniDoBgra();
  fCisla[0].e->setFocus();
}

void TSusakForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  // The helper takes its elements from the form, so it is built after TVecForm::Nastav has
  // received the selection. Without a first element there is nothing to show and the controls stay
  // as they are.
  const tSmiseneHodnoty<tSusak> h(*this);
  if (!h.Prvni()) return;
  NastavCisla(h, fCisla);
  // The explicit return type is needed: a plain lambda would drop the reference and return a copy
  // of the material.
  NastavMaterial(h, *Material, Mat, [](auto& p) -> const tMaterial& { return *p.Material; });
  // The colour is shown only when the selected dryers share it; otherwise the swatch is left as it
  // was.
  if (h.Shodne([](auto& p) { return p.BarvaDratuBgra; })) eBarvaDratu->NastavBarvaBgra(h.Prvni()->BarvaDratuBgra);
}

void TSusakForm::OKClick() {
  // The numbers are read before the first dryer is written, so if reading one throws, no dryer is
  // left half changed.
  CtiCisla(fCisla);
  const Boolean material = JeMaterialZadan(*Material);
  ZapisKonstrukce<tSusak>(*this, [&](tSusak& p) {
    ZapisCisla(p, fCisla);
    if (material) PriradMaterial(*p.Material, *Material);
    // Zero counts as no colour, and the dryers then keep the colours they have.
    if (eBarvaDratu->BarvaBgra() != 0) p.BarvaDratuBgra = eBarvaDratu->BarvaBgra();
  });
  UkonciOK();
}

// ---- parasol

TSlunecnikForm::TSlunecnikForm(QWidget* aParent) : TKonstrukceForm(tr("Slunečník"), aParent) {
  NastavKontextNapovedy(*this, 243);
  using S = tSlunecnik;
  const QString tipPodstavec = tr("Zadejte 0, pokud podstavec nechcete zobrazit");
  PridejNadpis(tr("Horní část slunečníku:"));
  // The limits follow the shape: a polygon needs at least three sides, and the slope ends at 85
  // degrees, short of vertical. The diameter is measured across the corners, not across the sides.
  fCisla = {
      CisloPole<S>(Edit("eVyska", tr("&Výška (u kraje):"),
                        tr("V jaké výšce nad zemí končí ramena slunečníku (volán se nepočítá)")),
                   &S::Vyska, 0.01),
      CisloPole<S>(Edit("ePrumer", tr("&Průměr:"), tr("Průměr slunečníku (průměr kružnice opsané)")), &S::Prumer, 0.1),
      CisloPole<S>(
          Edit("eSklonStrechy", tr("Sk&lon [°]:"), tr("Sklon horní části slunečníku; 0° by byla vodorovná horní část")),
          &S::SklonStrechy, 0, 85),
      CisloPole<S>(Edit("ePocetStran", tr("Poč&et stran:")), &S::PocetStran, 3),
      CisloPole<S>(Edit("eVyskaVolanu", tr("Výška volánu:"),
                        tr("Volán je látka visíci z okraje slunečníku; zadejte 0, pokud je slunečník bez volánu")),
                   &S::VyskaVolanu, 0),
  };
  MatSlunecniku = PridejMaterial("MatSlunecniku", tr("Materiál pota&hu..."), mSlunecnik);
  PridejNadpis(tr("Středová tyč:"));
  // The table grows in steps so that the controls are created in the order of the headings: the
  // button for the pole's material comes between the pole's diameter and the base. All eight
  // numbers still end up in one fCisla.
  fCisla.push_back(
      CisloPole<S>(Edit("ePrumerSloupku", tr("Průměr středové tyče:"), tr("Zadejte 0, pokud tyč nechcete zobrazit")),
                   &S::PrumerSloupku, 0));
  MatSloupku = PridejMaterial("MatSloupku", tr("Materiál tyče..."), mSloupek);
  PridejNadpis(tr("Podstavec:"));
  fCisla.push_back(CisloPole<S>(Edit("eVyskaPodstavce", tr("Výška podstavce:"), tipPodstavec), &S::VyskaPodstavce, 0));
  // One number serves both shapes of the base: it is the diameter of a round one and the side of a
  // square one, depending on eKulatyPodstavec.
  fCisla.push_back(
      CisloPole<S>(Edit("ePrumerPodstavce", tr("Průměr/strana podstavce:"), tipPodstavec), &S::PrumerPodstavce, 0));
  eKulatyPodstavec = Zaskrtavatko("eKulatyPodstavec", tr("Kulatý podstavec"));
  MatPodstavce = PridejMaterial("MatPodstavce", tr("Mat. podstavce..."), mPodstavec);
}

void TSlunecnikForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tSlunecnik> h(*this);
  if (!h.Prvni()) return;
  NastavCisla(h, fCisla);
  h.Zaskrtni(eKulatyPodstavec, [](auto& p) { return p.KulatyPodstavec; });
  // Each of these calls joins the form's material, its button and the element's member, which must
  // belong together. The three materials have one type, so a mix-up would compile and only show as
  // exchanged materials.
  NastavMaterial(h, *mSlunecnik, MatSlunecniku, [](auto& p) -> const tMaterial& { return *p.MaterialSlunecniku; });
  NastavMaterial(h, *mSloupek, MatSloupku, [](auto& p) -> const tMaterial& { return *p.MaterialSloupku; });
  NastavMaterial(h, *mPodstavec, MatPodstavce, [](auto& p) -> const tMaterial& { return *p.MaterialPodstavce; });
}

void TSlunecnikForm::OKClick() {
  CtiCisla(fCisla);
  // The flags are taken before any parasol is written. The order of cover, pole and base is
  // repeated in the list of members below.
  const std::array<std::pair<tMaterial*, Boolean>, 3> materialy = {
      std::pair{mSlunecnik, JeMaterialZadan(*mSlunecnik)},
      std::pair{mSloupek, JeMaterialZadan(*mSloupek)},
      std::pair{mPodstavec, JeMaterialZadan(*mPodstavec)}};
  ZapisKonstrukce<tSlunecnik>(*this, [&](tSlunecnik& p) {
    ZapisCisla(p, fCisla);
    // The check box is not part of fCisla, so it needs a line of its own here and another in
    // Nastav.
    PrevezmiZaskrtnuti(eKulatyPodstavec, p.KulatyPodstavec);
    ZapisMaterialy<tSlunecnik, 3>(p, materialy,
                                  {&tSlunecnik::MaterialSlunecniku, &tSlunecnik::MaterialSloupku, &tSlunecnik::MaterialPodstavce});
  });
  UkonciOK();
}

// ---- flag

TPraporekForm::TPraporekForm(QWidget* aParent) : TKonstrukceForm(tr("Praporek"), aParent) {
  NastavKontextNapovedy(*this, 244);
  using P = tPraporek;
  // Zero is accepted for the four sizes of pole and flag, while the height above the terrain,
  // added last, is given no limits here.
  fCisla = {CisloPole<P>(Edit("eVyskaTyce", tr("&Výška tyče:")), &P::VyskaTyce, 0, 100),
            CisloPole<P>(Edit("ePrumerTyce", tr("&Průměr tyče:")), &P::PrumerTyce, 0, 2)};
  MatTyce = PridejMaterial("MatTyce", tr("&Materiál tyče..."), mMaterialTyce);
  fCisla.push_back(CisloPole<P>(Edit("eVyskaPraporku", tr("Výšk&a praporku:")), &P::VyskaPraporku, 0, 100));
  fCisla.push_back(CisloPole<P>(Edit("eSirkaPraporku", tr("Šíř&ka praporku:")), &P::SirkaPraporku, 0, 100));
  MatPraporku = PridejMaterial("MatPraporku", tr("Mat. prapork&u..."), mMaterialPraporku);
  fCisla.push_back(CisloPole<P>(Edit("eNadZemi", tr("&Nad terénem:")), &P::NadZemi));
  // The focus goes to the pole's height because later entries are added behind it; a new entry at
  // the front of the table would take the focus over.
  fCisla[0].e->setFocus();
}

void TPraporekForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tPraporek> h(*this);
  if (!h.Prvni()) return;
  NastavCisla(h, fCisla);
  NastavMaterial(h, *mMaterialTyce, MatTyce, [](auto& p) -> const tMaterial& { return *p.MaterialTyce; });
  NastavMaterial(h, *mMaterialPraporku, MatPraporku, [](auto& p) -> const tMaterial& { return *p.MaterialPraporku; });
}

void TPraporekForm::OKClick() {
  CtiCisla(fCisla);
  // The size 2 is repeated as the template argument of ZapisMaterialy. A third material means
  // changing both, extending the list of members and adding a call in Nastav.
  const std::array<std::pair<tMaterial*, Boolean>, 2> materialy = {
      std::pair{mMaterialTyce, JeMaterialZadan(*mMaterialTyce)},
      std::pair{mMaterialPraporku, JeMaterialZadan(*mMaterialPraporku)}};
  ZapisKonstrukce<tPraporek>(*this, [&](tPraporek& p) {
    ZapisCisla(p, fCisla);
    ZapisMaterialy<tPraporek, 2>(p, materialy, {&tPraporek::MaterialTyce, &tPraporek::MaterialPraporku});
  });
  UkonciOK();
}

// ---- plant arch

TObloukProRostlinyForm::TObloukProRostlinyForm(QWidget* aParent) : TKonstrukceForm(tr("Oblouk pro rostliny"), aParent) {
  NastavKontextNapovedy(*this, 429);
  using O = tObloukProRostliny;
  PridejNadpis(tr("Hlavní část konstrukce:"));
  // The first two heights add up: the sides are measured from the ground to the start of the curve
  // and the arch from there to its top, so 1.8 and 0.5 make a construction 2.3 high. The arch
  // height and the height above the terrain are passed without limits, unlike their neighbours.
  fCisla = {
      CisloPole<O>(Edit("eVyskaStran", tr("&Výška stran (svislá část):"), tr("Od země k začátku zaoblení")),
                   &O::VyskaStran, 0),
      CisloPole<O>(Edit("eVyskaOblouku", tr("Výška horního oblouku:"),
                        tr("Výška od začátku zaoblení k nejvyššímu bodu oblouku")),
                   &O::VyskaOblouku),
      CisloPole<O>(Edit("eHloubka", tr("Hloubka:"), tr("Hloubka celé konstrukce")), &O::Hloubka, 0),
      CisloPole<O>(Edit("eSirka", tr("Šířka:"), tr("Šířka celé konstrukce")), &O::Sirka, 0),
      CisloPole<O>(Edit("ePrumerKrajnichTrubek", tr("Průměr trubek:"),
                        tr("Zadejte 0, pokud nechcete hlavní konstrukci zobrazit")),
                   &O::PrumerKrajnichTrubek, 0),
      CisloPole<O>(Edit("eNadTerenem", tr("Nad terénem:"),
                        tr("Zadejte, jak vysoko nad terénem má být prvek zobrazen (např. pro jeho umístění na střešní "
                           "zahradě apod.)")),
                   &O::NadTerenem),
  };
  MatMaterialKrajnichTrubek = PridejMaterial("MatMaterialKrajnichTrubek", tr("Materiál..."), mMaterialKrajnichTrubek);
  PridejNadpis(tr("Další svislé trubky:"));
  // A count of 0 is the way to have no additional pipes, so the group needs no check box.
  fCisla.push_back(CisloPole<O>(Edit("ePocetVnitrnichTrubek", tr("Počet dalších svislých trubek:"),
                                     tr("Zadejte 0, pokud žádné další svislé trubky nepotřebujete")),
                                &O::PocetVnitrnichTrubek, 0));
  fCisla.push_back(CisloPole<O>(Edit("ePrumerVnitrnichTrubek", tr("Průměr trubek:")), &O::PrumerVnitrnichTrubek, 0));
  MatMaterialVnitrnichTrubek =
      PridejMaterial("MatMaterialVnitrnichTrubek", tr("Materiál..."), mMaterialVnitrnichTrubek);
  PridejNadpis(tr("Vodorovné příčky:"));
  fCisla.push_back(CisloPole<O>(
      Edit("ePrumerVodorovnychPricek", tr("Průměr trubek:"), tr("Zadejte 0, pokud nechcete příčky zobrazit")),
      &O::PrumerVodorovnychPricek, 0));
  // The lower limit is 0.001 where the neighbours have 0, because bars at zero distance would make
  // no row. The typed spacing is a guide and not the final distance, as the hint tells the user.
  fCisla.push_back(CisloPole<O>(Edit("eVzdalenostPricek", tr("Rozestup příček:"),
                                     tr("Hodnota je orientační, přesná vzdálenost bude dopočítána tak, aby příčky měly "
                                        "pravidelné rozestupy")),
                                &O::VzdalenostPricek, 0.001));
  fCisla.push_back(
      CisloPole<O>(Edit("eVyskaSpodniPricky", tr("Spodní příčka nad zemí:"), tr("Umístění spodní příčky nad zemí")),
                   &O::VyskaSpodniPricky, 0));
  MatMaterialPricek = PridejMaterial("MatMaterialPricek", tr("Materiál příček..."), mMaterialPricek);
}

void TObloukProRostlinyForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tObloukProRostliny> h(*this);
  if (!h.Prvni()) return;
  NastavCisla(h, fCisla);
  NastavMaterial(h, *mMaterialKrajnichTrubek, MatMaterialKrajnichTrubek,
                 [](auto& p) -> const tMaterial& { return *p.MaterialKrajnichTrubek; });
  NastavMaterial(h, *mMaterialVnitrnichTrubek, MatMaterialVnitrnichTrubek,
                 [](auto& p) -> const tMaterial& { return *p.MaterialVnitrnichTrubek; });
  NastavMaterial(h, *mMaterialPricek, MatMaterialPricek, [](auto& p) -> const tMaterial& { return *p.MaterialPricek; });
}

void TObloukProRostlinyForm::OKClick() {
  // As in the other dialogs, reading comes first, so input that throws here leaves the arches
  // unchanged.
  CtiCisla(fCisla);
  const std::array<std::pair<tMaterial*, Boolean>, 3> materialy = {
      std::pair{mMaterialKrajnichTrubek, JeMaterialZadan(*mMaterialKrajnichTrubek)},
      std::pair{mMaterialVnitrnichTrubek, JeMaterialZadan(*mMaterialVnitrnichTrubek)},
      std::pair{mMaterialPricek, JeMaterialZadan(*mMaterialPricek)}};
  // The eleven numbers and the material flags are settled by now, so the lambda only copies them
  // into the arch it is given.
  ZapisKonstrukce<tObloukProRostliny>(*this, [&](tObloukProRostliny& p) {
    ZapisCisla(p, fCisla);
    // The members follow the order of materialy: outer pipes, inner pipes, crossbars. The compiler
    // would not notice a swap, since the members have the same type.
    ZapisMaterialy<tObloukProRostliny, 3>(p, materialy,
                                          {&tObloukProRostliny::MaterialKrajnichTrubek,
                                           &tObloukProRostliny::MaterialVnitrnichTrubek, &tObloukProRostliny::MaterialPricek});
  });
  UkonciOK();
}
