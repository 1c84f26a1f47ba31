// A full plant databank of 6000 records for the benchmarks: made-up names of real genera
// and species, written in an order unlike the sorted one.
#pragma once

#include "databanks/Dreviny.h"
#include "platform/Proud.h"

#include <QString>
#include <iterator>

// The databank is filled up to its own limit, so the count follows that constant.
constexpr int kRostlin = MaxDrevin;

inline const char* const kRody[] = {
    "Abies",     "Acer",       "Aesculus",  "Alnus",    "Amelanchier", "Berberis",  "Betula",     "Buxus",
    "Carpinus",  "Catalpa",    "Cedrus",    "Cercis",   "Chamaecyparis", "Cornus",  "Corylus",    "Cotoneaster",
    "Crataegus", "Deutzia",    "Euonymus",  "Fagus",    "Forsythia",   "Fraxinus",  "Ginkgo",     "Hedera",
    "Hydrangea", "Ilex",       "Juniperus", "Larix",    "Ligustrum",   "Magnolia",  "Malus",      "Philadelphus",
    "Picea",     "Pinus",      "Platanus",  "Populus",  "Prunus",      "Pyrus",     "Quercus",    "Rhododendron",
    "Ribes",     "Robinia",    "Rosa",      "Salix",    "Sambucus",    "Sorbus",    "Spiraea",    "Syringa",
    "Taxus",     "Thuja",      "Tilia",     "Ulmus",    "Viburnum",    "Weigela",   "Zelkova",    "Aster",
    "Iris",      "Carex",      "Miscanthus", "Hosta",
};
inline const char* const kDruhy[] = {"alba", "nigra", "rubra", "japonica", "sinensis", "orientalis", "occidentalis",
                              "vulgaris", "sylvatica", "campestris", "montana", "pendula", "glauca", "aurea",
                              "koreana", "canadensis", "americana", "europaea", "media", "major"};
// The empty first entry leaves the first 1200 names (60 genera × 20 species) without a cultivar.
// Five entries make 6000 different names, and a larger count would repeat them.
inline const char* const kKultivary[] = {"", " 'Aurea'", " 'Nana'", " 'Pendula'", " 'Variegata'"};

// The index is split like a number with mixed digits: genus fastest, then species, then cultivar.
// For 1261 that is genus 1, species 21 % 20 = 1 and cultivar 1261 / 1200 = 1, giving "Acer nigra
// 'Aurea'".
inline QString NazevRostliny(int i) {
  const int rody = std::size(kRody), druhy = std::size(kDruhy);
  return QString::fromLatin1(kRody[i % rody]) + u' ' + QString::fromLatin1(kDruhy[(i / rody) % druhy]) +
         QString::fromLatin1(kKultivary[(i / (rody * druhy)) % std::size(kKultivary)]);
}

// A databank of 6000 records written record by record, in an order unlike the sorted one.
inline QString ZalozPlnouDatabanku(const QString& aSlozka) {
  const QString soubor = aSlozka + QStringLiteral("/Dreviny.dat");
  ZalozDatabankuDrevin(soubor, 0);
  TFileStream s(soubor, TFileStream::fmOpenReadWrite);
  // Records are appended, so whatever the creation of the databank wrote stays in front of them.
  s.Seek(0, TSeekOrigin::soEnd);
  for (int i = 0; i < kRostlin; ++i) {
    tDrevina d = PrazdnaDrevina();
    d.Cislo = static_cast<Word>(i + 1);
    d.TypPolozky = tpDrevina1;
    // 7919 shares no factor with 6000, so each name is used exactly once while neighbouring
    // records get distant ones: indices 0, 1919, 3838 and so on. The Czech names are shuffled
    // likewise by another multiplier.
    d.NastavNazevVedecky(NazevRostliny((i * 7919) % kRostlin));
    d.NastavNazevCesky(QStringLiteral("rostlina č. %1").arg((i * 104729) % kRostlin));
    s.WriteBuffer(&d, sizeof d);
  }
  return soubor;
}

