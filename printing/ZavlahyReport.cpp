#include "printing/ZavlahyReport.h"
#include "printing/TextyReportu.h"

#include "core/Format.h"
#include "core/Konfigurace.h"
#include "databanks/ZavlahySouhrny.h"
#include "elements/PopiskyZavlahy.h"
#include "printing/Report.h"
#include "printing/ReportTabulky.h"

namespace {

struct tTextyReportuZavlah {
  const char16_t *Titul, *Postrikovace, *Sekce, *Pocet, *Vyrobce, *Model, *Cena, *CenaCelkem, *Celkem, *Potrubi,
      *SekcePotrubi, *Delka, *Prumer;
};

constexpr tTextyReportuZavlah CeskyZavlah{u"Seznam prvků závlah", u"Postřikovače", u"Sekce",      u"Počet",
                                    u"Výrobce",             u"Model",        u"Cena",       u"Cena celkem",
                                    u"Celkem:",             u"Potrubí",      u"Sekce",      u"Délka [m]",
                                    u"Průměr potrubí [\"]"};
constexpr tTextyReportuZavlah SlovenskyZavlah{u"Zoznam prvkov závlah", u"Postrekovače", u"Sekcia",      u"Počet",
                                        u"Výrobca",              u"Model",        u"Cena",        u"Cena celkom",
                                        u"Celkom:",              u"Potrubie",     u"Sekcia",      u"Dĺžka (m)",
                                        u"Priemer potrubia (\")"};


struct tDataReportuZavlah {
  const tZavlahySouhrnPostrikovacu& Postrikovace;
  const tZavlahySouhrnVsechPotrubi& Potrubi;
  const tZavlahySouhrnVsechSekci& Sekce;
  const tOznaceniZavlah& Oznaceni;

  tBunkaReportu Barva(const QString& aSekce) const { return BunkaBarvyBgra(Oznaceni.DejBarvuSekceBgra(aSekce)); }
};

QString CastPostrikovace(const tDataReportuZavlah& d, const tTextyReportuZavlah& t) {
  std::vector<tRadekReportu> radky;
  Integer pocet = 0;
  double cenaCelkem = 0;
  for (const tZavlahySouhrnPostrikovac& p : d.Postrikovace.Polozky) {
    const bool cena = p.Cena > 0;
    radky.push_back({d.Barva(p.Sekce), {IntToStr(p.Pocet)}, {p.Sekce}, {p.Vyrobce}, {p.Model},
                     {cena ? CisloReportu("%.2n", p.Cena) : QString()}, {cena ? CisloReportu("%.2n", p.Cena * p.Pocet) : QString()}});
    pocet += p.Pocet;
    if (cena) cenaCelkem += p.Cena * p.Pocet;
  }
  return HtmlNadpisReportu(TextReportu(t.Postrikovace)) +
         HtmlTabulkaReportu({{QString(), false, 4}, {TextReportu(t.Pocet), true, 8}, {TextReportu(t.Sekce), false, 16},
                             {TextReportu(t.Vyrobce), false, 18}, {TextReportu(t.Model), false, 24}, {TextReportu(t.Cena), true, 14},
                             {TextReportu(t.CenaCelkem), true, 16}},
                            radky, {{}, {IntToStr(pocet)}, {TextReportu(t.Celkem)}, {}, {}, {}, {CisloReportu("%.2n", cenaCelkem)}});
}

QString CastPotrubi(const tDataReportuZavlah& d, const tTextyReportuZavlah& t) {
  std::vector<tRadekReportu> radky;
  double delka = 0;
  for (const tZavlahySouhrnPotrubi& p : d.Potrubi.Polozky) {
    radky.push_back({d.Barva(p.Sekce), {CisloReportu("%2.1n", p.Delka)}, {p.Sekce}, {CisloReportu("%2.2n", p.PrumerPotrubi)}});
    delka += p.Delka;
  }
  return HtmlNadpisReportu(TextReportu(t.Potrubi)) +
         HtmlTabulkaReportu({{QString(), false, 4}, {TextReportu(t.Delka), true, 20}, {TextReportu(t.SekcePotrubi), false, 46},
                             {TextReportu(t.Prumer), true, 30}},
                            radky, {{}, {CisloReportu("%2.1n", delka)}, {TextReportu(t.Celkem)}, {}});
}

// The section part has Czech headings in either language.
QString CastSekce(const tDataReportuZavlah& d) {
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
  return HtmlNadpisReportu(QStringLiteral("Sekce")) +
         HtmlTabulkaReportu({{QString(), false, 4}, {QStringLiteral("Průtok [m³/hod.]"), true, 22},
                             {QStringLiteral("Sekce"), false, 30}, {QStringLiteral("Počet postřikovačů"), true, 22},
                             {QStringLiteral("Délka potrubí [m]"), true, 22}},
                            radky,
                            {{}, {CisloReportu("%2.3n", prutok)}, {QStringLiteral("Celkem:")}, {IntToStr(pocet)},
                             {CisloReportu("%2.1n", delka)}});
}

}  // namespace

void PripravReportZavlah(tReport& aReport, const tZavlahySouhrnPostrikovacu& aPostrikovace,
                         const tZavlahySouhrnVsechPotrubi& aPotrubi, const tZavlahySouhrnVsechSekci& aSekce,
                         const tOznaceniZavlah& aOznaceni) {
  if (Konfigurace().JazykSestavy == 1) NastavPromennouReportu(aReport, QStringLiteral("Jazyk"), QStringLiteral("SK"));
  const tDataReportuZavlah data{aPostrikovace, aPotrubi, aSekce, aOznaceni};
  aReport.Nazev = TextReportu(CeskyZavlah.Titul);
  aReport.Sestav = [data](tReport& r) {
    const tTextyReportuZavlah& t = DejPromennouReportu(r, QStringLiteral("Jazyk")) == QLatin1String("SK") ? SlovenskyZavlah : CeskyZavlah;
    r.Dokument.setHtml(HtmlTitulReportu(TextReportu(t.Titul)) + CastPostrikovace(data, t) + CastPotrubi(data, t) + CastSekce(data));
  };
}
