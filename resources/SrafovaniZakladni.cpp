#include "resources/SrafovaniSeznam.h"

namespace {

struct tSouborSrafovani {
  const char* Soubor;
  const char* Kategorie;
  double Nasobit;
};

// In loading order: the categories get their ids in the order they first appear.
constexpr tSouborSrafovani SouboryZakladnichSrafovani[] = {
    {"01.pat", "Cihly", 0.001},
    {"02.pat", "Čtverečky a pruhy", 0.1},
    {"03.pat", "Diamantový plech", 1},
    {"04.pat", "Dřevo", 0.01},
    {"05.pat", "Geometrické šrafy", 0.1},
    {"06.pat", "Kámen", 0.01},
    {"20.pat", "Kámen", 0.1},
    {"07.pat", "Ostatní", 1},
    {"08.pat", "Ostatní", 0.001},
    {"09.pat", "Písmena a číslice", 0.01},
    {"10.pat", "Pravoúhlé mřížky", 0.1},
    {"11.pat", "Rovnoběžné čáry", 0.1},
    {"12.pat", "Vegetace, stromy", 1},
    {"13.pat", "Střešní krytina", 0.001},
    {"14.pat", "Vegetace, stromy", 0.1},
    {"15.pat", "Vegetace, stromy", 0.1},
    {"16.pat", "Vlnky", 0.01},
    {"00.pat", "Základní šrafy", 1},
    {"17.pat", "Dřevo", 0.02},
    {"18.pat", "Sklo", 0.02},
    {"19.pat", "Zemina", 0.1},
    {"21.pat", "Beton a zdivo", 0.1},
    {"tvl1.pat", "Druhy pozemku", 0.2},
    {"tvl2.pat", "Dlažba", 0.01},
    {"22.pat", "Izolace", 0.25},
    {"23.pat", "Izolace", 0.1},
    {"tvl3.pat", "Beton a zdivo", 0.25},
    {"tvl4.pat", "Cihly", 0.25},
    {"tvl5.pat", "Dlažba", 1},
    {"tvl6.pat", "Kámen", 1},
    {"tvl7.pat", "Dlažba", 0.4},
    {"tvl8.pat", "Dlažba", 0.02},
    {"tvl9.pat", "Ostatní", 0.1},
    {"tvl10.pat", "Vegetace, stromy", 1},
    {"tvl11.pat", "Geometrické šrafy", 1},
    {"tvl12.pat", "Geometrické šrafy", 0.5},
    {"tvl13.pat", "Ostatní", 1},
    {"tvl14.pat", "Dřevo", 1},
    {"tvl15.pat", "Dlažba", 0.5},
    {"tvl16.pat", "Ostatní", 0.5},
    {"tvl17.pat", "Vegetace, stromy", 0.5},
    {"tvl18.pat", "Dřevo", 0.05},
    {"tvl19.pat", "Ostatní", 0.02},
    {"tvl20.pat", "Beton a zdivo", 0.05},
    {"tvl21.pat", "Rovnoběžné čáry", 0.05},
    {"tvl22.pat", "Rovnoběžné čáry", 0.2},
    {"tvl23.pat", "Sklo", 0.5},
};

const QString VychoziSoubor = QStringLiteral("00.pat");

}  // namespace

void NactiZakladniSrafovani(tSrafovaniSeznam& aSeznam) {
  for (const tSouborSrafovani& s : SouboryZakladnichSrafovani) {
    const QString soubor = QString::fromLatin1(s.Soubor);
    aSeznam.NactiDefiniceZeSouboru(soubor, QString::fromUtf8(s.Kategorie), s.Nasobit, soubor == VychoziSoubor);
  }
}
