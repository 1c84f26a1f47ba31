/*
 * Builds the printable budget document as HTML from the prepared plant and mulching rows. Stakes
 * and pits are summed first, then the flags, the project name and the language go into the
 * report's variables, and a builder stored in the report reads those variables back to decide
 * which parts and texts to print. The texts come from one of two parallel tables, Czech or Slovak.
 * The builder keeps a pointer to the object that prepared it and reads the sums from there when it
 * runs, so that object and its rows must still exist then.
 */
#include "printing/PodkladyProRozpocetRep.h"
#include "printing/TextyReportu.h"

#include "core/Format.h"
#include "core/Konfigurace.h"
#include "databanks/Dreviny.h"
#include "elements/RostlinaObj.h"
#include "elements/StavProgramu.h"
#include "printing/NahledReportu.h"
#include "printing/Report.h"
#include "printing/ReportTabulky.h"
#include "project/PodkladyProRozpocet.h"
#include "project/Projekt.h"

#include <QDateTime>
#include <QLocale>

namespace {

// Both language tables below fill these pointers by position. A text added here needs an entry at
// the same place in both; otherwise the later texts shift under the wrong headings and the
// pointers left over at the end become null.
struct tTextyPodkladu : tTextyReportu {
  const char *Titul, *Projekt, *Cislo, *Nazev, *Velikost, *Spec, *Pocet, *JednCena, *Cena, *Cenik, *Hmotnost, *Jama,
      *Kuly, *Rostliny, *KulyNadpis, *Jamy, *Mulcovani, *Celkem, *CelkemKuly, *CelkemJamy;
};

// QT_TRANSLATE_NOOP yields its literal unchanged and only marks it for Qt's translation tools. The
// context named in the marks is the same name that the base receives in the first braces.
constexpr tTextyPodkladu CeskyPodkladu{{"PodkladyProRozpocetRep"},
                                       QT_TRANSLATE_NOOP("PodkladyProRozpocetRep", "Podklady pro rozpočet"),
                                       QT_TRANSLATE_NOOP("PodkladyProRozpocetRep", "Projekt:"),
                                       QT_TRANSLATE_NOOP("PodkladyProRozpocetRep", "Číslo"),
                                       QT_TRANSLATE_NOOP("PodkladyProRozpocetRep", "Název"),
                                       QT_TRANSLATE_NOOP("PodkladyProRozpocetRep", "Velikost"),
                                       QT_TRANSLATE_NOOP("PodkladyProRozpocetRep", "Spec."),
                                       QT_TRANSLATE_NOOP("PodkladyProRozpocetRep", "Počet"),
                                       QT_TRANSLATE_NOOP("PodkladyProRozpocetRep", "Jedn. c."),
                                       QT_TRANSLATE_NOOP("PodkladyProRozpocetRep", "Cena"),
                                       QT_TRANSLATE_NOOP("PodkladyProRozpocetRep", "Ceník"),
                                       QT_TRANSLATE_NOOP("PodkladyProRozpocetRep", "Hmot."),
                                       QT_TRANSLATE_NOOP("PodkladyProRozpocetRep", "Jáma"),
                                       QT_TRANSLATE_NOOP("PodkladyProRozpocetRep", "Kůly/r."),
                                       QT_TRANSLATE_NOOP("PodkladyProRozpocetRep", "Rostlinný materiál"),
                                       QT_TRANSLATE_NOOP("PodkladyProRozpocetRep", "Kůly k rostlinám"),
                                       QT_TRANSLATE_NOOP("PodkladyProRozpocetRep", "Jámy pro výsadbu"),
                                       QT_TRANSLATE_NOOP("PodkladyProRozpocetRep", "Mulčování"),
                                       QT_TRANSLATE_NOOP("PodkladyProRozpocetRep", "Celkem:"),
                                       QT_TRANSLATE_NOOP("PodkladyProRozpocetRep", "celkem"),
                                       QT_TRANSLATE_NOOP("PodkladyProRozpocetRep", "celkem")};
// The Slovak literals carry no translation mark, and the base gets a null where the Czech table
// gives its context name.
constexpr tTextyPodkladu SlovenskyPodkladu{{nullptr},
                                           "Podklady pre rozpočet",  // NOI18N
                                           "Projekt:",               // NOI18N
                                           "Číslo",                  // NOI18N
                                           "Názov rastliny",         // NOI18N
                                           "Veľkosť",                // NOI18N
                                           "Špec.",                  // NOI18N
                                           "Počet",                  // NOI18N
                                           "Jedn. c.",               // NOI18N
                                           "Cena",                   // NOI18N
                                           "Cenník",                 // NOI18N
                                           "Hmot.",                  // NOI18N
                                           "Jama",                   // NOI18N
                                           "Koly / r.",              // NOI18N
                                           "Rastliny",               // NOI18N
                                           "Koly k rastlinám",       // NOI18N
                                           "Výsadbové jamy",         // NOI18N
                                           "Mulčovanie",             // NOI18N
                                           "Celkom:",                // NOI18N
                                           "celkom",                 // NOI18N
                                           "celkom"};                // NOI18N

// Only the exact text "y" counts as yes; an empty or any other value counts as no.
bool AnoPodkladu(const tReport& r, const char* aJmeno) { return DejPromennouReportu(r, QString::fromLatin1(aJmeno)) == QLatin1String("y"); }

// The heading of a part and its table.
QString Cast(const QString& aNadpis, const std::vector<tSloupecReportu>& aSloupce,
             const std::vector<tRadekReportu>& aRadky, const tRadekReportu& aSouhrn) {
  return HtmlNadpisReportu(aNadpis) + HtmlTabulkaReportu(aSloupce, aRadky, aSouhrn);
}

}  // namespace

// Starts from empty sums, so a repeated call gives the same result instead of adding the rows a
// second time.
void tPodkladyProRozpocetRep::DopocitejPodklady() {
  SKuly.fill(0);
  SJamyVelikost.clear();
  SJamyPocet.clear();
  for (Integer i = 0; i < Podklady.Count(); ++i) {
    const tPolozkaPodkladu& p = Podklady.Dej(i);
    // An unpriced row adds neither stakes nor pits, although it still prints among the plants.
    if (!p.Ocenen) continue;
    // Stakes are given per plant, so they are multiplied by the pieces: 10 plants with 3 stakes
    // each add 30 at their length index. Pits are counted one per piece.
    const tPolozkaCeniku& e = p.ZCeniku;
    // The price-list editor offers only the eight lengths; another index has no line.
    if (e.DelkaKulu >= 0 && e.DelkaKulu < 8) SKuly[static_cast<size_t>(e.DelkaKulu)] += p.Pocet * e.PocetKulu;
    // The two pit vectors run in parallel, and the position found in one is the index into the
    // other. Rows with volumes 50, 125, 50 and counts 3, 4, 2 end as volumes {50, 125} and counts
    // {5, 4}.
    const auto jama = std::find(SJamyVelikost.begin(), SJamyVelikost.end(), e.Jama);
    if (jama == SJamyVelikost.end()) {
      SJamyVelikost.push_back(e.Jama);
      SJamyPocet.push_back(p.Pocet);
    } else {
      SJamyPocet[static_cast<size_t>(jama - SJamyVelikost.begin())] += p.Pocet;
    }
  }
}

// Compares the field name with each known one in turn; the first match returns the finished text.
// The row index is checked before anything is fetched, so a bad index gives "?" whatever the
// field.
QString tPodkladyProRozpocetRep::HodnotaRostliny(Integer aZaznam, const QString& aPole) const {
  if (aZaznam < 0 || aZaznam >= Podklady.Count()) return QStringLiteral("?");
  const tPolozkaPodkladu& p = Podklady.Dej(aZaznam);
  const tRostlinaObj& r = p.r();
  const tPodkladyProRozpocet_Nastaveni& n = Podklady.Volby;
  const tPolozkaCeniku& e = p.ZCeniku;
  // The plant may be missing from the databank; d is then null and both names print as "?".
  const tDrevina* d = Podklady.Drevina(p);
  const tHodnotyPolozky h = Podklady.Hodnoty(aZaznam, true);
  const auto jeTo = [&aPole](const char* aJmeno) { return aPole == QLatin1String(aJmeno); };
  // With numbering switched off the cell stays empty, even if abbreviations are in use.
  if (jeTo("Cislo")) return !n.Cisla ? QString() : Podklady.PouzivaZkratky() ? p.Zkratka : QString::number(p.Cislo);
  if (jeTo("Nazev1")) return d ? d->DejNazevVedecky() : QStringLiteral("?");
  if (jeTo("Nazev2")) return d ? d->DejNazevCesky() : QStringLiteral("?");
  if (jeTo("Velikost")) return Podklady.Velikost(p);
  if (jeTo("Specifikace")) {
    const tSpecifikaceObj* s = SpecifikaceRostliny(r.Spec);
    return s ? s->Zkratka : QStringLiteral("?");
  }
  // With the loss allowance on, the count comes from Hodnoty, otherwise it is the plain piece
  // count. The total in Priprav makes the same choice, so the column and its sum agree.
  if (jeTo("Pocet")) return n.Ztratne ? FloatToStr(h.Pocet) : QString::number(p.Pocet);
  // An unpriced row shows "?" for the unit price.
  if (jeTo("JednCena")) return p.Ocenen ? CisloReportu("%2.2n", h.JednCena) : QStringLiteral("?");
  if (jeTo("Cena")) return CisloReportu("%2.2n", h.Cena);
  if (jeTo("Cenik")) {
    if (!n.Cenik) return {};
    const tCenik* c = CenikRostliny(r.Cenik);
    return c ? c->Zkratka : QStringLiteral("?");
  }
  if (jeTo("Hmotnost")) return n.Hmotnosti ? CisloReportu("%2.1n", h.Hmotnost) : QString();
  // The volume is kept in thousandths of m³. Dividing by 1000.0 and not by 1000 keeps the
  // fraction: 125 gives 0.125, where integer division would give 0. A zero volume leaves the cell
  // blank.
  if (jeTo("Jama")) return e.Jama != 0 ? CisloReportu("%.3n", e.Jama / 1000.0) : QString();
  if (jeTo("Kuly")) {
    if (e.PocetKulu == 0) return {};
    // KulyTrn is null until Priprav has chosen the language, so a call before that falls back to
    // DelkyKulu.
    const std::array<QString, 8>& nazvy = KulyTrn ? *KulyTrn : DelkyKulu;
    // Three stakes at length index 2 print as "3x" followed by the third name; an index outside 0
    // to 7 prints "3x?" and does not read past the array.
    return QString::number(e.PocetKulu) + QLatin1Char('x') +
           (e.DelkaKulu >= 0 && e.DelkaKulu < 8 ? nazvy[static_cast<size_t>(e.DelkaKulu)] : QStringLiteral("?"));
  }
  return QStringLiteral("?");
}

void tPodkladyProRozpocetRep::Priprav(tReport& aReport) {
  // The sums must be ready first, because the flags for the stake and pit parts below are derived
  // from them.
  DopocitejPodklady();
  const Boolean slovensky = Konfigurace().JazykSestavy == 1;
  // The variable is set for Slovak only; the builder takes Czech for every value other than "SK".
  if (slovensky) NastavPromennouReportu(aReport, QStringLiteral("Jazyk"), QStringLiteral("SK"));
  KulyTrn = slovensky ? &DelkyKuluSk : &DelkyKulu;
  const tPodkladyProRozpocet_Nastaveni& n = Podklady.Volby;
  NastavPromennouReportu(aReport, QStringLiteral("Projekt"), Podklady.Projekt ? Podklady.Projekt->NazevSouboru : QString());
  // This variable is tested for being non-empty, so "no" must be the empty text here.
  NastavPromennouReportu(aReport, QStringLiteral("Mulcovani"),
                         Podklady.Mulcovani.Count() > 0 ? QStringLiteral("y") : QString());
  NastavPromennouReportuAnoNe(aReport, QStringLiteral("Nazev"), n.Nazev);
  NastavPromennouReportuAnoNe(aReport, QStringLiteral("Narodni"), n.Cesky);
  NastavPromennouReportuAnoNe(aReport, QStringLiteral("ZkratkyNazvu"), Podklady.PouzivaZkratky());
  // DopocitejPodklady makes an entry for each distinct volume among the priced rows, so the pit
  // part is dropped when no row is priced.
  NastavPromennouReportuAnoNe(aReport, QStringLiteral("TisknoutJamy"), !SJamyVelikost.empty());
  // The threshold is the same as the one that filters the stake rows in the builder, so the
  // heading cannot appear over a table without rows.
  NastavPromennouReportuAnoNe(aReport, QStringLiteral("TisknoutKuly"),
                              std::any_of(SKuly.begin(), SKuly.end(), [](Integer k) { return k >= 1; }));
  NastavPromennouReportuAnoNe(aReport, QStringLiteral("TisknoutHmotnost"), n.Hmotnosti);
  // The report's own name is taken from the Czech table in both languages; the heading inside the
  // document follows the language variable.
  aReport.Nazev = CeskyPodkladu.Text(CeskyPodkladu.Titul);
  aReport.Rozvrzeni.setMargins(QMarginsF(6, 10, 6, 10));
  // Nothing is built yet: the report keeps this function and gets its document when it is called.
  // It captures only this, so the sums, KulyTrn and the rows are read at that later moment, not
  // copied now.
  aReport.Sestav = [this](tReport& r) {
    // The texts follow the language variable, while the stake names follow KulyTrn. Priprav sets
    // both from one setting, and a change to one has to be made to the other.
    const tTextyPodkladu& t = DejPromennouReportu(r, QStringLiteral("Jazyk")) == QLatin1String("SK") ? SlovenskyPodkladu : CeskyPodkladu;
    QString html = HtmlTitulReportu(t.Text(t.Titul));
    if (AnoPodkladu(r, "Nazev"))
      html += HtmlOdstavecReportu(t.Text(t.Projekt) + QLatin1Char(' ') +
                                  DejPromennouReportu(r, QStringLiteral("Projekt")) + QStringLiteral("   ") +
                                  QLocale(QLocale::Czech).toString(QDateTime::currentDateTime(), QLocale::ShortFormat));

    // The plants: a row per item, the national name on a line below the scientific one.
    const bool zkratky = AnoPodkladu(r, "ZkratkyNazvu"), narodni = AnoPodkladu(r, "Narodni"), hmotnost = AnoPodkladu(r, "TisknoutHmotnost");
    // The order here must match the column list and the totals row passed to Cast below, eleven
    // entries in each. A column added in only one of them puts values under the wrong heading.
    const char* const pole[] = {"Cislo", "Nazev1", "Velikost", "Specifikace", "Pocet", "JednCena",
                                "Cena",  "Cenik",  "Hmotnost", "Jama",        "Kuly"};
    std::vector<tRadekReportu> radky;
    Double pocet = 0, cena = 0, vaha = 0;
    for (Integer i = 0; i < Podklady.Count(); ++i) {
      tRadekReportu radek;
      for (const char* p : pole) radek.push_back({HodnotaRostliny(i, QString::fromLatin1(p))});
      const QString nazev2 = HodnotaRostliny(i, QStringLiteral("Nazev2"));
      // Index 1 is the place of Nazev1 in pole, so it has to move if that order changes.
      if (narodni && !nazev2.isEmpty()) radek[1].Text += QLatin1Char('\n') + nazev2;
      radky.push_back(std::move(radek));
      // Totals add the unrounded values, not the printed texts. Three prices of 10.004 print as
      // 10.00 each, but their sum 30.012 prints as 30.01.
      const tHodnotyPolozky h = Podklady.Hodnoty(i, true);
      pocet += Podklady.Volby.Ztratne ? h.Pocet : Podklady.Dej(i).Pocet;
      cena += h.Cena;
      vaha += h.Hmotnost;
    }
    // The first column changes both heading and flag with its content: the flag is true for
    // numbers and false for abbreviations. The column widths of each table in this document add up
    // to 100.
    html += Cast(t.Text(t.Rostliny),
                 {{t.Text(zkratky ? QT_TRANSLATE_NOOP("PodkladyProRozpocetRep", "Zkratka") : t.Cislo), !zkratky, 6},
                  {t.Text(t.Nazev), false, 24},
                  {t.Text(t.Velikost), true, 8},
                  {t.Text(t.Spec), false, 6},
                  {t.Text(t.Pocet), true, 7},
                  {t.Text(t.JednCena), true, 9},
                  {t.Text(t.Cena), true, 10},
                  {t.Text(t.Cenik), false, 7},
                  {t.Text(t.Hmotnost), true, 8},
                  {t.Text(t.Jama), true, 6},
                  {t.Text(t.Kuly), false, 9}},
                 radky,
                 {{},
                  {t.Text(t.Celkem)},
                  {},
                  {},
                  {FloatToStr(pocet)},
                  {},
                  {CisloReportu("%2.2n", cena)},
                  {},
                  {hmotnost ? CisloReportu("%2.1n", vaha) + QStringLiteral(" kg") : QString()},
                  {},
                  {}});

    // The stakes per length that has any, the pits per volume.
    const std::vector<tSloupecReportu> souhrnne{{QString(), true, 15}, {QString(), false, 5}, {QString(), false, 80}};
    if (AnoPodkladu(r, "TisknoutKuly")) {
      std::vector<tRadekReportu> kuly;
      Integer celkem = 0;
      // The index serves both the sums and the names, which have eight entries each. With 30 at
      // index 2 and zeros elsewhere, a single row prints: 30, x and the third name.
      for (size_t k = 0; k < SKuly.size(); ++k) {
        if (SKuly[k] < 1) continue;
        kuly.push_back({{QString::number(SKuly[k])}, {QStringLiteral("x")}, {(*KulyTrn)[k]}});
        celkem += SKuly[k];
      }
      html += Cast(t.Text(t.KulyNadpis), souhrnne, kuly, {{QString::number(celkem)}, {}, {t.Text(t.CelkemKuly)}});
    }
    if (AnoPodkladu(r, "TisknoutJamy")) {
      std::vector<tRadekReportu> jamy;
      Integer celkem = 0;
      for (size_t j = 0; j < SJamyVelikost.size(); ++j) {
        // No filter is needed as with the stakes, since an entry exists only because some row
        // brought it. A stored 125 prints as 0.125 m³.
        jamy.push_back({{QString::number(SJamyPocet[j])}, {QStringLiteral("x")},
                        {CisloReportu("%2.3n", SJamyVelikost[j] / 1000.0) + QStringLiteral(" m³")}});
        celkem += SJamyPocet[j];
      }
      html += Cast(t.Text(t.Jamy), souhrnne, jamy, {{QString::number(celkem)}, {}, {t.Text(t.CelkemJamy)}});
    }

    // The mulch per material.
    if (!DejPromennouReportu(r, QStringLiteral("Mulcovani")).isEmpty()) {
      std::vector<tRadekReportu> mulc;
      Integer mista = 0;
      Double plocha = 0, objem = 0;
      for (Integer m = 0; m < Podklady.Mulcovani.Count(); ++m) {
        const tMulcovaniPolozka& p = Podklady.Mulcovani[m];
        mulc.push_back({{p.Material()}, {QString::number(p.Pocet())}, {CisloReportu("%2.2n", p.Plocha())},
                        {CisloReportu("%2.3n", p.Objem())}});
        // The sums are gathered from the items' own values in the same pass, so places, area and
        // volume cover exactly the rows listed.
        mista += p.Pocet();
        plocha += p.Plocha();
        objem += p.Objem();
      }
      html += Cast(t.Text(t.Mulcovani),
                   {{t.Text(QT_TRANSLATE_NOOP("PodkladyProRozpocetRep", "Mulčovací materiál")), false, 40},
                    {t.Text(QT_TRANSLATE_NOOP("PodkladyProRozpocetRep", "Počet míst")), true, 20},
                    {t.Text(QT_TRANSLATE_NOOP("PodkladyProRozpocetRep", "Plocha [m²]")), true, 20},
                    {t.Text(QT_TRANSLATE_NOOP("PodkladyProRozpocetRep", "Objem [m³]")), true, 20}},
                   mulc,
                   {{t.Text(t.Celkem)},
                    {QString::number(mista)},
                    {CisloReportu("%2.2f", plocha)},
                    {CisloReportu("%2.3f", objem)}});
    }
    // setHtml replaces the previous content, and html starts afresh on each run, so building again
    // does not append a second copy.
    r.Dokument.setHtml(html);
  };
}

// The report is local to this call and its builder points to this object, so both stay alive while
// ZobrazReportVNahledu runs.
void tPodkladyProRozpocetRep::Tisk() {
  tReport report;
  Priprav(report);
  ZobrazReportVNahledu(report, true, 1);
}
