#include "elements/NazvyKategorii.h"

#include "elements/StavProgramu.h"

#include <array>

namespace {

// Codes 1..83 in order; the utility networks take their names from the loaded table.
constexpr std::array<const char16_t*, 83> Nazvy = {
      u"Jehličnan, strom, stávající",
      u"Jehličnan, strom, nový",
      u"Jehličnan, keř, stávající",
      u"Jehličnan, keř, nový",
      u"Listnáč, strom, stávající",
      u"Listnáč, strom, nový",
      u"Listnáč, keř, stávající",
      u"Listnáč, keř, nový",
      u"Popínavka, stávající",
      u"Popínavka, nová",
      u"Odstraněná dřevina",
      u"Chybně umístěná rostlina",
      u"Odpadkový koš",
      u"Lampa, osvětlení",
      u"Lavička",
      u"Stavba",
      u"Pískoviště",
      u"Cesta",
      u"Vodní plocha",
      u"Vodní stavba",
      u"Severka",
      u"Křižovatka",
      u"Kolotoč",
      u"Houpačka",
      u"Prolézačka",
      nullptr,  // 26: network 0
      nullptr,  // 27: network 1
      nullptr,  // 28: network 2
      nullptr,  // 29: network 3
      nullptr,  // 30: network 4
      nullptr,  // 31: network 5
      u"Potok",
      u"Oplocení",
      u"Květiny, nové",
      u"Pohled na výsadbu",
      u"Měřítko na výkrese",
      u"Zahradní altán",
      u"Pergola",
      u"Treláž",
      u"Hranice pozemku",
      u"Zpevněná plocha",
      u"Jiná stavba",
      u"Palisáda",
      u"Šlapákový chodník",
      u"Plot s podezdívkou",
      u"Zídka",
      u"Bazén",
      u"Oblast tisku",
      u"Popisové pole",
      u"Bod terénu",
      u"Spojovací úsečka",
      u"Trojúhelník v terénu",
      u"Připojený mapový podklad",
      u"Čára a šipka u textu",
      u"Kámen",
      u"Pohled v tisku",
      u"Můstek",
      u"Schody",
      u"Měřická přímka",
      u"Sušák na prádlo",
      u"Kóta",
      u"Vložený obrázek",
      u"Slunečník",
      u"Postřikovač",
      u"Závlahové potrubí",
      u"Spojka potrubí",
      nullptr,  // 67: network 6
      u"Praporek",
      u"Obrázek ve 3D",
      u"Seznam rostlin",
      u"Průřez terénem",
      u"Průřez terénem v tisku",
      u"Parcela z RÚIAN",
      u"Herní prvky Saternus",
      u"Vložený podklad SHP",
      u"Úsečka",
      u"Kružnice",
      u"Křivka",
      u"Herní prvky Herold",
      u"Kruhový oblouk",
      u"Květiny, stávající",
      u"Oblouk pro rostliny",
      u"Šrafování svahu",
};

}  // namespace

QString NazevKategoriePrvku(SmallInt aKategorie) {
  if (aKategorie == -1) return {};
  if (aKategorie < 1 || aKategorie > static_cast<SmallInt>(Nazvy.size())) return QStringLiteral("?");
  if (aKategorie >= 26 && aKategorie <= 31) return NazvySiti[static_cast<size_t>(aKategorie - 26)];
  if (aKategorie == 67) return NazvySiti[6];
  return QString::fromUtf16(Nazvy[static_cast<size_t>(aKategorie - 1)]);
}
