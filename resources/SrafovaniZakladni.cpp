/*
 * Loads the built-in hatch files into a catalogue, driven by a table of file name, category and
 * scale. The table is walked from top to bottom and each row is handed to the catalogue's file
 * loader, with the category already translated. The order of the rows therefore fixes the category
 * ids, while rows with the same category join one group wherever they stand. One file is singled
 * out by name to set the default category.
 */
#include "resources/SrafovaniSeznam.h"

#include <QCoreApplication>

namespace {

// One row of the table. It holds plain pointers to literals, which lets the whole table be
// constexpr; the QString values are made only during loading.
struct tSouborSrafovani {
  const char* Soubor;
  // The untranslated text: QT_TRANSLATE_NOOP merely marks it for the translation tools, and the
  // context "SrafovaniZakladni" must match the one used in the translate call below.
  const char* Kategorie;
  // Multiplies the lengths in the file but not the angles: with 0.001 a line spacing of 250 is
  // stored as 0.25.
  double Nasobit;
};

// In loading order: the categories get their ids in the order they first appear.
constexpr tSouborSrafovani SouboryZakladnichSrafovani[] = {
    {"01.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Cihly"), 0.001},
    {"02.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Čtverečky a pruhy"), 0.1},
    {"03.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Diamantový plech"), 1},
    {"04.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Dřevo"), 0.01},
    {"05.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Geometrické šrafy"), 0.1},
    {"06.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Kámen"), 0.01},
    {"20.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Kámen"), 0.1},
    {"07.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Ostatní"), 1},
    {"08.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Ostatní"), 0.001},
    {"09.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Písmena a číslice"), 0.01},
    {"10.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Pravoúhlé mřížky"), 0.1},
    {"11.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Rovnoběžné čáry"), 0.1},
    {"12.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Vegetace, stromy"), 1},
    {"13.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Střešní krytina"), 0.001},
    {"14.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Vegetace, stromy"), 0.1},
    {"15.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Vegetace, stromy"), 0.1},
    {"16.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Vlnky"), 0.01},
    {"00.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Základní šrafy"), 1},
    {"17.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Dřevo"), 0.02},
    {"18.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Sklo"), 0.02},
    {"19.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Zemina"), 0.1},
    {"21.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Beton a zdivo"), 0.1},
    {"tvl1.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Druhy pozemku"), 0.2},
    {"tvl2.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Dlažba"), 0.01},
    {"22.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Izolace"), 0.25},
    {"23.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Izolace"), 0.1},
    {"tvl3.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Beton a zdivo"), 0.25},
    {"tvl4.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Cihly"), 0.25},
    {"tvl5.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Dlažba"), 1},
    {"tvl6.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Kámen"), 1},
    {"tvl7.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Dlažba"), 0.4},
    {"tvl8.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Dlažba"), 0.02},
    {"tvl9.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Ostatní"), 0.1},
    {"tvl10.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Vegetace, stromy"), 1},
    {"tvl11.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Geometrické šrafy"), 1},
    {"tvl12.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Geometrické šrafy"), 0.5},
    {"tvl13.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Ostatní"), 1},
    {"tvl14.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Dřevo"), 1},
    {"tvl15.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Dlažba"), 0.5},
    {"tvl16.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Ostatní"), 0.5},
    {"tvl17.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Vegetace, stromy"), 0.5},
    {"tvl18.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Dřevo"), 0.05},
    {"tvl19.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Ostatní"), 0.02},
    {"tvl20.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Beton a zdivo"), 0.05},
    {"tvl21.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Rovnoběžné čáry"), 0.05},
    {"tvl22.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Rovnoběžné čáry"), 0.2},
    {"tvl23.pat", QT_TRANSLATE_NOOP("SrafovaniZakladni", "Sklo"), 0.5},
};

// Must match a name in the table exactly, otherwise no row sets the default category. Its row may
// stand anywhere, because the default is chosen by this name and not by position.
const QString VychoziSoubor = QStringLiteral("00.pat");

}  // namespace

// With an empty catalogue and at least one pattern in each file, "Cihly" gets id 0 and "Kámen" id
// 5; "20.pat" then reuses 5, and "00.pat" makes its category, id 13, the default. A file that adds
// no pattern can shift the later ids, so they are not fixed constants.
void NactiZakladniSrafovani(tSrafovaniSeznam& aSeznam) {
  for (const tSouborSrafovani& s : SouboryZakladnichSrafovani) {
    const QString soubor = QString::fromLatin1(s.Soubor);
    // The translated text is what the catalogue stores and compares, so the translator has to be
    // installed before this call; a later change of language does not rename the categories.
    aSeznam.NactiDefiniceZeSouboru(soubor, QCoreApplication::translate("SrafovaniZakladni", s.Kategorie), s.Nasobit,
                                   soubor == VychoziSoubor);
  }
}
