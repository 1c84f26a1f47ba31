#include "printing/PrehledKveteniReport.h"

#include "core/Barvy.h"
#include "core/Konfigurace.h"
#include "databanks/CislovaniRostlin.h"
#include "databanks/Dreviny.h"
#include "printing/Report.h"
#include "printing/ReportTabulky.h"
#include "project/NastaveniProjektu.h"
#include "project/PrehledKveteni.h"
#include "project/Projekt.h"

#include <QDateTime>
#include <QFileInfo>
#include <QCoreApplication>

namespace {

bool AnoKveteni(const tReport& r, const char* aJmeno) { return DejPromennouReportu(r, QString::fromLatin1(aJmeno)) != QLatin1String("n"); }

}  // namespace

void PripravReportKveteni(tReport& aReport, const tPrehledKveteni& aPrehled, const tPrehledKveteni_Nastaveni& n,
                          const tProjekt& aProjekt) {
  if (Konfigurace().JazykSestavy == 1) NastavPromennouReportu(aReport, QStringLiteral("Jazyk"), QStringLiteral("SK"));
  NastavPromennouReportu(aReport, QStringLiteral("Znak"), n.ZnakKveteni);
  NastavPromennouReportu(aReport, QStringLiteral("BarvaRamecku"), QString::number(PrevedBgraNaBarvu(n.BarvaOhraniceniBgra)));
  NastavPromennouReportu(aReport, QStringLiteral("BarvaTabulky"), QString::number(PrevedBgraNaBarvu(n.BarvaTabulkyBgra)));
  NastavPromennouReportuAnoNe(aReport, QStringLiteral("UvadetCislo"), n.UvadetCislo);
  NastavPromennouReportuAnoNe(aReport, QStringLiteral("UvadetVysku"), n.UvadetVysku);
  NastavPromennouReportuAnoNe(aReport, QStringLiteral("UvadetStanovistniOkruhy"), n.UvadetStanovistniOkruhy);
  NastavPromennouReportu(aReport, QStringLiteral("Projekt"), QFileInfo(aProjekt.NazevSouboru).fileName());
  const bool zkratky = aProjekt.Cislovani->PouzivatZkratky;
  NastavPromennouReportuAnoNe(aReport, QStringLiteral("ZkratkyNazvu"), zkratky);
  NastavPromennouReportuAnoNe(aReport, QStringLiteral("TisknoutNazev2"), false);
  aReport.Nazev = QCoreApplication::translate("PrehledKveteniReport", "Přehled kvetení rostlin");
  aReport.Rozvrzeni.setMargins(QMarginsF(15, 10, 10, 15));
  const tPrehledKveteni* prehled = &aPrehled;
  const tProjekt* projekt = &aProjekt;
  aReport.Sestav = [prehled, projekt, zkratky](tReport& r) {
    const bool cislo = AnoKveteni(r, "UvadetCislo"), vyska = AnoKveteni(r, "UvadetVysku"), okruhy = AnoKveteni(r, "UvadetStanovistniOkruhy");
    const QString znak = DejPromennouReportu(r, QStringLiteral("Znak"));
    std::vector<tSloupecReportu> sloupce;
    if (cislo) sloupce.push_back({QCoreApplication::translate("PrehledKveteniReport", "Číslo"), !zkratky, 6});
    sloupce.push_back({QCoreApplication::translate("PrehledKveteniReport", "Název rostliny"), false, 0});
    if (vyska) sloupce.push_back({QCoreApplication::translate("PrehledKveteniReport", "Výška"), false, 9});
    if (okruhy) sloupce.push_back({QCoreApplication::translate("PrehledKveteniReport", "Stan. okruhy"), false, 9});
    for (int m = 1; m <= 12; ++m) sloupce.push_back({QStringLiteral("%1.").arg(m), false, 3});
    std::vector<tRadekReportu> radky;
    for (const tPrehledKveteniZaznam& z : prehled->Polozky) {
      tRadekReportu radek;
      if (cislo) radek.push_back({zkratky ? z.Zkratka : z.Cislo > 0 ? QString::number(z.Cislo) : QString()});
      radek.push_back({z.Lat});
      if (vyska) radek.push_back({z.VyskaProExport()});
      if (okruhy) radek.push_back({z.JeTrvalka() ? z.TrvalkaStanoviste.OkruhyZkratkami() : QString()});
      const tDrevina* d = Dreviny && z.Rost >= 0 ? Dreviny->RStrom_P(z.Rost, projekt->DrevinyMale.get()) : nullptr;
      for (int m = 1; m <= 12; ++m) {
        // A month cell prints only when the plant flowers then, in its flower colour.
        if (!d || !KveteVMesici(*d, m)) {
          radek.push_back({});
          continue;
        }
        const TColor barva = PrevedBgraNaBarvu(z.HlavniBarvaKvetuBgra(m));
        const int r = barva & 0xFF, g = (barva >> 8) & 0xFF, b = (barva >> 16) & 0xFF;
        radek.push_back({znak, barva, 299 * r + 587 * g + 114 * b < 127500 ? 0xFFFFFF : 0});
      }
      radky.push_back(std::move(radek));
    }
    r.Dokument.setHtml(
        HtmlTitulReportu(QCoreApplication::translate("PrehledKveteniReport", "Přehled kvetení rostlin")) +
        QCoreApplication::translate("PrehledKveteniReport", "<p>Projekt: %1 &nbsp; %2</p>")
            .arg(DejPromennouReportu(r, QStringLiteral("Projekt")).toHtmlEscaped(),
                 QLocale(QLocale::Czech).toString(QDateTime::currentDateTime(), QLocale::ShortFormat)) +
        HtmlTabulkaReportu(sloupce, radky));
  };
}
