/*
 * Turns the three irrigation summaries into a printable HTML report. PripravReportZavlah only
 * names the report and stores a builder in it; the summaries are read when that builder runs. It
 * picks the Czech or Slovak texts by a report variable and joins the title, sprinklers, pipes and
 * sections in that order. Each part makes one row per item, adds up its totals on the way and ends
 * with a total row. Cells belong to columns by position alone.
 */
#include "printing/ZavlahyReport.h"
#include "printing/TextyReportu.h"

#include "core/Format.h"
#include "core/Konfigurace.h"
#include "databanks/ZavlahySouhrny.h"
#include "elements/PopiskyZavlahy.h"
#include "printing/Report.h"
#include "printing/ReportTabulky.h"

namespace {

// Both text tables below fill these fields by position, so a new field must be added at the same
// place in each. A swapped pair would still compile and print under the wrong heading.
struct tTextyReportuZavlah : tTextyReportu {
  const char *Titul, *Postrikovace, *Sekce, *Pocet, *Vyrobce, *Model, *Cena, *CenaCelkem, *Celkem, *Potrubi,
      *SekcePotrubi, *Delka, *Prumer;
};

// QT_TRANSLATE_NOOP leaves the literal unchanged and only marks it for Qt's translation tools. The
// context in the marks has to match the one given to the base in the first braces.
constexpr tTextyReportuZavlah CeskyZavlah{{"ZavlahyReport"},
                                          QT_TRANSLATE_NOOP("ZavlahyReport", "Seznam prvků závlah"),
                                          QT_TRANSLATE_NOOP("ZavlahyReport", "Postřikovače"),
                                          QT_TRANSLATE_NOOP("ZavlahyReport", "Sekce"),
                                          QT_TRANSLATE_NOOP("ZavlahyReport", "Počet"),
                                          QT_TRANSLATE_NOOP("ZavlahyReport", "Výrobce"),
                                          QT_TRANSLATE_NOOP("ZavlahyReport", "Model"),
                                          QT_TRANSLATE_NOOP("ZavlahyReport", "Cena"),
                                          QT_TRANSLATE_NOOP("ZavlahyReport", "Cena celkem"),
                                          QT_TRANSLATE_NOOP("ZavlahyReport", "Celkem:"),
                                          QT_TRANSLATE_NOOP("ZavlahyReport", "Potrubí"),
                                          QT_TRANSLATE_NOOP("ZavlahyReport", "Sekce"),
                                          QT_TRANSLATE_NOOP("ZavlahyReport", "Délka [m]"),
                                          QT_TRANSLATE_NOOP("ZavlahyReport", "Průměr potrubí [\"]")};
// These texts are final and not marked for translation, and the base gets a null pointer in place
// of a context.
constexpr tTextyReportuZavlah SlovenskyZavlah{{nullptr},
                                              "Zoznam prvkov závlah",    // NOI18N
                                              "Postrekovače",            // NOI18N
                                              "Sekcia",                  // NOI18N
                                              "Počet",                   // NOI18N
                                              "Výrobca",                 // NOI18N
                                              "Model",                   // NOI18N
                                              "Cena",                    // NOI18N
                                              "Cena celkom",             // NOI18N
                                              "Celkom:",                 // NOI18N
                                              "Potrubie",                // NOI18N
                                              "Sekcia",                  // NOI18N
                                              "Dĺžka (m)",               // NOI18N
                                              "Priemer potrubia (\")"};  // NOI18N

// Holds references only, so copying it is cheap but does not keep the summaries or the markings
// alive.
struct tDataReportuZavlah {
  const tZavlahySouhrnPostrikovacu& Postrikovace;
  const tZavlahySouhrnVsechPotrubi& Potrubi;
  const tZavlahySouhrnVsechSekci& Sekce;
  const tOznaceniZavlah& Oznaceni;

  // Makes the coloured cell that starts each item row in all three parts.
  tBunkaReportu Barva(const QString& aSekce) const { return BunkaBarvyBgra(Oznaceni.DejBarvuSekceBgra(aSekce)); }
};

// Items without a price count in the number of pieces but add nothing to the money total. Three
// pieces at 120 and two without a price give 5 pieces and 360.
QString CastPostrikovace(const tDataReportuZavlah& d, const tTextyReportuZavlah& t) {
  std::vector<tRadekReportu> radky;
  Integer pocet = 0;
  double cenaCelkem = 0;
  for (const tZavlahySouhrnPostrikovac& p : d.Postrikovace.Polozky) {
    const bool cena = p.Cena > 0;
    // The order must follow the column list below. It differs from the table on the screen: here
    // the count comes before the section.
    radky.push_back({d.Barva(p.Sekce), {IntToStr(p.Pocet)}, {p.Sekce}, {p.Vyrobce}, {p.Model},
                     {cena ? CisloReportu("%.2n", p.Cena) : QString()}, {cena ? CisloReportu("%.2n", p.Cena * p.Pocet) : QString()}});
    pocet += p.Pocet;
    if (cena) cenaCelkem += p.Cena * p.Pocet;
  }
  return HtmlNadpisReportu(t.Text(t.Postrikovace)) +
         HtmlTabulkaReportu(
             {{QString(), false, 4},
              {t.Text(t.Pocet), true, 8},
              {t.Text(t.Sekce), false, 16},
              {t.Text(t.Vyrobce), false, 18},
              {t.Text(t.Model), false, 24},
              {t.Text(t.Cena), true, 14},
              {t.Text(t.CenaCelkem), true, 16}},
             radky, {{}, {IntToStr(pocet)}, {t.Text(t.Celkem)}, {}, {}, {}, {CisloReportu("%.2n", cenaCelkem)}});
}

// Only the lengths are added up; a sum of diameters would mean nothing, so that cell of the total
// row stays empty.
QString CastPotrubi(const tDataReportuZavlah& d, const tTextyReportuZavlah& t) {
  std::vector<tRadekReportu> radky;
  double delka = 0;
  for (const tZavlahySouhrnPotrubi& p : d.Potrubi.Polozky) {
    radky.push_back({d.Barva(p.Sekce), {CisloReportu("%2.1n", p.Delka)}, {p.Sekce}, {CisloReportu("%2.2n", p.PrumerPotrubi)}});
    // Adds the unrounded length, so the total can differ from the sum of the printed rows: two
    // lengths of 0.04 print as 0.0 each, but their total as 0.1.
    delka += p.Delka;
  }
  return HtmlNadpisReportu(t.Text(t.Potrubi)) +
         HtmlTabulkaReportu({{QString(), false, 4},
                             {t.Text(t.Delka), true, 20},
                             {t.Text(t.SekcePotrubi), false, 46},
                             {t.Text(t.Prumer), true, 30}},
                            radky, {{}, {CisloReportu("%2.1n", delka)}, {t.Text(t.Celkem)}, {}});
}

// The section part has Czech headings in either language.
QString CastSekce(const tDataReportuZavlah& d) {
  // Flow, sprinkler count and pipe length are each totalled over the sections. The number of
  // sprinklers without flow, which the window shows, is not printed here.
  std::vector<tRadekReportu> radky;
  double prutok = 0, delka = 0;
  Integer pocet = 0;
  for (const tZavlahySouhrnJednaSekce& s : d.Sekce.Polozky) {
    radky.push_back({d.Barva(s.Sekce), {CisloReportu("%2.3n", s.PrutokCelkem)}, {s.Sekce}, {IntToStr(s.PocetPostrikovacuCelkem)},
                     {CisloReportu("%2.1n", s.DelkaPotrubi)}});
    prutok += s.PrutokCelkem;
    pocet += s.PocetPostrikovacuCelkem;
    delka += s.DelkaPotrubi;
  }
  // With no text table passed in, the headings are translated right here, by the translators
  // installed at the time the report is built.
  return HtmlNadpisReportu(QCoreApplication::translate("ZavlahyReport", "Sekce")) +
         HtmlTabulkaReportu({{QString(), false, 4},
                             {QCoreApplication::translate("ZavlahyReport", "Průtok [m³/hod.]"), true, 22},
                             {QCoreApplication::translate("ZavlahyReport", "Sekce"), false, 30},
                             {QCoreApplication::translate("ZavlahyReport", "Počet postřikovačů"), true, 22},
                             {QCoreApplication::translate("ZavlahyReport", "Délka potrubí [m]"), true, 22}},
                            radky,
                            {{},
                             {CisloReportu("%2.3n", prutok)},
                             {QCoreApplication::translate("ZavlahyReport", "Celkem:")},
                             {IntToStr(pocet)},
                             {CisloReportu("%2.1n", delka)}});
}

}  // namespace

// The summaries and the markings are kept by reference, so they must outlive every later call of
// aReport.Sestav.
void PripravReportZavlah(tReport& aReport, const tZavlahySouhrnPostrikovacu& aPostrikovace,
                         const tZavlahySouhrnVsechPotrubi& aPotrubi, const tZavlahySouhrnVsechSekci& aSekce,
                         const tOznaceniZavlah& aOznaceni) {
  // Only the value 1 sets the variable. With any other, a language already stored in the report
  // stays as it was.
  if (Konfigurace().JazykSestavy == 1) NastavPromennouReportu(aReport, QStringLiteral("Jazyk"), QStringLiteral("SK"));
  const tDataReportuZavlah data{aPostrikovace, aPotrubi, aSekce, aOznaceni};
  // The name comes from the Czech table even for a Slovak report; only the title inside the
  // document follows the language.
  aReport.Nazev = CeskyZavlah.Text(CeskyZavlah.Titul);
  // Captured by value because the local struct ends with this function, while the builder runs
  // later.
  aReport.Sestav = [data](tReport& r) {
    // The language is looked up at each build, so changing the variable takes effect the next time
    // Sestav runs. Anything but SK, including an unset variable, gives Czech.
    const tTextyReportuZavlah& t = DejPromennouReportu(r, QStringLiteral("Jazyk")) == QLatin1String("SK") ? SlovenskyZavlah : CeskyZavlah;
    r.Dokument.setHtml(HtmlTitulReportu(t.Text(t.Titul)) + CastPostrikovace(data, t) + CastPotrubi(data, t) +
                       CastSekce(data));
  };
}
