/*
 * Turns numeric codes into captions in the user's language. Categories and element types are two
 * separate numberings: "Cesta" is category 18 but type 7, so a code must go to the function of its
 * own kind. The dense ranges are arrays indexed by code minus 1, while the few high type codes sit
 * in a small searched list. The tables hold untranslated source texts, and translation happens at
 * each call, so a caption follows the translator installed at that moment. Utility networks are
 * the exception, as their names come from NazvySiti, which has to be filled before they are asked
 * for.
 */
#include "elements/NazvyKategorii.h"

#include "elements/StavProgramu.h"

#include <QCoreApplication>
#include <array>

namespace {

// Codes 1..83 in order; the utility networks take their names from the loaded table.
constexpr std::array<const char*, 83> Nazvy = {
    QT_TRANSLATE_NOOP("NazvyKategorii", "Jehličnan, strom, stávající"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Jehličnan, strom, nový"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Jehličnan, keř, stávající"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Jehličnan, keř, nový"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Listnáč, strom, stávající"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Listnáč, strom, nový"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Listnáč, keř, stávající"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Listnáč, keř, nový"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Popínavka, stávající"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Popínavka, nová"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Odstraněná dřevina"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Chybně umístěná rostlina"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Odpadkový koš"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Lampa, osvětlení"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Lavička"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Stavba"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Pískoviště"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Cesta"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Vodní plocha"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Vodní stavba"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Severka"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Křižovatka"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Kolotoč"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Houpačka"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Prolézačka"),
    nullptr,  // 26: network 0
    nullptr,  // 27: network 1
    nullptr,  // 28: network 2
    nullptr,  // 29: network 3
    nullptr,  // 30: network 4
    nullptr,  // 31: network 5
    QT_TRANSLATE_NOOP("NazvyKategorii", "Potok"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Oplocení"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Květiny, nové"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Pohled na výsadbu"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Měřítko na výkrese"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Zahradní altán"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Pergola"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Treláž"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Hranice pozemku"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Zpevněná plocha"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Jiná stavba"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Palisáda"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Šlapákový chodník"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Plot s podezdívkou"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Zídka"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Bazén"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Oblast tisku"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Popisové pole"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Bod terénu"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Spojovací úsečka"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Trojúhelník v terénu"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Připojený mapový podklad"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Čára a šipka u textu"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Kámen"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Pohled v tisku"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Můstek"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Schody"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Měřická přímka"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Sušák na prádlo"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Kóta"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Vložený obrázek"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Slunečník"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Postřikovač"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Závlahové potrubí"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Spojka potrubí"),
    nullptr,  // 67: network 6
    QT_TRANSLATE_NOOP("NazvyKategorii", "Praporek"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Obrázek ve 3D"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Seznam rostlin"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Průřez terénem"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Průřez terénem v tisku"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Parcela z RÚIAN"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Herní prvky Saternus"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Vložený podklad SHP"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Úsečka"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Kružnice"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Křivka"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Herní prvky Herold"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Kruhový oblouk"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Květiny, stávající"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Oblouk pro rostliny"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Šrafování svahu"),
};

// Element type codes 1..62 in order; a terrain section in a print layout is named as
// the one on the plan.
constexpr std::array<const char*, 62> NazvyTypu = {
    QT_TRANSLATE_NOOP("NazvyKategorii", "Rostlina"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Odpadkový koš"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Lampa, osvětlení"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Lavička"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Stavba"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Pískoviště"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Cesta"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Popisové pole"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Vodní plocha"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Vodní stavba"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Severka"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Křižovatka"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Kolotoč"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Houpačka"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Prolézačka"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Skupinová výsadba"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Sítě technického vybavení"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Potok"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Řadová výsadba"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Oplocení"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Květinový záhon"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Text"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Pohled - perspektiva"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Měřítko na výkrese"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Zahradní altán"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Pergola"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Treláž"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Hranice pozemku"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Zpevněná plocha"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Jiná stavba"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Palisáda"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Plot s podezdívkou"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Zídka"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Bazén"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Kámen"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Pohled - axonometrie"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Můstek"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Schody"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Měřická přímka"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Sušák na prádlo"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Kóta"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Vložený obrázek"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Květina"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Slunečník"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Postřikovač"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Závlahové potrubí"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Spojka potrubí"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Praporek"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Obrázek ve 3D"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Seznam rostlin"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Průřez terénem"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Průřez terénem"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Parcela z RÚIAN"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Herní prvek - Saternus"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Vložený podklad SHP"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Úsečka"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Kružnice"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Křivka"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Herní prvek - Herold"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Kruhový oblouk"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Oblouk pro rostliny"),
    QT_TRANSLATE_NOOP("NazvyKategorii", "Šrafování svahu"),
};

// One caption whose code lies outside the dense range of NazvyTypu. The code is stored with the
// text because the position in the list says nothing about it.
struct tNazevZvlastnihoTypu {
  SmallInt Kod;
  // Source text that is also the translation key, so editing it detaches the existing
  // translations. It points to a literal and needs no freeing.
  const char* Nazev;
};
// The codes have gaps (894 is followed by 899), so an array indexed by code would be mostly empty.
// The order is free as long as no code occurs twice; the search would stop at the first. The
// declared size has to grow with a new row, or the code does not compile.
constexpr std::array<tNazevZvlastnihoTypu, 8> NazvyZvlastnichTypu = {{
    {893, QT_TRANSLATE_NOOP("NazvyKategorii", "Oblast pro tisk (nepravidelná)")},
    {894, QT_TRANSLATE_NOOP("NazvyKategorii", "3D pohled")},
    {899, QT_TRANSLATE_NOOP("NazvyKategorii", "Oblast pro tisk")},
    {900, QT_TRANSLATE_NOOP("NazvyKategorii", "Oblast pro tisk (obdélníková)")},
    {902, QT_TRANSLATE_NOOP("NazvyKategorii", "Připojený mapový podklad")},
    {904, QT_TRANSLATE_NOOP("NazvyKategorii", "Bod terénu")},
    {905, QT_TRANSLATE_NOOP("NazvyKategorii", "Spojovací úsečka")},
    {906, QT_TRANSLATE_NOOP("NazvyKategorii", "Trojúhelník terénu")},
}};

}  // namespace

// The checks run from the special value through the range to the networks, and only then is the
// table read. Its index is the code minus 1, so an entry inserted in the middle of Nazvy would
// rename each category after it; a new category belongs at the end, with the array size raised.
QString NazevKategoriePrvku(SmallInt aKategorie) {
  // Has to come before the range check, which would otherwise answer "?" for -1 as it does for 0.
  if (aKategorie == -1) return {};
  // Guards both the table and NazvySiti from a bad index. The cast keeps the comparison between
  // signed numbers; 0 and 84 both end here. The question mark is not translated.
  if (aKategorie < 1 || aKategorie > static_cast<SmallInt>(Nazvy.size())) return QStringLiteral("?");
  // Six networks in one run: category 26 takes name 0 and category 31 takes name 5. These places
  // in Nazvy are nullptr, so without this branch the lookup would yield no caption. The name is
  // returned as stored, without a translation here.
  if (aKategorie >= 26 && aKategorie <= 31) return NazvySiti[static_cast<size_t>(aKategorie - 26)];
  // The seventh network stands apart from the run of the other six, so its index cannot be derived
  // by subtraction. NazvySiti therefore has to hold at least seven names.
  if (aKategorie == 67) return NazvySiti[6];
  // Reached with a non-null entry only, since the seven empty places were answered above. The
  // context has to be the same text as in the QT_TRANSLATE_NOOP marks; with another one Qt finds
  // no translation and returns the Czech source. Category 6 reads entry 5, "Listnáč, strom, nový".
  return QCoreApplication::translate("NazvyKategorii", Nazvy[static_cast<size_t>(aKategorie - 1)]);
}

// Tries the dense table first and the sparse list second. The two cannot compete, because the list
// starts at 893 and the table ends at 62.
QString NazevTypuPrvku(SmallInt aKod) {
  // The lower bound is tested before the index is made: code 0 would otherwise become -1 and, as
  // size_t, a huge index. Code 7 reads entry 6, "Cesta". Codes 51 and 52 give the same caption, so
  // a caption cannot be turned back into a code.
  if (aKod >= 1 && aKod <= static_cast<SmallInt>(NazvyTypu.size()))
    return QCoreApplication::translate("NazvyKategorii", NazvyTypu[static_cast<size_t>(aKod - 1)]);
  // A linear pass is enough for eight rows. Code 899 matches the third row; 895 matches none and
  // falls through.
  for (const tNazevZvlastnihoTypu& t : NazvyZvlastnichTypu)
    if (t.Kod == aKod) return QCoreApplication::translate("NazvyKategorii", t.Nazev);
  // Negative codes, 0 and the gaps between the listed codes end here. Unlike NazevKategoriePrvku,
  // -1 has no meaning of its own.
  return QStringLiteral("?");
}
