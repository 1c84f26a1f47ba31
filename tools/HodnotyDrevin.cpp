/*
 * Translates the words of a plant list into stored values by searching three constant tables of
 * colours, crown outlines and growth curves. The public functions share one lookup, which ignores
 * case and surrounding blanks, and hand back a copy of the entry found. A word that is not known
 * gives an empty optional instead of an error, so the caller decides how to report it.
 */
#include "tools/HodnotyDrevin.h"

#include "databanks/KresleniDrevin.h"

namespace {

// Palette index = 16 + 36 r + 6 g + b for the colour cube levels r, g, b of 0..5.
constexpr Byte Kostka(int r, int g, int b) { return static_cast<Byte>(16 + 36 * r + 6 * g + b); }

// Index is the finished palette index: yellow is Kostka(5, 5, 0) = 16 + 180 + 30 + 0 = 226 and
// black is 16.
struct tNazevBarvy {
  const char* Nazev;
  Byte Index;
};

// Monthly colours use 0 and 255 for "none", so black is the cube's black, not index 0.
constexpr tNazevBarvy NazvyBarev[] = {
    {"bílá", Kostka(5, 5, 5)},          {"krémová", Kostka(5, 5, 4)},
    {"světle žlutá", Kostka(5, 5, 2)},  {"žlutá", Kostka(5, 5, 0)},
    {"zlatá", Kostka(5, 4, 0)},         {"oranžová", Kostka(5, 3, 0)},
    {"oranžovočervená", Kostka(5, 2, 0)}, {"červená", Kostka(5, 0, 0)},
    {"tmavě červená", Kostka(3, 0, 0)}, {"vínová", Kostka(3, 0, 1)},
    {"růžová", Kostka(5, 3, 4)},        {"světle růžová", Kostka(5, 4, 4)},
    {"sytě růžová", Kostka(5, 1, 3)},   {"purpurová", Kostka(4, 0, 3)},
    {"fialová", Kostka(3, 1, 4)},       {"světle fialová", Kostka(4, 3, 5)},
    {"modrá", Kostka(1, 2, 5)},         {"světle modrá", Kostka(3, 4, 5)},
    {"tmavě modrá", Kostka(0, 0, 4)},   {"zelená", Kostka(1, 3, 1)},
    {"tmavě zelená", Kostka(0, 2, 0)},  {"světle zelená", Kostka(3, 5, 1)},
    {"žlutozelená", Kostka(4, 5, 1)},   {"modrozelená", Kostka(2, 3, 3)},
    {"stříbrná", Kostka(4, 4, 4)},      {"šedá", 242},
    {"tmavě purpurová", Kostka(2, 0, 1)}, {"hnědá", Kostka(2, 1, 0)},
    {"světle hnědá", Kostka(3, 2, 1)},  {"šedohnědá", Kostka(2, 2, 1)},
    {"černá", Kostka(0, 0, 0)},         {"modročerná", Kostka(0, 0, 1)},
};

// Tvar holds the number of points, then the x values, then the y values; places past the count
// stay 0. So "kuželovitá" runs through (5, 0), (40, 30), (75, 65), (100, 95).
// tools/ModelyStromu.cpp compares shapes byte by byte, so these zeros count too.
struct tNazevTvaru {
  const char* Nazev;
  tTvar Tvar;
};

// The right half of the crown from the top down: x from the axis in percent of the
// half width, y below the top in percent of the height; below the last point is trunk.
constexpr tNazevTvaru NazvyTvaru[] = {
    {"kulovitá", {5, {40, 90, 100, 85, 35}, {3, 20, 40, 60, 72}}},
    {"vejčitá", {5, {30, 80, 100, 80, 30}, {2, 20, 45, 68, 78}}},
    {"kuželovitá", {4, {5, 40, 75, 100, 0}, {0, 30, 65, 95, 0}}},
    {"sloupovitá", {4, {40, 90, 100, 90, 0}, {0, 8, 50, 92, 0}}},
    {"rozložitá", {4, {60, 100, 90, 30, 0}, {5, 20, 45, 60, 0}}},
    {"převislá", {4, {30, 90, 100, 90, 0}, {0, 15, 50, 95, 0}}},
    {"deštníkovitá", {4, {70, 100, 60, 15, 0}, {8, 20, 35, 40, 0}}},
    {"nálevkovitá", {4, {100, 80, 40, 20, 0}, {0, 40, 80, 100, 0}}},
    {"nepravidelná", {5, {50, 100, 70, 90, 30}, {5, 25, 50, 70, 80}}},
    {"keřovitá", {4, {40, 85, 100, 90, 0}, {0, 20, 55, 100, 0}}},
    {"polokulovitá", {3, {40, 85, 100, 0, 0}, {0, 30, 100, 0, 0}}},
    {"plazivá", {3, {80, 100, 100, 0, 0}, {0, 50, 100, 0, 0}}},
    {"popínavá", {3, {60, 100, 100, 0, 0}, {0, 30, 100, 0, 0}}},
};

struct tNazevRustu {
  const char* Nazev;
  std::array<Byte, 10> Krivka;
};

// "střední" is the databank's default curve.
constexpr tNazevRustu NazvyRustu[] = {
    {"pomalý", {10, 21, 32, 43, 54, 65, 76, 86, 94, 100}},
    {"rychlý", {30, 55, 74, 87, 95, 99, 100, 100, 100, 100}},
};

// Answers a pointer into the constant table itself, valid for the whole run, or nullptr. N is
// deduced from the array, so an added row is searched with no further change.
template <typename T, size_t N>
const T* Najdi(const T (&aTabulka)[N], const QString& aNazev) {
  const QString nazev = aNazev.trimmed();
  for (const T& t : aTabulka)
    if (nazev.compare(QString::fromUtf8(t.Nazev), Qt::CaseInsensitive) == 0) return &t;
  return nullptr;
}

}  // namespace

std::optional<Byte> BarvaPodleNazvu(const QString& aNazev) {
  if (const tNazevBarvy* b = Najdi(NazvyBarev, aNazev)) return b->Index;
  bool cislo = false;
  // Numbers are tried after names. 0 and 255 are refused because they mean "none": " 226 " gives
  // 226, "255" and an empty text give nothing.
  const int index = aNazev.trimmed().toInt(&cislo);
  if (cislo && index >= 1 && index <= 254) return static_cast<Byte>(index);
  return std::nullopt;
}

std::optional<tTvar> TvarKorunyPodleNazvu(const QString& aNazev) {
  if (const tNazevTvaru* t = Najdi(NazvyTvaru, aNazev)) return t->Tvar;
  return std::nullopt;
}

std::optional<std::array<Byte, 10>> RustovaKrivkaPodleNazvu(const QString& aNazev) {
  if (const tNazevRustu* r = Najdi(NazvyRustu, aNazev)) return r->Krivka;
  if (aNazev.trimmed().compare(QStringLiteral("střední"), Qt::CaseInsensitive) == 0) {
    // std::copy does not check the room in its target, so tRustovaKrivka must not hold more than
    // ten values.
    tRustovaKrivka vychozi;
    VychoziRustovaKrivka(vychozi);
    std::array<Byte, 10> krivka;
    std::copy(std::begin(vychozi), std::end(vychozi), krivka.begin());
    return krivka;
  }
  return std::nullopt;
}
