/*
 * Stores, merges and resolves a line style in which a field holds either a real value or a small
 * code that stands in for one. Put and Get both go through the template Pole, so writing and
 * reading share one field order. The other methods compare field by field with the codes, and each
 * field is decided without regard to the others.
 */
#include "resources/CaraBgra.h"

#include "core/PoleZaznamu.h"
#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "platform/Proud.h"

void tCaraBgra::NastavIndexBarvy(uint8_t aBarva) {
  switch (aBarva) {
    case 254: BarvaBgra = BarvaDleVrstvy; break;
    case 253: BarvaBgra = BarvaDleKategorie; break;
    default: BarvaBgra = StandardniPaletaBgra[aBarva]; break;
  }
}

template <class P>
void tCaraBgra::Pole(P& p) {
  // Tloustka comes first although the struct declares it last: the order of these calls, not that
  // of the members, is the layout of the record.
  p(Tloustka);
  p.OdJinak(5089, BarvaBgra, NactiBarvuIndexem);
  p.Od(6090, TypCary, TypCaryMeritko);
}

void tCaraBgra::Put(TStream& s) const { ZapisPole(s, *this); }

void tCaraBgra::Get(TStream& s) { NactiPole(s, *this); }

void tCaraBgra::Init() {
  Tloustka = 0;
  BarvaBgra = 0xFF000000u;
  TypCary = 0;
  TypCaryMeritko = 1.0f;
}

void tCaraBgra::Init_Nevim() {
  Tloustka = TloustkaNevim;
  BarvaBgra = BarvaNevim;
  TypCary = TypCaryNevim;
  // The scale has no code of its own, so 0 means not set; NastavPodleVzoru copies a scale only
  // when it is above 0.
  TypCaryMeritko = 0;
}

void tCaraBgra::Init_BarvaBgra(TAlphaColor aBarvaBgra) {
  Init_Nevim();
  BarvaBgra = aBarvaBgra;
}

// Call it once for each further element of a selection. Widths 5, 5 and 7 give 5, then 252, and
// 252 stays whatever follows.
void tCaraBgra::Kombinuj(const tCaraBgra& aDruhy) {
  if (BarvaBgra != aDruhy.BarvaBgra) BarvaBgra = BarvaNevim;
  if (TypCary != aDruhy.TypCary) TypCary = TypCaryNevim;
  if (TypCaryMeritko != aDruhy.TypCaryMeritko) TypCaryMeritko = 0;
  if (Tloustka != aDruhy.Tloustka) Tloustka = TloustkaNevim;
}

void tCaraBgra::NastavPodleVzoru(const tCaraBgra& aVzor) {
  if (aVzor.BarvaBgra != BarvaNevim) BarvaBgra = aVzor.BarvaBgra;
  if (aVzor.Tloustka != TloustkaNevim) Tloustka = aVzor.Tloustka;
  if (aVzor.TypCary != TypCaryNevim) TypCary = aVzor.TypCary;
  if (aVzor.TypCaryMeritko > 0) TypCaryMeritko = aVzor.TypCaryMeritko;
}

// The value taken may itself be a code: a by-layer colour 1 over a layer holding 2 becomes 2,
// which a later DoplnDleKategorie still resolves. Called the other way round, the 2 would remain.
void tCaraBgra::DoplnDleVrstvy(const tCaraBgra& aZdroj) {
  if (BarvaBgra == BarvaDleVrstvy) BarvaBgra = aZdroj.BarvaBgra;
  if (Tloustka == TloustkaDleVrstvy) Tloustka = aZdroj.Tloustka;
  if (TypCary == TypCaryDleVrstvy) TypCary = aZdroj.TypCary;
}

void tCaraBgra::DoplnDleKategorie(const tCaraBgra& aZdroj) {
  if (BarvaBgra == BarvaDleKategorie) BarvaBgra = aZdroj.BarvaBgra;
  if (Tloustka == TloustkaDleKategorie) Tloustka = aZdroj.Tloustka;
  if (TypCary == TypCaryDleKategorie) TypCary = aZdroj.TypCary;
}

// Colour and type codes lie below the real values and width codes above them, hence the opposite
// comparisons. The scale is not forced.
void tCaraBgra::Vynut(const tCaraBgra& aVynutit) {
  if (aVynutit.BarvaBgra > BarvaNevim) BarvaBgra = aVynutit.BarvaBgra;
  if (aVynutit.TypCary > TypCaryNevim) TypCary = aVynutit.TypCary;
  if (aVynutit.Tloustka < TloustkaNevim) Tloustka = aVynutit.Tloustka;
}

tCaraBgra ZakladniCaraBgra() {
  tCaraBgra c;
  c.Init();
  return c;
}

TColor ZamenBarvuSPozadim(TColor aBarva, TColor aPozadi) {
  if (aBarva == clWhite) return aPozadi;
  if (aBarva == aPozadi) return clWhite;
  return aBarva;
}

TColor ZamenBarvuBgraSPozadim(TAlphaColor aBarvaBgra, TColor aPozadi) {
  return ZamenBarvuSPozadim(PrevedBgraNaBarvu(aBarvaBgra), aPozadi);
}
