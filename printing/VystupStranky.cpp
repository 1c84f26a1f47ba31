#include "printing/VystupStranky.h"

#include "canvas/Platno.h"
#include "canvas/TvlPainterCanvas.h"
#include "canvas/UniCanvas.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/ZasobnikDilku.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr Integer VychoziDilek = 8192;

tDelkaMm Zaokrouhli(Double aDelka) { return static_cast<tDelkaMm>(std::nearbyint(aDelka)); }

// Distance on paper from the sheet's edge to the start of the printed part, along one
// axis: column (or row) i of n.
struct tOsaListu {
  Byte Zarovnani;
  Boolean AzKeKrajum;
  tDelkaMm Delka, Presah, MinPrvni, MinPosledni;
  tDelkaMm Str;
  tDelkaMm O1, O3, P1, P3;  // first, further; all but the last, the last
};

tDelkaMm Odsazeni(const tOsaListu& a, Integer i, Integer n) {
  const tDelkaMm U = a.Delka + (n - 1) * (a.Presah + a.P1 + a.O3);
  const tDelkaMm T = n * a.Str;
  if (a.Zarovnani == 1) {
    if (a.AzKeKrajum) return Zaokrouhli((T - U) / 2.0);
    if (i > 0) return a.O3;
    tDelkaMm o = Zaokrouhli((T - U - a.MinPrvni - a.MinPosledni) / 2.0 + a.MinPrvni);
    o = std::min(o, T - U - a.P3);
    return std::max(o, a.O1);
  }
  if (a.Zarovnani == 2) {
    if (a.AzKeKrajum) return T - U;
    if (i > 0) return a.O3;
    return std::max(T - U - std::max(a.MinPosledni, a.P3), a.O1);
  }
  if (a.AzKeKrajum) return 0;
  return i > 0 ? a.O3 : std::max(a.MinPrvni, a.O1);
}

// Sheets along one axis: one when the layout fits between the outer margins; else a
// first and a last that overlap, and as many middle sheets as the rest needs.
Integer PocetListu(tDelkaMm aDelka, tDelkaMm aStr, tDelkaMm aPresah, tDelkaMm O1, tDelkaMm O3, tDelkaMm P1,
                   tDelkaMm P3) {
  if (aDelka <= aStr - O1 - P3) return 1;
  const tDelkaMm zbytek = aDelka - (aStr - O1 - P1) - (aStr - O3 - P3) + aPresah;
  if (zbytek <= 0) return 2;
  const tDelkaMm krok = aStr - O3 - P1 - aPresah;
  if (krok <= 0) return 0;
  // A rest that is a whole number of middle sheets needs no further sheet.
  return static_cast<Integer>((zbytek + krok - 1) / krok) + 2;
}

void NastavPeroZnacek(tPlatno& P, TAlphaColor aBarva) {
  P.UniCanvas->XXPen.SetColorBgra(aBarva | 0xFF000000u);
  P.UniCanvas->XXPen.SetStyle(psSolid);
  P.UseWide(2);
}

void KresliRamecekListu(const tRozvrzeniTisku& rt, tPlatno& P) {
  NastavPeroZnacek(P, rt.RamecekBarvaBgra);
  P.UniCanvas->Brush.SetStyle(bsClear);
  const Double w = DelkaNaMm(rt.Sirka) / 2, h = DelkaNaMm(rt.Vyska) / 2;
  P.UniCanvas->Rectangle(-w, h, w, -h);
}

// Marks for folding the sheet to A4, counted from the right and bottom edges.
void KresliHraniceA4(const tRozvrzeniTisku& rt, tPlatno& P) {
  NastavPeroZnacek(P, rt.HraniceA4BarvaBgra);
  tUniCanvas& c = *P.UniCanvas;
  const Double pet = 5;
  const Double yb = -DelkaNaMm(rt.Vyska) / 2, yt = DelkaNaMm(rt.Vyska) / 2;
  const Double xl = -DelkaNaMm(rt.Sirka) / 2, xr = DelkaNaMm(rt.Sirka) / 2;
  Integer k = 0;
  for (tDelkaMm xf = Zaokrouhli(rt.Sirka / 2.0); xf >= -rt.Sirka / 2.0; xf -= 210 * JedenMm, ++k) {
    const Double x = DelkaNaMm(xf), e = k > 0 ? pet : 0;
    c.Line(x, yb, x, yb + pet);
    c.Line(x - pet, yb, x + e, yb);
    c.Line(x, yt, x, yt - pet);
    c.Line(x - pet, yt, x + e, yt);
  }
  k = 0;
  for (tDelkaMm yf = Zaokrouhli(-rt.Vyska / 2.0); yf <= rt.Vyska / 2.0; yf += 297 * JedenMm, ++k) {
    const Double y = DelkaNaMm(yf), e = k > 0 ? pet : 0;
    c.Line(xr, y, xr - pet, y);
    c.Line(xr, y + pet, xr, y - e);
    c.Line(xl, y, xl + pet, y);
    c.Line(xl, y + pet, xl, y - e);
  }
}

void KresliZnackuPresahu(tUniCanvas& c, Double x, Double y, Boolean vlevo, Boolean vpravo, Boolean nahoru,
                         Boolean dolu) {
  const Double d = 3;
  if (vlevo || vpravo) c.Line(vlevo ? x - d : x, y, vpravo ? x + d : x, y);
  if (nahoru || dolu) c.Line(x, nahoru ? y + d : y, x, dolu ? y - d : y);
}

// Crosses where the overlap centre lines of neighbouring sheets meet, arms only towards
// sheets that exist.
void KresliZnackyPresahu(const tRozvrzeniTisku& rt, const tInfoOStrance& s, const tPodkladyKVystupu& pod) {
  if (!rt.PresahZnacky) return;
  tPlatno& P = *pod.Platno;
  NastavPeroZnacek(P, rt.PresahZnackyBarvaBgra);
  const Boolean vlevo = pod.AktStrankaX > 0, vpravo = pod.AktStrankaX < s.PocetX - 1;
  const Boolean nahoru = pod.AktStrankaY > 0, dolu = pod.AktStrankaY < s.PocetY - 1;
  const Double x1 = DelkaNaMm(pod.StredPresahuX1), x2 = DelkaNaMm(pod.StredPresahuX2);
  const Double y1 = DelkaNaMm(pod.StredPresahuY1), y2 = DelkaNaMm(pod.StredPresahuY2);
  tUniCanvas& c = *P.UniCanvas;
  KresliZnackuPresahu(c, x1, y1, vlevo, true, nahoru, true);
  KresliZnackuPresahu(c, x2, y1, true, vpravo, nahoru, true);
  KresliZnackuPresahu(c, x1, y2, vlevo, true, true, dolu);
  KresliZnackuPresahu(c, x2, y2, true, vpravo, true, dolu);
}

// A printed page shows no selection: the selected elements are drawn as they print,
// then selected again, also when the output fails.
class tVyberMimoTisk {
public:
  explicit tVyberMimoTisk(tProjekt* aProjekt) {
    if (!aProjekt || !aProjekt->Vyber) return;
    for (Integer i = 0; i < aProjekt->Vyber->GetCount(); ++i)
      if (tObjektTV* p = aProjekt->Vyber->GetItem(i); p && p->Sel) fVybrane.push_back(p);
    for (tObjektTV* p : fVybrane) p->Select(nullptr, false);
  }
  ~tVyberMimoTisk() {
    for (tObjektTV* p : fVybrane) p->Select(nullptr, true);
  }
  tVyberMimoTisk(const tVyberMimoTisk&) = delete;
  tVyberMimoTisk& operator=(const tVyberMimoTisk&) = delete;

private:
  std::vector<tObjektTV*> fVybrane;
};

}  // namespace

std::vector<QRect> DejDilkyStranky(Integer aSirkaPx, Integer aVyskaPx, Integer aMaxDilek) {
  const Integer t = aMaxDilek > 0 ? aMaxDilek : VychoziDilek;
  std::vector<QRect> dilky;
  if (aSirkaPx <= 0 || aVyskaPx <= 0) return dilky;
  for (Integer y0 = 0; y0 < aVyskaPx; y0 += t)
    for (Integer x0 = 0; x0 < aSirkaPx; x0 += t)
      dilky.emplace_back(x0, y0, std::min(t, aSirkaPx - x0), std::min(t, aVyskaPx - y0));
  return dilky;
}

Integer VelikostStrankyPx(tDelkaMm aDelka, Integer aRozliseni) {
  return static_cast<Integer>(std::trunc(DelkaNaMm(aDelka) / 25.4 * aRozliseni)) + 1;
}

void SpocitejStrankyRozvrzeni(tInfoOStrance& s, const tRozvrzeniTisku& rt) {
  if (rt.AzKeKrajum) {
    s.PouzitOkrajL1Mm = s.PouzitOkrajL3Mm = s.PouzitOkrajP1Mm = s.PouzitOkrajP3Mm = 0;
    s.PouzitOkrajH1Mm = s.PouzitOkrajH3Mm = s.PouzitOkrajD1Mm = s.PouzitOkrajD3Mm = 0;
  } else {
    s.PouzitOkrajL1Mm = std::max(s.OkrajLevyMm, rt.MinLevy);
    s.PouzitOkrajL3Mm = s.OkrajLevyMm;
    s.PouzitOkrajP1Mm = s.OkrajPravyMm;
    s.PouzitOkrajP3Mm = std::max(s.OkrajPravyMm, rt.MinPravy);
    s.PouzitOkrajH1Mm = std::max(s.OkrajHorniMm, rt.MinHorni);
    s.PouzitOkrajH3Mm = s.OkrajHorniMm;
    s.PouzitOkrajD1Mm = s.OkrajDolniMm;
    s.PouzitOkrajD3Mm = std::max(s.OkrajDolniMm, rt.MinDolni);
  }
  s.PocetX = PocetListu(rt.Sirka, s.StrSirkaMm, rt.PresahX, s.PouzitOkrajL1Mm, s.PouzitOkrajL3Mm, s.PouzitOkrajP1Mm,
                        s.PouzitOkrajP3Mm);
  s.PocetY = PocetListu(rt.Vyska, s.StrVyskaMm, rt.PresahY, s.PouzitOkrajH1Mm, s.PouzitOkrajH3Mm, s.PouzitOkrajD1Mm,
                        s.PouzitOkrajD3Mm);
}

void NastavPlatnoProTiskStranky(const tRozvrzeniTisku& rt, const tInfoOStrance& s, tProjekt* aProjekt,
                                tPodkladyKVystupu& pod) {
  tPlatno& P = *pod.Platno;
  const Integer i = pod.AktStrankaX, j = pod.AktStrankaY;
  const Integer NX = s.PocetX, NY = s.PocetY;
  P.Tisk = true;
  P.AktRT = const_cast<tRozvrzeniTisku*>(&rt);
  P.Projekt = aProjekt;
  P.Meritko = 1;
  P.dpiX = s.DpiX;
  P.dpiY = s.DpiY;
  P.fKX = s.DpiX / 25.4;
  P.fKoef = P.fKX;
  P.fKY = -s.DpiY / 25.4;
  P.PlusX = P.PlusY = 0;
  P.BezierNLQ1 = P.TransPrj(1) * P.TransPrj(1);
  P.BezierNLQ0 = P.TransPrj(3) * P.TransPrj(3);
  P.PosunX = DelkaNaMm(pod.AktPoziceX);
  P.PosunY = DelkaNaMm(pod.AktPoziceY);
  P.LimX1 = P.PosunX;
  P.LimX2 = DelkaNaMm(pod.AktPoziceX + s.StrSirkaMm);
  P.LimY1 = DelkaNaMm(pod.AktPoziceY - s.PotisknutelnaVyskaMm);
  P.LimY2 = P.PosunY;

  tDelkaMm ox = Odsazeni({rt.ZarovnaniX, rt.AzKeKrajum, rt.Sirka, rt.PresahX, rt.MinLevy, rt.MinPravy,
                                s.StrSirkaMm, s.PouzitOkrajL1Mm, s.PouzitOkrajL3Mm, s.PouzitOkrajP1Mm,
                                s.PouzitOkrajP3Mm},
                               i, NX);
  tDelkaMm oy = Odsazeni({rt.ZarovnaniY, rt.AzKeKrajum, rt.Vyska, rt.PresahY, rt.MinHorni, rt.MinDolni,
                                s.StrVyskaMm, s.PouzitOkrajH1Mm, s.PouzitOkrajH3Mm, s.PouzitOkrajD1Mm,
                                s.PouzitOkrajD3Mm},
                               j, NY);
  if (pod.UmistitNaOffset) {
    ox = s.OkrajLevyMmPresne;
    oy = s.OkrajHorniMmPresne;
  }
  const tDelkaMm pulX = Zaokrouhli(rt.PresahX / 2.0), pulY = Zaokrouhli(rt.PresahY / 2.0);
  const tDelkaMm hl = i > 0 ? pulX : 0, hr = i < NX - 1 ? pulX : 0;
  const tDelkaMm ht = j > 0 ? pulY : 0, hb = j < NY - 1 ? pulY : 0;

  // The sheet prints from ox to the end of the printable area; its last 2 × hr is the
  // overlap, printed again at the start of the next sheet.
  const tDelkaMm zbyvaX = Zaokrouhli(rt.Sirka / 2.0 - pod.AktPoziceX);
  const tDelkaMm zbyvaY = Zaokrouhli(rt.Vyska / 2.0 + pod.AktPoziceY);
  pod.VytistenoXMm = std::min(s.OkrajLevyMm + s.PotisknutelnaSirkaMm - ox - 2 * hr, zbyvaX);
  pod.VytistenoYMm = std::min(s.OkrajHorniMm + s.PotisknutelnaVyskaMm - oy - 2 * hb, zbyvaY);
  pod.StredPresahuX1 = pod.AktPoziceX + hl;
  pod.StredPresahuX2 = std::min(pod.AktPoziceX + pod.VytistenoXMm + hr, Zaokrouhli(rt.Sirka / 2.0));
  pod.StredPresahuY1 = pod.AktPoziceY - ht;
  pod.StredPresahuY2 = std::max(pod.AktPoziceY - pod.VytistenoYMm - hb, Zaokrouhli(-rt.Vyska / 2.0));

  P.PlusX = static_cast<Integer>(std::nearbyint(ox / 254000.0 * s.DpiX));
  P.PlusY = static_cast<Integer>(std::nearbyint(oy / 254000.0 * s.DpiY));
  P.NastavBarvyBgra(0xFFFFFFFFu);
  P.RastrKrat = 1;

  const Double sirka2 = DelkaNaMm(rt.Sirka) / 2, vyska2 = DelkaNaMm(rt.Vyska) / 2;
  const tDelkaMm levy = i == 0 ? s.PouzitOkrajL1Mm : s.PouzitOkrajL3Mm;
  const tDelkaMm horni = j == 0 ? s.PouzitOkrajH1Mm : s.PouzitOkrajH3Mm;
  const tDelkaMm pravy = i == NX - 1 ? s.PouzitOkrajP3Mm : s.PouzitOkrajP1Mm;
  const tDelkaMm dolni = j == NY - 1 ? s.PouzitOkrajD3Mm : s.PouzitOkrajD1Mm;
  Double x, y;
  P.TransPrjXyDouble(DelkaNaMm(levy) / 25.4 * s.DpiX, DelkaNaMm(horni) / 25.4 * s.DpiY, x, y);
  P.TiskClipRectMm.Left = std::max(x, -sirka2);
  P.TiskClipRectMm.Top = std::min(y, vyska2);
  P.TransPrjXyDouble(DelkaNaMm(s.StrSirkaMmPresne - pravy) / 25.4 * s.DpiX,
                     DelkaNaMm(s.StrVyskaMmPresne - dolni) / 25.4 * s.DpiY, x, y);
  P.TiskClipRectMm.Right = std::min(x, sirka2);
  P.TiskClipRectMm.Bottom = std::max(y, -vyska2);

  Integer sx1, sy1, sx2, sy2;
  P.TransMonXy(-sirka2, vyska2, sx1, sy1);
  P.TransMonXy(sirka2, -vyska2, sx2, sy2);
  P.TiskClipRect.setCoords(std::max(s.xOffsetPx, sx1), std::max(s.yOffsetPx, sy1),
                           std::min(s.xOffsetPx + s.PotisknutelnaSirkaPx, sx2) + 2,
                           std::min(s.yOffsetPx + s.PotisknutelnaVyskaPx, sy2) + 2);
}

void ProjdiListy(const tRozvrzeniTisku& aRT, const tInfoOStrance& aStranka, tProjekt* aProjekt,
                 tPodkladyKVystupu& pod, const std::function<Boolean(Integer)>& aList) {
  pod.AktPoziceY = Zaokrouhli(aRT.Vyska / 2.0);
  for (Integer j = 0; j < aStranka.PocetY; ++j) {
    pod.AktPoziceX = Zaokrouhli(-aRT.Sirka / 2.0);
    for (Integer i = 0; i < aStranka.PocetX; ++i) {
      pod.AktStrankaX = i;
      pod.AktStrankaY = j;
      NastavPlatnoProTiskStranky(aRT, aStranka, aProjekt, pod);
      if (!aList(j * aStranka.PocetX + i + 1)) return;
      pod.AktPoziceX += pod.VytistenoXMm;
    }
    pod.AktPoziceY -= pod.VytistenoYMm;
  }
}

void ZobrazPrvkyRozvrzeni(const tRozvrzeniTisku& aRT, tPlatno& aPlatno, const tViditelnostVrstev* aViditelnost) {
  auto* projekt = dynamic_cast<iDokumentPrvku*>(aRT.Projekt());
  for (Integer i = 0; i < aRT.Prvky->GetCount(); ++i) {
    tObjektTV* p = aRT.Prvky->GetItem(i);
    if (!p->JeViditelny(projekt, aViditelnost)) continue;
    aPlatno.UniCanvas->SetVrstva(p->Vrstva);
    p->Zobraz(aPlatno, p->GetX(), p->GetY(), 0);
  }
}

Boolean ProvedVystupStranky(const tRozvrzeniTisku& aRT, const tInfoOStrance& aStranka, tPodkladyKVystupu& pod,
                            const tPredaniVystupu& aPrevzeti, Boolean aPovolitZnackyProSkladani,
                            Boolean aNastavitBilePozadi) {
  tPlatno& P = *pod.Platno;
  const Integer plusX = P.PlusX, plusY = P.PlusY;
  const tVyberMimoTisk bezVyberu(aRT.Projekt());
  Boolean ok = true;
  const Integer t = pod.MaxVelikostDilku > 0 ? pod.MaxVelikostDilku : VychoziDilek;
  const std::vector<QRect> dilky = DejDilkyStranky(pod.CelkovaSirkaPx, pod.CelkovaVyskaPx, t);
  tZasobnikDilku zasobnik(std::min(t, pod.CelkovaSirkaPx), std::min(t, pod.CelkovaVyskaPx),
                          tZasobnikDilku::PocetProVlakna());
  for (const QRect& d : dilky) {
    QImage dilek = zasobnik.Vezmi(d.width(), d.height());
    if (dilek.isNull()) {
      ok = false;
      break;
    }
    // White and transparent are all ones and all zeros in premultiplied ARGB: a plain
    // memset is several times faster than QImage::fill on a tile of 64 MB.
    std::memset(dilek.bits(), aNastavitBilePozadi ? 0xFF : 0x00, static_cast<size_t>(dilek.sizeInBytes()));
    P.PlusX = plusX - d.x();
    P.PlusY = plusY - d.y();
    P.NastavUniCanvas(std::make_unique<tTvlPainterCanvas>(&dilek, &P, QRect(QPoint(0, 0), d.size())));
    P.SpocitejTloustkyCar(true, 0);
    tUniCanvas& c = *P.UniCanvas;
    c.BeginDraw();
    if (!c.EndDrawResult) {
      ok = false;
    } else {
      try {
        if (aRT.TisknoutRamecek) KresliRamecekListu(aRT, P);
        if (aRT.TisknoutHraniceA4) KresliHraniceA4(aRT, P);
        P.AplikujTiskClipRectMm();
        try {
          ZobrazPrvkyRozvrzeni(aRT, P, pod.AktualniViditelnostVrstev);
        } catch (...) {
          c.ClipReset();
          throw;
        }
        c.ClipReset();
        if (aPovolitZnackyProSkladani) KresliZnackyPresahu(aRT, aStranka, pod);
      } catch (...) {
        c.EndDraw();
        P.UvolniUniCanvas();
        P.PlusX = plusX;
        P.PlusY = plusY;
        throw;
      }
      c.EndDraw();
      ok = c.EndDrawResult;
    }
    P.UvolniUniCanvas();
    if (ok) ok = aPrevzeti(dilek, d);
    if (!ok) break;
  }
  P.PlusX = plusX;
  P.PlusY = plusY;
  return ok;
}
