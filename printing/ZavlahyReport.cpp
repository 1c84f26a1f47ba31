#include "printing/ZavlahyReport.h"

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

constexpr tTextyReportuZavlah Cesky{u"Seznam prvků závlah", u"Postřikovače", u"Sekce",      u"Počet",
                                    u"Výrobce",             u"Model",        u"Cena",       u"Cena celkem",
                                    u"Celkem:",             u"Potrubí",      u"Sekce",      u"Délka [m]",
                                    u"Průměr potrubí [\"]"};
constexpr tTextyReportuZavlah Slovensky{u"Zoznam prvkov závlah", u"Postrekovače", u"Sekcia",      u"Počet",
                                        u"Výrobca",              u"Model",        u"Cena",        u"Cena celkom",
                                        u"Celkom:",              u"Potrubie",     u"Sekcia",      u"Dĺžka (m)",
                                        u"Priemer potrubia (\")"};

QString T(const char16_t* aText) { return QString::fromUtf16(aText); }
QString Cislo(const char* aFormat, double aHodnota) { return Format(QString::fromLatin1(aFormat), {aHodnota}); }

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
                     {cena ? Cislo("%.2n", p.Cena) : QString()}, {cena ? Cislo("%.2n", p.Cena * p.Pocet) : QString()}});
    pocet += p.Pocet;
    if (cena) cenaCelkem += p.Cena * p.Pocet;
  }
  return HtmlNadpisReportu(T(t.Postrikovace)) +
         HtmlTabulkaReportu({{QString(), false, 4}, {T(t.Pocet), true, 8}, {T(t.Sekce), false, 16},
                             {T(t.Vyrobce), false, 18}, {T(t.Model), false, 24}, {T(t.Cena), true, 14},
                             {T(t.CenaCelkem), true, 16}},
                            radky, {{}, {IntToStr(pocet)}, {T(t.Celkem)}, {}, {}, {}, {Cislo("%.2n", cenaCelkem)}});
}

QString CastPotrubi(const tDataReportuZavlah& d, const tTextyReportuZavlah& t) {
  std::vector<tRadekReportu> radky;
  double delka = 0;
  for (const tZavlahySouhrnPotrubi& p : d.Potrubi.Polozky) {
    radky.push_back({d.Barva(p.Sekce), {Cislo("%2.1n", p.Delka)}, {p.Sekce}, {Cislo("%2.2n", p.PrumerPotrubi)}});
    delka += p.Delka;
  }
  return HtmlNadpisReportu(T(t.Potrubi)) +
         HtmlTabulkaReportu({{QString(), false, 4}, {T(t.Delka), true, 20}, {T(t.SekcePotrubi), false, 46},
                             {T(t.Prumer), true, 30}},
                            radky, {{}, {Cislo("%2.1n", delka)}, {T(t.Celkem)}, {}});
}

// The section part has Czech headings in either language.
QString CastSekce(const tDataReportuZavlah& d) {
  std::vector<tRadekReportu> radky;
  double prutok = 0, delka = 0;
  Integer pocet = 0;
  for (const tZavlahySouhrnJednaSekce& s : d.Sekce.Polozky) {
    radky.push_back({d.Barva(s.Sekce), {Cislo("%2.3n", s.PrutokCelkem)}, {s.Sekce}, {IntToStr(s.PocetPostrikovacuCelkem)},
                     {Cislo("%2.1n", s.DelkaPotrubi)}});
    prutok += s.PrutokCelkem;
    pocet += s.PocetPostrikovacuCelkem;
    delka += s.DelkaPotrubi;
  }
  return HtmlNadpisReportu(QStringLiteral("Sekce")) +
         HtmlTabulkaReportu({{QString(), false, 4}, {QStringLiteral("Průtok [m³/hod.]"), true, 22},
                             {QStringLiteral("Sekce"), false, 30}, {QStringLiteral("Počet postřikovačů"), true, 22},
                             {QStringLiteral("Délka potrubí [m]"), true, 22}},
                            radky,
                            {{}, {Cislo("%2.3n", prutok)}, {QStringLiteral("Celkem:")}, {IntToStr(pocet)},
                             {Cislo("%2.1n", delka)}});
}

}  // namespace

void PripravReportZavlah(tReport& aReport, const tZavlahySouhrnPostrikovacu& aPostrikovace,
                         const tZavlahySouhrnVsechPotrubi& aPotrubi, const tZavlahySouhrnVsechSekci& aSekce,
                         const tOznaceniZavlah& aOznaceni) {
  if (Konfigurace().JazykSestavy == 1) NastavPromennouReportu(aReport, QStringLiteral("Jazyk"), QStringLiteral("SK"));
  const tDataReportuZavlah data{aPostrikovace, aPotrubi, aSekce, aOznaceni};
  aReport.Nazev = T(Cesky.Titul);
  aReport.Sestav = [data](tReport& r) {
    const tTextyReportuZavlah& t = DejPromennouReportu(r, QStringLiteral("Jazyk")) == QLatin1String("SK") ? Slovensky : Cesky;
    r.Dokument.setHtml(HtmlTitulReportu(T(t.Titul)) + CastPostrikovace(data, t) + CastPotrubi(data, t) + CastSekce(data));
  };
}
