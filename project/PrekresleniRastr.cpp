#include "project/PrekresleniRastr.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "project/NastaveniProjektu.h"
#include "resources/CaraBgra.h"

#include <QRect>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/vec4.hpp>
#include <vector>

namespace {

struct tBodRastru {
  Double u, v;
};

// The opacity and pen state are put back however the drawing ends.
class tObnovaPlatnaRastru {
public:
  explicit tObnovaPlatnaRastru(tUniCanvas& c, Single aKryti) : fC(c), fKryti(c.OpacityMultiply(aKryti)) {}
  ~tObnovaPlatnaRastru() {
    fC.SetOpacity(fKryti);
    fC.XXPen.SetStyle(psSolid);
    fC.XXPen.SetDashCapsRounded(true);
    fC.Brush.SetStyle(bsClear);
  }
  tObnovaPlatnaRastru(const tObnovaPlatnaRastru&) = delete;
  tObnovaPlatnaRastru& operator=(const tObnovaPlatnaRastru&) = delete;

private:
  tUniCanvas& fC;
  Single fKryti;
};

tBodRastru Prevod(const tMaticeRastru& m, Double x, Double y) {
  const glm::vec4 b = m * glm::vec4(static_cast<float>(x), static_cast<float>(y), 0.0f, 1.0f);
  return {b.x, b.y};
}

// The span of v along the line of constant u through the area, from the area's edges
// that cross such lines.
class tPruchodRastru {
public:
  // aPodleX: the lines are those of constant grid x.
  tPruchodRastru(const std::array<tBodRastru, 4>& aRohy, Boolean aPodleX) {
    for (size_t i = 0; i < 4; ++i) {
      tBodRastru a = aRohy[i], b = aRohy[(i + 1) % 4];
      if (!aPodleX) {
        std::swap(a.u, a.v);
        std::swap(b.u, b.v);
      }
      if (a.u == b.u) continue;
      if (a.u > b.u) std::swap(a, b);
      fHrany.push_back({a, b});
      fMinU = std::min(fMinU, a.u);
      fMaxU = std::max(fMaxU, b.u);
    }
  }

  Boolean Prazdny() const { return fHrany.size() < 2; }
  Double MinU() const { return fMinU; }
  Double MaxU() const { return fMaxU; }

  Boolean Rozsah(Double u, Double& vMin, Double& vMax) const {
    Boolean nasel = false;
    for (const auto& [a, b] : fHrany) {
      if (u < a.u || u > b.u) continue;
      const Double v = a.v + (b.v - a.v) * (u - a.u) / (b.u - a.u);
      vMin = nasel ? std::min(vMin, v) : v;
      vMax = nasel ? std::max(vMax, v) : v;
      nasel = true;
    }
    return nasel;
  }

private:
  std::vector<std::pair<tBodRastru, tBodRastru>> fHrany;
  Double fMinU = 1e300, fMaxU = -1e300;
};

// Rows aOd..aDo of spacing aKrok can be counted and are no more than any device has
// pixels; anything else comes from values no drawing holds (a damaged grid size).
Boolean RadyVMezich(Double aOd, Double aDo, Double aKrok) {
  constexpr Double kMaxRad = 1e6, kMaxCislo = 1e15;
  return std::abs(aOd / aKrok) < kMaxCislo && std::abs(aDo / aKrok) < kMaxCislo && (aDo - aOd) / aKrok < kMaxRad;
}

Boolean Zvyraznit(Byte aOdlisit, Int64 k) {
  return (aOdlisit == 1 && k % 5 == 0) || (aOdlisit == 2 && k % 10 == 0);
}

}  // namespace

void KresliRastr(tPlatno& Kde, const QRect& Rect, Double MeritkoRastru, const tRastrObj& aRastr) {
  if (!Kde.UniCanvas) return;
  Double krok = std::abs(aRastr.Velikost) * Kde.RastrKrat;
  if (krok == 0 || aRastr.Zobr == 0 || MeritkoRastru <= 0) return;
  tUniCanvas& c = *Kde.UniCanvas;
  Double x1, y1, x2, y2;
  Kde.TransPrjXy(Rect.left(), Rect.top(), x1, y1);
  Kde.TransPrjXy(Rect.right(), Rect.bottom(), x2, y2);

  const Boolean tisk = Kde.Tisk || Kde.AktRT != nullptr;
  tObnovaPlatnaRastru obnova(c, aRastr.Kryti);
  tMaticeRastru doProjektu, doRastru;
  aRastr.PripravMatice(doProjektu, doRastru);
  const TColor barva = ZamenBarvuBgraSPozadim(tisk ? aRastr.TiskBarvaBgra : aRastr.BarvaBgra, Kde.Pozadi);
  const TColor barva2 = ZamenBarvuBgraSPozadim(tisk ? aRastr.TiskBarva2Bgra : aRastr.Barva2Bgra, Kde.Pozadi);
  Kde.UseWide(0);

  const Boolean tecky = aRastr.Zobr == 1;
  // Printed dots are drawn to their size in metres; on screen they are points.
  const Double r1 = aRastr.TiskPrumerTecek / 1e6 * MeritkoRastru / 2;
  const Double r2 = aRastr.TiskPrumerTecek2 / 1e6 * MeritkoRastru / 2;
  Single w1 = 1, w2 = 1;
  if (tecky) {
    if (tisk)
      while (2 * std::max(r1, r2) > 0.3 * krok) krok *= 10;
    // Dots closer than a device pixel would only fill the view, and slowly.
    while (Kde.TransPrjDouble(1) > krok) krok *= 10;
    c.XXPen.SetStyle(psSolid);
    c.XXPen.SetWidth(1);
  } else {
    if (tisk) {
      w1 = std::max<Single>(1, static_cast<Single>(Kde.TransMonXDouble(aRastr.TiskTloustkaCaryMikron / 1e6 * MeritkoRastru)));
      w2 = std::max<Single>(1, static_cast<Single>(Kde.TransMonXDouble(aRastr.TiskTloustkaCary2Mikron / 1e6 * MeritkoRastru)));
    }
    c.XXPen.SetStyle(aRastr.Zobr == 2 ? psDash : psSolid);
    while (Kde.TransPrjDouble(std::max(w1, w2)) > 0.3 * krok) krok *= 10;
    c.XXPen.SetDashCapsRounded(false);
    Kde.UseAbsWide(w1);
  }
  c.Brush.SetStyle(bsClear);

  const std::array<tBodRastru, 4> rohy = {Prevod(doRastru, x1, y1), Prevod(doRastru, x2, y1),
                                          Prevod(doRastru, x2, y2), Prevod(doRastru, x1, y2)};
  for (const Boolean podleX : {true, false}) {
    if (tecky && podleX) continue;
    const tPruchodRastru pruchod(rohy, podleX);
    if (pruchod.Prazdny() || !RadyVMezich(pruchod.MinU(), pruchod.MaxU(), krok)) continue;
    auto svetovy = [&](Double u, Double v) { return podleX ? Prevod(doProjektu, u, v) : Prevod(doProjektu, v, u); };
    const Int64 kDo = static_cast<Int64>(std::floor(pruchod.MaxU() / krok));
    for (Int64 k = static_cast<Int64>(std::ceil(pruchod.MinU() / krok)); k <= kDo; ++k) {
      const Double u = static_cast<Double>(k) * krok;
      Double vMin, vMax;
      if (!pruchod.Rozsah(u, vMin, vMax)) continue;
      const Boolean radaZvyraznena = Zvyraznit(aRastr.Odlisit, k);
      if (!tecky) {
        const tBodRastru a = svetovy(u, vMin), b = svetovy(u, vMax);
        c.XXPen.SetColor(radaZvyraznena ? barva2 : barva);
        Kde.UseAbsWide(radaZvyraznena ? w2 : w1);
        c.Line(a.u, a.v, b.u, b.v);
        continue;
      }
      if (!RadyVMezich(vMin, vMax, krok)) continue;
      for (Integer buffer : {0, 1}) {
        c.SetActiveBuffer(buffer);
        c.PointBuffered_Start(buffer ? barva2 : barva, false);
      }
      const Int64 mDo = static_cast<Int64>(std::floor(vMax / krok));
      for (Int64 m = static_cast<Int64>(std::ceil(vMin / krok)); m <= mDo; ++m) {
        const Boolean zvyrazneny = radaZvyraznena || Zvyraznit(aRastr.Odlisit, m);
        const tBodRastru b = Prevod(doProjektu, static_cast<Double>(m) * krok, u);
        const TColor barvaBodu = zvyrazneny ? barva2 : barva;
        const Double r = zvyrazneny ? r2 : r1;
        if (tisk) {
          c.XXPen.SetColor(barvaBodu);
          c.Brush.SetColor(barvaBodu);
          c.Brush.SetStyle(bsSolid);
          c.Ellipse(b.u - r, b.v - r, b.u + r, b.v + r);
          c.Brush.SetStyle(bsClear);
        } else {
          c.SetActiveBuffer(zvyrazneny ? 1 : 0);
          if (zvyrazneny && aRastr.OdlisitVelikosti)
            c.PointBuffered_Point5(b.u, b.v);
          else
            c.PointBuffered_Point(b.u, b.v);
        }
      }
      if (!RadyVMezich(vMin, vMax, krok)) continue;
      for (Integer buffer : {0, 1}) {
        c.SetActiveBuffer(buffer);
        c.PointBuffered_Flush();
      }
    }
  }
  c.SetActiveBuffer(0);
}
