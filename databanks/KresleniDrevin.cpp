/*
 * Supplies the numbers behind a plant's pictures: palette colours and their lighter shades, a
 * default crown and growth curve, and the ages that curve is drawn against. The shapes and curves
 * are plain percentages, which the drawing routines scale to their rectangle. VychoziDrevina puts
 * the defaults together into a new record and takes its number from the open databank.
 */
#include "databanks/KresleniDrevin.h"

#include "core/Barvy.h"
#include "core/Datumy.h"
#include "core/Konfigurace.h"
#include "databanks/Dreviny.h"

#include <algorithm>

namespace {
// Lighter shades of the fifteen basic colours and black.
constexpr Byte SvetlejsiZakladni[16] = {238, 56, 77, 116, 166, 169, 184, 243,
                                        241, 111, 157, 195, 210, 219, 230, 15};
constexpr Byte PrvniBarvaKrychle = 16;
constexpr Byte PosledniBarvaKrychle = 231;
constexpr Byte BilaPalety = 247;
}  // namespace

Integer DejZakladniTyp(const tDrevina& aDrevina) { return aDrevina.TypPolozky == tpTrvalka ? 10 : 0; }

TAlphaColor DejBarvuPalety(Byte aIndex) {
  if (aIndex == 0 || aIndex == BezBarvyPalety) return 0;
  return StandardniPaletaBgra[aIndex];
}

// Three ranges are treated apart: the basic colours by table, the colour cube by one step up in
// each channel, the rest by three steps capped at 247. Index 16 (k = 0) gives 16 + 36 + 6 + 1 =
// 59, while 231 stays 231 because each channel stops at 5. BezBarvyPalety is not kept: 255 comes
// out as 247.
Byte SvetlejsiBarvaPalety(Byte aIndex) {
  if (aIndex < PrvniBarvaKrychle) return SvetlejsiZakladni[aIndex];
  if (aIndex <= PosledniBarvaKrychle) {
    const Integer k = aIndex - PrvniBarvaKrychle;
    const Integer r = std::min(k / 36 + 1, 5);
    const Integer g = std::min(k / 6 % 6 + 1, 5);
    const Integer b = std::min(k % 6 + 1, 5);
    return static_cast<Byte>(PrvniBarvaKrychle + 36 * r + 6 * g + b);
  }
  return static_cast<Byte>(std::min<Integer>(aIndex + 3, BilaPalety));
}

tTvar VychoziTvarKoruny() {
  tTvar t{};
  t.Pocet = 2;
  t.x[0] = 50;
  t.x[1] = 50;
  t.y[1] = 70;
  return t;
}

void VychoziRustovaKrivka(tRustovaKrivka& aRust) {
  // A sine rise to full height at about 60 % of the plant's age.
  constexpr Byte krivka[10] = {21, 41, 60, 76, 88, 97, 100, 100, 100, 100};
  std::copy(std::begin(krivka), std::end(krivka), aRust);
}

// The first five ages go in even steps, the other five divide what remains. A maximum age of 30
// has step 2 and gives 2, 4, 6, 8, 10, 14, 18, 22, 26, 30. Multiplying before dividing makes the
// last age exactly b.
tVekyRustoveKrivky DejVekyRustoveKrivky(const tDrevina& aDrevina) {
  const Integer v = aDrevina.Cha.Vek;
  const Integer b = std::max(v, 10);
  const Integer krok = b <= 10 ? 1 : v <= 30 ? 2 : v <= 80 ? 5 : 10;
  tVekyRustoveKrivky veky{};
  for (Integer i = 1; i <= 5; ++i) veky[i - 1] = static_cast<SmallInt>(i * krok);
  for (Integer i = 1; i <= 5; ++i) veky[i + 4] = static_cast<SmallInt>(5 * krok + i * (b - 5 * krok) / 5);
  return veky;
}

tDrevina VychoziDrevina(Byte aTypPolozky) {
  tDrevina d = PrazdnaDrevina();
  d.TypPolozky = aTypPolozky;
  d.Zadal = Konfigurace().usernr;
  d.ZadalDne = DnesniDatum();
  // The count is cut to 16 bits, and without an open databank the number is 0.
  d.Cislo = static_cast<Word>(Dreviny ? Dreviny->PocetPolozekCelkem() : 0);
  if (aTypPolozky == tpTrvalka) {
    d.TrvCha.VyskaOd = 20;
    d.TrvCha.VyskaDo = 40;
    d.TrvCha.KsMOd = 7;
    d.TrvCha.KsMDo = 9;
    d.TrvCha.BarvaOlisteni = 2;
    d.TrvCha.KvetyBarvy[0] = 14;
    d.TrvCha.KvetyKombinovatBarvy = 0;
  } else {
    d.Cha.Sortiment = 2;
    d.Cha.Typ = 1;
    d.Cha.Vzrust = 0;
    d.Cha.Koruna = VychoziTvarKoruny();
    d.Cha.Koruna0 = VychoziTvarKoruny();
    d.Cha.Plnost = 50;
    VychoziRustovaKrivka(d.Cha.Rust);
  }
  return d;
}
