#include "printing/SeznamRostlinRep.h"
#include "printing/TextyReportu.h"

#include "core/Format.h"
#include "core/Konfigurace.h"
#include "databanks/CislovaniRostlin.h"
#include "databanks/Drevina.h"
#include "databanks/Dreviny.h"
#include "elements/LegendaRostlin.h"
#include "elements/RostlinaObjSeznamy.h"
#include "printing/FotkyVSeznamuRostlin.h"
#include "printing/NahledReportu.h"
#include "printing/ReportTabulky.h"
#include "project/Projekt.h"

#include <QDateTime>
#include <QFileInfo>

#include <array>

namespace {

struct tTextySeznamuRostlin : tTextyReportu {
  const char *Titul, *Projekt, *Cislo, *Nazev, *Nove, *Stavajici, *Celkem, *Soucet, *CelkovySoucet;
};

constexpr tTextySeznamuRostlin CeskySeznamu{
    {"SeznamRostlinRep"},
    QT_TRANSLATE_NOOP("SeznamRostlinRep", "Seznam rostlin použitých v projektu"),
    QT_TRANSLATE_NOOP("SeznamRostlinRep", "Projekt:"),
    QT_TRANSLATE_NOOP("SeznamRostlinRep", "Číslo"),
    QT_TRANSLATE_NOOP("SeznamRostlinRep", "Název rostliny"),
    QT_TRANSLATE_NOOP("SeznamRostlinRep", "Nové"),
    QT_TRANSLATE_NOOP("SeznamRostlinRep", "Stávající"),
    QT_TRANSLATE_NOOP("SeznamRostlinRep", "Celkem"),
    QT_TRANSLATE_NOOP("SeznamRostlinRep", "Součet:"),
    QT_TRANSLATE_NOOP("SeznamRostlinRep", "Celkový součet:")};
constexpr tTextySeznamuRostlin SlovenskySeznamu{{nullptr},
                                                "Zoznam rastlín použitých v projekte",  // NOI18N
                                                "Projekt:",                             // NOI18N
                                                "Číslo",                                // NOI18N
                                                "Názov rastliny",                       // NOI18N
                                                "Nové",                                 // NOI18N
                                                "Jestvujúce",                           // NOI18N
                                                "Celkom",                               // NOI18N
                                                "Suma:",                                // NOI18N
                                                "Celková suma:"};                       // NOI18N

// A flag variable with its declared default for a variable not set.
bool AnoSeznamu(const tReport& r, const char* aJmeno, bool aVychozi = true) {
  const QString hodnota = DejPromennouReportu(r, QString::fromLatin1(aJmeno));
  return hodnota.isEmpty() ? aVychozi : hodnota == QLatin1String("y");
}

// Counts print with thousands separators; none prints "-".
QString Pocet(int64_t aPocet) {
  return aPocet == 0 ? QStringLiteral("-") : Format(QStringLiteral("%2.0n"), {static_cast<double>(aPocet)});
}

constexpr std::array<const char*, 3> PolePoctu = {"PocetNovych", "PocetStavajicich", "PocetCelkem"};
constexpr std::array<const char*, 3> PromennePoctu = {"TisknoutNove", "TisknoutStavajici", "TisknoutCelkem"};

// The sums of the count columns shown, under a label in the name column.
tRadekReportu RadekSouctu(const QString& aPopis, const std::array<int64_t, 3>& aSoucty, const std::array<bool, 3>& aSloupce) {
  tRadekReportu radek{{QString(), -1, -1, 1, true}, {aPopis, -1, -1, 1, true}};
  for (size_t i = 0; i < aSloupce.size(); ++i)
    if (aSloupce[i]) radek.push_back({Pocet(aSoucty[i]), -1, -1, 1, true});
  return radek;
}

// The share of the table's width that the number column takes, in per cent.
constexpr int SirkaSloupceCisla = 10;

}  // namespace

TSeznamRostlinRep::TSeznamRostlinRep() : Pasy(std::make_unique<tPasyFotekVDokumentu>()) {}

TSeznamRostlinRep::~TSeznamRostlinRep() = default;

void TSeznamRostlinRep::Priprav(const tLegenda& aLegenda, const tProjekt& aProjekt) {
  Leg = &aLegenda;
  Pr = &aProjekt;
  Skupiny = aProjekt.Cislovani->PoSkupinach;
  tReport& r = frxSeznamRostlin;
  if (Konfigurace().JazykSestavy == 1) NastavPromennouReportu(r, QStringLiteral("Jazyk"), QStringLiteral("SK"));
  NastavPromennouReportu(r, QStringLiteral("Projekt"),
                         aLegenda.NazevProjektuBezCesty ? QFileInfo(aProjekt.NazevSouboru).fileName() : aProjekt.NazevSouboru);
  NastavPromennouReportuAnoNe(r, QStringLiteral("TisknoutNazev"), aLegenda.Nazev);
  NastavPromennouReportuAnoNe(r, QStringLiteral("TisknoutSkupiny"), Skupiny);
  NastavPromennouReportuAnoNe(r, QStringLiteral("ZkratkyNazvu"), aProjekt.Cislovani->PouzivatZkratky);
  NastavPromennouReportuAnoNe(r, QStringLiteral("TisknoutNazev2"), aLegenda.Nazvoslovi == nlOboji);
  NastavPromennouReportuAnoNe(r, QStringLiteral("TisknoutPoznamky"), aLegenda.Popisy);
  NastavPromennouReportuAnoNe(r, QStringLiteral("TisknoutNove"), aLegenda.TisknoutNove);
  NastavPromennouReportuAnoNe(r, QStringLiteral("TisknoutStavajici"), aLegenda.TisknoutStavajici);
  NastavPromennouReportuAnoNe(r, QStringLiteral("TisknoutCelkem"), aLegenda.TisknoutCelkem);
  NastavPromennouReportu(r, QStringLiteral("Pismo"), aLegenda.Pismo);
  r.Nazev = CeskySeznamu.Text(CeskySeznamu.Titul);
  r.Sestav = [this](tReport& aReport) {
    const tTextySeznamuRostlin& t =
        DejPromennouReportu(aReport, QStringLiteral("Jazyk")) == QLatin1String("SK") ? SlovenskySeznamu : CeskySeznamu;
    QString pismo = DejPromennouReportu(aReport, QStringLiteral("Pismo"));
    if (pismo.isEmpty()) pismo = PismoReportu;
    const bool zkratky = AnoSeznamu(aReport, "ZkratkyNazvu", false), skupiny = AnoSeznamu(aReport, "TisknoutSkupiny"),
               nazev2 = AnoSeznamu(aReport, "TisknoutNazev2"), poznamky = AnoSeznamu(aReport, "TisknoutPoznamky");
    std::array<bool, 3> sloupce{};
    for (size_t i = 0; i < sloupce.size(); ++i) sloupce[i] = AnoSeznamu(aReport, PromennePoctu[i]);
    const bool soucty = sloupce[0] || sloupce[1] || sloupce[2];

    std::vector<tSloupecReportu> hlavicka{
        {t.Text(zkratky ? QT_TRANSLATE_NOOP("SeznamRostlinRep", "Zkratka") : t.Cislo), !zkratky, SirkaSloupceCisla},
        {t.Text(t.Nazev), false, 0}};
    const char* nadpisyPoctu[] = {t.Nove, t.Stavajici, t.Celkem};
    for (size_t i = 0; i < sloupce.size(); ++i)
      if (sloupce[i]) hlavicka.push_back({t.Text(nadpisyPoctu[i]), true, 11});
    const int pocetSloupcu = static_cast<int>(hlavicka.size());

    // The bands lie under the name and count columns, within their cells' padding.
    const double sirkaPasu =
        aReport.Rozvrzeni.paintRect(QPageLayout::Millimeter).width() * (100 - SirkaSloupceCisla) / 100.0 - 2;
    Pasy->Pasy.clear();
    std::vector<tRadekReportu> radky;
    std::array<int64_t, 3> skupina{}, celkem{};
    QString nazevSkupiny;
    const auto hodnota = [this](Integer n, const char* aPole) {
      QVariant v;
      frxDbSeznamRostlinGetValue(n, QString::fromLatin1(aPole), v);
      return v;
    };
    Integer n = 0;
    for (; !frxDbSeznamRostlinCheckEOF(n); ++n) {
      const QString s = hodnota(n, "Skupina").toString();
      if (skupiny && (n == 0 || s != nazevSkupiny)) {
        if (n > 0 && soucty) radky.push_back(RadekSouctu(t.Text(t.Soucet), skupina, sloupce));
        radky.push_back({{s, -1, -1, pocetSloupcu, true}});
        nazevSkupiny = s;
        skupina = {};
      }
      QString nazev = hodnota(n, "Nazev1").toString();
      const QString druhy = hodnota(n, "Nazev2").toString(), poznamka = hodnota(n, "Poznamky").toString();
      if (nazev2 && !druhy.isEmpty()) nazev += QLatin1Char('\n') + druhy;
      if (poznamky && !poznamka.isEmpty()) nazev += QLatin1Char('\n') + poznamka;
      tRadekReportu radek{{hodnota(n, "Cislo").toString()}, {nazev}};
      for (size_t i = 0; i < sloupce.size(); ++i) {
        const int64_t pocet = hodnota(n, PolePoctu[i]).toLongLong();
        skupina[i] += pocet;
        celkem[i] += pocet;
        if (sloupce[i]) radek.push_back({Pocet(pocet)});
      }
      radky.push_back(std::move(radek));
      tPasFotek pas = PridejFotkyRostliny(Leg->Radky[size_t(n)].Rost, sirkaPasu);
      if (pas.VyskaMm > 0) {
        tBunkaReportu fotky{QString(), -1, -1, pocetSloupcu - 1};
        fotky.Obrazek = tPasyFotekVDokumentu::ZnackaPasu(Pasy->Pasy.size());
        fotky.VelikostObrazku = QSizeF(pas.SirkaMm, pas.VyskaMm) / 25.4 * 96;
        radky.push_back({{QString()}, fotky});
        Pasy->Pasy.push_back(std::move(pas));
      }
    }
    if (skupiny && n > 0 && soucty) radky.push_back(RadekSouctu(t.Text(t.Soucet), skupina, sloupce));

    QString html = HtmlTitulReportu(t.Text(t.Titul), pismo);
    if (AnoSeznamu(aReport, "TisknoutNazev"))
      html += HtmlOdstavecReportu(t.Text(t.Projekt) + QLatin1Char(' ') +
                                      DejPromennouReportu(aReport, QStringLiteral("Projekt")) + QStringLiteral("    ") +
                                      QDateTime::currentDateTime().toString(QStringLiteral("d.M.yyyy H:mm")),
                                  pismo);
    html += QStringLiteral("<hr>") +
            HtmlTabulkaReportu(hlavicka, radky,
                               soucty ? RadekSouctu(t.Text(t.CelkovySoucet), celkem, sloupce) : tRadekReportu{}, pismo);
    aReport.Dokument.setHtml(html);
    Pasy->VlozPasy(aReport.Dokument);
  };
}

void TSeznamRostlinRep::Tisk(const tLegenda& aLegenda, const tProjekt& aProjekt) {
  Priprav(aLegenda, aProjekt);
  ZobrazReportVNahledu(frxSeznamRostlin, true, 1);
}

Boolean TSeznamRostlinRep::frxDbSeznamRostlinCheckEOF(Integer aZaznam) const {
  return !Leg || aZaznam >= static_cast<Integer>(Leg->Radky.size());
}

void TSeznamRostlinRep::frxDbSeznamRostlinGetValue(Integer aZaznam, const QString& aPole, QVariant& aHodnota) const {
  if (!Leg || !Pr || aZaznam < 0 || aZaznam >= static_cast<Integer>(Leg->Radky.size())) return;
  const tRadekLegendyObj& r = Leg->Radky[static_cast<size_t>(aZaznam)];
  const tDrevina* d = Dreviny ? Dreviny->RStrom_P(r.Rost, Pr->DrevinyMale.get()) : nullptr;
  if (aPole == QLatin1String("Skupina"))
    aHodnota = Skupiny && d ? d->DejNazevKategorie() : QString();
  else if (aPole == QLatin1String("Cislo"))
    aHodnota = r.CisloNeboZkratka(Pr->Cislovani->PouzivatZkratky);
  else if (aPole == QLatin1String("Nazev1"))
    aHodnota = Leg->Nazvoslovi == nlCeske ? r.Ces : r.Lat;
  else if (aPole == QLatin1String("Nazev2"))
    aHodnota = r.Ces;
  else if (aPole == QLatin1String("PocetNovych"))
    aHodnota = static_cast<qlonglong>(r.Nove);
  else if (aPole == QLatin1String("PocetStavajicich"))
    aHodnota = static_cast<qlonglong>(r.Stavajici);
  else if (aPole == QLatin1String("PocetCelkem"))
    aHodnota = static_cast<qlonglong>(r.Nove + r.Stavajici);
  else if (aPole == QLatin1String("Poznamky")) {
    const QString poznamka = Leg->DejPoznamku(r.Rost);
    aHodnota = poznamka.isEmpty() ? QVariant() : QVariant(poznamka);
  }
  else if (aPole == QLatin1String("Fotky"))
    aHodnota = QString();
}

tPasFotek TSeznamRostlinRep::PridejFotkyRostliny(SmallInt aRost, double aSirkaMm) const {
  if (!Leg || !Pr || !Leg->TisknoutFotky || Leg->FotoPotlacitTaxony->IndexOf(aRost) >= 0) return {};
  const Integer limitFotek = Leg->FotoTypLimitu == 1 ? Leg->FotoMaxPocetFotek : -1;
  const Integer limitRadku = Leg->FotoTypLimitu == 2 ? Leg->FotoMaxPocetRadku : -1;
  const tListOfFotka fotky =
      DejFotkyRostliny(aRost, Pr->DrevinyMale.get(), Leg->FotoTvl, Leg->FotoJehlicnany, Leg->FotoVlastni,
                       Leg->DejPovoleneTypyFotek(), Leg->FotoPotlacitFotky.get(), limitFotek);
  return SestavPasFotek(fotky, Leg->FotoVyskaMm, aSirkaMm, limitFotek, limitRadku, NactiFotkuPasu);
}
