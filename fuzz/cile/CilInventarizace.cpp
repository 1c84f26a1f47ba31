// Feeds arbitrary bytes to the inventory workbook reader and, when it reads them, imports
// the sheet into a plan with a GPS position and a measuring line, its columns proposed
// from the headings as the import dialog proposes them. The first byte chooses what the
// rest stands for: the whole file, or one part (the sheet, the shared texts, the
// workbook, the .ods content) of an otherwise sound workbook.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"
#include "fuzz/cile/SesitFuzz.h"

#include "elements/MerickaPrimka.h"
#include "elements/Vykres.h"
#include "inventory/ImportInventarizace.h"
#include "inventory/XlsxImport.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <QFile>

// Enough rows for every path of a row; more only repeat them.
constexpr Integer MaxRadkuFuzz = 200;

void FuzzInventarizace(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  if (aData.empty()) return;
  const uint8_t volba = aData[0] % 5;
  const std::span<const uint8_t> zbytek = aData.subspan(1);
  QString soubor;
  if (volba == 0) {
    soubor = UlozVstupFuzz(zbytek, QStringLiteral("inventura.xlsx"));
  } else {
    tCastiZipu casti = volba == 4 ? CastiSesituOds() : CastiSesituXlsx();
    const QByteArray cast(reinterpret_cast<const char*>(zbytek.data()), static_cast<qsizetype>(zbytek.size()));
    // The sheet, the shared texts, the workbook; the .ods has its content second.
    casti[volba == 1 ? 3 : volba == 2 ? 2 : volba == 3 ? 0 : 1].second = cast;
    soubor = SlozkaFuzz() + QStringLiteral("cast.xlsx");
    QFile::remove(soubor);
    if (!UlozZip(soubor, casti)) return;
  }
  if (soubor.isEmpty()) return;
  tXlsxImport t(soubor);
  try {
    t.Pripoj();
  } catch (const Exception&) {
    return;
  }
  QStringList nadpisy;
  t.NactiHodnoty(1, std::min<Integer>(t.PocetSloupcu(), 64), nadpisy);
  if (t.PocetRadku() > MaxRadkuFuzz) return;
  tProjekt pr;
  pr.Vykres->GpsPoziceSirka = 49.2;
  pr.Vykres->GpsPoziceDelka = 16.6;
  auto mp = std::make_unique<tMerickaPrimka>(&pr);
  mp->Nazev = QStringLiteral("MP1");
  Boolean ok = false;
  pr.PridejPrvek(*pr.VsechnyPrvky, std::move(mp), true, ok);
  tSloupceInventarizace s;
  s.InvKod = PriradSloupec(nadpisy, {u"Kód"});
  s.Lat = PriradSloupec(nadpisy, {u"Název"});
  s.Kmen = PriradSloupec(nadpisy, {u"Kmen"});
  s.Vyska = PriradSloupec(nadpisy, {u"Výška"});
  s.Sirka = PriradSloupec(nadpisy, {u"Průměr"});
  s.Vek = PriradSloupec(nadpisy, {u"Věk"});
  s.Plocha = PriradSloupec(nadpisy, {u"Plocha"});
  s.Pocet = PriradSloupec(nadpisy, {u"Počet"});
  s.SadHodnota = PriradSloupec(nadpisy, {u"Sad"});
  s.Primka = PriradSloupec(nadpisy, {u"Přímk"});
  s.SouradniceX = PriradSloupec(nadpisy, {u"Kolm"});
  s.SouradniceY = PriradSloupec(nadpisy, {u"Stan"});
  s.GpsSirka = PriradSloupec(nadpisy, {u"GPS N"});
  s.GpsDelka = PriradSloupec(nadpisy, {u"GPS E"});
  tVolbyImportuInventarizace volby;
  volby.KladnaXVlevo = aData.size() % 2 == 1;
  volby.Obdelniky = aData.size() % 3 == 1 ? osStredyStran : osRovnobeznySPrimkou;
  try {
    ImportujInventarizaci(pr, nullptr, t, s, volby, [](const QString&) {});
  } catch (const Exception&) {
  }
}
