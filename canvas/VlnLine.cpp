/*
 * Cuts a polyline into pieces and passes them to the Line callback, carrying an unfinished piece
 * over from one segment to the next. Init or ZadejStart sets the start, successive LineTo calls
 * add vertices, and Close hands over what is left between the last piece and the last vertex. Akt
 * is the point reached by the pieces, Last is the latest vertex; they differ while a corner is
 * being cut. DelkaZbyva, TedKreslit and Poradi persist between calls, so the order of the calls
 * shapes the result.
 */
#include "canvas/VlnLine.h"

#include "core/OmezenePocty.h"

#include <cmath>

void tVlnLine::Init(tPlatno* aKde, Boolean aZadanStart, Double aAktX, Double aAktY, tLine aLine,
                    tLine aCloseLine, Boolean aZkracovatRohy, Boolean aObJednu, Boolean aProporcionalne,
                    Double aDelka, Integer aPocetUsecek, void* aData) {
  Kde = aKde;
  fZadanStart = aZadanStart;
  AktX = aAktX;
  AktY = aAktY;
  Line = aLine;
  CloseLine = aCloseLine;
  ZkracovatRohy = aZkracovatRohy;
  ObJednu = aObJednu;
  Proporcionalne = aProporcionalne;
  // A zero or negative length would keep LineTo from advancing or make it divide by zero, so it
  // becomes 0.1.
  Delka = aDelka > 0 ? aDelka : 0.1;
  PocetUsecek = aPocetUsecek;
  Data = aData;
  Reset();
}

void tVlnLine::Reset() {
  DelkaZbyva = Delka;
  TedKreslit = true;
  Poradi = 1;
  PoradiUsecky = 0;
  LastX = AktX;
  LastY = AktY;
}

void tVlnLine::ZadejStart(Double aAktX, Double aAktY) {
  AktX = LastX = aAktX;
  AktY = LastY = aAktY;
  fZadanStart = true;
}

void tVlnLine::OznacStart() {
  LastX = AktX;
  LastY = AktY;
  fZadanStart = true;
}

void tVlnLine::Close() {
  if (!CloseLine) return;
  CloseLine(Kde, Data, -Poradi, AktX, AktY, LastX, LastY);
  fZadanStart = false;
  AktX = LastX;
  AktY = LastY;
  DelkaZbyva = 0;
}

namespace {
// Parameter t of the point Last + t·(Cil − Last) lying aDelka from Akt: the smaller
// root, the larger when the smaller is negative. False when there is no real root.
bool BodVeVzdalenosti(Double aktX, Double aktY, Double lastX, Double lastY, Double cilX, Double cilY,
                      Double aDelka, Double& t) {
  const Double dx = cilX - lastX, dy = cilY - lastY;
  const Double wx = lastX - aktX, wy = lastY - aktY;
  const Double a = dx * dx + dy * dy;
  if (a == 0) return false;
  const Double b = 2 * (wx * dx + wy * dy);
  const Double c = wx * wx + wy * wy - aDelka * aDelka;
  const Double diskriminant = b * b - 4 * a * c;
  if (diskriminant < 0) return false;
  const Double odmocnina = std::sqrt(diskriminant);
  t = (-b - odmocnina) / (2 * a);
  if (t < 0) t = (-b + odmocnina) / (2 * a);
  return true;
}
}  // namespace

// Without a start, the first point merely becomes the start and no segment is counted.
void tVlnLine::LineTo(Double x2, Double y2) {
  if (!fZadanStart) {
    ZadejStart(x2, y2);
    return;
  }
  ++PoradiUsecky;
  Boolean c = ZkracovatRohy;
  const Double L = std::hypot(x2 - AktX, y2 - AktY);
  Double r = L;
  Boolean hotovo = false;
  Integer n = 0;

  if (!Proporcionalne) {
    DelkaProUsek = Delka;
  } else if (L < Delka) {
    DelkaProUsek = L;
    n = 1;
  } else if (PocetUsecek == 0) {
    Integer k = OmezenyPocet(std::trunc(L / Delka));
    // Takes the piece count whose total is nearer to L: for L = 27 and Delka = 10, k goes from 2
    // to 3 and the pieces are 9 long.
    if (std::fabs(L - (k + 1) * Delka) < std::fabs(L - k * Delka)) ++k;
    n = k;
    DelkaProUsek = L / n;
    DelkaZbyva = DelkaProUsek;
  } else {
    // Whole pieces inside, half pieces at the joints with the neighbouring segments.
    const Integer e = (PoradiUsecky == 1 ? 1 : 0) + (PoradiUsecky == PocetUsecek ? 1 : 0);
    Integer k = OmezenyPocet(std::trunc(L / (2 * Delka)));
    if (std::fabs(L - (k + e / 2.0 + 2) * 2 * Delka) < std::fabs(L - (k + e / 2.0) * 2 * Delka)) k += 2;
    // A middle segment with L = 50 and Delka = 10 has k = 2 and g = 4: a half of 6.25, three
    // wholes of 12.5 and a half of 6.25.
    const Double g = 2 * k + e / 2.0;
    if (g == 0) {
      DelkaProUsek = L;
      n = 1;
      // More than L on purpose: the first test in the loop then sees a piece reaching past the
      // vertex.
      DelkaZbyva = L + 1;
    } else {
      DelkaProUsek = L / g;
      n = 2 * k + e + 1;
      DelkaZbyva = PoradiUsecky == 1 ? DelkaProUsek : DelkaProUsek / 2;
    }
  }

  // Pieces computed as L / n must end on the vertex despite rounding of the rest.
  const Double tolerance = L * 1e-12;
  while (r > 0 && !hotovo) {
    if (DelkaZbyva > r + tolerance) {
      if (ZkracovatRohy) {
        // Nothing is drawn and Akt stays before the corner, so the next LineTo can span it with a
        // chord.
        DelkaZbyva = r;
      } else {
        if (TedKreslit) Line(Kde, Data, -Poradi, AktX, AktY, x2, y2);
        DelkaZbyva -= r;
        r = 0;
        AktX = x2;
        AktY = y2;
      }
      break;
    }

    Double px, py;
    Double t = 0;
    if (Proporcionalne && n == 1) {
      px = x2;
      py = y2;
      c = false;
    } else if (c && ZkracovatRohy && BodVeVzdalenosti(AktX, AktY, LastX, LastY, x2, y2, Delka, t)) {
      // The chord does not end on this segment. Akt stays while Last moves on to the new vertex,
      // and the next segment tries again.
      if (t < 0 || t > 1) break;
      px = LastX + (x2 - LastX) * t;
      py = LastY + (y2 - LastY) * t;
      // r is already measured from the chord's end, so the subtraction below must take nothing
      // more.
      DelkaZbyva = 0;
      r = std::hypot(x2 - px, y2 - py);
    } else {
      const Double podil = DelkaZbyva >= r ? 1.0 : DelkaZbyva / r;
      px = AktX + (x2 - AktX) * podil;
      py = AktY + (y2 - AktY) * podil;
    }

    if (TedKreslit) {
      const Boolean cely =
          c || DelkaZbyva == DelkaProUsek || (Proporcionalne && PocetUsecek == 0 && n == 1);
      Line(Kde, Data, (cely ? 1 : -1) * Poradi, AktX, AktY, px, py);
    }

    ++Poradi;
    c = false;
    // Toggled after finished pieces, not at vertices, so both parts of a split piece are drawn or
    // left out together.
    if (ObJednu) TedKreslit = !TedKreslit;
    r -= DelkaZbyva;
    DelkaZbyva = DelkaProUsek;
    if (Proporcionalne) {
      --n;
      // Ends by count, so a rounding remainder in r does not yield an extra sliver.
      if (n == 0) hotovo = true;
    }
    AktX = px;
    AktY = py;
  }
  LastX = x2;
  LastY = y2;
}
