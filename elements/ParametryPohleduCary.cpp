/*
 * Holds the default line styles and the stream formats of two tables, one by grade and one by
 * category. Both classes build their defaults through Styl and leave each entry's bytes to
 * tCaraBgra, so Put and Get must keep the same order. The version checks in Get adapt older
 * layouts, and reading categories starts from the defaults, so those absent from the stream keep a
 * usable style.
 */
#include "elements/ParametryPohleduCary.h"

#include "core/Barvy.h"
#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "platform/Proud.h"

#include <initializer_list>

namespace {

// The index goes into the palette unchecked, so callers pass only valid constants.
tCaraBgra Styl(Byte aIndexBarvy, Byte aTloustka) {
  tCaraBgra c;
  c.BarvaBgra = StandardniPaletaBgra[aIndexBarvy];
  c.TypCary = 0;
  c.TypCaryMeritko = 0;
  c.Tloustka = aTloustka;
  return c;
}

// Bytes one stored tCaraBgra takes at the stream's version.
int64_t VelikostCaryVProudu(const TStream& s) {
  // Gives 2 bytes before 5089, 5 up to 6089 and 13 from 6090. It must agree with what
  // tCaraBgra::Get reads, since the count check in Get relies on it.
  const int32_t verze = s.VerzeSouboru();
  return 1 + (verze < 5089 ? 1 : 4) + (verze >= 6090 ? 8 : 0);
}

struct tVychoziStyl {
  Byte Barva, Tloustka;
  std::initializer_list<Byte> Kategorie;
};

// Covers categories 1 to 83 once each; a repeated one would take the later row. Numbers index Cary
// directly and must stay below PocetKategoriiCar.
const tVychoziStyl VychoziStylyKategorii[] = {
    {2, 6, {1, 2}},
    {2, 5, {3, 4}},
    {10, 6, {5, 6}},
    {10, 5, {7, 8, 9, 10}},
    {7, 4, {11, 13, 59, 60, 63, 82}},
    {7, 3, {52}},
    {91, 5, {12}},
    {13, 4, {14, 15}},
    {13, 5, {34, 68, 81}},
    {13, 6, {17}},
    {0, 8, {16}},
    {0, 6, {21, 33, 37, 38, 39, 42}},
    {0, 5, {40, 45, 46}},
    {0, 4, {44, 54, 55, 57, 58, 62, 71, 73, 76, 77, 78, 80}},
    {0, 3, {26, 27, 28, 29, 30, 31, 43, 48, 49, 61, 67, 83}},
    {0, 2, {56, 69, 70, 72}},
    {0, 1, {53}},
    {6, 5, {18, 22, 41}},
    {3, 6, {19}},
    {3, 5, {32}},
    {9, 7, {20}},
    {9, 6, {47}},
    {5, 5, {23, 24, 25, 74, 79}},
    {14, 5, {35}},
    {14, 3, {50}},
    {8, 5, {36}},
    {8, 4, {75}},
    {11, 3, {51}},
    {39, 5, {64, 66}},
    {39, 6, {65}},
};

}  // namespace

void tSadHodnotyObj::Nuluj(Boolean aJenBarvy) {
  if (!aJenBarvy) {
    Zobrazit = false;
    ZobrazitIProNezadanyStupen = false;
  }
  static constexpr Byte Barvy[10] = {10, 12, 9, 9, 2, 2, 6, 6, 14, 14};
  static constexpr Byte Tloustky[10] = {6, 6, 4, 6, 4, 6, 4, 6, 4, 6};
  // Colour and width pair by index: grades 2 and 3 share colour 9 at widths 4 and 6.
  for (size_t i = 0; i < BarvyCary.size(); ++i) BarvyCary[i] = Styl(Barvy[i], Tloustky[i]);
}

tCaraBgra tSadHodnotyObj::SadHodnotyCara(Byte aStupen) const {
  tCaraBgra c;
  c.Init_Nevim();
  if (!Zobrazit || aStupen >= BarvyCary.size()) return c;
  c = BarvyCary[aStupen];
  c.TypCaryMeritko = 0;
  return c;
}

void tSadHodnotyObj::Assign(const tSadHodnotyObj* Source) {
  if (Source) *this = *Source;
}

void tSadHodnotyObj::Put(TStream& s) const {
  s.WriteValue<uint8_t>(Zobrazit);
  s.WriteValue<uint8_t>(ZobrazitIProNezadanyStupen);
  for (const tCaraBgra& c : BarvyCary) c.Put(s);
}

void tSadHodnotyObj::Get(TStream& s) {
  const int32_t verze = s.VerzeSouboru();
  Zobrazit = s.ReadValue<uint8_t>() != 0;
  // Files before 6223 lack this switch and get true, unlike the false of Nuluj.
  ZobrazitIProNezadanyStupen = verze >= 6223 ? s.ReadValue<uint8_t>() != 0 : true;
  for (tCaraBgra& c : BarvyCary) {
    c.Get(s);
    // The first files with line types stored no valid one here.
    if (verze <= 6091) c.TypCary = 0;
  }
  // Older files carry 40 more bytes here; skipping them leaves the stream at the next object.
  if (verze <= 5086) PreskocBajty(s, 40);
}

void tCaryKategoriiObj::Nuluj() {
  // Categories missing from the table, such as 0 and 84 to 100, stay at this zero style.
  Cary.fill(tCaraBgra{0, 0, 0.0f, 0});
  for (const tVychoziStyl& v : VychoziStylyKategorii)
    for (Byte k : v.Kategorie) Cary[k] = Styl(v.Barva, v.Tloustka);
}

void tCaryKategoriiObj::Assign(const tCaryKategoriiObj* Source) {
  if (Source) Cary = Source->Cary;
}

void tCaryKategoriiObj::Put(TStream& s) const {
  s.WriteValue<int32_t>(PocetKategoriiCar);
  for (const tCaraBgra& c : Cary) c.Put(s);
}

void tCaryKategoriiObj::Get(TStream& s, Integer PrvniPolozka, Integer PouzitVelikost) {
  Nuluj();
  Integer n;
  if (PouzitVelikost >= 0)
    n = PouzitVelikost / 2;
  else if (s.VerzeSouboru() >= 5088)
    n = s.ReadValue<int32_t>();
  else
    n = s.ReadValue<int32_t>() / 2;  // older files store the byte size of 2-byte entries
  // The count comes from the file or the caller, so it is checked against the remaining bytes
  // before the loop.
  s.OverZbyvajici(n, VelikostCaryVProudu(s));
  tCaraBgra zahozena;
  for (Integer k = 0; k < n; ++k) {
    // Added in 64 bits so that a large first category cannot overflow.
    const int64_t kategorie = int64_t(PrvniPolozka) + k;
    if (kategorie >= 0 && kategorie < PocetKategoriiCar)
      Cary[kategorie].Get(s);
    else
      zahozena.Get(s);
  }
  // Done after the loop, so category 81 takes the style just read for 34 rather than its default.
  if (s.VerzeSouboru() < 5222) Cary[81] = Cary[34];
}

TAlphaColor tCaryKategoriiObj::DejBarvuBgra(Integer aKategorie) const {
  if (aKategorie < 0 || aKategorie >= PocetKategoriiCar) return 0xFF000000u;
  return Cary[aKategorie].BarvaBgra;
}
