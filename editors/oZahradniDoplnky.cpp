#include "editors/oZahradniDoplnky.h"

#include "constructions/ObloukProRostliny.h"
#include "constructions/ZahradniDoplnky.h"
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
  for (size_t i = 0; i < N; ++i)
    if (aMaterialy[i].second) PriradMaterial(*(p.*aPole[i]), *aMaterialy[i].first);
}

}  // namespace

// ---- clothes dryer

TSusakForm::TSusakForm(QWidget* aParent) : TKonstrukceForm(QStringLiteral("Sušák na prádlo"), aParent) {
  using S = tSusak;
  fCisla = {
      CisloPole<S>(Edit("eVyskaSloupku", "&Výška upevnění ramen:", "V jaké výšce nad zemí jsou upevněna ramena sušáku"),
                   &S::VyskaSloupku, 0.01),
      CisloPole<S>(Edit("eSirka", "&Šířka sušáku:"), &S::Sirka, 0.01),
      CisloPole<S>(Edit("eDelka", "&Délka sušáku:"), &S::Delka, 0.01),
      CisloPole<S>(Edit("eVyska", "Výška, v níž končí &ramena:",
                        "Výška, v níž se nacházejí volné konce ramen; výška může být i nižší než upevnění ramen"),
                   &S::Vyska, 0.01),
      CisloPole<S>(Edit("ePrumerSloupku", "&Tloušťka sloupku:"), &S::PrumerSloupku, 0.01),
      CisloPole<S>(Edit("ePocetDratu", "&Počet drátů:"), &S::PocetDratu, 0, 100),
      CisloPole<S>(Edit("eVyskaVzper", "Výška sloupku pro v&zpěry:",
                        "Pokud jsou ramena držena vzpěrami, zadejte, v jaké výšce nad rameny jsou vzpěry ukotveny"),
                   &S::VyskaVzper, 0),
  };
  Mat = PridejMaterial("Mat", "&Materiál...", Material);
  eBarvaDratu = PridejBarvu("eBarvaDratu", "&Barva drátů");
  eBarvaDratu->PrepniDoBgra();
  fCisla[0].e->setFocus();
}

void TSusakForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tSusak> h(*this);
  if (!h.Prvni()) return;
  NastavCisla(h, fCisla);
  NastavMaterial(h, *Material, Mat, [](auto& p) -> const tMaterial& { return *p.Material; });
  if (h.Shodne([](auto& p) { return p.BarvaDratuBgra; })) eBarvaDratu->NastavBarvaBgra(h.Prvni()->BarvaDratuBgra);
}

void TSusakForm::OKClick() {
  CtiCisla(fCisla);
  const Boolean material = JeMaterialZadan(*Material);
  ZapisKonstrukce<tSusak>(*this, [&](tSusak& p) {
    ZapisCisla(p, fCisla);
    if (material) PriradMaterial(*p.Material, *Material);
    if (eBarvaDratu->BarvaBgra() != 0) p.BarvaDratuBgra = eBarvaDratu->BarvaBgra();
  });
  UkonciOK();
}

// ---- parasol

TSlunecnikForm::TSlunecnikForm(QWidget* aParent) : TKonstrukceForm(QStringLiteral("Slunečník"), aParent) {
  using S = tSlunecnik;
  const char* tipPodstavec = "Zadejte 0, pokud podstavec nechcete zobrazit";
  PridejNadpis("Horní část slunečníku:");
  fCisla = {
      CisloPole<S>(Edit("eVyska", "&Výška (u kraje):", "V jaké výšce nad zemí končí ramena slunečníku (volán se nepočítá)"),
                   &S::Vyska, 0.01),
      CisloPole<S>(Edit("ePrumer", "&Průměr:", "Průměr slunečníku (průměr kružnice opsané)"), &S::Prumer, 0.1),
      CisloPole<S>(Edit("eSklonStrechy", "Sk&lon [°]:", "Sklon horní části slunečníku; 0° by byla vodorovná horní část"),
                   &S::SklonStrechy, 0, 85),
      CisloPole<S>(Edit("ePocetStran", "Poč&et stran:"), &S::PocetStran, 3),
      CisloPole<S>(Edit("eVyskaVolanu", "Výška volánu:",
                        "Volán je látka visíci z okraje slunečníku; zadejte 0, pokud je slunečník bez volánu"),
                   &S::VyskaVolanu, 0),
  };
  MatSlunecniku = PridejMaterial("MatSlunecniku", "Materiál pota&hu...", mSlunecnik);
  PridejNadpis("Středová tyč:");
  fCisla.push_back(CisloPole<S>(Edit("ePrumerSloupku", "Průměr středové tyče:", "Zadejte 0, pokud tyč nechcete zobrazit"),
                                &S::PrumerSloupku, 0));
  MatSloupku = PridejMaterial("MatSloupku", "Materiál tyče...", mSloupek);
  PridejNadpis("Podstavec:");
  fCisla.push_back(CisloPole<S>(Edit("eVyskaPodstavce", "Výška podstavce:", tipPodstavec), &S::VyskaPodstavce, 0));
  fCisla.push_back(CisloPole<S>(Edit("ePrumerPodstavce", "Průměr/strana podstavce:", tipPodstavec), &S::PrumerPodstavce, 0));
  eKulatyPodstavec = Zaskrtavatko("eKulatyPodstavec", "Kulatý podstavec");
  MatPodstavce = PridejMaterial("MatPodstavce", "Mat. podstavce...", mPodstavec);
}

void TSlunecnikForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tSlunecnik> h(*this);
  if (!h.Prvni()) return;
  NastavCisla(h, fCisla);
  h.Zaskrtni(eKulatyPodstavec, [](auto& p) { return p.KulatyPodstavec; });
  NastavMaterial(h, *mSlunecnik, MatSlunecniku, [](auto& p) -> const tMaterial& { return *p.MaterialSlunecniku; });
  NastavMaterial(h, *mSloupek, MatSloupku, [](auto& p) -> const tMaterial& { return *p.MaterialSloupku; });
  NastavMaterial(h, *mPodstavec, MatPodstavce, [](auto& p) -> const tMaterial& { return *p.MaterialPodstavce; });
}

void TSlunecnikForm::OKClick() {
  CtiCisla(fCisla);
  const std::array<std::pair<tMaterial*, Boolean>, 3> materialy = {
      std::pair{mSlunecnik, JeMaterialZadan(*mSlunecnik)},
      std::pair{mSloupek, JeMaterialZadan(*mSloupek)},
      std::pair{mPodstavec, JeMaterialZadan(*mPodstavec)}};
  ZapisKonstrukce<tSlunecnik>(*this, [&](tSlunecnik& p) {
    ZapisCisla(p, fCisla);
    PrevezmiZaskrtnuti(eKulatyPodstavec, p.KulatyPodstavec);
    ZapisMaterialy<tSlunecnik, 3>(p, materialy,
                                  {&tSlunecnik::MaterialSlunecniku, &tSlunecnik::MaterialSloupku, &tSlunecnik::MaterialPodstavce});
  });
  UkonciOK();
}

// ---- flag

TPraporekForm::TPraporekForm(QWidget* aParent) : TKonstrukceForm(QStringLiteral("Praporek"), aParent) {
  using P = tPraporek;
  fCisla = {CisloPole<P>(Edit("eVyskaTyce", "&Výška tyče:"), &P::VyskaTyce, 0, 100),
            CisloPole<P>(Edit("ePrumerTyce", "&Průměr tyče:"), &P::PrumerTyce, 0, 2)};
  MatTyce = PridejMaterial("MatTyce", "&Materiál tyče...", mMaterialTyce);
  fCisla.push_back(CisloPole<P>(Edit("eVyskaPraporku", "Výšk&a praporku:"), &P::VyskaPraporku, 0, 100));
  fCisla.push_back(CisloPole<P>(Edit("eSirkaPraporku", "Šíř&ka praporku:"), &P::SirkaPraporku, 0, 100));
  MatPraporku = PridejMaterial("MatPraporku", "Mat. prapork&u...", mMaterialPraporku);
  fCisla.push_back(CisloPole<P>(Edit("eNadZemi", "&Nad terénem:"), &P::NadZemi));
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

TObloukProRostlinyForm::TObloukProRostlinyForm(QWidget* aParent)
    : TKonstrukceForm(QStringLiteral("Oblouk pro rostliny"), aParent) {
  using O = tObloukProRostliny;
  PridejNadpis("Hlavní část konstrukce:");
  fCisla = {
      CisloPole<O>(Edit("eVyskaStran", "&Výška stran (svislá část):", "Od země k začátku zaoblení"), &O::VyskaStran, 0),
      CisloPole<O>(Edit("eVyskaOblouku", "Výška horního oblouku:", "Výška od začátku zaoblení k nejvyššímu bodu oblouku"),
                   &O::VyskaOblouku),
      CisloPole<O>(Edit("eHloubka", "Hloubka:", "Hloubka celé konstrukce"), &O::Hloubka, 0),
      CisloPole<O>(Edit("eSirka", "Šířka:", "Šířka celé konstrukce"), &O::Sirka, 0),
      CisloPole<O>(Edit("ePrumerKrajnichTrubek", "Průměr trubek:", "Zadejte 0, pokud nechcete hlavní konstrukci zobrazit"),
                   &O::PrumerKrajnichTrubek, 0),
      CisloPole<O>(Edit("eNadTerenem", "Nad terénem:",
                        "Zadejte, jak vysoko nad terénem má být prvek zobrazen (např. pro jeho umístění na střešní "
                        "zahradě apod.)"),
                   &O::NadTerenem),
  };
  MatMaterialKrajnichTrubek = PridejMaterial("MatMaterialKrajnichTrubek", "Materiál...", mMaterialKrajnichTrubek);
  PridejNadpis("Další svislé trubky:");
  fCisla.push_back(CisloPole<O>(Edit("ePocetVnitrnichTrubek", "Počet dalších svislých trubek:",
                                     "Zadejte 0, pokud žádné další svislé trubky nepotřebujete"),
                                &O::PocetVnitrnichTrubek, 0));
  fCisla.push_back(CisloPole<O>(Edit("ePrumerVnitrnichTrubek", "Průměr trubek:"), &O::PrumerVnitrnichTrubek, 0));
  MatMaterialVnitrnichTrubek = PridejMaterial("MatMaterialVnitrnichTrubek", "Materiál...", mMaterialVnitrnichTrubek);
  PridejNadpis("Vodorovné příčky:");
  fCisla.push_back(CisloPole<O>(Edit("ePrumerVodorovnychPricek", "Průměr trubek:", "Zadejte 0, pokud nechcete příčky zobrazit"),
                                &O::PrumerVodorovnychPricek, 0));
  fCisla.push_back(CisloPole<O>(Edit("eVzdalenostPricek", "Rozestup příček:",
                                     "Hodnota je orientační, přesná vzdálenost bude dopočítána tak, aby příčky měly "
                                     "pravidelné rozestupy"),
                                &O::VzdalenostPricek, 0.001));
  fCisla.push_back(CisloPole<O>(Edit("eVyskaSpodniPricky", "Spodní příčka nad zemí:", "Umístění spodní příčky nad zemí"),
                                &O::VyskaSpodniPricky, 0));
  MatMaterialPricek = PridejMaterial("MatMaterialPricek", "Materiál příček...", mMaterialPricek);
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
  CtiCisla(fCisla);
  const std::array<std::pair<tMaterial*, Boolean>, 3> materialy = {
      std::pair{mMaterialKrajnichTrubek, JeMaterialZadan(*mMaterialKrajnichTrubek)},
      std::pair{mMaterialVnitrnichTrubek, JeMaterialZadan(*mMaterialVnitrnichTrubek)},
      std::pair{mMaterialPricek, JeMaterialZadan(*mMaterialPricek)}};
  ZapisKonstrukce<tObloukProRostliny>(*this, [&](tObloukProRostliny& p) {
    ZapisCisla(p, fCisla);
    ZapisMaterialy<tObloukProRostliny, 3>(p, materialy,
                                          {&tObloukProRostliny::MaterialKrajnichTrubek,
                                           &tObloukProRostliny::MaterialVnitrnichTrubek, &tObloukProRostliny::MaterialPricek});
  });
  UkonciOK();
}
