// Stepping stones: line 0 cut into chords of the stone pitch, one stone per chord,
// shifted alternately right and left. Nothing is stored; irregular stones are seeded
// from their centre, so they keep their shape on every redraw.
#include "elements/Cesta.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Nahoda.h"
#include "elements/DilyStavby.h"
#include "elements/PravidloSrafovani.h"
#include "elements/ProchazeniCar.h"
#include "elements/SrafovaniVPudorysu.h"

#include <bit>
#include <cmath>
#include <numbers>

namespace {

// Counting and drawing share this tolerance, so the count agrees with the stones drawn.
constexpr Double ToleranceSlapaku = 0.0001;

// Fills the second callback that tVlnLine takes, so only the first one produces stones.
void NicNekresli(tPlatno*, void*, Integer, Double, Double, Double, Double) {}

// Data is the Integer being counted; the canvas is not touched, so it may be null.
void PocitejSlapak(tPlatno*, void* Data, Integer, Double, Double, Double, Double) {
  ++*static_cast<Integer*>(Data);
}


// Travels through the walk as the untyped data pointer. The counter lives here because the side of
// each stone depends on how many came before it.
struct tKresleniSlapaku {
  tCesta* Cesta;
  tPlatno* Kde;
  Boolean Srafovat;
  Integer Pocitadlo = 0;
};

void KresliSlapak(tPlatno* Kde, void* Data, Integer, Double x1, Double y1, Double x2, Double y2) {
  auto& d = *static_cast<tKresleniSlapaku*>(Data);
  tBod body[MaxBoduSlapaku];
  Double sx, sy;
  Integer n;
  // Round stones get outline points only when they are to be hatched; their edge is drawn as a
  // true ellipse below.
  d.Cesta->PripravSlapak(x1, y1, x2, y2, d.Srafovat, body, sx, sy, n, d.Pocitadlo);
  tUniCanvas& uc = *Kde->UniCanvas;
  if (d.Srafovat && n > 2)
    SrafujPodlePravidla(*Kde, *d.Cesta, *d.Cesta->Srafovani, [&] {
      d.Cesta->Srafovani->VysrafujZadanouOblast(*Kde, n, body, d.Cesta, 0);
    });
  if (d.Cesta->Typ == tcSlapakyKulate) {
    const Double r = d.Cesta->SlapSirka / 2;
    if (!Kde->ObdelnikJeMimoLimity(sx - r, sy - r, sx + r, sy + r)) uc.Ellipse(sx - r, sy + r, sx + r, sy - r);
    return;
  }
  if (n < 2) return;
  std::vector<tDoublePoint> obrys;
  obrys.reserve(static_cast<size_t>(n) + 1);
  for (Integer i = 0; i < n; ++i) obrys.push_back({body[i].xx, body[i].yy});
  // PolyLine does not close itself, so the first corner is repeated.
  obrys.push_back(obrys.front());
  uc.PolyLine(obrys.data(), static_cast<Integer>(obrys.size()));
}

}  // namespace

void tCesta::PripravSlapak(Double x1, Double y1, Double x2, Double y2, Boolean aPripravitIKulate, tBod* aBuffer,
                           Double& aSx, Double& aSy, Integer& aPocet, Integer& Pocitadlo) const {
  // The chord is one pitch long, so dx / R and dy / R make a unit vector along the walk. For a
  // chord from (0, 0) to (0.6, 0) and an offset SlapVyoseni of 0.1, the first stone has e = -0.05
  // and its centre at (0.3, -0.05).
  const Double dx = x2 - x1, dy = y2 - y1, R = SlapRoztec;
  // Raised before the test, so the first stone counts as odd.
  ++Pocitadlo;
  // The first stone lies to the right of the direction of travel.
  const Double e = (Pocitadlo % 2 != 0) ? -SlapVyoseni / 2 : SlapVyoseni / 2;
  const tBod C{(x1 + x2) / 2 + e * -dy / R, (y1 + y2) / 2 + e * dx / R};
  aSx = C.xx;
  aSy = C.yy;
  aPocet = 0;
  switch (Typ) {
    case tcSlapakyObdelnikove: {
      // w is half the width to the left of travel and l half the length along it; the corners go
      // round anticlockwise.
      const Double wx = SlapSirka / (2 * R) * -dy, wy = SlapSirka / (2 * R) * dx;
      const Double lx = SlapDelka / (2 * R) * dx, ly = SlapDelka / (2 * R) * dy;
      aBuffer[0] = {C.xx - wx + lx, C.yy - wy + ly};
      aBuffer[1] = {C.xx + wx + lx, C.yy + wy + ly};
      aBuffer[2] = {C.xx + wx - lx, C.yy + wy - ly};
      aBuffer[3] = {C.xx - wx - lx, C.yy - wy - ly};
      aPocet = 4;
      break;
    }
    case tcSlapakyKulate: {
      // Only the centre is answered then, with a count of 0.
      if (!aPripravitIKulate) break;
      const Double r = SlapSirka / 2;
      for (Integer i = 0; i < 45; ++i) {
        // Steps of 8° from 352° down to 0. As the sine is subtracted, the points still run
        // anticlockwise, like the other shapes.
        const Single u = static_cast<Single>((88 - 2 * i) * std::numbers::pi / 45);
        aBuffer[i] = {C.xx + r * std::cos(u), C.yy - r * std::sin(u)};
      }
      aPocet = 45;
      break;
    }
    case tcSlapakyNepravidelne: {
      // The random generator is shared, so its seed is put back afterwards and other users'
      // sequences are not disturbed.
      const int32_t ulozene = RandSeed;
      RandSeed = static_cast<int32_t>(static_cast<uint32_t>(std::bit_cast<uint64_t>(C.xx + C.yy)));
      // 5 to 10 corners.
      const Integer n = Random(6) + 5;
      for (Integer i = 0; i < n; ++i) {
        const Double u = Random();
        // The shift is at most π / (2(n + 1)) either way, less than half a step, so the corners
        // keep their order. With 5 corners the step is 72° and the shift up to 15°.
        const Double t = 2 * std::numbers::pi * i / n + (u - 0.5) * std::numbers::pi / (n + 1);
        // The draws must stay in this order, angle and then radius for each corner, or every
        // existing stone would change shape. The radius is 0.4 to 0.5 of SlapSirka.
        const Double v = Random();
        const Double m = 0.5 - 0.1 * v;
        const Single ts = static_cast<Single>(t);
        aBuffer[i] = {C.xx + SlapSirka * m * std::cos(ts), C.yy + SlapSirka * m * std::sin(ts)};
      }
      RandSeed = ulozene;
      aPocet = n;
      break;
    }
    default: break;
  }
}

void tCesta::RozdelNaSlapaky(tPlatno* Kde, Double ax, Double ay, Double au, Double Tolerance, tLine aLine,
                             void* aData) const {
  // Without a line or a vertex aLine is not called, so the count stays 0.
  if (DejPocetCar() < 1 || DejPocetBodu(0) < 1) return;
  const tLomenaCara& c = DejLomenouCaru(0);
  const Double u = Uhel + au;
  Double sx = c.Vrcholy[0].xx, sy = c.Vrcholy[0].yy;
  const Double si = std::sin(u), co = std::cos(u);
  tVlnLine vln;
  // The divider starts at the first vertex, turned and moved like the rest. ProjdiCaru then feeds
  // it the pieces of the line, and it calls aLine for the chords it cuts.
  vln.Init(Kde, true, ax + sx * co - sy * si, ay + sx * si + sy * co, aLine, NicNekresli, true, false, false,
           SlapRoztec, 0, aData);
  ProjdiCaru(Kde, &vln, 0, ax, ay, u, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary, 0, false, true, DoDeliceCary,
             Tolerance);
  vln.Close();
}

Integer tCesta::DejPocetSlapaku() const {
  if (Typ == tcSouvisla) return 0;
  Integer pocet = 0;
  // The angle -Uhel cancels the element's own, so the line is counted unturned at the origin.
  RozdelNaSlapaky(nullptr, 0, 0, -Uhel, ToleranceSlapaku, PocitejSlapak, &pocet);
  return pocet;
}

void tCesta::ZobrazSlapaky(tPlatno& Kde, Double ax, Double ay, Double au) {
  tUniCanvas& uc = *Kde.UniCanvas;
  const Single kryti = uc.Opacity();
  if (Sel) uc.OpacityMultiply(0.5);
  try {
    tKresleniSlapaku d{this, &Kde, SmiSrafovat(Kde, *this, *Srafovani)};
    RozdelNaSlapaky(&Kde, ax, ay, au, ToleranceSlapaku, KresliSlapak, &d);
  } catch (...) {
    // The opacity is restored on failure too; otherwise whatever is drawn next would stay half
    // transparent.
    uc.SetOpacity(kryti);
    throw;
  }
  uc.SetOpacity(kryti);
  // A selected path also shows the line it follows, drawn after the opacity is back to full
  // strength.
  if (Sel && DejPocetCar() > 0) {
    const tLomenaCara& c = DejLomenouCaru(0);
    ProjdiCaru(&Kde, nullptr, 0, ax, ay, Uhel + au, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary, 0, false, false,
               KresliUsek);
    tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
  }
}
