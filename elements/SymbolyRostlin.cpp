/*
 * Draws a plant's symbol on the plan. KresliSymbolRostliny first asks ZnackaSymboluRostliny for a
 * user symbol and, when it gets none, goes on to the deciduous or the conifer drawing by the
 * record's leaf type. Those two lay the hatching down before the lines, so that the pen stays on
 * top, and can send pen lines through KresliPerem, which reuses kept pixels. The outline tables
 * are built once and shared, while the canvas's brush and opacity and the global RandSeed are
 * changed along the way.
 */
#include "elements/SymbolyRostlin.h"

#include "canvas/KrivkyNaUsecky.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Konfigurace.h"
#include "core/Nahoda.h"
#include "databanks/Drevina.h"
#include "elements/DokumentPrvku.h"
#include "elements/ObjektTV.h"
#include "elements/ProchazeniCar.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/SymbolyRostlinZnacky.h"
#include "elements/Vykres.h"

#include <bit>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>

namespace {

// Below this many pixels a symbol's outline is a plain circle.
constexpr Double NejmensiObrysPx = 14;

// Radii go in pairs, 100 for two points and 91 for the next two, which gives the lobed edge; the
// points lie 10 degrees apart. For i = 1 the radius is 100 and the angle 10 degrees, so (98.48,
// 17.36) is cut to (98, 17).
tObrysSymbolu SestavObrysListnace() {
  tObrysSymbolu t{};
  for (Integer i = 1; i <= 36; ++i) {
    const Double r = (i / 2) % 2 == 0 ? 100 : 91;
    const Double u = i * 10 * std::numbers::pi / 180;
    t[static_cast<size_t>(i)] = {static_cast<Integer>(std::trunc(r * std::cos(u))),
                                 static_cast<Integer>(std::trunc(r * std::sin(u)))};
  }
  // The closed curve starts and ends halfway between points 0 and 1; that is also halfway between
  // 36 and 1 only while these two are equal.
  t[0] = t[36];
  return t;
}

tObrysSymbolu SestavObrysJehlicnanu() {
  // A generator of its own: the jitter is the same in every run and leaves the
  // program's sequence alone.
  tGeneratorNahody nahoda(0);
  tObrysSymbolu t{};
  for (Integer i = 1; i <= 36; ++i) {
    // Odd points are the notches, even ones the tips: 121 at multiples of 4, else 95. 121 units
    // are 0.605 of the diameter, just inside DosahVestavenehoSymbolu, so a longer tip needs that
    // constant raised too.
    const Double r = i % 2 == 1 ? 72 : i % 4 == 0 ? 121 : 95;
    // A draw between 0 and 1 moves the point by at most a fifth of the 10 degree step, so
    // neighbours can't swap places.
    const Double u = (i + (nahoda.Random() - 0.5) * 0.4) * 10 * std::numbers::pi / 180;
    t[static_cast<size_t>(i)] = {static_cast<Integer>(std::nearbyint(r * std::cos(u))),
                                 static_cast<Integer>(std::nearbyint(r * std::sin(u)))};
  }
  t[0] = t[36];
  return t;
}

// Tests a square of half side Okraj around the place; one that just touches the limits still
// counts as visible.
Boolean MimoLimity(const tPlatno& Kde, Double x, Double y, Double Okraj) {
  return x + Okraj < Kde.LimX1 || x - Okraj > Kde.LimX2 || y + Okraj < Kde.LimY1 || y - Okraj > Kde.LimY2;
}

Boolean SrafovatLze(const tPlatno& Kde, const tSrafovaniVPudoryseObj* Srafovani) {
  return Srafovani && Srafovani->Typ != srNic && Kde.PovoleneSrafovani >= 0;
}

Boolean MalyNaObrazovce(const tPlatno& Kde, Double Prumer) {
  return std::fabs(Kde.TransMonXDouble(Prumer)) <= NejmensiObrysPx;
}

// The last point isn't joined to the first by a repeat: n = 4 gives the points at 0, 90, 180 and
// 270 degrees.
tArrayOfBod KruhovyPolygon(const tPlatno& Kde, Double x, Double y, Double r) {
  const Integer n = Kde.DejPocetPotrebnychSegmentuKruznice(r);
  tArrayOfBod body(static_cast<size_t>(n));
  for (Integer i = 0; i < n; ++i) {
    const Double u = 2 * std::numbers::pi * i / n;
    body[static_cast<size_t>(i)] = {x + r * std::cos(u), y + r * std::sin(u)};
  }
  return body;
}

// A selected element's hatching shows through at the configured opacity.
void Vysrafuj(tPlatno& Kde, tObjektTV* Prvek, const tSrafovaniVPudoryseObj& Srafovani, const tArrayOfBod& Body) {
  if (Body.size() < 3) return;
  tUniCanvas& uc = *Kde.UniCanvas;
  const Single kryti = uc.Opacity();
  // Prvek may be nullptr, for a symbol drawn without an element; the opacity then stays as it was.
  if (Prvek && Prvek->Sel) uc.OpacityMultiply(Konfigurace().SrafyVybranychPrvkuKryti());
  Srafovani.VysrafujZadanouOblast(Kde, static_cast<Integer>(Body.size()), Body.data(), Prvek, 0);
  uc.SetOpacity(kryti);
}

void KresliLomenou(tPlatno& Kde, const tArrayOfBod& Body) {
  tArrayOfDoublePoint body;
  body.reserve(Body.size());
  for (const tBod& b : Body) body.push_back({b.xx, b.yy});
  Kde.UniCanvas->PolyLine(body.data(), static_cast<Integer>(body.size()));
}

// Trunc of the product kept to its low 32 bits, as the seed takes it.
int32_t SeminkoZPolohy(Double x, Double y) {
  const Double v = std::trunc(x * y * 1.123436);
  // Written as a negation so that NaN fails it as well. The bound lies just under 2^63, beyond
  // which the cast to int64_t would be undefined.
  if (!(std::fabs(v) < 9.2e18)) return 0;
  // The unsigned steps drop the high bits: 4294967301 becomes 5. A plant at (10, 20) gives
  // 224.6872 and so the seed 224.
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(v))));
}

void KresliKruh(tPlatno& Kde, Double x, Double y, Double r) { Kde.UniCanvas->Ellipse(x - r, y + r, x + r, y - r); }

// The segments PridejUsekDoDvojic gathered, in one call.
void KresliUsecky(tPlatno& Kde, const tArrayOfDoublePoint& Usecky) {
  Kde.UniCanvas->Usecky(Usecky.data(), static_cast<Integer>(Usecky.size() / 2));
}

// What aKresli draws in the pen alone, from the pixels aPixely keeps for a symbol made of
// aTvar and of the segments the canvas's numbers give it, where there are any.
void KresliPerem(tPlatno& Kde, const tDrzenePixelySrafy* aPixely, std::initializer_list<Double> aTvar,
                 const std::function<void()>& aKresli) {
  if (!aPixely) return aKresli();
  // The key must hold whatever changes the drawn lines. BezierNLQ1 is mixed in because it steers
  // how curves are divided, and the callers end their lists with 1, 2 or 3 so that different forms
  // at one place don't share pixels.
  aPixely->Kresli(*Kde.UniCanvas, {0, 0}, OtiskCisel(aTvar) ^ std::bit_cast<uint64_t>(Kde.BezierNLQ1), aKresli);
}

}  // namespace

const tObrysSymbolu& ObrysListnace() {
  static const tObrysSymbolu Obrys = SestavObrysListnace();
  return Obrys;
}

const tObrysSymbolu& ObrysJehlicnanu() {
  static const tObrysSymbolu Obrys = SestavObrysJehlicnanu();
  return Obrys;
}

void KresliZnackuBodu(tPlatno& Kde, Double x, Double y, Double s, Boolean Kruh) {
  if (MimoLimity(Kde, x, y, s)) return;
  tUniCanvas& uc = *Kde.UniCanvas;
  // The brush is cleared so that the ellipse isn't filled, and it stays cleared for the caller.
  if (Kruh) {
    uc.Brush.SetStyle(bsClear);
    KresliKruh(Kde, x, y, s / 2);
    return;
  }
  // h is the distance from the triangle's centre to a side, so (x, y) is its centroid: for s = 1
  // the base lies 0.28867 below and the tip 0.57734 above.
  const Double h = s * 0.28867;
  const tDoublePoint body[4] = {{x - s / 2, y - h}, {x + s / 2, y - h}, {x, y + 2 * h}, {x - s / 2, y - h}};
  uc.PolyLine(body, 4);
}

// Table points are the control points of quadratic curves that meet halfway between neighbours,
// where both share a tangent, so the joins are smooth. A closed outline runs from the middle of 0
// and 1 round to the same place; an open one starts at point 0 and ends at point n.
void KresliObrysZTabulky(tPlatno& Kde, Double x, Double y, Double Prumer, const tBodObrysu* Tabulka,
                         Integer NejvyssiIndex, Integer n, Boolean Uzavrit, tLine Obsluha, void* Data) {
  n = std::min(n, NejvyssiIndex);
  if (n < 1) return;
  // A single step has no loop to close; left open, it is a straight stroke from point 0 to point
  // 1.
  if (n < 2) Uzavrit = false;
  // 1/200 of the diameter per unit: with Prumer 4, 100 units become 2 metres.
  const Double k = Prumer * 0.005;
  const auto bod = [&](Integer j) { return tBod{x + k * Tabulka[j].x, y + k * Tabulka[j].y}; };
  const auto stred = [&](Integer a, Integer b) {
    const tBod p = bod(a), q = bod(b);
    return tBod{(p.xx + q.xx) / 2, (p.yy + q.yy) / 2};
  };
  tBod zacatek = Uzavrit ? stred(0, 1) : bod(0);
  for (Integer j = 1; j <= n; ++j) {
    const tBod konec = j < n ? stred(j, j + 1) : Uzavrit ? stred(0, 1) : bod(n);
    RozlozBezierNaUsecky(&Kde, Data, j, zacatek, bod(j), konec, Kde.BezierNLQ1, Obsluha);
    zacatek = konec;
  }
}

void KresliSymbolListnace(tPlatno& Kde, tObjektTV* Prvek, Double x, Double y, Double Prumer,
                          Boolean Obrys, Boolean VysokaKvalita, const tSrafovaniVPudoryseObj* Srafovani,
                          const tDrzenePixelySrafy* Pixely) {
  if (MimoLimity(Kde, x, y, Prumer)) return;
  tUniCanvas& uc = *Kde.UniCanvas;
  const Boolean srafovat = Obrys && SrafovatLze(Kde, Srafovani);
  const Boolean maly = MalyNaObrazovce(Kde, Prumer) || !VysokaKvalita;
  // The hatched area and the pen line use the same points, so the outline is laid out once and
  // fits the hatching exactly. Pixely isn't used on this path.
  if (srafovat && !maly) {
    tArrayOfBod body;
    KresliObrysZTabulky(Kde, x, y, Prumer, ObrysListnace().data(), 36, 36, true, PridejUsekDoBodu, &body);
    Vysrafuj(Kde, Prvek, *Srafovani, body);
    KresliLomenou(Kde, body);
    uc.Brush.SetStyle(bsClear);
    KresliZnackuBodu(Kde, x, y, Prumer / 12, true);
    return;
  }
  if (srafovat) Vysrafuj(Kde, Prvek, *Srafovani, KruhovyPolygon(Kde, x, y, Prumer / 2));
  // The outline and the centre mark in the pen alone.
  KresliPerem(Kde, Pixely, {x, y, Prumer, Double(Obrys), Double(maly), 1}, [&] {
    if (Obrys && maly) {
      KresliKruh(Kde, x, y, Prumer / 2);
    } else if (Obrys) {
      // Kept by the thread: a plan's plants would each grow the list anew.
      thread_local tArrayOfDoublePoint usecky;
      // The list still holds the previous plant's segments; clearing it keeps its memory.
      usecky.clear();
      KresliObrysZTabulky(Kde, x, y, Prumer, ObrysListnace().data(), 36, 36, true, PridejUsekDoDvojic, &usecky);
      KresliUsecky(Kde, usecky);
    }
    uc.Brush.SetStyle(bsClear);
    KresliZnackuBodu(Kde, x, y, Prumer / 12, true);
  });
  // Set again because the lambda may not run when kept pixels are drawn, and the caller should
  // find the same brush either way.
  uc.Brush.SetStyle(bsClear);
}

void KresliSymbolJehlicnanu(tPlatno& Kde, tObjektTV* Prvek, Double x, Double y, Double Prumer,
                            Boolean Obrys, Boolean VysokaKvalita, const tSrafovaniVPudoryseObj* Srafovani,
                            const tDrzenePixelySrafy* Pixely) {
  if (MimoLimity(Kde, x, y, Prumer)) return;
  tUniCanvas& uc = *Kde.UniCanvas;
  const Boolean srafovat = SrafovatLze(Kde, Srafovani);
  if (Obrys && (MalyNaObrazovce(Kde, Prumer) || !VysokaKvalita)) {
    // The plain form: a circle with four strokes, no centre mark.
    const Double r = Prumer / 2;
    if (srafovat) Vysrafuj(Kde, Prvek, *Srafovani, KruhovyPolygon(Kde, x, y, r));
    KresliPerem(Kde, Pixely, {x, y, Prumer, 3}, [&] {
      KresliKruh(Kde, x, y, r);
      // Pairs of points, each stroke starting at the centre; the 4 below counts strokes, not
      // points.
      const tDoublePoint tahy[] = {{x, y}, {x - r, y + r},         {x, y}, {x - 2 * r / 3, y + r},
                                   {x, y}, {x - 2 * r / 3, y - r}, {x, y}, {x + r, y + 2 * r / 3}};
      uc.Usecky(tahy, 4);
    });
    return;
  }
  if (Obrys) {
    const Double k = Prumer * 0.005;
    const tObrysSymbolu& t = ObrysJehlicnanu();
    const auto bod = [&](size_t j) { return tBod{x + k * t[j].x, y + k * t[j].y}; };
    const auto rozloz = [&](void* aKam, tLine aObsluha) {
      // Neighbouring arcs share an even point: 0-1-2, 2-3-4 and on to 34-35-36, 18 arcs in all. As
      // point 36 equals point 0, the outline closes.
      for (size_t j = 0; j + 2 < t.size(); j += 2)
        RozlozKrivkuTremiBody(&Kde, aKam, bod(j), bod(j + 1), bod(j + 2), aObsluha);
    };
    if (srafovat) {
      tArrayOfBod body;
      rozloz(&body, PridejUsekDoBodu);
      Vysrafuj(Kde, Prvek, *Srafovani, body);
      KresliLomenou(Kde, body);
    } else {
      // Nothing to lay out where the pixels are kept.
      KresliPerem(Kde, Pixely, {x, y, Prumer, 2}, [&] {
        thread_local tArrayOfDoublePoint usecky;
        usecky.clear();
        rozloz(&usecky, PridejUsekDoDvojic);
        KresliUsecky(Kde, usecky);
      });
    }
  }
  uc.Brush.SetStyle(bsClear);
  KresliZnackuBodu(Kde, x, y, Prumer / 12, false);
}

tZnacka* ZnackaSymboluRostliny(Word Znacka, const tPlatno& Kde, SmallInt Kategorie, Boolean Vybrany) {
  // Number 0 means no symbol of its own. An unknown number isn't an error: the category's standard
  // symbol is tried next.
  tZnacka* znacka = Znacka >= 1 ? UzivatelskeZnacky().NajdiZnacku(static_cast<SmallInt>(Znacka)) : nullptr;
  const iDokumentPrvku* dokument = DokumentPrvku(Kde);
  // Only codes 1 to 10 have a standard symbol, stored from index 0, so category 5 reads entry 4.
  // Felled, wrongly placed and flower codes go straight to the built-in one.
  if (!znacka && Kategorie >= 1 && Kategorie <= 10 && dokument) {
    const auto std = static_cast<SmallInt>(dokument->DejVykres().StdZnacky[static_cast<size_t>(Kategorie - 1)]);
    if (std >= 1) znacka = UzivatelskeZnacky().NajdiZnacku(std);
  }
  // This comes after both searches, so a selected plant whose own symbol is refused gets the
  // built-in one, not the category's standard.
  if (znacka && Vybrany && znacka->VyzadujePrekresleni()) znacka = nullptr;
  return znacka;
}

void KresliSymbolRostliny(tObjektTV* Prvek, Word Znacka, tPlatno& Kde, Double x, Double y, Double Prumer,
                          const tDrevina* Drevina, SmallInt Kategorie, Boolean Obrys, Boolean VysokaKvalita,
                          Boolean Vybrany, const tSrafovaniVPudoryseObj* Srafovani,
                          const tDrzenePixelySrafy* Pixely) {
  tZnacka* znacka = ZnackaSymboluRostliny(Znacka, Kde, Kategorie, Vybrany);
  // A user symbol is handed the pointer itself, so a canvas that forbids hatching has to be
  // respected here; the built-in symbols also check it in SrafovatLze.
  if (Kde.PovoleneSrafovani < 0) Srafovani = nullptr;
  // Without a record the plant is drawn as a conifer.
  const Boolean listnac = Drevina && Drevina->Cha.Typ != 0;

  if (znacka) {
    if (MimoLimity(Kde, x, y, Prumer)) return;
    // The symbol's random features stay the same wherever the plan is redrawn.
    const int32_t seminko = RandSeed;
    // The seed depends on the place alone, and the old one is put back afterwards so that drawing
    // doesn't disturb the program's own random sequence.
    RandSeed = SeminkoZPolohy(x, y);
    znacka->Zobraz(Kde, x, y, Prumer / 2, VysokaKvalita, listnac, Srafovani);
    RandSeed = seminko;
    return;
  }
  if (listnac)
    KresliSymbolListnace(Kde, Prvek, x, y, Prumer, Obrys, VysokaKvalita, Srafovani, Pixely);
  else
    KresliSymbolJehlicnanu(Kde, Prvek, x, y, Prumer, Obrys, VysokaKvalita, Srafovani, Pixely);
}
