/*
 * Holds the tables that describe the commands for inserting elements, and two small helpers for
 * the buttons made from them. SkupinyVkladani lists the actions by the place they belong to, and
 * NabidkyVkladani lists the pop-up menus. The two are joined by names alone: a menu button names
 * its menu, and a menu names its actions. A direct insertion row carries a command number and an
 * element code, and the same pair stands in the NovePrvky table of app/VkladaniNovehoPrvku.cpp,
 * which does the inserting. Both tables are built at the first call and stay unchanged afterwards.
 */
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
  // The values follow the field order of tRadekAkce, so a field added in the middle of that struct
  // shifts what comes after it. The nullptr is the place of the keys. The menu name and the corner
  // at the end are left out and take their defaults, as a row that sends a command opens no menu.
  // Without the last argument the row has no hint, as with aOdpadkovyKos.
  return {aJmeno, aTitulek, aCislo, nullptr, aNapoveda, D::Posli, 0, 0, aKod};
}

// A button that opens a pop-up menu of related kinds.
tRadekAkce Nabidka(const char* aJmeno, const char* aTitulek, const char* aNapoveda, const char* aNabidka, R aRoh) {
  // Command number and element code are both 0, because the button inserts nothing itself; the
  // item chosen from its menu does. aNabidka has to equal the name of an entry in NabidkyVkladani,
  // such as "qPlot", and the compiler does not check that. aRoh is a corner of the kind that
  // BodNabidkyTlacitka turns into a screen point.
  return {aJmeno, aTitulek, 0, nullptr, aNapoveda, D::Nabidka, 0, 0, 0, aNabidka, aRoh};
}

}  // namespace

// Only the S::HlavniMenu groups carry a menu name ("Prvky", "Projekt", "Rozvrzeni"); the others
// have nullptr there. A command number does not identify an action: 2023 is sent by both
// aPrvekMeritko and aVlozitMeritkoVRozvrzeni, and 2030 and 2044 also appear twice. Nor does the
// element code, since aVlozitObrazek with 2044 and aVlozitPdf with 2063 share kpObrazekVProjektu
// and differ in how the picture is obtained. The action name is what stays unique.
const std::vector<tSkupinaAkci>& SkupinyVkladani() {
  // QT_TRANSLATE_NOOP only marks a text for the translation tools and yields the literal as it is,
  // so the table holds the Czech source texts and can be built before a translator is installed.
  // Code that shows a text has to translate it in the same context, "AkceTabulka". A new insertion
  // needs a row here and its number in NovePrvky with the same element code, or the row names one
  // kind while the command inserts another.
  static const std::vector<tSkupinaAkci> skupiny = {
      {S::Velikost1,
       nullptr,
       {
           Vlozeni("aDrevina", "", 2001, kpRostlina, QT_TRANSLATE_NOOP("AkceTabulka", "Strom, keř")),
           Vlozeni("aDrevinaRadovaVysadba", "", 2005, kpRadovaVysadba,
                   QT_TRANSLATE_NOOP("AkceTabulka", "Řadová výsadba stromů či keřů, svislé popínavé rostliny")),
           Vlozeni("aDrevinaSkupina", "", 2006, kpSkupina,
                   QT_TRANSLATE_NOOP("AkceTabulka", "Skupinová výsadba stromů či keřů, půdopokryvné dřeviny")),
           Nabidka("aKvetiny", "", QT_TRANSLATE_NOOP("AkceTabulka", "Květinový záhon, soliterní květiny"), "qKvetiny",
                   R::Pravy),
           Vlozeni("aStavba", "", 2024, kpStavba, QT_TRANSLATE_NOOP("AkceTabulka", "Stavba")),
           Nabidka("aZahradniStavby", "", QT_TRANSLATE_NOOP("AkceTabulka", "Zahradní stavby"), "qZahradniStavby",
                   R::Pravy),
           Nabidka("aVodniStavba", "", nullptr, "qVodniStavby", R::Pravy),
           Nabidka("aPrvkyDetskehoHriste", "", QT_TRANSLATE_NOOP("AkceTabulka", "Prvky dětského hřiště"), "qHriste",
                   R::Pravy),
           Nabidka("aOploceni", "", QT_TRANSLATE_NOOP("AkceTabulka", "Plot, zídka, palisáda, hranice pozemku"), "qPlot",
                   R::Pravy),
           Vlozeni("aOdpadkovyKos", "", 2000, kpKos),
           Vlozeni("aLampa", "", 2002, kpLampa),
           Vlozeni("aLavicka", "", 2007, kpLavicka, QT_TRANSLATE_NOOP("AkceTabulka", "Lavička")),
           Vlozeni("aKamen", "", 2035, kpKamen, QT_TRANSLATE_NOOP("AkceTabulka", "Kámen")),
           Nabidka("aSiteTechnickehoVybaveni", "",
                   QT_TRANSLATE_NOOP("AkceTabulka", "Sítě technického vybavení, závlahy"), "qSite", R::Levy),
           Vlozeni("aKomunikace", "", 2027, kpCesta, QT_TRANSLATE_NOOP("AkceTabulka", "Cesta, komunikace, šlapáky")),
           Vlozeni("aZpevnenaPlocha", "", 2028, kpZpevnenaPlocha,
                   QT_TRANSLATE_NOOP("AkceTabulka", "Zpevněná plocha, mulčovaná plocha")),
           Vlozeni("aSchody", "", 2040, kpSchody, QT_TRANSLATE_NOOP("AkceTabulka", "Schody")),
           Vlozeni("aKrizovatka", "", 2029, kpKrizovatka, QT_TRANSLATE_NOOP("AkceTabulka", "Křižovatka cest")),
           Vlozeni("aMustek", "", 2039, kpMustek, QT_TRANSLATE_NOOP("AkceTabulka", "Můstek, lávka")),
           Vlozeni("aPotok", "", 2032, kpPotok, QT_TRANSLATE_NOOP("AkceTabulka", "Potok")),
           Vlozeni("aVodniPlocha", "", 2033, kpJezirko, QT_TRANSLATE_NOOP("AkceTabulka", "Jezírko, vodní plocha")),
       }},
      {S::PolozkaNabidky,
       nullptr,
       {
           Vlozeni("mZahon", QT_TRANSLATE_NOOP("AkceTabulka", "Květinový záhon"), 2004, kpZahon),
           Vlozeni("mKvetina", QT_TRANSLATE_NOOP("AkceTabulka", "Soliterní květina"), 2045, kpKvetina),
           Vlozeni("mAltan", QT_TRANSLATE_NOOP("AkceTabulka", "&Altán"), 2026, kpAltan),
           Vlozeni("mPergola", QT_TRANSLATE_NOOP("AkceTabulka", "&Pergola"), 2025, kpPergola),
           Vlozeni("mTrelaz", QT_TRANSLATE_NOOP("AkceTabulka", "&Treláž"), 2014, kpTrelaz),
           Vlozeni("mSusak", QT_TRANSLATE_NOOP("AkceTabulka", "&Sušák na prádlo"), 2042, kpSusak),
           Vlozeni("mPraporek", QT_TRANSLATE_NOOP("AkceTabulka", "P&raporek"), 2050, kpPraporek),
           Vlozeni("mJinaStavba", QT_TRANSLATE_NOOP("AkceTabulka", "&Jiná stavba"), 2015, kpJinaStavba),
           Vlozeni("mKasna", QT_TRANSLATE_NOOP("AkceTabulka", "Kašna, fontána"), 2019, kpKasna),
           Vlozeni("mBazen", QT_TRANSLATE_NOOP("AkceTabulka", "Bazén"), 2018, kpBazen),
           Vlozeni("mKolotoc", QT_TRANSLATE_NOOP("AkceTabulka", "&Kolotoč"), 2008, kpKolotoc),
           Vlozeni("mHoupacka", QT_TRANSLATE_NOOP("AkceTabulka", "&Houpačka"), 2009, kpHoupacka),
           Vlozeni("mPiskoviste", QT_TRANSLATE_NOOP("AkceTabulka", "&Pískoviště"), 2010, kpPiskoviste),
           Vlozeni("mProlezacka", QT_TRANSLATE_NOOP("AkceTabulka", "P&rolézačka"), 2011, kpProlezacka),
           Vlozeni("mOploceni", QT_TRANSLATE_NOOP("AkceTabulka", "&Oplocení"), 2016, kpPlot),
           Vlozeni("mZidka", QT_TRANSLATE_NOOP("AkceTabulka", "&Zídka"), 2017, kpZidka),
           Vlozeni("mPodezdeny", QT_TRANSLATE_NOOP("AkceTabulka", "&Plot s podezdívkou"), 2034, kpPodezdenyPlot),
           Vlozeni("mPalisada", QT_TRANSLATE_NOOP("AkceTabulka", "Pa&lisáda"), 2013, kpPalisada),
           Vlozeni("mHranice", QT_TRANSLATE_NOOP("AkceTabulka", "&Hranice pozemku"), 2012, kpHranice),
       }},
      {S::HlavniMenu,
       "Prvky",
       {
           Vlozeni("aPrvekObloukProRostliny", QT_TRANSLATE_NOOP("AkceTabulka", "Oblouk pro rostliny"), 2068,
                   kpObloukProRostliny),
           Vlozeni("aPrvekSlunecnik", QT_TRANSLATE_NOOP("AkceTabulka", "Slunečník"), 2046, kpSlunecnik),
           Vlozeni("aPrvekDetskeHristeHerold", QT_TRANSLATE_NOOP("AkceTabulka", "Prvky dětského hřiště - Herold"), 2064,
                   kpVlozenyPrvekDxf_Herold),
           Vlozeni("aPrvekDetskeHristeSaternus", QT_TRANSLATE_NOOP("AkceTabulka", "Prvky dětského hřiště - Saternus"),
                   2058, kpVlozenyPrvekDxf_Saternus),
           Vlozeni("aPrvekInzenyrskeSite", QT_TRANSLATE_NOOP("AkceTabulka", "Sítě technického vybavení"), 2003,
                   kpIngSite),
           Vlozeni("aPrvekZavlahaPostrikovac", QT_TRANSLATE_NOOP("AkceTabulka", "Postřikovač"), 2047,
                   kpZavlahaPostrikovac),
           Vlozeni("aPrvekZavlahaPotrubi", QT_TRANSLATE_NOOP("AkceTabulka", "Závlahové potrubí"), 2048,
                   kpZavlahaPotrubi),
           Vlozeni("aPrvekZavlahaSpojka", QT_TRANSLATE_NOOP("AkceTabulka", "Spojka potrubí"), 2049, kpZavlahaSpojka),
           Vlozeni("aPrvekKota", QT_TRANSLATE_NOOP("AkceTabulka", "&Kóta"), 2043, kpKotaVykresu),
           Vlozeni("aPrvekMeritko", QT_TRANSLATE_NOOP("AkceTabulka", "&Měřítko"), 2023, kpMeritko),
           Vlozeni("aPrvekMerickaPrimka", QT_TRANSLATE_NOOP("AkceTabulka", "Měřická &přímka"), 2041, kpMerickaPrimka),
           Vlozeni("aPrvekSrafovaniSvahu", QT_TRANSLATE_NOOP("AkceTabulka", "Šrafování svahu"), 2069, kpSrafovaniSvahu),
           Vlozeni("aPrvekPrurezTerenem", QT_TRANSLATE_NOOP("AkceTabulka", "Průřez terénem"), 2056, kpPrurezTerenem),
           Vlozeni("aPrvekKresleniUsecka", QT_TRANSLATE_NOOP("AkceTabulka", "Úsečka"), 2060, kpKresleniUsecka),
           Vlozeni("aPrvekKresleniKruznice", QT_TRANSLATE_NOOP("AkceTabulka", "Kružnice"), 2061, kpKresleniKruznice),
           Vlozeni("aPrvekKresleniKruhovyOblouk", QT_TRANSLATE_NOOP("AkceTabulka", "Kruhový oblouk"), 2065,
                   kpKresleniKruhovyOblouk),
           Vlozeni("aPrvekKresleniKrivka", QT_TRANSLATE_NOOP("AkceTabulka", "Křivka"), 2062, kpKresleniKrivka),
           Vlozeni("aPrvekRamecObdelnik", QT_TRANSLATE_NOOP("AkceTabulka", "Obdélníková oblast pro tisk"), 2020,
                   kpRamec),
           Vlozeni("aPrvekRamecNepravidelny", QT_TRANSLATE_NOOP("AkceTabulka", "Nepravidelná oblast pro tisk"), 2067,
                   kpRamecNepravidelny),
       }},
      {S::PrvkyVelikost2,
       nullptr,
       {
           Nabidka("aVlozitKoty", "",
                   QT_TRANSLATE_NOOP("AkceTabulka", "Kóta, měřítko, měřická přímka, šrafování svahu, průřez terénem"),
                   "qMereni", R::Levy),
           Nabidka(
               "aVlozitOblastDoPudorysu", "",
               QT_TRANSLATE_NOOP(
                   "AkceTabulka",
                   "Oblast pro tisk (pomocí tohoto prvku se v půdoryse označí oblasti, které budete chtít tisknout)"),
               "qRamec", R::Levy),
           Vlozeni(
               "aVlozitOblastDoRozvrzeni", "", 2030, kpOblastTiskuVTisku,
               QT_TRANSLATE_NOOP(
                   "AkceTabulka",
                   "Přidat oblast tisku (přidá do rozvržení tisku oblast, kterou jste předem označili v půdoryse)")),
           // Shift is read when the action runs: a text for the selected plants.
           {"aVlozitText", QT_TRANSLATE_NOOP("AkceTabulka", "Text"), 2021, nullptr, nullptr, D::VlozitText, 0, 0,
            kpVolnyText},
           Vlozeni("aVlozitSeverku", "", 2022, kpSeverka, QT_TRANSLATE_NOOP("AkceTabulka", "Severka")),
           Vlozeni("aVlozitMeritkoVRozvrzeni", QT_TRANSLATE_NOOP("AkceTabulka", "&Měřítko"), 2023, kpMeritko,
                   QT_TRANSLATE_NOOP("AkceTabulka", "Grafické měřítko")),
           Vlozeni(
               "aVlozitPopisovePole", "", 2031, kpPopisovePole,
               QT_TRANSLATE_NOOP("AkceTabulka", "Popisové pole (patří do rozvržení tisku, do půdorysu jen výjimečně)")),
           Vlozeni("aVlozitLegendu", QT_TRANSLATE_NOOP("AkceTabulka", "Seznam rostlin"), 2053, kpVlozenaLegenda),
           Vlozeni("aPrvekPrurezTerenemVTisku", QT_TRANSLATE_NOOP("AkceTabulka", "Vložit průřez terénem"), 2057,
                   kpPrurezTerenemVTisku),
           Vlozeni("aVlozitObrazek2", QT_TRANSLATE_NOOP("AkceTabulka", "Vložit obrázek"), 2044, kpObrazekVProjektu),
       }},
      {S::PrvkyVelikost3,
       nullptr,
       {
           Nabidka("aKresleni", QT_TRANSLATE_NOOP("AkceTabulka", "Kreslení"),
                   QT_TRANSLATE_NOOP("AkceTabulka", "Jednoduché kreslené prvky"), "qKresleni", R::Pravy),
           Nabidka("aKresleniVRozvrzeni", QT_TRANSLATE_NOOP("AkceTabulka", "Kreslení"),
                   QT_TRANSLATE_NOOP("AkceTabulka", "Jednoduché kreslené prvky"), "qKresleni", R::Pravy),
           Vlozeni("aVlozenyObrazek3D", QT_TRANSLATE_NOOP("AkceTabulka", "Obrázek vložený do 3D"), 2052,
                   kpVlozenyObrazek3D),
       }},
      {S::HlavniMenu,
       "Projekt",
       {
           Vlozeni("aVlozitObrazek", QT_TRANSLATE_NOOP("AkceTabulka", "Vložit obrázek..."), 2044, kpObrazekVProjektu),
           Vlozeni("aVlozitPdf", QT_TRANSLATE_NOOP("AkceTabulka", "Vložit PDF..."), 2063, kpObrazekVProjektu),
       }},
      {S::HlavniMenu,
       "Rozvrzeni",
       {
           Vlozeni("aRTPridatOblastTisku", QT_TRANSLATE_NOOP("AkceTabulka", "&Přidat oblast tisku..."), 2030,
                   kpOblastTiskuVTisku),
           Vlozeni("aRTPridat3DPohled", QT_TRANSLATE_NOOP("AkceTabulka", "Přidat 3D pohled..."), 2038, kpPohledVTisku),
       }},
  };
  // The table lives for the whole run of the program, so callers may keep the reference and
  // pointers to its rows.
  return skupiny;
}

// Each item is the name of an action from SkupinyVkladani, so a menu repeats none of the texts,
// numbers or codes. Names with the m prefix come from the S::PolozkaNabidky group, those starting
// with aPrvek from the "Prvky" group of the main menu. Renaming an action therefore means changing
// it here too, as the compiler sees only strings. For example, the button aVodniStavba names
// "qVodniStavby", whose items mKasna and mBazen send 2019 and 2018.
const std::vector<tPopisNabidky>& NabidkyVkladani() {
  // qKresleni is named by two buttons, aKresleni and aKresleniVRozvrzeni, so a change to its items
  // shows at both; the other menus have one button each. Separators stand between two actions,
  // never at an end of a list or side by side.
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

// Finds the answer by trying: the factory is asked for a real element of the code, with no
// project, and the result is thrown away at once. Creating an element must therefore cope with a
// null project. Nothing is remembered between calls, so each one pays for a whole element, while
// LzeVlozitPrikazem keeps a sample per code.
Boolean LzeVytvoritPrvek(SmallInt aKod) {
  try {
    // The temporary owner dies at the end of this statement and frees the element with it, which
    // needs the full type tObjektTV and so the include of elements/ObjektTV.h. A null result
    // counts as no, the same as an exception.
    return VytvorPrvekDleKodu(aKod, nullptr) != nullptr;
  } catch (const Exception&) {
    // A code without a class makes the factory raise, which is an ordinary answer here and not an
    // error to show. Exceptions outside the Exception hierarchy still pass to the caller.
    return false;
  }
}

// Picks the corner in the button's own coordinates and converts it to the screen. The result fits
// the button's position at the time of the call, so ask for it just before the menu opens. A
// button 32 wide with its top left corner at (500, 200) gives (532, 200) for Pravy and (500, 200)
// for any other value.
QPoint BodNabidkyTlacitka(const QWidget& aTlacitko, tRohTlacitka aRoh) {
  // The width is one past the button's last column, 32 for columns 0 to 31, so a menu placed there
  // begins beside the button and leaves its edge uncovered. The 0 for y is the top edge in both
  // cases.
  return aTlacitko.mapToGlobal(QPoint(aRoh == tRohTlacitka::Pravy ? aTlacitko.width() : 0, 0));
}
