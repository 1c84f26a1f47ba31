// Which pattern and colours a texture gets: words of its names decide.
#include "tools/TexturyVzory.h"

#include <initializer_list>

namespace {

// One row of the colour table: a part of a word, stored as UTF-8, and the colour it stands for.
struct tSlovo {
  const char* Slovo;
  tRgb Barva;
};

// Colour words, the first match wins; shades are applied afterwards.
const tSlovo Barvy[] = {
    {"antracit", Rgb(62, 63, 66)},    {"černo-bíl", Rgb(120, 120, 118)}, {"černá", Rgb(48, 48, 50)},
    {"černé", Rgb(48, 48, 50)},       {"noir", Rgb(45, 45, 48)},         {"nero", Rgb(50, 50, 52)},
    {"bazalt", Rgb(78, 78, 80)},      {"čedič", Rgb(60, 62, 64)},        {"gabro", Rgb(70, 72, 70)},
    {"amfibolit", Rgb(75, 85, 78)},   {"serpentinit", Rgb(80, 110, 85)}, {"cihlovo", Rgb(140, 70, 50)},
    {"cihlov", Rgb(165, 80, 55)},     {"červen", Rgb(160, 70, 55)},      {"čeven", Rgb(160, 70, 55)},
    {"terra", Rgb(165, 95, 65)},      {"oranž", Rgb(205, 120, 60)},      {"růžov", Rgb(200, 145, 135)},
    {"starorůž", Rgb(190, 140, 135)}, {"okrov", Rgb(190, 145, 80)},      {"žlut", Rgb(205, 175, 95)},
    {"solare", Rgb(210, 180, 110)},   {"písk", Rgb(200, 180, 140)},      {"areno", Rgb(195, 175, 135)},
    {"béž", Rgb(210, 192, 160)},      {"beige", Rgb(210, 192, 160)},     {"krém", Rgb(225, 212, 180)},
    {"créme", Rgb(225, 212, 180)},    {"creme", Rgb(225, 212, 180)},     {"latte", Rgb(190, 165, 135)},
    {"cappuccino", Rgb(150, 120, 95)}, {"bronze", Rgb(135, 100, 65)},    {"hněd", Rgb(120, 82, 55)},
    {"mahagon", Rgb(120, 55, 40)},    {"třešeň", Rgb(150, 80, 55)},      {"ořešák", Rgb(90, 60, 40)},
    {"zelen", Rgb(75, 115, 70)},      {"modř", Rgb(70, 100, 150)},       {"modr", Rgb(70, 100, 150)},
    {"bílá", Rgb(228, 226, 220)},     {"bílé", Rgb(228, 226, 220)},      {"bíl", Rgb(228, 226, 220)},
    {"bianco", Rgb(228, 226, 218)},   {"arktik", Rgb(215, 218, 222)},    {"arctic", Rgb(215, 218, 222)},
    {"marmo", Rgb(205, 200, 192)},    {"mramorit", Rgb(200, 195, 188)},  {"acero", Rgb(125, 128, 132)},
    {"gris", Rgb(135, 135, 135)},     {"intenso", Rgb(95, 85, 80)},      {"patina", Rgb(135, 125, 105)},
    {"šed", Rgb(140, 140, 138)},      {"travertin", Rgb(205, 185, 150)}, {"opuk", Rgb(195, 180, 140)},
    {"křemen", Rgb(215, 210, 205)},   {"vápen", Rgb(200, 198, 188)},     {"pegmatit", Rgb(200, 170, 160)},
    {"pískovec", Rgb(200, 175, 130)}, {"břidlic", Rgb(80, 85, 90)},      {"žula", Rgb(150, 148, 145)},
};

// True as soon as one of the parts occurs anywhere in the text, regardless of case. Parts are
// mostly word stems, so that Czech endings do not matter.
bool Ma(const QString& t, std::initializer_list<const char*> aSlova) {
  for (const char* s : aSlova)
    if (t.contains(QString::fromUtf8(s), Qt::CaseInsensitive)) return true;
  return false;
}

// Searches in the order of the table, not of the text: a name with both "bílá" and "černá" comes
// out black whichever is written first. Longer stems must therefore precede their own beginnings,
// as "cihlovo" does "cihlov". When nothing matches, aBarva is left untouched, so callers have to
// look at the result before using it.
bool NajdiBarvu(const QString& t, tRgb& aBarva) {
  for (const tSlovo& s : Barvy)
    if (t.contains(QString::fromUtf8(s.Slovo), Qt::CaseInsensitive)) {
      aBarva = s.Barva;
      return true;
    }
  return false;
}

// Works on a copy, so the table keeps its colours. Both tests run, the dark one first: a grey of
// 140 becomes 98 when dark, and its red channel 171.5 when light.
tRgb Odstin(const QString& t, tRgb c) {
  if (Ma(t, {"tmav"})) c = Nasob(c, 0.7f);
  if (Ma(t, {"světl", "svetl"})) c = Smichej(c, Rgb(245, 245, 240), 0.3f);
  return c;
}

// A colour chosen by the seed among those that the kind of material comes in.
tRgb Zvol(uint64_t aSemeno, std::initializer_list<tRgb> aBarvy) {
  tNahoda n(aSemeno);
  // The index is a remainder by the list's length, so the list must not be empty. The same seed
  // picks the same entry again.
  return *(aBarvy.begin() + n.Cele(static_cast<int>(aBarvy.size())));
}

// Fills in laid paving: first the grid and the surface from the words, then the colour. The first
// matching group wins, and fields that a group does not set keep the values assigned above it or
// the defaults of tVzor.
void Dlazba(tVzor& v, const QString& t, uint64_t s) {
  v.Druh = tDruhVzoru::Kladeni;
  v.Vypln = tVypln::Beton;
  v.Spara = Rgb(120, 112, 95);
  if (Ma(t, {"kostk", "drobn", "dl_drobn"})) {
    // The commas keep these assignments in one statement; the same style is used in the unbraced
    // branches further down, where a semicolon would cut the else chain.
    v.Sloupcu = 8, v.Radku = 8, v.Posun = 0.5f, v.SirkaSpary = 0.1f, v.Vypln = tVypln::Zula, v.Rozptyl = 0.15f;
  } else if (Ma(t, {"zámkov", "holland", "nardo", "uni-dekor"})) {
    v.Sloupcu = 4, v.Radku = 8, v.Posun = 0.5f, v.SirkaSpary = 0.05f;
    // Square stones replace the grid just set and drop the shift.
    if (Ma(t, {"čtvercov"})) v.Sloupcu = 6, v.Radku = 6, v.Posun = 0;
  } else if (Ma(t, {"skládan", "dvoubarev", "barevný mix", "vkládav", "sikme", "šikm"})) {
    v.Rozlozeni = tRozlozeni::Kos, v.Sloupcu = 4, v.Radku = 4, v.SirkaSpary = 0.05f;
    // Seeded with s + 1 because the main colour below is drawn with s from a list of the same
    // length; one seed for both would tie the two picks to the same position.
    v.Barva2 = Zvol(s + 1, {Rgb(120, 118, 112), Rgb(170, 100, 70), Rgb(195, 180, 140), Rgb(90, 88, 85)});
  } else if (Ma(t, {"plošn", "monolit", "travertin"})) {
    v.Sloupcu = 2, v.Radku = 2, v.SirkaSpary = 0.02f, v.Rozptyl = 0.04f;
    // The words are tried from left to right, so washed concrete wins over travertine and relief.
    v.Vypln = Ma(t, {"vymýv"}) ? tVypln::Vymyvany : Ma(t, {"travertin"}) ? tVypln::Travertin : Ma(t, {"reliéf"}) ? tVypln::Vrstvy : tVypln::Beton;
  } else {
    v.Sloupcu = 3, v.Radku = 6, v.Posun = 0.5f, v.SirkaSpary = 0.05f;
  }
  // The search writes straight into the pattern; the seeded choice is used just when no colour
  // word was found.
  if (!NajdiBarvu(t, v.Barva)) v.Barva = Zvol(s, {Rgb(150, 148, 142), Rgb(165, 110, 85), Rgb(185, 170, 140), Rgb(120, 118, 115)});
}

}  // namespace

// Builds the description of one texture. The category selects a branch, words in the file name and
// title refine it, and the seed settles what the words leave open. Branches are tried from top to
// bottom, and two of them also accept words whatever the category, so moving a branch can change
// textures of other categories. A category that no branch names is treated as paving.
tVzor ZvolVzor(const QString& aSoubor, const QString& aNazev, const QString& aKategorie) {
  // The space keeps the end of one name and the start of the other from joining into a false word.
  const QString t = aSoubor + QLatin1Char(' ') + aNazev;
  const QString k = aKategorie;
  // Seeded from the file name alone: a new title keeps the seeded choices, a renamed file may
  // change them.
  const uint64_t s = HashTextu(aSoubor);
  tVzor v;
  // Holds a value only when maBarvu is true, hence the test before each use below.
  tRgb barva;
  const bool maBarvu = NajdiBarvu(t, barva);
  // Unlike the word search, a category must match exactly, including case and diacritics.
  auto kat = [&](const char* aKat) { return k == QString::fromUtf8(aKat); };

  if (kat("Stěna s rostlinami")) {
    v.Druh = tDruhVzoru::Rostliny;
    v.Barva = Ma(t, {"parthenocissus"}) ? Rgb(120, 80, 50) : Rgb(60, 100, 50);
    // Velikost grows as the pieces get finer: 22 for small leaves, 8 for large ones. Gravel below
    // follows the same direction.
    v.Velikost = Ma(t, {"drobnolist"}) ? 22 : Ma(t, {"velkolist"}) ? 8 : 14;
  } else if (Ma(t, {"textilie"})) {
    // Reached by a word, so a textile is caught here before its category is compared with those
    // below.
    v.Druh = Ma(t, {"květy"}) ? tDruhVzoru::Kvety : tDruhVzoru::Latka;
    v.Barva = Zvol(s, {Rgb(200, 60, 60), Rgb(60, 90, 160), Rgb(230, 200, 80), Rgb(80, 140, 90)});
    v.Barva2 = Rgb(235, 230, 220);
  } else if (kat("Sklo")) {
    v.Druh = Ma(t, {"luxfer"}) ? tDruhVzoru::Luxfery : tDruhVzoru::Sklo;
    v.Barva = Ma(t, {"matn", "bílá"}) ? Rgb(215, 225, 228) : Ma(t, {"tmav"}) ? Rgb(70, 90, 100) : Rgb(150, 185, 195);
  } else if (kat("Kov")) {
    // Metal takes its pattern and colour from these words alone; the colour table is not consulted
    // for it.
    v.Druh = Ma(t, {"rošt"}) ? tDruhVzoru::Rost : Ma(t, {"profilovan", "plech 02", "plech 04"}) ? tDruhVzoru::Vlnity
           : Ma(t, {"corten"}) ? tDruhVzoru::Corten : tDruhVzoru::Plech;
    v.Barva = Ma(t, {"plech 03"}) ? Rgb(120, 135, 140) : Rgb(160, 163, 166);
  } else if (kat("Plast")) {
    v.Druh = tDruhVzoru::Plast;
    v.Barva = maBarvu ? barva : Zvol(s, {Rgb(225, 225, 220), Rgb(90, 95, 100), Rgb(150, 160, 170)});
    v.Velikost = Ma(t, {"roleta"}) ? 16 : 6;
  } else if (kat("Dřevo")) {
    v.Druh = Ma(t, {"kulatin"}) ? tDruhVzoru::Kulatiny : Ma(t, {"osb", "hobra"}) ? tDruhVzoru::Osb : tDruhVzoru::Prkna;
    // Dark stains are tested first, so a varnished walnut gets the dark brown rather than the
    // reddish one. The seeded browns serve names without any of these words.
    v.Barva = Ma(t, {"mořen", "tmav", "ořešák"}) ? Rgb(95, 62, 40) : Ma(t, {"lakovan", "třešeň", "mahagon"}) ? Rgb(150, 85, 50)
            : Ma(t, {"modře"}) ? Rgb(80, 110, 150) : Ma(t, {"oprýskan"}) ? Rgb(150, 145, 135) : Ma(t, {"borov", "spárovk"}) ? Rgb(205, 170, 120)
            : Zvol(s, {Rgb(160, 115, 75), Rgb(140, 100, 65), Rgb(180, 135, 90)});
    v.Velikost = Ma(t, {"latě"}) ? 10 : Ma(t, {"spárovk", "panel"}) ? 8 : Ma(t, {"mozaika", "kazet"}) ? 4 : 5;
    // Mosaic and coffered wood is laid as a basket pattern instead of boards, replacing the kind
    // chosen above. Its second colour and joints are derived from the main colour, so this must
    // follow the choice of v.Barva: a red channel of 160 gives 136 and 80.
    if (Ma(t, {"mozaika", "kazet"})) {
      v.Druh = tDruhVzoru::Kladeni, v.Rozlozeni = tRozlozeni::Kos, v.Vypln = tVypln::Vrstvy, v.Sloupcu = 4, v.Radku = 4;
      v.Barva2 = Nasob(v.Barva, 0.85f), v.Spara = Nasob(v.Barva, 0.5f), v.SirkaSpary = 0.02f;
    }
  } else if (kat("Střešní krytina")) {
    // Roofing felt is always drawn as shingles; other coverings become shingles when the seed
    // leaves remainder 1 after division by 3, otherwise tiles.
    v.Druh = Ma(t, {"lepenka"}) || (s % 3 == 1) ? tDruhVzoru::Sindel : tDruhVzoru::Tasky;
    v.Barva = Ma(t, {"černá"}) ? Rgb(50, 50, 52) : Ma(t, {"červen"}) ? Rgb(150, 60, 45)
            : Zvol(s, {Rgb(165, 75, 50), Rgb(120, 60, 45), Rgb(70, 72, 76), Rgb(140, 95, 70)});
    // Gives 6 to 9.
    v.Velikost = 6 + static_cast<int>(s % 4);
  } else if (kat("Kámen")) {
    // Only the surface and colour are set for stone; the kind of pattern stays as tVzor starts it.
    v.Vypln = Ma(t, {"mramor"}) ? tVypln::Mramor : Ma(t, {"pemza"}) ? tVypln::Pemza : Ma(t, {"mech"}) ? tVypln::Mech
            : Ma(t, {"vrstevnat", "břidlic", "rula", "migmatit", "pískovec", "svor"}) ? tVypln::Vrstvy : tVypln::Zula;
    v.Barva = maBarvu ? barva : Zvol(s, {Rgb(150, 145, 140), Rgb(170, 160, 145), Rgb(120, 120, 118)});
  } else if (kat("Sypké materiály") || Ma(t, {"oblazky", "oblázk"})) {
    // Each of these branches either fixes its own colour or, for gravel and pebbles, leaves it to
    // the test after the chain.
    if (Ma(t, {"písek", "pisek"})) v.Vypln = tVypln::Pisek, v.Barva = Ma(t, {"tmav"}) ? Rgb(165, 140, 100) : Rgb(215, 195, 150);
    else if (Ma(t, {"borka", "zaborkovan", "štěpk"})) v.Druh = tDruhVzoru::Borka, v.Barva = Ma(t, {"světl", "štěpk"}) ? Rgb(160, 120, 80) : Rgb(110, 70, 45);
    else if (Ma(t, {"listí"})) v.Druh = tDruhVzoru::Listi, v.Barva = Rgb(150, 95, 45);
    else if (Ma(t, {"pemza"})) v.Vypln = tVypln::Pemza, v.Barva = Rgb(190, 185, 175);
    else if (Ma(t, {"valoun", "oblázk", "oblazk"})) v.Druh = tDruhVzoru::Oblazky, v.Velikost = 7;
    else v.Druh = tDruhVzoru::Sterk, v.Velikost = Ma(t, {"drobn"}) ? 22 : 14;
    // The kind decides here, so sand, bark, leaves and pumice keep the colours they were given
    // above.
    if (v.Druh == tDruhVzoru::Sterk || v.Druh == tDruhVzoru::Oblazky)
      v.Barva = maBarvu ? barva : Zvol(s, {Rgb(150, 145, 138), Rgb(175, 160, 140), Rgb(130, 128, 125)});
  } else if (kat("Ostatní")) {
    // The first matching word decides. Grass grids and the final plain concrete set no colour,
    // which leaves the one tVzor starts with.
    if (Ma(t, {"voda"})) v.Vypln = tVypln::Voda, v.Barva = Rgb(50, 95, 130);
    else if (Ma(t, {"sníh", "snih"})) v.Vypln = tVypln::Snih, v.Barva = Rgb(240, 244, 250);
    else if (Ma(t, {"zatravňovací", "vegetační", "dl_trava"})) v.Druh = tDruhVzoru::Zatravnovaci, v.Velikost = 3;
    else if (Ma(t, {"trávník", "umělý"})) v.Druh = tDruhVzoru::Travnik, v.Barva = Ma(t, {"umělý"}) ? Rgb(60, 140, 60) : Rgb(75, 125, 50);
    else if (Ma(t, {"zem"})) v.Vypln = tVypln::Pisek, v.Barva = Rgb(105, 80, 55);
    else if (Ma(t, {"ozdobný beton"})) v.Druh = tDruhVzoru::Kameny, v.Vypln = tVypln::Beton, v.Velikost = 4, v.Barva = Rgb(160, 155, 145), v.Spara = Rgb(120, 115, 108);
    else v.Vypln = tVypln::Beton;
  } else if (kat("Omítky, malty, nátěry")) {
    v.Vypln = Ma(t, {"břizolit", "mosaikov"}) ? tVypln::Brizolit : Ma(t, {"rýhovan"}) ? tVypln::Ryhovana : tVypln::Omitka;
    // Shade words change just a colour found in the text; the fallback is used as it stands.
    v.Barva = maBarvu ? Odstin(t, barva) : Rgb(215, 210, 200);
  } else if (kat("Povrchy souvislé")) {
    v.Vypln = Ma(t, {"asfalt"}) ? tVypln::Asfalt : Ma(t, {"mramor"}) ? tVypln::Mramor : Ma(t, {"žula"}) ? tVypln::Zula
            : Ma(t, {"koberec", "valoun", "oblázk"}) ? tVypln::Vymyvany : Ma(t, {"omítka"}) ? tVypln::Omitka
            : Ma(t, {"dlažba plošná"}) ? tVypln::Vymyvany : tVypln::Beton;
    // The fallback looks at the surface chosen just above, so the two statements must stay in this
    // order: asphalt without a colour word becomes dark, the rest a light grey.
    v.Barva = maBarvu ? Odstin(t, barva) : v.Vypln == tVypln::Asfalt ? Rgb(70, 70, 72) : Rgb(160, 158, 152);
  } else if (kat("Obklad - dlaždice čtvercové") || kat("Obklad - dlaždice obdélníkové")) {
    v.Druh = tDruhVzoru::Kladeni, v.Vypln = tVypln::Keramika, v.SirkaSpary = 0.03f, v.Rozptyl = 0.03f;
    const bool ctverce = kat("Obklad - dlaždice čtvercové");
    // A separate letter c or b in the name selects a coarser grid of 2 or 3 columns; without it
    // there are 4.
    const int n = Ma(t, {" c.", " c "}) ? 2 : Ma(t, {" b.", " b "}) ? 3 : 4;
    // Rectangular tiles get twice as many rows as columns, so letter c means 2 by 4. Their shift
    // follows the lowest bit of the seed: 0.5 when odd, none when even.
    v.Sloupcu = n, v.Radku = ctverce ? n : 2 * n, v.Posun = ctverce ? 0 : (s % 2 ? 0.5f : 0);
    // Comes after the letter grid in order to override it.
    if (Ma(t, {"mozaik"})) v.Sloupcu = v.Radku = 12, v.Rozptyl = 0.25f;
    if (Ma(t, {"žul", "mramor"})) v.Vypln = Ma(t, {"mramor"}) ? tVypln::Mramor : tVypln::Zula;
    v.Barva = maBarvu ? Odstin(t, barva)
                      : Zvol(s, {Rgb(230, 225, 215), Rgb(180, 150, 120), Rgb(120, 130, 140), Rgb(160, 90, 70), Rgb(90, 120, 110),
                                 Rgb(200, 190, 160), Rgb(70, 70, 75)});
    v.Spara = Rgb(200, 198, 190);
  } else if (kat("Cihly, zdivo, tvarovky")) {
    v.Druh = tDruhVzoru::Kladeni, v.Rozlozeni = tRozlozeni::Vazba, v.Posun = 0.5f, v.Spara = Rgb(185, 180, 170);
    // The Czech stem changes: "pískovcové" does not contain "pískovec", so sandstone masonry
    // passes this test and reaches the next one. Shortening the word here to "pískov" would
    // swallow that branch.
    if (Ma(t, {"tvarovk", "pískovec", "bílý pískovec"})) {
      v.Sloupcu = 2, v.Radku = 4, v.Vypln = Ma(t, {"štípan", "reliéf"}) ? tVypln::Zula : tVypln::Beton, v.SirkaSpary = 0.03f;
      v.Barva = maBarvu ? Odstin(t, barva) : Rgb(150, 150, 145);
    } else if (Ma(t, {"pískovcové zdivo"})) {
      v.Rozlozeni = tRozlozeni::Kvadry, v.Sloupcu = 3, v.Radku = 5, v.Vypln = tVypln::Vrstvy, v.Barva = Rgb(195, 170, 125);
    } else {
      // Ordinary bricks: 3 columns and 9 rows, so in a square picture each is three times as wide
      // as high.
      v.Sloupcu = 3, v.Radku = 9, v.Vypln = tVypln::Omitka, v.SirkaSpary = 0.05f, v.Rozptyl = 0.12f;
      v.Barva = maBarvu ? Odstin(t, barva) : Zvol(s, {Rgb(170, 75, 50), Rgb(185, 100, 65), Rgb(150, 65, 48)});
    }
  } else if (kat("Kamenné zdivo a obklad")) {
    // Surface, colour and joints are set for all stonework first; the chain below picks the layout
    // and may replace the surface.
    v.Vypln = Ma(t, {"pískov"}) ? tVypln::Vrstvy : tVypln::Zula;
    v.Barva = maBarvu ? Odstin(t, barva) : Zvol(s, {Rgb(150, 145, 138), Rgb(175, 160, 135), Rgb(125, 120, 115), Rgb(160, 140, 120)});
    v.Spara = Ma(t, {"beton"}) ? Rgb(150, 150, 148) : Rgb(110, 105, 98);
    if (Ma(t, {"kvádr", "pravideln", "bloky", "belgick", "prefabrik", "tvarovk"})) {
      v.Druh = tDruhVzoru::Kladeni, v.Rozlozeni = tRozlozeni::Kvadry, v.Sloupcu = 3, v.Radku = 5;
    } else if (Ma(t, {"dlaždice", "leštěná"})) {
      v.Druh = tDruhVzoru::Kladeni, v.Sloupcu = 2, v.Radku = 2, v.SirkaSpary = 0.02f;
    } else if (Ma(t, {"skládan", "břidlic"})) {
      // Slate gets the layered surface here even though the line above chose granite for it.
      v.Druh = tDruhVzoru::Kladeni, v.Rozlozeni = tRozlozeni::Kvadry, v.Sloupcu = 3, v.Radku = 12, v.Vypln = tVypln::Vrstvy;
    } else {
      v.Druh = tDruhVzoru::Kameny, v.Velikost = 5;
    }
  } else {  // Dlažba and the manufacturers' paving
    if (Ma(t, {"nepraviděln", "nepravidelná", "štípan", "břidlic", "lámaný", "kamenná dlažba", "opuk", "andezit"})) {
      v.Druh = tDruhVzoru::Kameny, v.Velikost = 4, v.Vypln = Ma(t, {"břidlic"}) ? tVypln::Vrstvy : tVypln::Zula;
      v.Barva = maBarvu ? barva : Rgb(150, 140, 125);
      // Names that mention grass get green joints.
      v.Spara = Ma(t, {"trav"}) ? Rgb(70, 110, 50) : Rgb(120, 112, 95);
    } else if (Ma(t, {"valoun"})) {
      v.Druh = tDruhVzoru::Oblazky, v.Velikost = 8, v.Barva = Rgb(150, 145, 138);
    } else if (Ma(t, {"mosaik"})) {
      v.Druh = tDruhVzoru::Kladeni, v.Vypln = tVypln::Keramika, v.Sloupcu = v.Radku = 10, v.Rozptyl = 0.3f, v.Barva = Rgb(170, 150, 130);
    } else {
      // Paving without a special word is completed in v itself, including its colour.
      Dlazba(v, t, s);
    }
  }
  // Runs last, when the main colour is final: laid patterns other than the basket get a second
  // colour equal to the first. The two places that choose the basket set their own second colour,
  // which this must not overwrite.
  if (v.Druh == tDruhVzoru::Kladeni && v.Rozlozeni != tRozlozeni::Kos) v.Barva2 = v.Barva;
  return v;
}
