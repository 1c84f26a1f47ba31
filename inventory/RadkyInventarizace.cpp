/*
 * Builds a table of ready texts from the plants in a project and hands it out by cell, as
 * tab-separated text or as a spreadsheet. SestavInventarizaci walks the project's elements, has
 * VytvorRadekInventarizace make a row for each plant it keeps, then sorts. One column table ties
 * each heading to a row field, and DejHodnotu reads through it, so text and spreadsheet share the
 * same column order. Numbers are formatted when the row is made and parsed back only for the
 * spreadsheet.
 */
#include "inventory/RadkyInventarizace.h"

#include "core/Format.h"
#include "core/Texty.h"
#include "core/XlsxExport.h"
#include "databanks/Dreviny.h"
#include "elements/ObjektTV.h"
#include "elements/RostlinaObj.h"
#include "elements/RostlinaObjSeznamy.h"
#include "elements/SymbolyRostlin.h"
#include "elements/Vykres.h"
#include "exchange/SouradniceGps.h"
#include "inventory/KatalogyInventarizace.h"
#include "inventory/PrevodyKmene.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

using R = tRadekInventarizace;

struct tSloupecRadku {
  const char* Hlavicka;  // translated where shown
  QString R::*Bunka;  // nullptr: the new-planting column
  bool Cislo = false;  // a spreadsheet gets the value as a number it can sum
};

// The position here is the column number that callers of DejHodnotu use. An entry too many does
// not compile, but one too few leaves a null heading and a null field at the end, so change
// PocetSloupcu together with this list. Headings are only marked for translation here and looked
// up when shown.
const std::array<tSloupecRadku, tRadkyInventarizace::PocetSloupcu> Sloupce = {{
    {QT_TRANSLATE_NOOP("RadkyInventarizace", "Kód"), &R::Kod},
    {QT_TRANSLATE_NOOP("RadkyInventarizace", "Vědecký název"), &R::Lat},
    {QT_TRANSLATE_NOOP("RadkyInventarizace", "Národní název"), &R::Ces},
    {QT_TRANSLATE_NOOP("RadkyInventarizace", "Výška [m]"), &R::Vyska, true},
    {QT_TRANSLATE_NOOP("RadkyInventarizace", "Šířka [m]"), &R::Sirka, true},
    {QT_TRANSLATE_NOOP("RadkyInventarizace", "Věk [r]"), &R::Vek, true},
    {QT_TRANSLATE_NOOP("RadkyInventarizace", "Obvod kmene [cm]"), &R::ObvodKmene, true},
    {QT_TRANSLATE_NOOP("RadkyInventarizace", "Průměr kmene [m]"), &R::PrumerKmene, true},
    {QT_TRANSLATE_NOOP("RadkyInventarizace", "Nasazení koruny [m]"), &R::NasazeniKoruny, true},
    {QT_TRANSLATE_NOOP("RadkyInventarizace", "Průměr koruny [m]"), &R::PrumerKorunyM, true},
    {QT_TRANSLATE_NOOP("RadkyInventarizace", "Fyziologické stáří"), &R::FyziologickeStari},
    {QT_TRANSLATE_NOOP("RadkyInventarizace", "Sadovnická hodnota"), &R::SadHodnota},
    {QT_TRANSLATE_NOOP("RadkyInventarizace", "Didaktická hodnota"), &R::DidHodnota},
    {QT_TRANSLATE_NOOP("RadkyInventarizace", "Funkční význam"), &R::FunkcniVyznam},
    {QT_TRANSLATE_NOOP("RadkyInventarizace", "Estetický význam"), &R::EstetickyVyznam},
    {QT_TRANSLATE_NOOP("RadkyInventarizace", "Poškození"), &R::Poskozeni},
    {QT_TRANSLATE_NOOP("RadkyInventarizace", "Provozní bezpečnost"), &R::ProvozniBezpecnost},
    {QT_TRANSLATE_NOOP("RadkyInventarizace", "Zdravotní stav"), &R::ZdravotniStav},
    {QT_TRANSLATE_NOOP("RadkyInventarizace", "Zdravotní stav - poznámka"), &R::ZdravotniStavPoznamka},
    {QT_TRANSLATE_NOOP("RadkyInventarizace", "Poznámka"), &R::PoznamkaKInventarizaci},
    {QT_TRANSLATE_NOOP("RadkyInventarizace", "Navrhované zásahy a ošetření"), &R::Zasahy},
    {QT_TRANSLATE_NOOP("RadkyInventarizace", "Doporučený zásah"), &R::DoporucenyZasah},
    {QT_TRANSLATE_NOOP("RadkyInventarizace", "GPS šířka"), &R::GpsPoziceSirka, true},
    {QT_TRANSLATE_NOOP("RadkyInventarizace", "GPS délka"), &R::GpsPoziceDelka, true},
    {QT_TRANSLATE_NOOP("RadkyInventarizace", "JTSK Y"), &R::PoziceJtskY, true},
    {QT_TRANSLATE_NOOP("RadkyInventarizace", "JTSK X"), &R::PoziceJtskX, true},
    {QT_TRANSLATE_NOOP("RadkyInventarizace", "Nová výsadba"), nullptr},
}};

// A number as the list shows it ("1 234,50") goes to the spreadsheet as its value; a
// text column, or a value that is no one number (several stems "60;45"), as text.
tBunkaTabulky BunkaXls(const QString& aText, bool aCislo) {
  // An unknown measure becomes an empty cell, neither a zero nor an empty text.
  if (aText.isEmpty()) return std::monostate{};
  double x = 0;
  QString t = aText;
  // Only the copy loses its separators, the one from the settings and the no-break space. When
  // parsing fails, the text goes out as it was shown.
  t.remove(FormatSettings().ThousandSeparator).remove(QChar(0x00A0));
  if (aCislo && TryStrToFloat(t, x)) return x;
  return aText;
}

// A garden or didactic value beyond its catalogue shows nothing.
QString RadekSeznamu(const QStringList& aSeznam, Byte aIndex) { return aIndex < aSeznam.size() ? aSeznam[aIndex] : QString(); }

// Damage as letters in a fixed order: A for roots, B for stem, C for crown. Damaged roots and
// crown give "A, C", no damage an empty text.
QString Poskozeni(const tRostlinaObj& r) {
  QStringList pismena;
  if (r.PoskozeniKorenu) pismena << QStringLiteral("A");
  if (r.PoskozeniKmene) pismena << QStringLiteral("B");
  if (r.PoskozeniKoruny) pismena << QStringLiteral("C");
  return pismena.join(QStringLiteral(", "));
}

QString ZasahyRadku(const tRostlinaObj& r) {
  QStringList casti;
  // A plant may have no list of interventions; the loop condition tests the pointer first, and the
  // cell stays empty.
  const tRostlinaInventarizaceZasahy* z = r.Zasahy.get();
  for (Integer i = 0; z && i < z->Count(); ++i) {
    // Declared inside the loop so that no text carries over from the previous intervention. The
    // call fills all three, but only the abbreviation goes into the cell.
    QString zkratka, nazev, poznamka;
    PodrobnostiOZasahu(z->GetItem(i)->ZasahKod, zkratka, nazev, poznamka);
    casti << zkratka + QStringLiteral(": ") + DejNalehavostZasahu_Zkratka(z->GetItem(i)->NalehavostZasahuKod);
  }
  return casti.join(QStringLiteral(", "));
}

// Zero stands for an unknown coordinate throughout. A coordinate that stays zero leaves its cell
// empty, and S-JTSK is filled only when both are known.
void DoplnPolohu(tProjekt& aProjekt, const tObjektTV& aPrvek, const tRostlinaObj& r, R& aRadek) {
  double sirka = r.GpsPoziceSirkaRucne, delka = r.GpsPoziceDelkaRucne;
  // Entered values win even in automatic mode, as long as both are there. If one is zero, the pair
  // is computed anew from the element's place in the plan; without automatic mode a lone value is
  // shown as it is.
  if (r.GpsPoziceAutomaticky && (sirka == 0 || delka == 0)) {
    const tVykres& v = *aProjekt.Vykres;
    // The conversion needs the plan's own GPS position as its origin. Without it, or when the
    // conversion fails, both values are cleared, so a lone entered value is not shown beside a
    // missing one.
    if (!v.JeGpsPoziceZadana() ||
        !PrevedLokalniSouradniceNaGps(v.GpsPoziceSirka, v.GpsPoziceDelka, aPrvek.GetX(), aPrvek.GetY(), sirka, delka))
      sirka = delka = 0;
  }
  if (sirka != 0) aRadek.GpsPoziceSirka = FloatToStrF(sirka, ffNumber, 18, 7);
  if (delka != 0) aRadek.GpsPoziceDelka = FloatToStrF(delka, ffNumber, 18, 7);
  // Both converted values change sign for display: -1043000.5 is shown as 1043000.5 with three
  // decimals and, unlike the GPS values, without thousand separators.
  if (tBod b; sirka != 0 && delka != 0 && PrevedWgs84NaJtsk(sirka, delka, b)) {
    aRadek.PoziceJtskY = FloatToStrF(-b.xx, ffFixed, 18, 3);
    aRadek.PoziceJtskX = FloatToStrF(-b.yy, ffFixed, 18, 3);
  }
}

}  // namespace

// The first difference decides. With both names equal the codes are compared character by
// character, so "10" comes before "2" here, unlike in CompareWith_Kod.
int tRadekInventarizace::CompareWith_Nazev(const tRadekInventarizace& aDalsi) const {
  for (const int v : {Lat.compare(aDalsi.Lat), Ces.compare(aDalsi.Ces), Kod.compare(aDalsi.Kod)})
    if (v != 0) return v;
  return 0;
}

// Names decide only when the natural order finds the codes equal, as for plants that have no code
// yet.
int tRadekInventarizace::CompareWith_Kod(const tRadekInventarizace& aDalsi) const {
  const int v = PorovnejPrirozene(Kod, aDalsi.Kod);
  return v != 0 ? v : CompareWith_Nazev(aDalsi);
}

std::unique_ptr<tRadekInventarizace> VytvorRadekInventarizace(tProjekt& aProjekt, const tObjektTV& aPrvek,
                                                              const tRostlinaObj& r) {
  auto radek = std::make_unique<R>();
  radek->Rost = r.Rost;
  radek->NovaVysadba = (r.Par & rpNovaVysadba) != 0;
  radek->Kod = r.InvKod;
  // The project's own small databank is passed along with the shared one. If the databank is not
  // loaded or does not know the plant, the row is still made, with both names empty.
  if (const tDrevina* d = Dreviny ? Dreviny->RStrom_P(r.Rost, aProjekt.DrevinyMale.get()) : nullptr) {
    radek->Lat = d->DejNazevVedecky();
    radek->Ces = d->DejNazevCesky();
  }
  // Sizes are stored in hundredths of a metre: 1250 becomes 12.5 and is shown with two decimals.
  // Dividing by 100.0 rather than 100 keeps the fraction.
  radek->Vyska = FloatToStrF(r.Vyska / 100.0, ffNumber, 18, 2);
  radek->Sirka = FloatToStrF(r.Sirka / 100.0, ffNumber, 18, 2);
  radek->Vek = IntToStr(r.Vek);
  // Girth stays a text because it can list several stems; the diameters in the next column are
  // derived from the same text.
  radek->ObvodKmene = r.ObvodKmene;
  radek->PrumerKmene = PrevedObvodyKmeneNaPrumery(r.ObvodKmene);
  radek->NasazeniKoruny = r.NasazeniKoruny;
  radek->PrumerKorunyM = r.PrumerKorunyM;
  radek->FyziologickeStari = DejZkratkuKatalogu(kiFyziologickeStari, r.FyziologickeStariKod);
  radek->SadHodnota = RadekSeznamu(yySadHodnoty(), r.SadHodnota);
  radek->DidHodnota = RadekSeznamu(yyDidHodnoty(), r.DidaktickaHodnota);
  radek->FunkcniVyznam = DejZkratkuKatalogu(kiFunkcniVyznam, r.FunkcniVyznamKod);
  radek->EstetickyVyznam = DejZkratkuKatalogu(kiEstetickyVyznam, r.EstetickyVyznamKod);
  radek->Poskozeni = Poskozeni(r);
  radek->ProvozniBezpecnost = r.ProvozniBezpecnost;
  radek->ZdravotniStav = DejZkratkuKatalogu(kiZdravotniStav, r.ZdravotniStavKod);
  radek->ZdravotniStavPoznamka = r.ZdravotniStavPoznamka;
  radek->PoznamkaKInventarizaci = r.PoznamkaKInventarizaci;
  radek->Zasahy = ZasahyRadku(r);
  radek->DoporucenyZasah = r.DoporucenyZasah;
  DoplnPolohu(aProjekt, aPrvek, r, *radek);
  return radek;
}

void tRadkyInventarizace::SestavInventarizaci(tProjekt* aProjekt) {
  // Cleared before the null check, so a call without a project leaves an empty table and not the
  // previous project's rows.
  fRadky.clear();
  if (!aProjekt) return;
  const tInventarizaceNastaveni& n = *aProjekt->InventarizaceNastaveni;
  const tPrvky& prvky = *aProjekt->VsechnyPrvky;
  for (Integer i = 0; i < prvky.GetCount(); ++i) {
    tObjektTV* p = prvky.GetItem(i);
    tRostlinaObj* r = nullptr;
    Integer pocet = 0;
    // Elements that are not plants are passed over: a negative answer or a pointer left null means
    // there is no plant to list. The count is required by the call but not used here.
    if (!p || p->DejRostlinu(r, pocet) < 0 || !r) continue;
    if ((r->Par & rpMimoSeznamy) != 0) continue;
    if ((r->Par & rpNovaVysadba) != 0 && !n.VcetneNoveVysadby) continue;
    Pridej(VytvorRadekInventarizace(*aProjekt, *p, *r));
  }
  // Sorting comes last because Pridej appends in element order.
  Serad(n.Razeni);
}

QString tRadkyInventarizace::DejHodnotu(Integer aRadek, Integer aSloupec) const {
  // A negative row passes this test on purpose, as it asks for the heading; the column is checked
  // first because both cases index the column table.
  if (aSloupec < 0 || aSloupec >= PocetSloupcu || aRadek >= Count()) return {};
  const tSloupecRadku& s = Sloupce[static_cast<size_t>(aSloupec)];
  if (aRadek < 0) return QCoreApplication::translate("RadkyInventarizace", s.Hlavicka);
  const R& r = *DejRadek(aRadek);
  // The column without a field is the new-planting flag, the one value kept as a Boolean, turned
  // into yes or no text here.
  return s.Bunka ? r.*s.Bunka : AnoNeText(r.NovaVysadba);
}

QString tRadkyInventarizace::DejText(Boolean IHlavicky) const {
  QString text;
  // Starting at -1 sends the heading through the same path as the data rows.
  for (Integer r = IHlavicky ? -1 : 0; r < Count(); ++r) {
    for (Integer s = 0; s < PocetSloupcu; ++s) {
      if (s > 0) text += u'\t';
      text += DejHodnotu(r, s);
    }
    text += QStringLiteral("\r\n");
  }
  return text;
}

QString tRadkyInventarizace::ExportXls(const QString& aSoubor) const {
  tRadekBunek hlavicka;
  QString typy;
  for (Integer s = 0; s < PocetSloupcu; ++s) {
    hlavicka.emplace_back(DejHodnotu(-1, s));
    // One mark per column, '.' for numbers and 'T' for texts, built in the same loop as the
    // headings so that the two stay aligned.
    typy += Sloupce[static_cast<size_t>(s)].Cislo ? u'.' : u'T';
  }
  tXlsxExport e(aSoubor, PocetSloupcu, typy, std::move(hlavicka));
  // Rows are written between Pripoj and Odpoj, and Odpoj gives the file name that is returned.
  e.Pripoj();
  for (Integer r = 0; r < Count(); ++r) {
    tRadekBunek bunky;
    for (Integer s = 0; s < PocetSloupcu; ++s) bunky.push_back(BunkaXls(DejHodnotu(r, s), Sloupce[static_cast<size_t>(s)].Cislo));
    e.ZapisRadek(bunky);
  }
  return e.Odpoj();
}

void tRadkyInventarizace::Serad(Integer aRazeni) {
  // Both comparisons have the same signature, so one pointer picks the order. The stable sort
  // keeps rows that compare equal in the order they had before.
  const auto porovnej = aRazeni == 1 ? &R::CompareWith_Kod : &R::CompareWith_Nazev;
  std::stable_sort(fRadky.begin(), fRadky.end(),
                   [porovnej](const auto& a, const auto& b) { return ((*a).*porovnej)(*b) < 0; });
}
