#include "app/VkladaniAkce.h"

#include "elements/KodyPrvku.h"
#include "elements/ObjektTV.h"
#include "elements/TovarnaPrvku.h"
#include "platform/Vyjimky.h"

#include <QWidget>

namespace {

using D = tDruhAkce;
using S = tSeznamAkci;
using R = tRohTlacitka;

// An insertion row: no keys, sends the command for the element code.
tRadekAkce Vlozeni(const char* aJmeno, const char* aTitulek, Integer aCislo, SmallInt aKod,
                   const char* aNapoveda = nullptr) {
  return {aJmeno, aTitulek, aCislo, nullptr, aNapoveda, D::Posli, 0, 0, aKod};
}

// A button that opens a pop-up menu of related kinds.
tRadekAkce Nabidka(const char* aJmeno, const char* aTitulek, const char* aNapoveda, const char* aNabidka, R aRoh) {
  return {aJmeno, aTitulek, 0, nullptr, aNapoveda, D::Nabidka, 0, 0, 0, aNabidka, aRoh};
}

}  // namespace

const std::vector<tSkupinaAkci>& SkupinyVkladani() {
  static const std::vector<tSkupinaAkci> skupiny = {
      {S::Velikost1, nullptr,
       {
           Vlozeni("aDrevina", "", 2001, kpRostlina, "Strom, keř"),
           Vlozeni("aDrevinaRadovaVysadba", "", 2005, kpRadovaVysadba,
                   "Řadová výsadba stromů či keřů, svislé popínavé rostliny"),
           Vlozeni("aDrevinaSkupina", "", 2006, kpSkupina, "Skupinová výsadba stromů či keřů, půdopokryvné dřeviny"),
           Nabidka("aKvetiny", "", "Květinový záhon, soliterní květiny", "qKvetiny", R::Pravy),
           Vlozeni("aStavba", "", 2024, kpStavba, "Stavba"),
           Nabidka("aZahradniStavby", "", "Zahradní stavby", "qZahradniStavby", R::Pravy),
           Nabidka("aVodniStavba", "", nullptr, "qVodniStavby", R::Pravy),
           Nabidka("aPrvkyDetskehoHriste", "", "Prvky dětského hřiště", "qHriste", R::Pravy),
           Nabidka("aOploceni", "", "Plot, zídka, palisáda, hranice pozemku", "qPlot", R::Pravy),
           Vlozeni("aOdpadkovyKos", "", 2000, kpKos),
           Vlozeni("aLampa", "", 2002, kpLampa),
           Vlozeni("aLavicka", "", 2007, kpLavicka, "Lavička"),
           Vlozeni("aKamen", "", 2035, kpKamen, "Kámen"),
           Nabidka("aSiteTechnickehoVybaveni", "", "Sítě technického vybavení, závlahy", "qSite", R::Levy),
           Vlozeni("aKomunikace", "", 2027, kpCesta, "Cesta, komunikace, šlapáky"),
           Vlozeni("aZpevnenaPlocha", "", 2028, kpZpevnenaPlocha, "Zpevněná plocha, mulčovaná plocha"),
           Vlozeni("aSchody", "", 2040, kpSchody, "Schody"),
           Vlozeni("aKrizovatka", "", 2029, kpKrizovatka, "Křižovatka cest"),
           Vlozeni("aMustek", "", 2039, kpMustek, "Můstek, lávka"),
           Vlozeni("aPotok", "", 2032, kpPotok, "Potok"),
           Vlozeni("aVodniPlocha", "", 2033, kpJezirko, "Jezírko, vodní plocha"),
       }},
      {S::PolozkaNabidky, nullptr,
       {
           Vlozeni("mZahon", "Květinový záhon", 2004, kpZahon),
           Vlozeni("mKvetina", "Soliterní květina", 2045, kpKvetina),
           Vlozeni("mAltan", "&Altán", 2026, kpAltan),
           Vlozeni("mPergola", "&Pergola", 2025, kpPergola),
           Vlozeni("mTrelaz", "&Treláž", 2014, kpTrelaz),
           Vlozeni("mSusak", "&Sušák na prádlo", 2042, kpSusak),
           Vlozeni("mPraporek", "P&raporek", 2050, kpPraporek),
           Vlozeni("mJinaStavba", "&Jiná stavba", 2015, kpJinaStavba),
           Vlozeni("mKasna", "Kašna, fontána", 2019, kpKasna),
           Vlozeni("mBazen", "Bazén", 2018, kpBazen),
           Vlozeni("mKolotoc", "&Kolotoč", 2008, kpKolotoc),
           Vlozeni("mHoupacka", "&Houpačka", 2009, kpHoupacka),
           Vlozeni("mPiskoviste", "&Pískoviště", 2010, kpPiskoviste),
           Vlozeni("mProlezacka", "P&rolézačka", 2011, kpProlezacka),
           Vlozeni("mOploceni", "&Oplocení", 2016, kpPlot),
           Vlozeni("mZidka", "&Zídka", 2017, kpZidka),
           Vlozeni("mPodezdeny", "&Plot s podezdívkou", 2034, kpPodezdenyPlot),
           Vlozeni("mPalisada", "Pa&lisáda", 2013, kpPalisada),
           Vlozeni("mHranice", "&Hranice pozemku", 2012, kpHranice),
       }},
      {S::HlavniMenu, "Prvky",
       {
           Vlozeni("aPrvekObloukProRostliny", "Oblouk pro rostliny", 2068, kpObloukProRostliny),
           Vlozeni("aPrvekSlunecnik", "Slunečník", 2046, kpSlunecnik),
           Vlozeni("aPrvekDetskeHristeHerold", "Prvky dětského hřiště - Herold", 2064, kpVlozenyPrvekDxf_Herold),
           Vlozeni("aPrvekDetskeHristeSaternus", "Prvky dětského hřiště - Saternus", 2058,
                   kpVlozenyPrvekDxf_Saternus),
           Vlozeni("aPrvekInzenyrskeSite", "Sítě technického vybavení", 2003, kpIngSite),
           Vlozeni("aPrvekZavlahaPostrikovac", "Postřikovač", 2047, kpZavlahaPostrikovac),
           Vlozeni("aPrvekZavlahaPotrubi", "Závlahové potrubí", 2048, kpZavlahaPotrubi),
           Vlozeni("aPrvekZavlahaSpojka", "Spojka potrubí", 2049, kpZavlahaSpojka),
           Vlozeni("aPrvekKota", "&Kóta", 2043, kpKotaVykresu),
           Vlozeni("aPrvekMeritko", "&Měřítko", 2023, kpMeritko),
           Vlozeni("aPrvekMerickaPrimka", "Měřická &přímka", 2041, kpMerickaPrimka),
           Vlozeni("aPrvekSrafovaniSvahu", "Šrafování svahu", 2069, kpSrafovaniSvahu),
           Vlozeni("aPrvekPrurezTerenem", "Průřez terénem", 2056, kpPrurezTerenem),
           Vlozeni("aPrvekKresleniUsecka", "Úsečka", 2060, kpKresleniUsecka),
           Vlozeni("aPrvekKresleniKruznice", "Kružnice", 2061, kpKresleniKruznice),
           Vlozeni("aPrvekKresleniKruhovyOblouk", "Kruhový oblouk", 2065, kpKresleniKruhovyOblouk),
           Vlozeni("aPrvekKresleniKrivka", "Křivka", 2062, kpKresleniKrivka),
           Vlozeni("aPrvekRamecObdelnik", "Obdélníková oblast pro tisk", 2020, kpRamec),
           Vlozeni("aPrvekRamecNepravidelny", "Nepravidelná oblast pro tisk", 2067, kpRamecNepravidelny),
       }},
      {S::PrvkyVelikost2, nullptr,
       {
           Nabidka("aVlozitKoty", "", "Kóta, měřítko, měřická přímka, šrafování svahu, průřez terénem", "qMereni",
                   R::Levy),
           Nabidka("aVlozitOblastDoPudorysu", "",
                   "Oblast pro tisk (pomocí tohoto prvku se v půdoryse označí oblasti, které budete chtít tisknout)",
                   "qRamec", R::Levy),
           Vlozeni("aVlozitOblastDoRozvrzeni", "", 2030, kpOblastTiskuVTisku,
                   "Přidat oblast tisku (přidá do rozvržení tisku oblast, kterou jste předem označili v půdoryse)"),
           // Shift is read when the action runs: a text for the selected plants.
           {"aVlozitText", "Text", 2021, nullptr, nullptr, D::VlozitText, 0, 0, kpVolnyText},
           Vlozeni("aVlozitSeverku", "", 2022, kpSeverka, "Severka"),
           Vlozeni("aVlozitMeritkoVRozvrzeni", "&Měřítko", 2023, kpMeritko, "Grafické měřítko"),
           Vlozeni("aVlozitPopisovePole", "", 2031, kpPopisovePole,
                   "Popisové pole (patří do rozvržení tisku, do půdorysu jen výjimečně)"),
           Vlozeni("aVlozitLegendu", "Seznam rostlin", 2053, kpVlozenaLegenda),
           Vlozeni("aPrvekPrurezTerenemVTisku", "Vložit průřez terénem", 2057, kpPrurezTerenemVTisku),
           Vlozeni("aVlozitObrazek2", "Vložit obrázek", 2044, kpObrazekVProjektu),
       }},
      {S::PrvkyVelikost3, nullptr,
       {
           Nabidka("aKresleni", "Kreslení", "Jednoduché kreslené prvky", "qKresleni", R::Pravy),
           Nabidka("aKresleniVRozvrzeni", "Kreslení", "Jednoduché kreslené prvky", "qKresleni", R::Pravy),
           Vlozeni("aVlozenyObrazek3D", "Obrázek vložený do 3D", 2052, kpVlozenyObrazek3D),
       }},
      {S::HlavniMenu, "Projekt",
       {
           Vlozeni("aVlozitObrazek", "Vložit obrázek...", 2044, kpObrazekVProjektu),
           Vlozeni("aVlozitPdf", "Vložit PDF...", 2063, kpObrazekVProjektu),
       }},
      {S::HlavniMenu, "Rozvrzeni",
       {
           Vlozeni("aRTPridatOblastTisku", "&Přidat oblast tisku...", 2030, kpOblastTiskuVTisku),
           Vlozeni("aRTPridat3DPohled", "Přidat 3D pohled...", 2038, kpPohledVTisku),
       }},
  };
  return skupiny;
}

const std::vector<tPopisNabidky>& NabidkyVkladani() {
  static const std::vector<tPopisNabidky> nabidky = {
      {"qKvetiny", "", {"mZahon", "mKvetina"}},
      {"qZahradniStavby",
       "",
       {"mAltan", "mPergola", "mTrelaz", "aPrvekObloukProRostliny", "-", "mSusak", "aPrvekSlunecnik", "mPraporek", "-",
        "mJinaStavba"}},
      {"qVodniStavby", "", {"mKasna", "mBazen"}},
      {"qHriste",
       "",
       {"mKolotoc", "mHoupacka", "mPiskoviste", "mProlezacka", "-", "aPrvekDetskeHristeHerold",
        "aPrvekDetskeHristeSaternus"}},
      {"qPlot", "", {"mOploceni", "mZidka", "mPodezdeny", "mPalisada", "mHranice"}},
      {"qSite", "", {"aPrvekInzenyrskeSite", "-", "aPrvekZavlahaPostrikovac", "aPrvekZavlahaPotrubi", "aPrvekZavlahaSpojka"}},
      {"qMereni",
       "",
       {"aPrvekKota", "aPrvekMeritko", "aPrvekMerickaPrimka", "-", "aPrvekSrafovaniSvahu", "-", "aPrvekPrurezTerenem"}},
      {"qKresleni",
       "",
       {"aPrvekKresleniUsecka", "aPrvekKresleniKruznice", "aPrvekKresleniKruhovyOblouk", "aPrvekKresleniKrivka"}},
      {"qRamec", "", {"aPrvekRamecObdelnik", "aPrvekRamecNepravidelny"}},
  };
  return nabidky;
}

Boolean LzeVytvoritPrvek(SmallInt aKod) {
  try {
    return VytvorPrvekDleKodu(aKod, nullptr) != nullptr;
  } catch (const Exception&) {
    return false;
  }
}

QPoint BodNabidkyTlacitka(const QWidget& aTlacitko, tRohTlacitka aRoh) {
  return aTlacitko.mapToGlobal(QPoint(aRoh == tRohTlacitka::Pravy ? aTlacitko.width() : 0, 0));
}
