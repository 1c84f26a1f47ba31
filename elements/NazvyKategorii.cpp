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

// Element type codes 1..62 in order; a terrain section in a print layout is named as
// the one on the plan.
constexpr std::array<const char16_t*, 62> NazvyTypu = {
    u"Rostlina",
    u"Odpadkový koš",
    u"Lampa, osvětlení",
    u"Lavička",
    u"Stavba",
    u"Pískoviště",
    u"Cesta",
    u"Popisové pole",
    u"Vodní plocha",
    u"Vodní stavba",
    u"Severka",
    u"Křižovatka",
    u"Kolotoč",
    u"Houpačka",
    u"Prolézačka",
    u"Skupinová výsadba",
    u"Sítě technického vybavení",
    u"Potok",
    u"Řadová výsadba",
    u"Oplocení",
    u"Květinový záhon",
    u"Text",
    u"Pohled - perspektiva",
    u"Měřítko na výkrese",
    u"Zahradní altán",
    u"Pergola",
    u"Treláž",
    u"Hranice pozemku",
    u"Zpevněná plocha",
    u"Jiná stavba",
    u"Palisáda",
    u"Plot s podezdívkou",
    u"Zídka",
    u"Bazén",
    u"Kámen",
    u"Pohled - axonometrie",
    u"Můstek",
    u"Schody",
    u"Měřická přímka",
    u"Sušák na prádlo",
    u"Kóta",
    u"Vložený obrázek",
    u"Květina",
    u"Slunečník",
    u"Postřikovač",
    u"Závlahové potrubí",
    u"Spojka potrubí",
    u"Praporek",
    u"Obrázek ve 3D",
    u"Seznam rostlin",
    u"Průřez terénem",
    u"Průřez terénem",
    u"Parcela z RÚIAN",
    u"Herní prvek - Saternus",
    u"Vložený podklad SHP",
    u"Úsečka",
    u"Kružnice",
    u"Křivka",
    u"Herní prvek - Herold",
    u"Kruhový oblouk",
    u"Oblouk pro rostliny",
    u"Šrafování svahu",
};

struct tNazevZvlastnihoTypu {
  SmallInt Kod;
  const char16_t* Nazev;
};
constexpr std::array<tNazevZvlastnihoTypu, 8> NazvyZvlastnichTypu = {{
    {893, u"Oblast pro tisk (nepravidelná)"},
    {894, u"3D pohled"},
    {899, u"Oblast pro tisk"},
    {900, u"Oblast pro tisk (obdélníková)"},
    {902, u"Připojený mapový podklad"},
    {904, u"Bod terénu"},
    {905, u"Spojovací úsečka"},
    {906, u"Trojúhelník terénu"},
}};

}  // namespace

QString NazevKategoriePrvku(SmallInt aKategorie) {
  if (aKategorie == -1) return {};
  if (aKategorie < 1 || aKategorie > static_cast<SmallInt>(Nazvy.size())) return QStringLiteral("?");
  if (aKategorie >= 26 && aKategorie <= 31) return NazvySiti[static_cast<size_t>(aKategorie - 26)];
  if (aKategorie == 67) return NazvySiti[6];
  return QString::fromUtf16(Nazvy[static_cast<size_t>(aKategorie - 1)]);
}

QString NazevTypuPrvku(SmallInt aKod) {
  if (aKod >= 1 && aKod <= static_cast<SmallInt>(NazvyTypu.size()))
    return QString::fromUtf16(NazvyTypu[static_cast<size_t>(aKod - 1)]);
  for (const tNazevZvlastnihoTypu& t : NazvyZvlastnichTypu)
    if (t.Kod == aKod) return QString::fromUtf16(t.Nazev);
  return QStringLiteral("?");
}
