/*
 * Draws, stores and edits a table of text cells with a logo, in one of four layouts chosen by Typ.
 * The position is the corner from which the table runs right and down and about which it turns in
 * quarter turns. Inner borders are percentages of the width and height, with a separate set of
 * rows for each layout, and become coordinates only when drawn or dragged. Drawing goes from back
 * to front: outer border, background, cell fills and logo, lines, texts.
 */
#include "elements/PopisovePole.h"

#include "canvas/Kresleni2DTvary.h"
#include "canvas/Obrazek.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/Geometrie.h"
#include "core/Konfigurace.h"
#include "core/PoleZaznamu.h"
#include "elements/Anotace.h"
#include "elements/KodyPrvku.h"
#include "resources/CaraBgra.h"

#include <algorithm>
#include <cmath>
#include <numbers>

tPopisovePole::tPopisovePole(iDokumentPrvku* pr)
    : tPrvekPudorysu(pr), Pismo(PismoNeboArial(Konfigurace().PismoPopisovePole)) {
  BunkyObj.NastavVychoziParametry(0, true);
  // Borders start evenly spaced, so four rows get 25, 50 and 75. They are numbered from 1; the
  // outer edges at 0 and 100 percent are not stored.
  for (Integer i = 1; i <= 5; ++i) PoziceSloupcu[static_cast<size_t>(i)] = i * 100.0 / 6;
  for (Integer t = 0; t < 4; ++t) {
    const Integer n = DejPocetRadku(t);
    for (Integer j = 1; j < n; ++j) PoziceRadku[static_cast<size_t>(t)][static_cast<size_t>(j)] = j * 100.0 / n;
  }
}

// One list of fields serves both reading and writing, so their order cannot drift apart; p.Cte()
// is true while reading.
template <class P>
void tPopisovePole::Pole(P& p) {
  p(Typ, Sirka, Vyska, Pismo, StdVelikost, StdPar);
  if (p.Verze() > 6001) {
    p(PozadiBarvaBgra, VnejsiOkrajBarvaBgra, VnejsiOkrajSirka);
  } else {
    // Older streams hold only a flag: non-zero becomes opaque white, zero leaves the colour as it
    // is.
    Byte pozadi = 0;
    p(pozadi);
    if (pozadi != 0) PozadiBarvaBgra = 0xFFFFFFFFu;
  }
  p.Od(324, Natoceni);
  p(BunkyObj);
  if (p.Verze() > 3520)
    for (Integer i = 1; i <= 5; ++i) p(PoziceSloupcu[static_cast<size_t>(i)]);
  if (p.Verze() > 6101) {
    Integer typu = 4, hranic = 10;
    p(typu, hranic);
    // Checked as 8 bytes for each border, 4 * 10 * 8 = 320 for the usual counts; the 64-bit
    // product keeps large counts from overflowing.
    if (p.Cte()) p.Proud().OverZbyvajici(static_cast<int64_t>(typu) * hranic, 8);
    // A damaged count of types with no borders would walk billions of empty rows.
    for (Integer t = 0; t < typu && hranic > 0; ++t)
      for (Integer j = 1; j <= hranic; ++j) {
        // Borders beyond the 4 layouts and 10 rows known here are still read, so that the next
        // field starts at the right place, and then dropped.
        Double h = t <= 3 && j <= 10 ? PoziceRadku[static_cast<size_t>(t)][static_cast<size_t>(j)] : 0;
        p(h);
        if (t <= 3 && j <= 10) PoziceRadku[static_cast<size_t>(t)][static_cast<size_t>(j)] = h;
      }
  }
  if (p.Verze() > 3620) p(Logo);
  // Before the value's own alignment was stored, a logo in an empty field 10 showed centred.
  if (p.Cte() && p.Verze() <= 6147 && BunkyObj.Bunka(BunkaLoga, 2).Text.trimmed().isEmpty())
    BunkyObj.Bunka(BunkaLoga, 2).AlignX = 1;
}

void tPopisovePole::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tPopisovePole::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tPopisovePole::Klonuj() const { return std::make_unique<tPopisovePole>(*this); }

Double tPopisovePole::DejUhelNatoceniRad() const { return Natoceni * std::numbers::pi / 2; }

void tPopisovePole::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  // Typ indexes PoziceRadku and selects the layout tables, so a larger value is lowered in the
  // element itself.
  if (Typ > 3) Typ = 3;
  tUniCanvas& c = *Kde.UniCanvas;
  const Double phi = DejUhelNatoceniRad();
  const Integer radku = DejPocetRadku(Typ);
  // Border index to unrotated x: 0 and below is the left edge, 6 and above the right one. With
  // Sirka 20 a border at 25 percent lies at ax + 5.
  const auto sx = [&](Integer i) {
    return i <= 0 ? ax : i >= 6 ? ax + Sirka : ax + Sirka * PoziceSloupcu[static_cast<size_t>(i)] / 100;
  };
  // The same for rows, but downwards: with Vyska 4 a border at 25 percent lies at ay - 1.
  const auto sy = [&](Integer j) {
    return j <= 0 ? ay : j >= radku ? ay - Vyska : ay - Vyska * PoziceRadku[Typ][static_cast<size_t>(j)] / 100;
  };
  const auto cara = [&](Double x1, Double y1, Double x2, Double y2) {
    OtocBodKolemStredu(ax, ay, x1, y1, phi);
    OtocBodKolemStredu(ax, ay, x2, y2, phi);
    c.Line(x1, y1, x2, y2);
  };
  const auto vyplnBrush = [&](TAlphaColor aBarva) {
    c.Brush.SetColor(ZamenBarvuBgraSPozadim(aBarva, Kde.Pozadi));
    c.Brush.SetStyle(bsSolid);
  };

  UniBarvaBgra(Kde, 49, nullptr, 0);
  c.Brush.SetStyle(bsClear);
  // Kept for the cell texts, which are drawn last.
  const TColor barva = c.XXPen.Color();
  // The top byte is the alpha; a colour with zero alpha leaves its part undrawn, here and for the
  // backgrounds below.
  if ((VnejsiOkrajBarvaBgra >> 24) != 0 && VnejsiOkrajSirka > 0) {
    vyplnBrush(VnejsiOkrajBarvaBgra);
    c.XXPen.SetStyle(psClear);
    // Fills of a selected element are drawn at half opacity; kryti is the value set back
    // afterwards.
    const Single kryti = Sel ? c.OpacityMultiply(0.5f) : c.Opacity();
    const Double o = VnejsiOkrajSirka;
    KresliOkrajeObdelniku(&Kde, ax, ay, Sirka, Vyska, o, o, o, o, phi);
    c.SetOpacity(kryti);
    c.Brush.SetStyle(bsClear);
    c.XXPen.SetStyle(psSolid);
  }
  if ((PozadiBarvaBgra >> 24) != 0) {
    vyplnBrush(PozadiBarvaBgra);
    c.XXPen.SetStyle(psClear);
    const Single kryti = Sel ? c.OpacityMultiply(0.5f) : c.Opacity();
    c.FillRotatedRect(ax, ay, ax, ay, ax + Sirka, ay - Vyska, phi);
    c.SetOpacity(kryti);
    UniBarvaBgra(Kde, 49, nullptr, 0);
    c.Brush.SetStyle(bsClear);
  }

  const std::span<const tPopisovePole_DefiniceBunky> rozlozeni = RozlozeniPopPole(Typ);
  {
    const Single kryti = Sel ? c.OpacityMultiply(0.5f) : c.Opacity();
    const TPenStyle styl = c.XXPen.Style();
    c.XXPen.SetStyle(psClear);
    for (const tPopisovePole_DefiniceBunky& d : rozlozeni) {
      if (d.Pole < 0 || d.Pole >= PocetBunekPopPole) continue;
      const tBunkaPopPoleNova0& b = BunkyObj.Bunka(d.Pole, d.Poradi);
      const Double x1 = sx(d.PoziceX), y1 = sy(d.PoziceY), x2 = sx(d.PoziceX + d.RozsahX), y2 = sy(d.PoziceY + d.RozsahY);
      if ((b.BarvaPozadiBgra >> 24) != 0) {
        c.Brush.SetColor(PrevedBgraNaBarvu(b.BarvaPozadiBgra));
        c.Brush.SetStyle(bsSolid);
        c.FillRotatedRect(ax, ay, x1, y1, x2, y2, phi);
        c.Brush.SetStyle(bsClear);
      }
      // The logo uses this cell only while its text is blank, and layout 2 has a separate area for
      // it, drawn after the loop.
      if (Typ != 2 && d.Pole == BunkaLoga && d.Poradi == 2 && b.Text.trimmed().isEmpty())
        ZobrazLogo(Kde, ax, ay, x1, y1, x2, y2, b.ObrazekAlignX(), b.ObrazekAlignY());
    }
    c.XXPen.SetStyle(styl);
    c.SetOpacity(kryti);
  }
  if (Typ == 2) ZobrazLogo(Kde, ax, ay, sx(0), sy(0), sx(2), sy(6), 1, 1);

  // Lines follow the fills, which would otherwise cover them.
  Kde.UseWide(6);
  cara(sx(0), sy(0), sx(6), sy(0));
  cara(sx(6), sy(0), sx(6), sy(radku));
  cara(sx(6), sy(radku), sx(0), sy(radku));
  cara(sx(0), sy(radku), sx(0), sy(0));
  Kde.UseWide(5);
  for (const tCaraPopPole& l : HlavniCaryPopPole(Typ)) cara(sx(l.i1), sy(l.j1), sx(l.i2), sy(l.j2));
  Kde.UseWide(2);
  for (const tCaraPopPole& l : OstatniCaryPopPole(Typ)) cara(sx(l.i1), sy(l.j1), sx(l.i2), sy(l.j2));

  for (const tPopisovePole_DefiniceBunky& d : rozlozeni) {
    if (d.Pole < 0 || d.Pole >= PocetBunekPopPole) continue;
    const tBunkaPopPoleNova0& b = BunkyObj.Bunka(d.Pole, d.Poradi);
    if (b.Text.trimmed().isEmpty()) continue;
    Double velikost = StdVelikost;
    // A size may be a percentage of StdVelikost: 120 percent of 0.35 gives 0.42. Zero or less
    // means StdVelikost itself.
    if (b.Velikost > 0) velikost = b.VelikostVProcentech ? b.Velikost * StdVelikost / 100 : b.Velikost;
    if (std::fabs(Kde.TransMonYSingle(velikost)) <= 1) continue;
    const Double x1 = sx(d.PoziceX), y1 = sy(d.PoziceY);
    // Leaves a margin of half a percent of the table's size on each side: at Sirka 20 the text
    // starts 0.1 in and its width is 0.2 less than the cell's.
    const Double w = sx(d.PoziceX + d.RozsahX) - x1 - Sirka / 100, h = y1 - sy(d.PoziceY + d.RozsahY) - Vyska / 100;
    Double kx = x1 + Sirka / 200, ky = y1 - Vyska / 200;
    // Only the starting corner is turned here; the layout turns the text itself by phi.
    OtocBodKolemStredu(ax, ay, kx, ky, phi);
    auto text = c.CreateTextLayout(kx, ky, w, h, velikost, phi, std::min<Byte>(b.AlignX, 3), std::min<Byte>(b.AlignY, 2),
                                   Pismo, b.Tucne, b.Kurziva, b.Podtrzene, b.Skrtnute, b.Text, true, zlZalamovat, 1);
    if (text) c.DrawTextLayout(text.get(), barva, 1);
  }
  Kde.UseWide(0);
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

void tPopisovePole::ZobrazLogo(tPlatno& Kde, Double ax, Double ay, Double x1, Double y1, Double x2, Double y2, Byte hx,
                               Byte vy) {
  const Double okrajX = std::fabs(Sirka) / 200, okrajY = std::fabs(Vyska) / 200;
  Double w = x2 - x1 - 2 * okrajX, h = y1 - y2 - 2 * okrajY;
  // Returns before the picture is locked. Past this point each path must reach OdemkniObrazek at
  // the end, even when the picture cannot be drawn.
  if (w <= 0 || h <= 0) return;
  tObrazek* obrazek = Logo.DejObrazekAZamkni(false, Kde.ChybyPriVykreslovani.get(), {.Premultiply = true});
  if (obrazek && !obrazek->Chyba() && obrazek->JePlatny()) {
    Double lx = x1 + okrajX, ly = y1 - okrajY;
    if (Logo.DodrzetProporce) {
      // Narrowed in one direction to the picture's proportions, placed by the alignment.
      const Double pomer = Double(obrazek->Width()) / obrazek->Height();
      // A square picture in a 4 by 2 space becomes 2 wide, and centring moves it 1 to the right.
      // hx 0, 1, 2 means left, middle, right; vy 0, 1, 2 means bottom, middle, top, because ly is
      // the top edge.
      if (w / h > pomer) {
        const Double nw = h * pomer;
        lx += hx == 1 ? (w - nw) / 2 : hx == 2 ? w - nw : 0;
        w = nw;
      } else {
        const Double nh = w / pomer;
        ly -= vy == 1 ? (h - nh) / 2 : vy == 0 ? h - nh : 0;
        h = nh;
      }
    }
    OtocBodKolemStredu(ax, ay, lx, ly, DejUhelNatoceniRad());
    Kde.UniCanvas->DrawImage2(obrazek, lx, ly, w, h, DejUhelNatoceniRad());
  }
  Logo.OdemkniObrazek(obrazek);
}

// Turns the point back into the unrotated table and takes the nearest of the four outer sides.
// Inner lines do not count, so a point in the middle is not at distance zero.
Double tPopisovePole::HowFar(Double ax, Double ay) {
  Double x = ax - X, y = ay - Y;
  OtocBod(x, y, -DejUhelNatoceniRad());
  return std::min({CtverecVzdalenostiOdUsecky(0, 0, Sirka, 0, x, y), CtverecVzdalenostiOdUsecky(Sirka, 0, Sirka, -Vyska, x, y),
                   CtverecVzdalenostiOdUsecky(Sirka, -Vyska, 0, -Vyska, x, y),
                   CtverecVzdalenostiOdUsecky(0, -Vyska, 0, 0, x, y)});
}

// Handles come in three groups: 0 the corner that sets the size, 1 the column borders, 2 the row
// borders of the current layout.
Integer tPopisovePole::DejPocetBodu(SmallInt cara) const {
  switch (cara) {
    case 0: return 1;
    case 1: return DejPocetSloupcu(Typ) - 1;
    case 2: return std::max(DejPocetRadku(std::min<Byte>(Typ, 3)) - 1, 0);
    default: return -1;
  }
}

// Gives the handle relative to the table's position, already turned: columns along the bottom
// edge, rows along the right edge. Handles count from 0 and borders from 1, hence poradi + 1; an
// index out of range gives (0, 0).
tBodCary tPopisovePole::DejBodCary(SmallInt cara, Integer poradi) const {
  Double x = 0, y = 0;
  const Byte typ = std::min<Byte>(Typ, 3);
  if (cara == 0) {
    x = Sirka, y = -Vyska;
  } else if (cara == 1 && poradi >= 0 && poradi < 5) {
    x = PoziceSloupcu[static_cast<size_t>(poradi + 1)] * Sirka / 100, y = -Vyska;
  } else if (cara == 2 && poradi >= 0 && poradi < 10) {
    x = Sirka, y = -PoziceRadku[typ][static_cast<size_t>(poradi + 1)] * Vyska / 100;
  }
  OtocBod(x, y, DejUhelNatoceniRad());
  return {{x, y, 0}, 1};
}

// Moves border i of n fields to g percent, keeping each field at least m wide. A g that leaves too
// little room on either side is ignored: for n = 6, i = 2 and m = 3 it must lie between 6 and 88.
void tPopisovePole::PosunHranici(Double* h, Integer n, Integer i, Double g, Double m) {
  if (i < 1 || i > n - 1 || !(g >= m * i && g <= 100 - m * (n - i))) return;
  const Double stara = h[i];
  h[i] = g;
  // Earlier borders move only when the nearest would come closer than m; they then shrink in
  // proportion, from the nearest outwards, since each is limited by the one just set. Moving 40 to
  // 21 with m = 3 and a border at 20 takes that one to 20 * 21 / 40 = 10.5.
  if (i > 1 && g - h[i - 1] < m)
    for (Integer k = i - 1; k >= 1; --k)
      h[k] = std::max(std::min(h[k + 1] - m, stara != 0 ? h[k] * g / stara : h[k]), m * k);
  // The mirror image for later borders, scaled by their distance from 100.
  if (i < n - 1 && h[i + 1] - g < m)
    for (Integer k = i + 1; k <= n - 1; ++k)
      h[k] = std::min(std::max(stara != 100 ? 100 - (100 - h[k]) * (100 - g) / (100 - stara) : h[k], h[k - 1] + m),
                      100 - m * (n - k));
}

void tPopisovePole::ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers, const tVrchol& NewW) {
  Double x = NewW.xx, y = NewW.yy;
  // Turned back first, so that x and -y measure along the table's own width and height.
  OtocBod(x, y, -DejUhelNatoceniRad());
  if (Cara == 0) {
    Sirka = std::max(x, 5.0);
    Vyska = std::max(-y, 1.0);
  } else if (Cara == 1 && Sirka != 0) {
    PosunHranici(PoziceSloupcu.data(), 6, Poradi + 1, x / Sirka * 100, 3);
  } else if (Cara == 2 && Vyska != 0 && Typ <= 3) {
    PosunHranici(PoziceRadku[Typ].data(), DejPocetRadku(Typ), Poradi + 1, -y / Vyska * 100, 4);
  }
}

// The first pass puts each border where enough room remains on both sides, the second enforces
// order and spacing without passing the upper limits. With n = 4 and m = 4, borders 50, 10, 90
// become 50, 54, 90. Needs m * n of at most 100.
void tPopisovePole::ZkontrolujHranice(Double* h, Integer n, Double m) {
  for (Integer i = 1; i <= n - 1; ++i) h[i] = std::clamp(h[i], m * i, 100 - m * (n - i));
  for (Integer i = 2; i <= n - 1; ++i) h[i] = std::max(h[i], h[i - 1] + m);
}

void tPopisovePole::ZkontrolujPoziceSloupcu() { ZkontrolujHranice(PoziceSloupcu.data(), 6, 3); }

void tPopisovePole::ZkontrolujPoziceRadku() {
  // Only the rows of the current layout are checked; the other sets stay as they are.
  if (Typ <= 3) ZkontrolujHranice(PoziceRadku[Typ].data(), DejPocetRadku(Typ), 4);
}

Word tPopisovePole::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 11;
    info->KKat = 49;
    info->Info1 =
        Format(tr("Šířka %f, výška %f, natočení %d°"), {Sirka, Vyska, static_cast<Integer>(DejUhelNatoceni())});
  }
  return kpPopisovePole;
}

void tPopisovePole::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  // The starting size is set before the base class handles the change, so it already works with
  // these values.
  if (TypZmeny == chNovy && !RozvrzeniPrvku(*this)) {
    Sirka = 20;
    Vyska = 5.4;
    StdVelikost = 0.35;
    VnejsiOkrajSirka = 0.5;
  }
  tPrvekPudorysu::Changed(TypZmeny, dx, dy);
}

void tPopisovePole::PripravObalku() {
  Obalka.NastavPrazdnouObalku(X, Y);
  PripravObalkuZBodu();
}
