/*
 * Checks how line styles merge and how a colour trades places with the background. Merging two
 * styles keeps the fields that agree and marks differing ones as unknown, while applying a pattern
 * takes over the fields it sets.
 */
#include "resources/CaraBgra.h"

#include <gtest/gtest.h>

TEST(CaraBgra, KombinaceVyberuAVzor) {
  tCaraBgra a{0xFF112233u, 7, 1.5f, 4};
  tCaraBgra b = a;
  b.Tloustka = 6;
  a.Kombinuj(b);
  EXPECT_EQ(a, (tCaraBgra{0xFF112233u, 7, 1.5f, TloustkaNevim}));

  // The width is already unknown, so once these three differ too the result must equal a fully
  // unknown style.
  b.BarvaBgra = 0xFF000000u;
  b.TypCary = 0;
  b.TypCaryMeritko = 2.0f;
  a.Kombinuj(b);
  tCaraBgra nevim;
  nevim.Init_Nevim();
  EXPECT_EQ(a, nevim);

  // Only the fields the pattern sets are taken over.
  tCaraBgra c{0xFF445566u, 9, 3.0f, 1};
  tCaraBgra vzor;
  vzor.Init_BarvaBgra(0xFF000001u);
  c.NastavPodleVzoru(vzor);
  EXPECT_EQ(c, (tCaraBgra{0xFF000001u, 9, 3.0f, 1}));
  // Line type 0 is a real value and is taken over; the unknown colour leaves the earlier one.
  vzor = {BarvaNevim, 0, 0.5f, 8};
  c.NastavPodleVzoru(vzor);
  EXPECT_EQ(c, (tCaraBgra{0xFF000001u, 0, 0.5f, 8}));
}

TEST(CaraBgra, BilaAPozadiSiMeniMista) {
  struct Pripad {
    TColor barva, pozadi, cekana;
  };
  for (const Pripad& p : {Pripad{clWhite, clBlack, clBlack}, Pripad{clBlack, clBlack, clWhite},
                          Pripad{clRed, clBlack, clRed}, Pripad{clWhite, clWhite, clWhite}}) {
    EXPECT_EQ(ZamenBarvuSPozadim(p.barva, p.pozadi), p.cekana) << p.barva;
  }
  EXPECT_EQ(ZamenBarvuBgraSPozadim(0xFFFFFFFFu, clBlack), clBlack);
  EXPECT_EQ(ZamenBarvuBgraSPozadim(0xFF0000FFu, clBlack), clBlue);
}
