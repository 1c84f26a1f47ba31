// The rock's body: the outline mask, the two cross-section curves and the height fields
// grown by midpoint displacement, smoothed and closed along the rim.
#include "elements/Kamen.h"

#include "canvas/Platno.h"
#include "core/Nahoda.h"
#include "elements/ProchazeniCar.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::array<std::array<Integer, 5>, 5> VahyVyhlazeni = {{
    {3, 2, 1, 2, 3},
    {2, 3, 1, 3, 2},
    {1, 1, 0, 1, 1},
    {2, 3, 1, 3, 2},
    {3, 2, 1, 2, 3},
}};
// The sum of the table above, 4 * 11 + 4. The zero in its centre is replaced by Vyhlazeni, so a
// change of the weights has to be carried over here.
constexpr Integer SoucetVnejsichVah = 48;

Integer Zaokrouhli(Double x) { return static_cast<Integer>(std::nearbyint(x)); }

// The mean of two values of a field, weighted by the curve at the middle of the step.
Integer Prumer(Integer u, Integer w, const tKamenProfil& P, Integer prvni, Integer stred, Integer druhy) {
  const Single soucet = P[prvni] + P[druhy];
  // Where the curve is zero at both ends a plain mean avoids dividing by zero. Otherwise the
  // middle follows the curve: between 0 and 7000, with curve values 0, 0.866 and 1, it is 7000 *
  // 0.866 / 1, about 6062 instead of 3500.
  if (soucet == 0) return (u + w) / 2;
  return Zaokrouhli(static_cast<Double>(u + w) * P[stred] / soucet);
}

}  // namespace

void tKamen::PripravMeze() {
  // The two limits share 10000 parts of Vyska: at RelUmisteniStredu 30 the upper one is 7000 and
  // the lower one 3000.
  MaxHorni = static_cast<SmallInt>(Zaokrouhli((1 - RelUmisteniStredu / 100.0) * 10000));
  MaxDolni = static_cast<SmallInt>(Zaokrouhli(RelUmisteniStredu / 100.0 * 10000));
}

void tKamen::PripravObalku2() {
  Obalka2 = {};
  for (SmallInt c = 0; c < DejPocetCar(); ++c)
    for (const tVrchol& v : DejLomenouCaru(c).Vrcholy) {
      // Copies: the vertex record is packed, and std::min takes references.
      const Double x = v.xx, y = v.yy;
      Obalka2.x1 = std::min(Obalka2.x1, x);
      Obalka2.y1 = std::min(Obalka2.y1, y);
      Obalka2.x2 = std::max(Obalka2.x2, x);
      Obalka2.y2 = std::max(Obalka2.y2, y);
    }
}

void tKamen::PripravBitmapu(Integer N) {
  BitmapaData.clear();
  BitmapaDataSirka = 0;
  const Double sirka = Obalka2.x2 - Obalka2.x1, vyska = Obalka2.y2 - Obalka2.y1;
  // An outline without area leaves the mask empty; JeVMasce then answers false everywhere and no
  // triangle is drawn.
  if (sirka <= 0 || vyska <= 0 || DejPocetCar() < 1) return;
  const Double a = std::max(sirka, vyska);
  const Double cx = (Obalka2.x1 + Obalka2.x2) / 2, cy = (Obalka2.y1 + Obalka2.y2) / 2;
  tArrayOfBod body;
  const tLomenaCara& c = DejLomenouCaru(0);
  ProjdiCaru(nullptr, &body, 0, 0, 0, 0, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary, 0, false, true,
             PridejUsekDoBodu, a / N);
  QPolygonF mnohouhelnik;
  // The centre of the envelope falls on pixel N / 2, and y is negated because image rows run
  // downwards. With a side of 2 and N = 129 the offsets -1 and 1 give -64.5 and 64.5, rounded to
  // even as -64 and 64, so columns 0 and 128.
  for (const tBod& b : body)
    mnohouhelnik << QPointF(Zaokrouhli((b.xx - cx) * N / a) + N / 2, Zaokrouhli(-(b.yy - cy) * N / a) + N / 2);
  QImage obraz(N, N, QImage::Format_RGB32);
  obraz.fill(Qt::white);
  {
    // The painter lives in its own block so that it has finished before the pixels are read.
    QPainter p(&obraz);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(mnohouhelnik, Qt::WindingFill);
  }
  BitmapaDataSirka = N;
  // Rows start on whole bytes: 129 pixels take 128 / 8 + 1 = 17 bytes. A set bit means outside the
  // outline, and the leftmost pixel is the highest bit.
  BitmapaDataBajtuNaRadku = (N - 1) / 8 + 1;
  BitmapaData.assign(static_cast<size_t>(BitmapaDataBajtuNaRadku) * N, 0);
  for (Integer y = 0; y < N; ++y)
    for (Integer x = 0; x < N; ++x)
      if (qGray(obraz.pixel(x, y)) >= 128)
        BitmapaData[static_cast<size_t>(y * BitmapaDataBajtuNaRadku + x / 8)] |= static_cast<Byte>(128 >> (x % 8));
  // Fields grown under the former mask no longer fit. This also clears the curves, so PripravVysky
  // calls for the mask before it fills any of them.
  VymazPredpocitaneHodnoty();
}

Boolean tKamen::JeVMasce(Integer x, Integer y) const {
  if (BitmapaData.empty()) return false;
  const Integer g = Granularity;
  const Integer i = y * g * BitmapaDataBajtuNaRadku + (x * g) / 8;
  // The range test looks at the byte index alone, so callers have to keep x and y inside the grid
  // themselves.
  if (i < 0 || i >= static_cast<Integer>(BitmapaData.size())) return false;
  return (BitmapaData[static_cast<size_t>(i)] & (128 >> ((x * g) % 8))) == 0;
}

void tKamen::VytvorProfil(tKamenProfil& P, Byte aProfil, Integer N) const {
  P.assign(static_cast<size_t>(N), 0);
  const Integer e = (N - 1) / 2;
  for (Integer i = 0; i < N; ++i) {
    // t runs from -1 at one rim through 0 in the middle to 1 at the other. Curve 2 is fuller than
    // the ellipse (at t = 0.6 it gives 0.894 against 0.8), 3 is flat up to the rim, and 4 is
    // lowest in the middle.
    const Double t = e > 0 ? static_cast<Double>(i - e) / e : 0;
    const Double elipsa = std::sqrt(std::max(0.0, 1 - t * t));
    Double v = 0;
    switch (aProfil) {
      case 0:
      case 1: v = elipsa; break;
      case 2: v = std::sqrt(elipsa); break;
      case 3: v = i == 0 || i == N - 1 ? 0 : 1; break;
      case 4: v = std::abs(t); break;
      default: break;
    }
    P[static_cast<size_t>(i)] = static_cast<Single>(v);
  }
}

void tKamen::VymazPredpocitaneHodnoty() {
  pProfilHorni.clear();
  pProfilDolni.clear();
  pVysky.clear();
  pHloubky.clear();
}

void tKamen::PripravVysky(Integer DelkaStrany, Integer& PotrebnaDelka, Boolean& NovePripraveno) {
  const Integer q = DelkaStrany / 4;
  Integer N;
  if (q > 129) {
    N = 129;
  } else if (q < 3) {
    N = 3;
  } else {
    // N - 1 has to be a power of two, because the growing halves its step down to 2. A rock 100
    // pixels across gives q = 25 and m = 5, the power reaches 32 and N is 33.
    const Integer m = std::max(1, 128 / q);
    Integer mocnina = 1;
    while (mocnina < 128 / m) mocnina *= 2;
    N = std::max(3, mocnina + 1);
  }
  PotrebnaDelka = N;
  NovePripraveno = false;
  // Fields at least as fine as needed are kept, so a rock that gets smaller on the screen is not
  // grown again at once.
  if (!pVysky.empty() && VyskyPocetX >= N) return;
  VyskyPocetX = VyskyPocetY = static_cast<SmallInt>(N);
  if (BitmapaData.empty() || BitmapaDataSirka != N) PripravBitmapu(N);
  Granularity = static_cast<SmallInt>(BitmapaDataSirka > 0 ? (BitmapaDataSirka - 1) / (N - 1) : 1);
  pVysky.assign(static_cast<size_t>(N * N), 0);
  pHloubky.assign(static_cast<size_t>(N * N), 0);
  VytvorProfil(pProfilHorni, ProfilHorni, N);
  VytvorProfil(pProfilDolni, ProfilDolni, N);
  const size_t stred = static_cast<size_t>((N / 2) * N + N / 2);
  // The centre is the single starting height; the rest of the grid, its rim included, starts at
  // zero.
  pVysky[stred] = MaxHorni;
  pHloubky[stred] = MaxDolni;
  NovePripraveno = true;
}

void tKamen::VyplnVysky(tKamenVysky& V, const tKamenProfil& P, Integer I, Integer B, Integer R) {
  const Integer N = VyskyPocetX, h = I / 2;
  const auto v = [&](Integer x, Integer y) -> SmallInt& { return V[static_cast<size_t>(y * N + x)]; };
  const auto nastav = [&](Integer x, Integer y, Integer prumer) {
    // Points outside the mask stay at zero and draw no random number. The shape therefore depends
    // on the mask and on the order of these loops as much as on the seed.
    v(x, y) = JeVMasce(x, y) ? static_cast<SmallInt>(prumer + B + Random(R)) : SmallInt{0};
  };
  for (Integer y = 0; y <= N - 1; y += I)
    for (Integer x = 0; x < N - 1; x += I) nastav(x + h, y, Prumer(v(x, y), v(x + I, y), P, x, x + h, x + I));
  for (Integer x = 0; x <= N - 1; x += I)
    for (Integer y = 0; y < N - 1; y += I) nastav(x, y + h, Prumer(v(x, y), v(x, y + I), P, y, y + h, y + I));
  // Cell centres come last, since they average the four edge midpoints set by the two passes
  // above.
  for (Integer y = 0; y < N - 1; y += I)
    for (Integer x = 0; x < N - 1; x += I) {
      const Integer a = Prumer(v(x, y + h), v(x + I, y + h), P, x, x + h, x + I);
      const Integer b = Prumer(v(x + h, y), v(x + h, y + I), P, y, y + h, y + I);
      nastav(x + h, y + h, (a + b) / 2);
    }
}

void tKamen::Vyhlad(tKamenVysky& V) const {
  const Integer N = VyskyPocetX;
  // Results go to a second field, so each cell is computed from unsmoothed neighbours.
  tKamenVysky novy(V.size());
  for (Integer y = 0; y < N; ++y)
    for (Integer x = 0; x < N; ++x) {
      Integer soucet = 0;
      for (Integer dy = -2; dy <= 2; ++dy)
        for (Integer dx = -2; dx <= 2; ++dx) {
          const Integer sx = x + dx, sy = y + dy;
          if (sx < 0 || sy < 0 || sx >= N || sy >= N) continue;
          const Integer vaha = dx == 0 && dy == 0 ? Vyhlazeni : VahyVyhlazeni[dy + 2][dx + 2];
          soucet += V[static_cast<size_t>(sy * N + sx)] * vaha;
        }
      // The divisor stays whole even where neighbours beyond the grid were skipped, which lowers
      // the rim. At Vyhlazeni 20 it is 68, so a lone 6800 becomes 2000.
      novy[static_cast<size_t>(y * N + x)] = static_cast<SmallInt>(soucet / (Vyhlazeni + SoucetVnejsichVah));
    }
  V = std::move(novy);
}

void tKamen::Korekce(Boolean UseknoutPodzemni) {
  const Integer N = VyskyPocetX;
  for (Integer i = 0; i < N * N; ++i) {
    SmallInt& hloubka = pHloubky[static_cast<size_t>(i)];
    SmallInt& vyska = pVysky[static_cast<size_t>(i)];
    if (UseknoutPodzemni && hloubka > MaxDolni) hloubka = MaxDolni;
    if (vyska < -MaxDolni) vyska = static_cast<SmallInt>(-MaxDolni);
  }
  for (Integer y = 0; y < N; ++y)
    for (Integer x = 0; x < N; ++x) {
      // The grid edge is tested first, so JeVMasce is asked only about neighbours inside the grid.
      const Boolean okraj = x == 0 || y == 0 || x == N - 1 || y == N - 1 || !JeVMasce(x - 1, y) ||
                            !JeVMasce(x + 1, y) || !JeVMasce(x, y - 1) || !JeVMasce(x, y + 1);
      if (!okraj) continue;
      const size_t i = static_cast<size_t>(y * N + x);
      // Depth is drawn negated, so opposite values meet at one height: upper 300 and depth 100
      // become 100 and -100, which closes the body.
      const Integer v = (pVysky[i] - pHloubky[i]) / 2;
      pVysky[i] = static_cast<SmallInt>(v);
      pHloubky[i] = static_cast<SmallInt>(-v);
    }
}

void tKamen::VytvorTeleso(Integer DelkaStrany, Boolean UseknoutPodzemni) {
  const int32_t ulozene = RandSeed;
  // Growing starts from the rock's own seed; the global one is put back on both ways out, also
  // after an exception.
  RandSeed = RndSeed;
  try {
    PripravObalku2();
    PripravMeze();
    Integer potrebna = 0;
    Boolean nove = false;
    PripravVysky(DelkaStrany, potrebna, nove);
    // Kept fields four or more times too fine are dropped: 129 points where 33 would do give 128 /
    // 32 = 4, while 65 points give 2 and stay.
    if ((VyskyPocetX - 1) / (potrebna - 1) >= 4) {
      VymazPredpocitaneHodnoty();
      PripravVysky(DelkaStrany, potrebna, nove);
    }
    if (nove) {
      // The first step reaches from the rim to the centre already set; for N = 33 the steps are
      // 16, 8, 4 and 2. B moves the random range down by half its width, and both shrink with the
      // step, so finer detail is weaker.
      Integer I = (VyskyPocetX - 1) / 2, B = RndBase - RndRozsah / 2, R = RndRozsah | 1;
      while (I > 1) {
        VyplnVysky(pVysky, pProfilHorni, I, B, R);
        VyplnVysky(pHloubky, pProfilDolni, I, B, R);
        R /= 2;
        B /= 2;
        I /= 2;
      }
      Vyhlad(pVysky);
      Vyhlad(pHloubky);
      Korekce(UseknoutPodzemni);
    }
  } catch (...) {
    RandSeed = ulozene;
    throw;
  }
  RandSeed = ulozene;
}
