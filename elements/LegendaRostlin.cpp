/*
 * Counts the plants of the plan by species and gives them out as a text table or a spreadsheet.
 * Sestav must run first: it fills Radky and remembers the project, and GetAsString and ExportXls
 * only read those rows. Notes are not stored in the rows but looked up by DejPoznamku at output
 * time. The printing and photo options are saved through Pole, while the rows are not and have to
 * be built anew after loading.
 */
#include "elements/LegendaRostlin.h"

#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/PoleZaznamu.h"
#include "core/XlsxExport.h"
#include "databanks/CislovaniRostlin.h"
#include "databanks/Drevina.h"
#include "databanks/Dreviny.h"
#include "elements/CislaRostlin.h"
#include "elements/DokumentPrvku.h"
#include "elements/ObjektTV.h"
#include "elements/RostlinaObj.h"
#include "elements/RostlinaObjSeznamy.h"
#include "elements/SymbolyRostlin.h"
#include "core/Zpravy.h"
#include "databanks/KresleniDrevin.h"
#include "databanks/VlastniUdajeORostlinach.h"

#include <QCoreApplication>
#include <algorithm>
#include <map>

namespace {

// A project without numbering counts as not using abbreviations.
Boolean PouzivaZkratky(const iDokumentPrvku& aProjekt) {
  const tCislovaniRostlin* c = aProjekt.DejCislovani();
  return c && c->PouzivatZkratky;
}

// Line templates by kind (1, 2, 3, other) and names shown; placeholders 0 number,
// 1 scientific name, 2 national name, 3 new, 4 existing, 5 total.
QString SablonaRadku(Integer aDruh, tNazvosloviLegendy aNazvoslovi) {
  // Every template gets the same six values and picks among them by index, so leaving a name out
  // does not shift the others. A negative width pads on the right: %1:-45s is a left-aligned
  // column of 45 characters.
  switch (aDruh) {
    case 1:
      return aNazvoslovi == nlVedecke ? QStringLiteral("%0:s\t%1:s\t%3:s\t%4:s\t%5:s")
             : aNazvoslovi == nlCeske ? QStringLiteral("%0:s\t%2:s\t%3:s\t%4:s\t%5:s")
                                      : QStringLiteral("%0:s\t%1:s\t%2:s\t%3:s\t%4:s\t%5:s");
    case 2:
      return aNazvoslovi == nlVedecke ? QStringLiteral("%0:5s %1:-45s%3:10s%4:10s%5:10s")
             : aNazvoslovi == nlCeske ? QStringLiteral("%0:5s %2:-45s%3:10s%4:10s%5:10s")
                                      : QStringLiteral("%0:5s %1:-45s %2:-45s%3:10s%4:10s%5:10s");
    // This line end comes on top of the one the caller adds, so without notes the names are a
    // blank line apart.
    case 3: return QStringLiteral("%1:s\r\n");
    default: return QStringLiteral("%0:s\t%1:s\t%3:s\t%4:s\t%5:s");
  }
}

const QString KonecRadku = QStringLiteral("\r\n");

QString NadpisPoznamky() { return QCoreApplication::translate("LegendaRostlin", "Poznámka"); }

// Notes reach the spreadsheet cut to this length.
constexpr qsizetype NejdelsiPoznamkaXls = 900;

}  // namespace

QString NadpisSloupceLegendy(int aDruh) {
  static const char* const Nadpisy[PocetSloupcuLegendy] = {
      QT_TRANSLATE_NOOP("LegendaRostlin", "Číslo"),
      QT_TRANSLATE_NOOP("LegendaRostlin", "Vědecký název rostliny"),
      QT_TRANSLATE_NOOP("LegendaRostlin", "Národní název rostliny"),
      QT_TRANSLATE_NOOP("LegendaRostlin", "Nové"),
      QT_TRANSLATE_NOOP("LegendaRostlin", "Stávající"),
      QT_TRANSLATE_NOOP("LegendaRostlin", "Celkem")};
  // Slovak reports keep their own headings whatever the interface's language.
  static const char16_t* const NadpisySk[PocetSloupcuLegendy] = {
      u"Číslo", u"Vedecký názov rastliny", u"Národný názov rastliny", u"Nové", u"Pôvodné", u"Celkom"};  // NOI18N
  // Columns count from 1, so heading 1 belongs to placeholder 0 of the line templates. Any other
  // number gives an empty text instead of reading past the arrays.
  if (aDruh < 1 || aDruh > PocetSloupcuLegendy) return {};
  if (Konfigurace().JazykSestavy == 1) return QString::fromUtf16(NadpisySk[aDruh - 1]);
  return QCoreApplication::translate("LegendaRostlin", Nadpisy[aDruh - 1]);
}

QString tRadekLegendyObj::CisloNeboZkratka(Boolean aZkratky) const {
  if (aZkratky) return Zkratka;
  // Plants without a number carry -1 and show as "?".
  return Cislo > 0 ? QString::number(Cislo) : QStringLiteral("?");
}

tLegenda::tLegenda()
    : FotoPotlacitTaxony(std::make_unique<tRostlinaSeznamCisel>()),
      FotoPotlacitFotky(std::make_unique<tSeznamBlokovanychFotografii>()) {}

tLegenda::~tLegenda() = default;

// Works in two passes: first the counts for each species, then the rows, numbered species before
// the rest. Each numbered species is taken out of the counts, so what remains is just what still
// needs a row.
void tLegenda::Sestav(iDokumentPrvku& pr, const tViditelnostVrstev* aViditelnost) {
  // Only the address is kept, for DejPoznamku later, so the project must outlive the use of this
  // legend.
  Projekt = &pr;
  Radky.clear();
  struct tPocty {
    int64_t Nove = 0, Stavajici = 0;
  };
  std::map<SmallInt, tPocty> pocty;
  if (const iSeznamPrvku* pudorys = pr.DejPrvkyPudorysu()) {
    for (tObjektTV* p : pudorys->DejPrvky()) {
      // Stays null for an element that names a species without a plant object; the tests on its
      // flags are skipped then and its plants count as new.
      tRostlinaObj* r = nullptr;
      Integer pocet = 0;
      const Integer rost = p->DejRostlinu(r, pocet);
      if (rost < 0 || (r && (r->Par & rpMimoSeznamy))) continue;
      // These two lines narrow the choice to visible elements or to the working layer; any other
      // value of Rostliny takes the whole plan.
      if (Rostliny == rvlViditelne && !p->JeViditelny(&pr, aViditelnost)) continue;
      if (Rostliny == rvlPracovni && p->Vrstva != pr.DejPracovniVrstvu()) continue;
      if (!Vykacene && r && JeVykacena(&pr, *r)) continue;
      // One element may stand for several plants, so the count it reports is added, not 1.
      tPocty& n = pocty[static_cast<SmallInt>(rost)];
      (r && !(r->Par & rpNovaVysadba) ? n.Stavajici : n.Nove) += pocet;
    }
  }
  const tCislaRostlin& cisla = pr.DejCislaRostlin();
  const Boolean nejakyPocet = TisknoutNove || TisknoutStavajici || TisknoutCelkem;
  const auto pridej = [&](SmallInt aRost, Integer aCislo, const QString& aZkratka, const tPocty& n) {
    // With only the new plants printed, a species with 0 new and 3 existing has nothing to show
    // and is dropped under PotlacitNulove. If no count is printed at all, that test would drop
    // everything, so then any plant is enough.
    const Boolean zobrazeny = (TisknoutNove && n.Nove != 0) || (TisknoutStavajici && n.Stavajici != 0) ||
                              (TisknoutCelkem && n.Nove + n.Stavajici != 0);
    const Boolean nejaky = n.Nove != 0 || n.Stavajici != 0;
    if (!(PotlacitNulove && nejakyPocet ? zobrazeny : nejaky)) return;
    tRadekLegendyObj radek;
    radek.Cislo = aCislo;
    radek.Rost = aRost;
    radek.Zkratka = aZkratka;
    radek.Nove = n.Nove;
    radek.Stavajici = n.Stavajici;
    // A species missing from the databanks still gets its row, with empty names, so its plants are
    // not lost from the totals.
    if (const tDrevina* d = Dreviny ? Dreviny->RStrom_P(aRost, pr.DejDrevinyMale()) : nullptr) {
      radek.Lat = d->DejNazevVedecky();
      radek.Ces = d->DejNazevCesky();
    }
    Radky.push_back(radek);
  };
  for (Integer i = 0; i < cisla.Count(); ++i) {
    const tCisloRostlinyObj* c = cisla.GetItem(i);
    const auto it = pocty.find(c->Rost);
    // A species whose number is 0 or less is passed over but stays in the counts, and so gets a
    // "?" row further down.
    if (c->Cislo <= 0 || it == pocty.end()) continue;
    pridej(c->Rost, c->Cislo, c->Zkratka, it->second);
    // Without this the species would come up again among the unnumbered ones.
    pocty.erase(it);
  }
  std::stable_sort(Radky.begin(), Radky.end(),
                   [](const tRadekLegendyObj& a, const tRadekLegendyObj& b) { return a.Cislo < b.Cislo; });
  // Plants placed since the plan was last numbered follow by name, with the "?" their
  // labels show too, so that the legend never leaves a plant of the plan out.
  const size_t cislovanych = Radky.size();
  for (const auto& [rost, n] : pocty) pridej(rost, -1, QStringLiteral("?"), n);
  // Sorting starts behind the numbered rows; from the very beginning it would mix them in by name.
  std::stable_sort(Radky.begin() + static_cast<std::ptrdiff_t>(cislovanych), Radky.end(),
                   [](const tRadekLegendyObj& a, const tRadekLegendyObj& b) { return a.Lat < b.Lat; });
}

template <class P>
void tLegenda::Pole(P& p) {
  // Data of the first legends, long unused.
  p.PreskocDo(4611, 4 + 3);
  p(Rostliny, Vykacene, Nazvoslovi);
  p.Od(3304, Popisy);
  p.Od(3364, Nazev);
  p.Od(4121, TisknoutNove, TisknoutStavajici, TisknoutCelkem);
  p.Od(6073, PotlacitNulove);
  p.Od(4121, NazevProjektuBezCesty);
  // The order of these lines is the order in the file, not that of the version numbers:
  // PotlacitNulove, from 6073, stands between two groups from 4121. A new field must therefore not
  // be moved to where its number would seem to fit.
  p.Od(4673, TisknoutFotky, FotoVlastni, FotoTvl, FotoJehlicnany, FotoTyp, FotoTypLimitu, FotoMaxPocetFotek,
       FotoMaxPocetRadku, FotoVyskaMm);
  p.Od(4691, *FotoPotlacitTaxony);
  p.Od(4692, *FotoPotlacitFotky);
  p.Od(5030, Pismo);
}

void tLegenda::Put(TStream& s) const { ZapisPole(s, *this); }

void tLegenda::Get(TStream& s) { NactiPole(s, *this); }

QString tLegenda::GetAsString(const iDokumentPrvku& aProjekt, Integer aDruh) const {
  // The heading and the rows go through the same template, which keeps the columns aligned
  // whatever the kind and the names chosen.
  const QString sablona = SablonaRadku(aDruh, Nazvoslovi);
  const auto radek = [&](const QString& aPrvni, const QString& aLat, const QString& aCes, const QString& aNove,
                         const QString& aStavajici, const QString& aCelkem, const QString& aPoznamka) {
    QString t = Format(sablona, {aPrvni, aLat, aCes, aNove, aStavajici, aCelkem});
    // The fixed-width columns hold no tab: the note follows as one more column.
    if (Popisy) t += (aDruh == 2 ? u' ' : u'\t') + aPoznamka;
    return t + KonecRadku;
  };
  QString text = radek(NadpisSloupceLegendy(1), NadpisSloupceLegendy(2), NadpisSloupceLegendy(3),
                       NadpisSloupceLegendy(4), NadpisSloupceLegendy(5), NadpisSloupceLegendy(6), NadpisPoznamky());
  const Boolean zkratky = PouzivaZkratky(aProjekt);
  // The total is computed here from the two counts, as the row does not store it. The note is
  // looked up only when the column is wanted.
  for (const tRadekLegendyObj& r : Radky)
    text += radek(r.CisloNeboZkratka(zkratky), r.Lat, r.Ces, QString::number(r.Nove), QString::number(r.Stavajici),
                  QString::number(r.Nove + r.Stavajici), Popisy ? DejPoznamku(r.Rost) : QString());
  return text;
}

namespace {

// The row under the plants: the sums of the three counts over the whole list (with their
// values, as every total goes), in bold, as the printed list ends.
void ZapisCelkovySoucetXls(tXlsxExport& aXls, int aPosledniRadek, double aNove, double aStavajici) {
  const tFormatBunky tucne{.Tucne = true};
  aXls.ZapisBunku(2,
                  Konfigurace().JazykSestavy == 1 ? QStringLiteral("Celková suma:")  // NOI18N: the Slovak report's
                                                  : QCoreApplication::translate("LegendaRostlin", "Celkový součet:"),
                  tucne);
  const double soucty[] = {aNove, aStavajici, aNove + aStavajici};
  // Steps through columns 4 to 6, that is D, E and F. With three plants the last row is 4 and the
  // first formula reads =SUM(D2:D4).
  for (int i = 0; i < 3; ++i) {
    const QChar sloupec(u'D' + i);
    aXls.ZapisBunku(4 + i, tVzorecBunky{QStringLiteral("=SUM(%1%2:%1%3)").arg(sloupec).arg(2).arg(aPosledniRadek), soucty[i]},
                    tucne);
  }
  aXls.DalsiRadek();
}

}  // namespace

QString tLegenda::ExportXls(const iDokumentPrvku& aProjekt, const QString& aSoubor) const {
  const tPresypaciHodiny hodiny;
  // The notes are an extra seventh column; the layout letters below already include it.
  const int sloupcu = Popisy ? PocetSloupcuLegendy + 1 : PocetSloupcuLegendy;
  tRadekBunek zahlavi;
  for (int d = 1; d <= PocetSloupcuLegendy; ++d) zahlavi.emplace_back(NadpisSloupceLegendy(d));
  if (Popisy) zahlavi.emplace_back(NadpisPoznamky());
  tXlsxExport xls(aSoubor, sloupcu, QStringLiteral("NTTNNNT"), zahlavi);
  xls.Pripoj();
  const Boolean zkratky = PouzivaZkratky(aProjekt);
  // The heading takes the first row.
  int radekListu = 2;
  double noveCelkem = 0, stavajiciCelkem = 0;
  for (const tRadekLegendyObj& r : Radky) {
    // Narrowed exactly as in the cells below, so the sum stored with the formula matches what the
    // column shows.
    noveCelkem += static_cast<Integer>(r.Nove);
    stavajiciCelkem += static_cast<Integer>(r.Stavajici);
    tRadekBunek b;
    if (zkratky)
      b.emplace_back(r.Zkratka);
    else
      b.emplace_back(static_cast<double>(r.Cislo));
    b.emplace_back(r.Lat);
    b.emplace_back(r.Ces);
    b.emplace_back(static_cast<double>(static_cast<Integer>(r.Nove)));
    b.emplace_back(static_cast<double>(static_cast<Integer>(r.Stavajici)));
    // The total goes with its value: viewers and readers that do not compute show it too.
    b.emplace_back(tVzorecBunky{QStringLiteral("=D%1+E%1").arg(radekListu),
                                static_cast<double>(static_cast<Integer>(r.Nove)) + static_cast<Integer>(r.Stavajici)});
    if (Popisy) b.emplace_back(DejPoznamku(r.Rost).left(NejdelsiPoznamkaXls));
    xls.ZapisRadek(b);
    // Must advance once for each row written, because the total's formula names its own row: the
    // second plant stands in row 3 and gets =D3+E3.
    ++radekListu;
  }
  // The counter already points past the last plant, hence the minus one. An empty list gets no sum
  // row, since its range would run backwards from row 2 to row 1.
  if (!Radky.empty()) ZapisCelkovySoucetXls(xls, radekListu - 1, noveCelkem, stavajiciCelkem);
  return xls.Odpoj();
}

tTypyFotekSet tLegenda::DejPovoleneTypyFotek() const {
  tTypyFotekSet typy;
  // The flags are indexed by the numeric value of the photo type, and FotoTyp is saved in the
  // file, so reordering the enumeration would change the meaning of saved legends.
  for (int i = 0; i < PocetTypuFotek; ++i)
    if (FotoTyp[static_cast<size_t>(i)]) typy.Include(static_cast<tTypyFotek>(i));
  return typy;
}

// Any missing link, be it the databanks, the user's data, the record or its entry, gives an empty
// note. Before Sestav has run there is no project, and the search goes without the project's own
// list.
QString tLegenda::DejPoznamku(SmallInt aRost) const {
  if (!Dreviny || !VlastniUdajeORostlinach || aRost < 0) return {};
  const tDrevina* d = Dreviny->RStrom_P(aRost, Projekt ? Projekt->DejDrevinyMale() : nullptr);
  if (!d) return {};
  const tVlastniUdajORostline* u = VlastniUdajeORostlinach->DejUdaj(*d);
  if (!u) return {};
  QString t = u->Popis;
  // The pair goes first so that it becomes one space instead of two. A note has to stay on one
  // line, because a line break would split the row of the text table.
  t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  t.replace(u'\r', u' ');
  t.replace(u'\n', u' ');
  return t;
}

// Reports the species held by the two lists of suppressed photos; PrevedRostliny later replaces
// them by the finished conversion. A further list holding species has to be added to both methods.
void tLegenda::DejRostlinyKPrevodu(tPrevodDrevin& aPrevod) const {
  FotoPotlacitTaxony->DejRostlinyKPrevodu(aPrevod);
  FotoPotlacitFotky->DejRostlinyKPrevodu(aPrevod);
}

// Radky is not converted here; Sestav builds it again from the plan.
void tLegenda::PrevedRostliny(const tPrevodDrevin& aPrevod) {
  FotoPotlacitTaxony->PrevedRostliny(aPrevod);
  FotoPotlacitFotky->PrevedRostliny(aPrevod);
}
