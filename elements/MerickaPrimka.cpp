#include "elements/MerickaPrimka.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/Geometrie.h"
#include "core/PoleZaznamu.h"
#include "core/Proudy.h"
#include "elements/Anotace.h"
#include "elements/DokumentPrvku.h"
#include "elements/KodyPrvku.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The tolerance is relative to the smaller value but at least 1e-12. For 1000 it is 1e-9, so 1000
// and 1000.0000000005 agree; near zero the fixed part decides.
Boolean Shoduje(Double a, Double b) {
  return std::fabs(a - b) <= std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
}

// A point's record: note, offset, station.
constexpr int64_t VelikostBoduVProudu = 4 + 8 + 8;

}  // namespace

void tBodMerickePrimky::Put(TStream& s) const {
  ZapisString(s, Poznamka);
  s.WriteValue(X);
  s.WriteValue(Y);
}

void tBodMerickePrimky::Get(TStream& s) {
  Poznamka = NactiString(s);
  X = s.ReadFinite<Double>();
  Y = s.ReadFinite<Double>();
}

// Two decimals when the value is a whole number of hundredths, otherwise six, so editing does not
// silently round it: 12.5 gets two, 12.345 differs from its rounding and gets six.
QString tBodMerickePrimky::FormatujCisloProEditaci(Double aHodnota) {
  return Format(Shoduje(aHodnota, std::nearbyint(aHodnota * 100) / 100) ? QStringLiteral("%.2n")
                                                                         : QStringLiteral("%.6n"),
                {aHodnota});
}

tMerickaPrimka::tMerickaPrimka(iDokumentPrvku* pr) : tPrvekPudorysu(pr) {}

// Put and Get share this list, so its order is the file layout.
template <class P>
void tMerickaPrimka::Pole(P& p) {
  p(KonecX, KonecY, Nazev, Polarni, Pismo, VelikostPisma, CaraHlavni, CaraVedlejsi);
  p.Od(6013, PocetDesetinnychMist);
}

void tMerickaPrimka::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
  UlozBodyMerickePrimky(s);
}

void tMerickaPrimka::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
  NactiBodyMerickePrimky(s);
}

void tMerickaPrimka::UlozBodyMerickePrimky(TStream& s) const {
  s.WriteValue(static_cast<Integer>(Body.size()));
  for (const tBodMerickePrimky& b : Body) b.Put(s);
}

// Reads into a separate vector, so a read that ends in an exception leaves Body as it was.
void tMerickaPrimka::NactiBodyMerickePrimky(TStream& s) {
  const Integer pocet = s.ReadValue<Integer>();
  s.OverZbyvajici(pocet, VelikostBoduVProudu);
  std::vector<tBodMerickePrimky> body(static_cast<size_t>(pocet));
  for (tBodMerickePrimky& b : body) b.Get(s);
  Body = std::move(body);
}

std::unique_ptr<tObjektTV> tMerickaPrimka::Klonuj() const { return std::make_unique<tMerickaPrimka>(*this); }

// (kx, ky) is the unit vector along the line and the offset runs along (ky, -kx). From (0, 0) with
// the end at (10, 0), offset 2 and station 3 give (3, -2). A line of no length has no direction,
// so its frame is merely shifted.
void tMerickaPrimka::Lokalni2Absolutni(Double& x, Double& y) const {
  const Double L = DejDelkuMerickePrimky();
  if (L > 0) {
    const Double kx = KonecX / L, ky = KonecY / L, u = x, v = y;
    x = X + u * ky + v * kx;
    y = Y - u * kx + v * ky;
  } else {
    x += X;
    y += Y;
  }
}

// The inverse of Lokalni2Absolutni, with the same branch for a line of no length: on the line from
// (0, 0) to (10, 0), (3, -2) returns to offset 2, station 3. Dividing by g, which is 1 up to
// rounding, compensates for an inexact unit vector.
void tMerickaPrimka::Absolutni2Lokalni(Double& x, Double& y) const {
  const Double L = DejDelkuMerickePrimky();
  if (L > 0) {
    const Double kx = KonecX / L, ky = KonecY / L, g = kx * kx + ky * ky;
    const Double dx = x - X, dy = y - Y;
    x = (ky * dx - kx * dy) / g;
    y = (kx * dx + ky * dy) / g;
  } else {
    x -= X;
    y -= Y;
  }
}

void tMerickaPrimka::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  tUniCanvas& c = *Kde.UniCanvas;
  const Integer mist = std::clamp<Integer>(PocetDesetinnychMist, 0, 9);
  const auto cislo = [&](Double h) { return Format(QStringLiteral("%.*f"), {mist, h}); };
  UniBarvaBgra(Kde, 59, nullptr, 0);
  c.Brush.SetStyle(bsClear);
  const TColor barva = c.XXPen.Color();
  const Double L = DejDelkuMerickePrimky();
  const Double kx = L > 0 ? KonecX / L : 0, ky = L > 0 ? KonecY / L : 0;
  const tBod n{ky, -kx}, d{kx, ky};
  // A point beside P: a along n and b along d.
  const auto vedle = [&](tBod P, Double a, Double b) { return tBod{P.xx + a * n.xx + b * d.xx, P.yy + a * n.yy + b * d.yy}; };
  const tBod P0{ax, ay}, P1{ax + KonecX, ay + KonecY};
  c.Line(P0.xx, P0.yy, P1.xx, P1.yy);
  for (const tBod& s : {P0, P1}) c.Ellipse(s.xx - 0.2, s.yy + 0.2, s.xx + 0.2, s.yy - 0.2);

  // A line of no length has no direction; its texts are drawn at π.
  const Double theta = L > 0 ? NormalizujUhelRad(std::atan2(KonecY, KonecX)) : 3 * std::numbers::pi / 2;
  // Texts stand across the line: for one running straight up, theta is pi / 2 and phi is 0.
  const Double phi = theta - std::numbers::pi / 2;
  const auto text = [&](tBod kotva, Byte alignX, Byte alignY, const QString& t, Boolean podtrzene) {
    if (auto l = VytvorProstyText(c, kotva.xx, kotva.yy, VelikostPisma, phi, alignX, alignY, Pismo, t, podtrzene))
      c.DrawTextLayout(l.get(), barva, 1);
  };
  // The direction arrow.
  text(vedle(P0, 0.2, 0.1), 0, 1, QStringLiteral("↑"), false);
  text(vedle(P1, 0.4, 0.9), 0, 0, cislo(L), true);

  // The element may be drawn away from its own position, while Lokalni2Absolutni works from X and
  // Y; this difference is added to the converted points.
  const Double posunX = ax - X, posunY = ay - Y;
  for (const tBodMerickePrimky& b : Body) {
    // A is the point itself, B the foot of its perpendicular on the line: same station, offset 0.
    Double axp = b.X, ayp = b.Y, bx = 0, by = b.Y;
    Lokalni2Absolutni(axp, ayp);
    Lokalni2Absolutni(bx, by);
    const tBod A{axp + posunX, ayp + posunY}, B{bx + posunX, by + posunY};
    QString s = cislo(b.Y);
    const QString o = cislo(std::fabs(b.X));
    const tBod M{(A.xx + B.xx) / 2, (A.yy + B.yy) / 2};
    std::unique_ptr<tUniCanvasTextLayout> l =
        VytvorProstyText(c, M.xx - VelikostPisma / 2 * d.xx, M.yy - VelikostPisma / 2 * d.yy, VelikostPisma, phi, 1, 1,
                         Pismo, o);
    const Double w = l ? l->GetMetrics().Width : 0;
    // The offset is written into a gap in the perpendicular if there is room. With w = 1 and an
    // offset of 3 the gap reaches 0.7 either side of the middle, leaving two pieces of 0.8. The
    // condition also keeps delka from being zero in the division. A shorter perpendicular is drawn
    // whole and its offset joins the station, as in "0.50 @ 5.00".
    if (std::fabs(b.X) > w + 0.4) {
      if (l) c.DrawTextLayout(l.get(), barva, 1);
      const Double mezera = w / 2 + 0.2, delka = std::hypot(A.xx - B.xx, A.yy - B.yy);
      const tBod kA{(A.xx - M.xx) / delka, (A.yy - M.yy) / delka};
      c.Line(B.xx, B.yy, M.xx - kA.xx * mezera, M.yy - kA.yy * mezera);
      c.Line(A.xx, A.yy, M.xx + kA.xx * mezera, M.yy + kA.yy * mezera);
    } else {
      c.Line(A.xx, A.yy, B.xx, B.yy);
      s = o + QStringLiteral(" @ ") + s;
    }
    // The label goes on the other side of the line from the point, clear of the perpendicular.
    const Boolean vlevo = b.X < 0;
    text(vedle(B, vlevo ? 0.2 : -0.2, -VelikostPisma / 2), vlevo ? 0 : 2, 1, s, false);
  }
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

// Squared distances. The perpendiculars are measured in the local frame, where each runs from (0,
// Y) to (X, Y); the conversion keeps lengths, so the results compare with the axis distance.
Double tMerickaPrimka::HowFar(Double ax, Double ay) {
  Double nej = CtverecVzdalenostiOdUsecky(X, Y, X + KonecX, Y + KonecY, ax, ay);
  Double u = ax, v = ay;
  Absolutni2Lokalni(u, v);
  for (const tBodMerickePrimky& b : Body) nej = std::min(nej, CtverecVzdalenostiOdUsecky(0, b.Y, b.X, b.Y, u, v));
  return nej;
}

Integer tMerickaPrimka::DejPocetBodu(SmallInt cara) const {
  return cara == 0 ? 2 : static_cast<Integer>(Body.size());
}

tBodCary tMerickaPrimka::DejBodCary(SmallInt cara, Integer poradi) const {
  if (cara == 0) return poradi == 1 ? tBodCary{{KonecX, KonecY, 0}, 1} : tBodCary{{0, 0, 0}, 1};
  if (cara == 1 && poradi >= 0 && poradi < static_cast<Integer>(Body.size())) {
    Double x = Body[static_cast<size_t>(poradi)].X, y = Body[static_cast<size_t>(poradi)].Y;
    Lokalni2Absolutni(x, y);
    return {{x - X, y - Y, 0}, 0};
  }
  return {};
}

void tMerickaPrimka::ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers, const tVrchol& NewW) {
  // Moving the start leaves the end in place: with X = 100 and KonecX = 10, a move by 2 gives 102
  // and 8, still ending at 110. The points keep offset and station, so they follow the axis.
  if (Cara == 0 && Poradi == 0) {
    X += NewW.xx;
    Y += NewW.yy;
    KonecX -= NewW.xx;
    KonecY -= NewW.yy;
  } else if (Cara == 0 && Poradi == 1) {
    KonecX = NewW.xx;
    KonecY = NewW.yy;
  } else if (Cara == 1 && Poradi >= 0 && Poradi < static_cast<Integer>(Body.size())) {
    // The points are not sorted here, so the index holds during a drag; ZmenilBod sorts
    // afterwards.
    Double x = NewW.xx + X, y = NewW.yy + Y;
    Absolutni2Lokalni(x, y);
    Body[static_cast<size_t>(Poradi)].X = x;
    Body[static_cast<size_t>(Poradi)].Y = y;
  }
}

void tMerickaPrimka::PridejBod(Double nx, Double ny, SmallInt& nCara, Integer& nBod) {
  Absolutni2Lokalni(nx, ny);
  PridejOrtoBod(nx, ny, QString());
  SeradBodyMerickePrimky();
  nBod = NajdiOrtoBod(nx, ny, QString());
  nCara = nBod >= 0 ? 1 : -1;
}

void tMerickaPrimka::OdstranBod(SmallInt Cara, Integer Bod, SmallInt& nCara, Integer& nBod) {
  if (Cara != 1) return;
  if (Bod >= 0 && Bod < static_cast<Integer>(Body.size())) Body.erase(Body.begin() + Bod);
  // After the removal the same index means the next point; when the last one was removed there is
  // none and nCara becomes -1.
  nCara = Bod >= 0 && Bod < static_cast<Integer>(Body.size()) ? 1 : -1;
  nBod = Bod;
}

Boolean tMerickaPrimka::ZmenilBod(tPlatno*, SmallInt Cara, Integer Bod) {
  if (Cara != 1 || Bod < 0 || Bod >= static_cast<Integer>(Body.size())) return false;
  // A copy, because the sort moves the elements; its values and note then find the new index,
  // which is made the active one.
  const tBodMerickePrimky b = Body[static_cast<size_t>(Bod)];
  SeradBodyMerickePrimky();
  const Integer novy = NajdiOrtoBod(b.X, b.Y, b.Poznamka);
  if (novy >= 0)
    if (iDokumentPrvku* pr = DejProjekt()) pr->NastavAktivniBod(this, 1, novy);
  return false;
}

Word tMerickaPrimka::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 11;
    info->KKat = 59;
    info->Info1 = tr("Měřická přímka \"%1\"").arg(Nazev);
    info->Info2 =
        Format(tr("Délka: %.2n m; počet bodů: %d"), {DejDelkuMerickePrimky(), static_cast<Integer>(Body.size())});
  }
  return kpMerickaPrimka;
}

// Appends without sorting; the caller must run SeradBodyMerickePrimky when order matters.
void tMerickaPrimka::PridejOrtoBod(Double x, Double y, const QString& aPoznamka) { Body.push_back({aPoznamka, x, y}); }

void tMerickaPrimka::SeradBodyMerickePrimky() {
  // Stable, so points of equal station keep their mutual order.
  std::stable_sort(Body.begin(), Body.end(), [](const tBodMerickePrimky& a, const tBodMerickePrimky& b) { return a.Y < b.Y; });
}

// Answers the first match, so of two identical points the earlier is found; -1 when there is none.
Integer tMerickaPrimka::NajdiOrtoBod(Double x, Double y, const QString& aPoznamka) const {
  for (size_t i = 0; i < Body.size(); ++i)
    if (Shoduje(Body[i].X, x) && Shoduje(Body[i].Y, y) && Body[i].Poznamka == aPoznamka) return static_cast<Integer>(i);
  return -1;
}
