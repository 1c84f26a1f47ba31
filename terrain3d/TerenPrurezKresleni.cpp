// The drawing of a terrain cross-section into a rectangle of a print layout: the terrain
// line over the chainage, the height colours under it, the title, and the table of part
// lengths, slopes, chainage, datum and terrain heights with ordinates up to the line.
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "canvas/UniCanvasObjekty.h"
#include "core/Barvy.h"
#include "core/Format.h"
#include "resources/CaraBgra.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TerenPrurez.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// The quarter turn of rotated labels, as single precision gives it.
constexpr Double kSvisle = static_cast<Double>(static_cast<Single>(1.5707963267948966));

// Measured and drawn numbers both go through here, so the row heights and margins computed from
// text widths fit the labels.
QString CisloPrurezu(Double aHodnota) { return Format(QStringLiteral("%.2n"), {aHodnota}); }

// Everything one drawing of a section shares.
class tKresbaPrurezu {
public:
  // The font size is kept at 0.1 or more, so rows and marks never collapse to zero. A size of 2.5
  // gives lh 3, a 3.09 and b 1.91; a and b together make 2 fs.
  tKresbaPrurezu(tPlatno& Kde, tTerenPrurezCely& Prurez, const tTerenPrurezParametryZobrazeni& P)
      : Kde(Kde), c(*Kde.UniCanvas), Prurez(Prurez), P(P), fs(std::max(P.VelikostPisma, 0.1)), lh(1.2 * fs),
        a(1.236 * fs), b(0.764 * fs) {}

  tPlatno& Kde;
  tUniCanvas& c;
  tTerenPrurezCely& Prurez;
  const tTerenPrurezParametryZobrazeni& P;
  // The declaration order matters: members are initialised in it, and lh, a and b are computed
  // from fs.
  const Double fs, lh, a, b;
  TColor Ct = 0, Co = 0, Ch = 0;
  // Z0 is added only to printed heights; hmin, hmax and the geometry stay without it. L is the
  // total length of the segments.
  Double Z0 = 0, L = 0, hmin = 0, hmax = 0;
  // The box of the terrain line in the drawing. With y up, YT is above YB; Zobraz must set all
  // four, and a positive L, before any conversion.
  Double XL = 0, XR = 0, YT = 0, YB = 0;

  std::unique_ptr<tUniCanvasTextLayout> Text(const QString& aText, Double x, Double y, Double aSirka, Double aVyska,
                                             Double aVelikost, Double aUhel, Byte aAlignX, Byte aAlignY,
                                             Boolean aOriznout = false) {
    return c.CreateTextLayout(x, y, aSirka, aVyska, aVelikost, aUhel, aAlignX, aAlignY, P.Pismo, P.Tucne, P.Kurziva,
                              false, false, aText, aOriznout, zlNezalamovat, 1);
  }
  void Kresli(const std::unique_ptr<tUniCanvasTextLayout>& t) {
    if (t) c.DrawTextLayout(t.get(), Ct, 1);
  }
  Double ZmerSirkuTextu(const QString& aText, Double aUhel = 0) {
    const auto t = Text(aText, 0, 0, 0, lh, fs, aUhel, 0, 0);
    return t ? t->Metrics().Width : 0;
  }

  void PrevedNaVykres(Double aStaniceni, Double aVyska, Double& x, Double& y) const {
    const Double W = XR - XL, H = YT - YB, R = hmax - hmin, Ymid = (YT + YB) / 2;
    // With XL 20, XR 70 and L 10, chainage 4 lands at x 40. With heights 100 to 110 between YB -20
    // and YT 0, height 107.5 lands at y -5. A section of one height runs through the middle of the
    // box.
    x = XL + aStaniceni * W / L;
    y = R == 0 ? Ymid : Ymid + (aVyska - (hmin + hmax) / 2) * H / R;
  }
  Double VyskaZVykresu(Double y) const {
    const Double H = YT - YB, R = hmax - hmin, Ymid = (YT + YB) / 2;
    // The inverse of the height conversion, valid outside the box too; a box of zero height gives
    // the mean height.
    return H == 0 ? (hmin + hmax) / 2 : (hmin + hmax) / 2 + (y - Ymid) * R / H;
  }
  Double X(Double aStaniceni) const {
    Double x, y;
    // x does not depend on the height, so hmin merely fills the argument.
    PrevedNaVykres(aStaniceni, hmin, x, y);
    return x;
  }

  // A height mark pointing left or right, its reference line centred (aStred) or reaching
  // to xRef, the text standing on a line on the outer side of the stem.
  void KresliVyskovouZnacku(Double x, Double y, Boolean aVlevo, Boolean aStred, const QString& aText, Double xRef) {
    // s mirrors the mark. The stem stands 2 fs outside the point: for x 50 and fs 2.5 at 45 on the
    // left, at 55 on the right.
    const Double s = aVlevo ? 1 : -1, xm = x - 2 * fs * s;
    if (aStred)
      c.Line(xm - a, y, xm + a, y);
    else
      c.Line(xm - s * a, y, xRef, y);
    c.Line(xm, y + a, xm, y);
    const Double k = a / 4;
    // Two short strokes make the arrowhead at the foot of the stem.
    c.Line(xm, y, xm + k, y + k);
    c.Line(xm, y, xm - k, y + k);
    if (aText.isEmpty()) return;
    auto t = Text(aText, 0, 0, 0, lh, fs, 0, 0, 0);
    if (!t) return;
    const Double w = t->Metrics().Width, h = t->Metrics().Height;
    c.Line(xm - s * w, y + a, xm, y + a);
    // The text ends at the stem on the left side and begins at it on the right, its height added
    // so that it stands on the line at y + a.
    t->MoveTo(aVlevo ? xm - w : xm, y + a + h);
    Kresli(t);
  }

  // Each part's start and end with its key (2i + 1, 2i + 2), chainage, height and x.
  template <class F>
  void ProKoncichCasti(F&& f) {
    const tTerenPrurezCasti& casti = Prurez.Casti();
    for (size_t i = 0; i < casti.size(); ++i) {
      const tTerenPrurezCast& k = *casti[i];
      const tTerenPrurezSegment* s = Prurez.Segmenty().Najdi(k.fSegmentId);
      // The part is skipped but its index still counts, so the keys agree between passes as long
      // as the list of parts is unchanged.
      if (!s) continue;
      f(static_cast<Integer>(2 * i + 1), s->fPoziceZacatku + k.fPoziceOd, k.fVyskaOd);
      f(static_cast<Integer>(2 * i + 2), s->fPoziceZacatku + k.fPoziceDo, k.fVyskaDo);
    }
  }

  // Rotated labels centred in the row aVyskaRadku high (chainage, or terrain heights with
  // aVysky); a label too close to the one before is left out and its key remembered. A
  // label the canvas would not show is not laid out, though it counts as drawn.
  void Popisky(Double aStred, Double aVyskaRadku, Boolean aVysky, std::set<Integer>& aVynechane) {
    // Far below any real value, so the first label at chainage 0 passes both distance tests.
    Double posledniC = -1000, posledniX = -1000;
    ProKoncichCasti([&](Integer klic, Double staniceni, Double vyska) {
      // The end of one part and the start of the next usually share a point; within 0.001 only the
      // first gets a label. Keys left out by an earlier row are skipped here too.
      if (aVynechane.contains(klic) || std::abs(staniceni - posledniC) <= 0.001) return;
      const Double x = X(staniceni);
      // Measured from the last label accepted, not the last one tried: at fs 2.5 the limit is 2,
      // so of x 10, 11.5 and 12.5 the middle one is dropped and the last stays.
      if (x - posledniX < 0.8 * fs) {
        aVynechane.insert(klic);
        return;
      }
      if (!c.ObdelnikJeMimo(x - lh, aStred - aVyskaRadku, x + lh, aStred + aVyskaRadku))
        Kresli(Text(CisloPrurezu(aVysky ? vyska + Z0 : staniceni), x, aStred, 0, 0, fs, kSvisle, 1, 2));
      // Moved on even when the label lies outside the canvas, so the choice of labels does not
      // change with the visible area.
      posledniC = staniceni;
      posledniX = x;
    });
  }
};

}  // namespace

// Measures everything first, then draws from the bottom layer up, so later steps cover earlier
// ones. The first and last parts are taken as the ends of the section, so the parts must be sorted
// and the segments' start positions filled beforehand.
void tTerenPrurezCely::Zobraz(tPlatno& Kde, Double x1, Double y1, Double x2, Double y2,
                              const tTerenPrurezParametryZobrazeni& P, TAlphaColor aBarvaPozadiBgra,
                              const QString& aOznaceni, Double& aSirka, Double& aVyska) {
  // With nothing to draw, the whole rectangle is reported as taken.
  if (!fTeren || !Kde.UniCanvas) {
    aSirka = x2 - x1;
    aVyska = y2 - y1;
    return;
  }
  // Comes before MinZ and MaxZ are read for the height colours.
  fTeren->ZjistiMeze();
  tKresbaPrurezu k(Kde, *this, P);
  tUniCanvas& c = k.c;
  QString nadpis = P.Nadpis;
  // The label A turns "Průřez *" into "Průřez A-A'"; an empty label just removes the star.
  nadpis.replace(u'*', aOznaceni.isEmpty() ? QString() : aOznaceni + u'-' + aOznaceni + u'\'');

  c.Brush.SetStyle(bsClear);
  // Read before the pen is recoloured below, because colours with alpha 0 fall back to it.
  const TColor pero = c.XXPen.Color();
  const Single O = c.Opacity();
  const auto barva = [&](TAlphaColor aBgra, Boolean aPrizpusobit) {
    if ((aBgra >> 24) == 0) return pero;
    return aPrizpusobit ? ZamenBarvuBgraSPozadim(aBgra, Kde.Pozadi) : PrevedBgraNaBarvu(aBgra);
  };
  k.Ct = barva(P.BarvaPismaBgra, true);
  k.Co = barva(P.OstatniCaryBarvaBgra, false);
  k.Ch = barva(P.HlavniCaraBarvaBgra, true);
  c.XXPen.SetColor(k.Co);
  Kde.UseWide(2);

  // Captions of the rows that show.
  struct tRadek {
    Boolean Zobrazit;
    const QString& Popis;
    Byte AlignY;
    std::unique_ptr<tUniCanvasTextLayout> Text;
  };
  tRadek delky{P.ZobrazitDelkyUseku, P.PopisDelkaUseku, 2, {}}, sklony{P.ZobrazitSklonVProcentech, P.PopisSklonVProcentech, 2, {}},
      staniceni{P.ZobrazitStaniceni, P.PopisStaniceni, 0, {}},
      srovnavaci{P.ZobrazitSrovnavaciRovinu, P.PopisSrovnavaciRovina, 2, {}},
      koty{P.ZobrazitKotyTerenu, P.PopisKotaTerenu, 0, {}};
  // The widest visible caption sets the width of the column left of the table.
  Double WL = 0;
  for (tRadek* r : {&delky, &sklony, &staniceni, &srovnavaci, &koty}) {
    if (!r->Zobrazit) continue;
    r->Text = k.Text(r->Popis, 0, 0, 0, k.lh, k.fs, 0, 0, r->AlignY);
    if (r->Text) WL = std::max(WL, r->Text->Metrics().Width);
  }
  fCasti.DejNejmensiANejvetsiVysku(k.hmin, k.hmax);
  k.L = fSegmenty.CelkovaDelka();
  // PrevedNaVykres divides by L, so a section without length stops here.
  if (k.L <= 0) return;
  k.Z0 = P.PouzitNadmorskouVysku ? fTeren->DejNulovyBod() : 0;
  const Double fs = k.fs, lh = k.lh, R = k.hmax - k.hmin;

  // Bands.
  Double TB = 0, hS = 0;
  if (P.ZobrazitDelkyUseku) TB += lh;
  if (P.ZobrazitSklonVProcentech) TB += lh;
  if (P.ZobrazitStaniceni) {
    // The chainage labels stand upright, so their text width becomes the row height; it is
    // measured on the largest value, the total length.
    hS = k.ZmerSirkuTextu(CisloPrurezu(k.L)) + fs;
    TB += hS;
  }
  // Height of the datum line above the table's bottom: the middle of its row, or the top of the
  // rows so far when the row is hidden.
  Double D0 = TB;
  if (P.ZobrazitSrovnavaciRovinu) {
    TB += lh;
    D0 += lh / 2;
  }
  Double TT = !nadpis.isEmpty() && P.NadpisVelikostPisma > 0 ? P.NadpisVelikostPisma * 1.2 + 1 : 0;
  Double hK = 0;
  if (P.ZobrazitKotyTerenu) {
    // Both extremes are measured, as the lower height can have the longer text, for example -12.50
    // against 3.00.
    hK = fs / 2 + std::max(k.ZmerSirkuTextu(CisloPrurezu(k.hmax + k.Z0)), k.ZmerSirkuTextu(CisloPrurezu(k.hmin + k.Z0)));
    TB += hK;
  }
  Double ML = 0, MR = 0;
  if (P.ZobrazitVyskuNaKoncich) {
    Double wl = k.ZmerSirkuTextu(CisloPrurezu((fCasti.empty() ? 0 : fCasti.front()->fVyskaOd) + k.Z0));
    if (P.ZobrazitSrovnavaciRovinu) wl = std::max(wl, k.ZmerSirkuTextu(CisloPrurezu(k.hmin + k.Z0)));
    // The stem lies a + b, that is 2 fs, from the end of the line and the text runs outward from
    // it, so the margin is that distance plus the text width.
    ML = k.b + k.a + wl;
    if (!fCasti.empty()) MR = k.b + k.a + k.ZmerSirkuTextu(CisloPrurezu(fCasti.back()->fVyskaDo + k.Z0));
    // The end marks' texts stand above the terrain line: their band lies under the title.
    TT += k.a + fs;
  }
  const Double M = P.VnitrniOkraj;
  x1 += M;
  y1 -= M;
  x2 -= M;
  y2 += M;
  const Double X0 = x1, Y0 = y1;
  // A gap between the table and the lowest terrain point. D0 was taken earlier and counts from the
  // bottom, so it is not affected.
  if (TB > 0) TB += fs / 2;
  if (P.ZobrazitStaniceni) {
    // Upright labels centred on the first and last chainage reach about half a text height past
    // the ends.
    ML = std::max(ML, fs / 2);
    MR = std::max(MR, fs / 2);
  }
  if (WL > 0 && ML > 0) ML += fs / 2;
  k.XL = x1 + WL + ML;
  // At 1:200 a section of 30 m takes 150 mm, whatever the rectangle's width; without a fixed scale
  // it fills the space left up to the right margin.
  k.XR = P.PevneMeritkoDelka && P.MeritkoDelka > 0 ? k.XL + k.L * 1000 / P.MeritkoDelka : x2 - MR;
  k.YT = y1 - TT;
  Double TBot;
  if (P.PevneMeritkoVyska && P.MeritkoVyska > 0) {
    // At 1:50 a height range of 4 m takes 80 mm and the table hangs below it. Otherwise the table
    // stands on the rectangle's bottom edge and the line gets the height that remains.
    k.YB = k.YT - R * 1000 / P.MeritkoVyska;
    TBot = k.YB - TB;
  } else {
    TBot = y2;
    k.YB = y2 + TB;
  }
  const Double W = k.XR - k.XL, H = k.YT - k.YB;
  // The size covers captions, end marks and inner margins, and at fixed scales may exceed the
  // given rectangle.
  aSirka = W + WL + ML + MR + 2 * M;
  aVyska = H + TT + TB + 2 * M;
  const Double YD = TBot + D0;
  const Double xs = k.X(0), xe = k.X(k.L);

  // The parts' end points in the drawing.
  struct tBodyCasti {
    Double xa, ya, xb, yb;
    const tTerenPrurezCast* Cast;
  };
  std::vector<tBodyCasti> body;
  for (const auto& cast : fCasti) {
    const tTerenPrurezSegment* s = fSegmenty.Najdi(cast->fSegmentId);
    // Parts without a segment are left out, so an index here may differ from the one in fCasti;
    // each entry therefore carries its part.
    if (!s) continue;
    tBodyCasti p{0, 0, 0, 0, cast.get()};
    k.PrevedNaVykres(s->fPoziceZacatku + cast->fPoziceOd, cast->fVyskaOd, p.xa, p.ya);
    k.PrevedNaVykres(s->fPoziceZacatku + cast->fPoziceDo, cast->fVyskaDo, p.xb, p.yb);
    body.push_back(p);
  }

  // 1. Background.
  if ((aBarvaPozadiBgra >> 24) != 0) {
    c.Brush.SetColor(ZamenBarvuBgraSPozadim(aBarvaPozadiBgra, Kde.Pozadi));
    c.Brush.SetStyle(bsSolid);
    c.XXPen.SetStyle(psClear);
    // X0 and Y0 already lie inside the margin, so M is taken back to cover the full reported size.
    c.FillRectangle(X0 - M, Y0 + M, X0 - M + aSirka, Y0 + M - aVyska);
    c.Brush.SetStyle(bsClear);
    c.XXPen.SetStyle(psSolid);
  }
  // 2. Height colours under the terrain line.
  if (P.ZobrazitBarevnyPrechod && P.PrechodKryti > 0) {
    fTeren->PripravPaletuTerenu(fTeren->BarvyListy, nullptr, fTeren->TexturaTerenu, &fTeren->GradientVysek,
                                &fTeren->GradientVykopu);
    Kde.PripravKresleniGradientu(fTeren->GradientVysek);
    Double xm, yMin, yMax;
    k.PrevedNaVykres(0, fTeren->MinZ, xm, yMin);
    k.PrevedNaVykres(0, fTeren->MaxZ, xm, yMax);
    // The gradient spans the heights of the whole terrain, not just of this section, so a given
    // height keeps its colour in every section of that terrain.
    if (Kde.GradientBrush) Kde.GradientBrush->ChangeDirection(xm, yMin, xm, yMax);
    c.Brush.SetColor(0x008000);
    c.Brush.SetStyle(bsSolid);
    c.XXPen.SetStyle(psClear);
    // Multiplied by the canvas's own opacity: 50 % on a canvas at 0.8 gives 0.4. O is put back
    // after the polygons.
    c.SetOpacity(static_cast<Single>(std::clamp(P.PrechodKryti / 100, 0.0, 1.0)) * O);
    c.ApplyLinearGradientBrush(Kde.GradientBrush.get());
    for (const tBodyCasti& p : body) {
      // Each part fills the area between the datum level and its piece of the line; gaps in the
      // terrain stay uncoloured.
      const tDoublePoint ctyruhelnik[4] = {{p.xa, YD}, {p.xa, p.ya}, {p.xb, p.yb}, {p.xb, YD}};
      c.Polygon(ctyruhelnik, 4);
    }
    // The canvas was handed a raw pointer, so it is detached before the brush is destroyed.
    c.ApplyLinearGradientBrush(nullptr);
    Kde.GradientBrush.reset();
    c.Brush.SetStyle(bsClear);
    c.XXPen.SetStyle(psSolid);
    c.SetOpacity(O);
  }
  // 3. Title.
  if (!nadpis.isEmpty() && P.NadpisVelikostPisma > 0)
    k.Kresli(k.Text(nadpis, X0, Y0, aSirka - 2 * M, P.NadpisVelikostPisma, P.NadpisVelikostPisma, 0,
                    static_cast<Byte>(std::min<Integer>(P.NadpisZarovnani, 2)), 0, true));
  // A row's caption: at the row's top (lengths and slopes) or halfway up it.
  const auto popisek = [&](tRadek& r, Double aDole, Double aNahore, Boolean aNahoru) {
    if (!r.Text) return;
    // MoveTo takes the top edge: a text 3 high in a row from 0 to 10 gets 6.5 and so fills 3.5 to
    // 6.5.
    r.Text->MoveTo(X0, aNahoru ? aNahore : (aDole + aNahore + r.Text->Metrics().Height) / 2);
    k.Kresli(r.Text);
  };
  // 4. Lengths and slopes.
  Double zaklad = TBot;
  if (P.ZobrazitDelkyUseku || P.ZobrazitSklonVProcentech) {
    c.Line(xs, zaklad, xe, zaklad);
    for (tRadek* r : {&delky, &sklony}) {
      if (!r->Zobrazit) continue;
      popisek(*r, zaklad, zaklad + lh, true);
      // The running base of the next row; each band moves it up by its own height, and the bands
      // must follow the order used when TB and D0 were summed.
      zaklad += lh;
      c.Line(xs, zaklad, xe, zaklad);
    }
    for (const tBodyCasti& p : body) {
      const Double w = p.xb - p.xa;
      Double radek = TBot;
      // Cells narrower than a fifth of the font size get no number, which saves laying out texts
      // that cannot fit.
      if (5 * w >= fs)
        for (tRadek* r : {&delky, &sklony}) {
          if (!r->Zobrazit) continue;
          // The text is clipped to its box, so one the canvas does not show draws nothing.
          if (!c.ObdelnikJeMimo(p.xa, radek, p.xb, radek + lh)) {
            auto t = k.Text(CisloPrurezu(r == &delky ? p.Cast->fDelka : p.Cast->fSklonProcent), p.xa, radek + lh, w,
                            lh, fs, 0, 1, 2, true);
            // A number more than 2 % wider than its cell is omitted, as a clipped one could be
            // misread.
            if (t && t->Metrics().Width <= 1.02 * w) k.Kresli(t);
          }
          radek += lh;
        }
      c.Line(p.xa, TBot, p.xa, zaklad);
      c.Line(p.xb, TBot, p.xb, zaklad);
    }
  }
  // Shared by the chainage, the terrain heights and the ordinates: a point dropped for lack of
  // room in one row is missing from the steps after it as well.
  std::set<Integer> vynechane;
  // 5. Chainage.
  if (P.ZobrazitStaniceni) {
    popisek(staniceni, zaklad, zaklad + hS, false);
    k.Popisky(zaklad + hS / 2, hS, false, vynechane);
    zaklad += hS;
  }
  const Boolean tabulka = P.ZobrazitKotyTerenu || P.ZobrazitStaniceni || P.ZobrazitSklonVProcentech ||
                          P.ZobrazitDelkyUseku;
  // 6. Datum.
  if (P.ZobrazitSrovnavaciRovinu) {
    popisek(srovnavaci, zaklad, zaklad + lh, false);
    const Double stred = zaklad + lh / 2;
    if (tabulka) {
      c.Line(xs, stred, xe, stred);
      Double predchozi = -1000;
      for (size_t i = 0; i < body.size(); ++i) {
        // Never null here, since body holds only parts whose segment was found.
        const tTerenPrurezSegment* s = fSegmenty.Najdi(body[i].Cast->fSegmentId);
        for (const Double staniceni : {s->fPoziceZacatku + body[i].Cast->fPoziceOd, s->fPoziceZacatku + body[i].Cast->fPoziceDo}) {
          if (std::abs(staniceni - predchozi) > 0.001) c.Line(k.X(staniceni), stred, k.X(staniceni), zaklad + lh);
          predchozi = staniceni;
        }
        // A small circle marks where the section passes from one segment to the next, that is, the
        // polyline's vertex.
        if (i + 1 < body.size() && body[i + 1].Cast->fSegmentId != body[i].Cast->fSegmentId)
          c.Ellipse(body[i].xb - fs / 4, stred - fs / 4, body[i].xb + fs / 4, stred + fs / 4);
      }
    }
    // The datum's height is read back from its place in the drawing: with heights 100 to 110
    // between y -20 and 0, a line at y -30 stands for 95.
    if (P.ZobrazitVyskuNaKoncich)
      k.KresliVyskovouZnacku(xs, stred, true, true, CisloPrurezu(k.VyskaZVykresu(stred) + k.Z0), xs);
    zaklad += lh;
  }
  // 7. Terrain heights.
  if (P.ZobrazitKotyTerenu) {
    popisek(koty, zaklad, zaklad + hK, false);
    k.Popisky(zaklad + hK / 2, hK, true, vynechane);
    zaklad += hK;
  }
  // 8. Ordinates.
  if (tabulka) {
    // From the top of the table up to the terrain line, once for each point shared by neighbouring
    // parts.
    Double predchozi = -1000;
    k.ProKoncichCasti([&](Integer klic, Double staniceni, Double vyska) {
      if (vynechane.contains(klic) || std::abs(staniceni - predchozi) <= 0.001) return;
      Double x, y;
      k.PrevedNaVykres(staniceni, vyska, x, y);
      c.Line(x, zaklad, x, y);
      predchozi = staniceni;
    });
  }
  // 9. Heights at both ends.
  if (P.ZobrazitVyskuNaKoncich && !body.empty()) {
    Double x, y;
    k.PrevedNaVykres(0, fCasti.front()->fVyskaOd, x, y);
    // The mark stands at chainage 0 while its line reaches to where the first part really begins,
    // so it still meets the terrain line when the terrain does not cover the start. The other end
    // works the same way.
    k.KresliVyskovouZnacku(x, y, true, false, CisloPrurezu(fCasti.front()->fVyskaOd + k.Z0), body.front().xa);
    k.PrevedNaVykres(k.L, fCasti.back()->fVyskaDo, x, y);
    k.KresliVyskovouZnacku(x, y, false, false, CisloPrurezu(fCasti.back()->fVyskaDo + k.Z0), body.back().xb);
  }
  // 10. The terrain line.
  c.XXPen.SetColor(k.Ch);
  Kde.UseWide(8);
  for (const tBodyCasti& p : body) c.Line(p.xa, p.ya, p.xb, p.yb);
  Kde.UseWide(0);
}
