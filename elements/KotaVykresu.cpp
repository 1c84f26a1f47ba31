/*
 * Measures something in the plan and writes it as a dimension line or as a label with a leader.
 * BodyKoty holds the points in element coordinates: B1 and B2 are measured, B0 places the line or
 * the text, and Druh decides how they are read. DejKotovaciCaru derives the line that both Zobraz
 * and HowFar use, so picking follows the drawing. HodnotaKoty gives the number, DejTextKoty
 * formats it, and NastavKotuNaHodnotu goes the other way, from a wanted value to the points. After
 * a point is edited ZmenilBod moves the origin without moving the picture.
 */
#include "elements/KotaVykresu.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/Geometrie.h"
#include "core/Konfigurace.h"
#include "core/PoleZaznamu.h"
#include "elements/Anotace.h"
#include "elements/DokumentPrvku.h"
#include "elements/KodyPrvku.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

tBod Plus(tBod a, tBod b) { return {a.xx + b.xx, a.yy + b.yy}; }
tBod Minus(tBod a, tBod b) { return {a.xx - b.xx, a.yy - b.yy}; }
tBod Krat(tBod a, Double k) { return {a.xx * k, a.yy * k}; }
Double Delka(tBod a) { return std::hypot(a.xx, a.yy); }
// a moved by aVzdalenost along the direction of aSmer (not moved without a direction).
tBod Posun(tBod a, tBod aSmer, Double aVzdalenost) {
  const Double d = Delka(aSmer);
  return d > 0 ? Plus(a, Krat(aSmer, aVzdalenost / d)) : a;
}

// How far a mark reaches back along its line, as a share of its size.
Double DosahZnacky(tSipkaKoty aZnacka) {
  if (aZnacka == skNic) return 0;
  // Relies on the order of tSipkaKoty: marks centred on the line's end form two ranges, so a new
  // mark must be placed with care.
  if ((aZnacka >= skTeckaPlna && aZnacka <= skCarkaSilna) || aZnacka >= skCtverecPlny) return 0.5;
  return 1;
}

}  // namespace

Double KoeficientJednotkyKoty(SmallInt aJednotka) {
  switch (aJednotka) {
    case 1: return 0.001;
    case 2: return 10;
    case 3:
    case 5: return 100;
    case 4: return 1000;
    default: return 1;
  }
}

tKotaVykresu::tKotaVykresu(iDokumentPrvku* pr) : tPrvekPudorysu(pr), Pismo(PismoNeboArial(Konfigurace().PismoText)) {}

// Put and Get share this list, and its order is the order in the file.
template <class P>
void tKotaVykresu::Pole(P& p) {
  p(Druh);
  for (tBod& b : BodyKoty) p(b.xx, b.yy);
  p(VelikostPisma, Pismo, Sipka1, Sipka2, VelikostSipky, VynaseciCara1, VynaseciCara2, KotovaciCara,
    PresahVynaseciCary, OdsazeniVynaseciCary, OdsazeniTextu, PredponaTextu, PriponaTextu, PocetDesetinnychMist,
    PonechatKoncoveNuly);
  p.Od(3601, Jednotka);
  p.Od(4014, UvadetJednotku);
  // Files before this version get 0, with which Zobraz centres the text at B0.
  if (p.Verze() >= 6084)
    p(ZarovnaniHorizontalni);
  else
    ZarovnaniHorizontalni = 0;
  p.Od(6085, ZarovnaniVertikalni);
}

void tKotaVykresu::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tKotaVykresu::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tKotaVykresu::Klonuj() const { return std::make_unique<tKotaVykresu>(*this); }

// Works in element coordinates, before any turning. aPodleTextu tells that the kind has no
// measured length, and so no line direction for the text to follow.
void tKotaVykresu::DejKotovaciCaru(Boolean& aPodleTextu, tBod& k1, tBod& k2) const {
  const tBod &B0 = BodyKoty[0], &B1 = BodyKoty[1], &B2 = BodyKoty[2];
  aPodleTextu = !JeDelkova();
  switch (Druh) {
    case dkSikma: {
      // n is perpendicular to B1-B2 and o the signed distance of B0 from that line. For B1 (0, 0),
      // B2 (4, 0), B0 (1, 2): n is (0, 4), o is 2, and the line runs from (0, 2) to (4, 2). If B1
      // and B2 coincide, neither end is moved.
      const tBod n{-(B2.yy - B1.yy), B2.xx - B1.xx};
      const Double d = Delka(n);
      const Double o = d > 0 ? ((B0.xx - B1.xx) * n.xx + (B0.yy - B1.yy) * n.yy) / d : 0;
      k1 = Posun(B1, n, o);
      k2 = Posun(B2, n, o);
      break;
    }
    case dkVodorovna:
      k1 = {B1.xx, B0.yy};
      k2 = {B2.xx, B0.yy};
      break;
    case dkSvisla:
      k1 = {B0.xx, B1.yy};
      k2 = {B0.xx, B2.yy};
      break;
    case dkJednoducha:
      k1 = B1;
      k2 = B2;
      break;
    // Labels have no dimension line; both ends fall on B0.
    default:
      k1 = k2 = B0;
      break;
  }
}

// Horizontal and vertical lengths follow the element's own axes, while coordinates and heights use
// the absolute position of B1. aPoradi matters only for kinds with two values. Without a project,
// or when the conversion to the grid fails, the value stays 0.
Double tKotaVykresu::HodnotaKoty(Integer aPoradi, Boolean aPrevestJednotky) const {
  const tBod &B1 = BodyKoty[1], &B2 = BodyKoty[2];
  const tBod P = DejAbsSouradnice(B1);
  Double h = 0;
  switch (Druh) {
    case dkSikma:
    case dkJednoducha: h = Delka(Minus(B2, B1)); break;
    case dkVodorovna: h = std::fabs(B2.xx - B1.xx); break;
    case dkSvisla: h = std::fabs(B2.yy - B1.yy); break;
    case dkSouradniceX: h = P.xx; break;
    case dkSouradniceY: h = P.yy; break;
    case dkSouradniceXY: h = aPoradi == 0 ? P.xx : P.yy; break;
    case dkVyskaRelativni:
    case dkVyskaNadmorska:
      if (const iDokumentPrvku* pr = DejProjekt()) h = pr->ZjistiVysku(P.xx, P.yy, Druh == dkVyskaNadmorska);
      break;
    case dkSklonSvahu:
      if (const iDokumentPrvku* pr = DejProjekt()) h = pr->ZjistiSklon(P.xx, P.yy, fLastTroj);
      break;
    case dkSouradniceJtsk:
      // The grid's axes point west and south: shown with their signs turned.
      if (const iDokumentPrvku* pr = DejProjekt()) {
        tBod j{};
        if (pr->PrevedNaJtsk(P.xx, P.yy, j)) h = -(aPoradi == 0 ? j.xx : j.yy);
      }
      break;
    default: h = 0; break;
  }
  return aPrevestJednotky ? h * KoeficientJednotkyKoty(Jednotka) : h;
}

QString tKotaVykresu::ZkratkaJednotky() const {
  switch (Jednotka) {
    case 0: return QStringLiteral("m");
    case 1: return QStringLiteral("km");
    case 2: return QStringLiteral("dm");
    case 3: return QStringLiteral("cm");
    case 4: return QStringLiteral("mm");
    case 5: return QStringLiteral("%");
    default: return {};
  }
}

QString tKotaVykresu::DejTextKoty() const {
  const QChar oddelovac = FormatSettings().DecimalSeparator;
  // A damaged count of decimals must not ask the formatter for the impossible.
  const Integer mist = std::clamp<Integer>(PocetDesetinnychMist, 0, 15);
  QString text;
  for (Integer i = 0; i < DejPocetHodnot(); ++i) {
    QString cislo = Format(QStringLiteral("%.*n"), {mist, HodnotaKoty(i, true)});
    // Zeros may be cut only behind a separator, otherwise 100 would become 1. 12.50 turns into
    // 12.5, and 3.00 into "3.", whose separator the next step removes.
    if (!PonechatKoncoveNuly && cislo.contains(oddelovac))
      while (cislo.endsWith(QLatin1Char('0'))) cislo.chop(1);
    if (cislo.endsWith(oddelovac)) cislo.chop(1);
    if (i > 0) text += QStringLiteral("; ");
    text += cislo;
  }
  // Prefix, unit and suffix appear once around all the values, as in "5.2; 3.1 m".
  text = PredponaTextu + text;
  if (UvadetJednotku && !ZkratkaJednotky().isEmpty()) text += QStringLiteral(" ") + ZkratkaJednotky();
  return text + PriponaTextu;
}

void tKotaVykresu::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  tUniCanvas& c = *Kde.UniCanvas;
  const Double th = Uhel + au;
  UniBarvaBgra(Kde, 61, nullptr, 0);
  c.Brush.SetStyle(bsClear);
  const TColor barva = c.XXPen.Color();

  // A copy, so that the changes made for drawing do not reach the stored points.
  std::array<tBod, 4> B = BodyKoty;
  if (Druh == dkJednoducha) {
    // The foot of B0 on the line through B1 and B2.
    const tBod u = Minus(B[2], B[1]);
    const Double d2 = u.xx * u.xx + u.yy * u.yy;
    if (d2 > 0) B[0] = Plus(B[1], Krat(u, ((B[0].xx - B[1].xx) * u.xx + (B[0].yy - B[1].yy) * u.yy) / d2));
  }
  Boolean F = false;
  tBod k1, k2;
  DejKotovaciCaru(F, k1, k2);
  // Everything after this works in plan coordinates; before it the points are relative to the
  // element's origin and unturned.
  const auto naPlan = [&](tBod b) {
    OtocBod(b.xx, b.yy, th);
    return tBod{ax + b.xx, ay + b.yy};
  };
  for (tBod& b : B) b = naPlan(b);
  k1 = naPlan(k1);
  k2 = naPlan(k2);

  c.Point(B[1].xx, B[1].yy);
  if (JeDelkova()) c.Point(B[2].xx, B[2].yy);
  const tBod e1 = Minus(k1, B[1]), e2 = Minus(k2, B[2]);
  // Labels are written level, whatever the element's angle.
  const tBod d = F ? tBod{1, 0} : Minus(k2, k1);
  const auto cara = [&](tBod a, tBod b) { c.Line(a.xx, a.yy, b.xx, b.yy); };

  // Extension lines start a gap away from the measured point and overshoot the dimension line. The
  // range test depends on the order of the kinds. A point lying on the dimension line gives no
  // direction, so Posun leaves it in place.
  if (Druh >= dkSikma && Druh <= dkSvisla) {
    if (VynaseciCara1) cara(Posun(B[1], e1, OdsazeniVynaseciCary), Posun(k1, e1, PresahVynaseciCary));
    if (VynaseciCara2) cara(Posun(B[2], e2, OdsazeniVynaseciCary), Posun(k2, e2, PresahVynaseciCary));
  } else if (!JeDelkova() && VynaseciCara1) {
    cara(Posun(B[1], Minus(B[0], B[1]), OdsazeniVynaseciCary), B[0]);
  }

  Double uhelTextu = 0;
  Boolean obraceny = false;
  if (!F) {
    uhelTextu = NormalizujUhelRad(std::atan2(d.yy, d.xx));
    // Directions between 90 and 270 degrees would put the text upside down, so it gets half a
    // turn: 180 becomes 360 degrees. From here on, obraceny says that reading runs from k2 to k1.
    if (uhelTextu > 1.5708963267948965 && uhelTextu < 4.712488980384689) {
      uhelTextu += std::numbers::pi;
      obraceny = true;
    }
  }
  tBod A = B[0];
  Byte alignX = 1;
  // The text's alignment depends on which side of the measured point B0 lies. The small tolerance
  // keeps rounding noise in an upright leader from switching the side.
  if (!JeDelkova()) alignX = B[0].xx - B[1].xx <= -0.000001 ? 2 : 0;
  Double sirkaBoxu = 0;
  const tBod smer = obraceny ? Krat(d, -1) : d;
  if (JeDelkova() && ZarovnaniHorizontalni >= 1 && ZarovnaniHorizontalni <= 3) {
    sirkaBoxu = Delka(Minus(k2, k1));
    A = obraceny ? k2 : k1;
    alignX = ZarovnaniHorizontalni - 1;
    const Double sa = VelikostSipky * DosahZnacky(obraceny ? Sipka2 : Sipka1);
    const Double sb = VelikostSipky * DosahZnacky(obraceny ? Sipka1 : Sipka2);
    sirkaBoxu = std::max(sirkaBoxu - sa - sb, 0.0);
    Double posun = sa;
    if (ZarovnaniHorizontalni == 1) posun += OdsazeniTextu;
    if (ZarovnaniHorizontalni == 3) posun -= OdsazeniTextu;
    A = Posun(A, smer, posun);
  }
  Byte alignY = 1;
  Double o = OdsazeniTextu;
  if (ZarovnaniVertikalni == 1) {
    alignY = 0;
    o = -OdsazeniTextu;
  }
  // Moves the text square to its reading direction, so the offset keeps its side of the text after
  // the half turn too.
  A = Posun(A, tBod{-smer.yy, smer.xx}, o);

  std::unique_ptr<tUniCanvasTextLayout> text =
      c.CreateTextLayout(A.xx, A.yy, sirkaBoxu, 0, VelikostPisma, uhelTextu, alignX, alignY, Pismo, false, false,
                         false, false, DejTextKoty(), false, zlNezalamovat, 1);
  if (text) c.DrawTextLayout(text.get(), barva, 1);

  Double s1 = 0, s2 = 0;
  if (JeDelkova()) {
    // The marks come before the line because they report in s1 and s2 how far it must be
    // shortened.
    ZobrazZnackuNaKonciCary(Kde, Sipka1, k1.xx, k1.yy, k2.xx, k2.yy, VelikostSipky, s1);
    ZobrazZnackuNaKonciCary(Kde, Sipka2, k2.xx, k2.yy, k1.xx, k1.yy, VelikostSipky, s2);
  }
  if (KotovaciCara) {
    if (JeDelkova()) {
      // d points from k1 to k2, so the second end is drawn back with a minus.
      cara(Posun(k1, d, s1), Posun(k2, d, -s2));
    } else if (text) {
      // A label's line runs along its text, so its length is known only from the finished layout.
      const tUniCanvasTextMetrics m = text->GetMetrics();
      if (m.Ready) {
        const Double y = ZarovnaniVertikalni == 0 ? m.Top - (m.Height + o) : m.Top - o;
        c.Line(m.Left, y, m.Left + m.Width, y);
      }
    }
  }
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

// Returns a squared distance. The point is turned back into element coordinates rather than every
// segment being turned into the plan.
Double tKotaVykresu::HowFar(Double ax, Double ay) {
  Double x = ax - X, y = ay - Y;
  OtocBod(x, y, -Uhel);
  const tBod &B0 = BodyKoty[0], &B1 = BodyKoty[1], &B2 = BodyKoty[2];
  if (!JeDelkova()) return CtverecVzdalenostiOdUsecky(B1.xx, B1.yy, B0.xx, B0.yy, x, y);
  Boolean F = false;
  tBod k1, k2;
  DejKotovaciCaru(F, k1, k2);
  return std::min({CtverecVzdalenostiOdUsecky(B1.xx, B1.yy, k1.xx, k1.yy, x, y),
                   CtverecVzdalenostiOdUsecky(B2.xx, B2.yy, k2.xx, k2.yy, x, y),
                   CtverecVzdalenostiOdUsecky(k1.xx, k1.yy, k2.xx, k2.yy, x, y)});
}

// Labels up to dkVyskaNadmorska use B0 and B1, other kinds B2 as well. The fourth point is not
// counted, though DejBodCary and ZmenBodCary accept its index.
Integer tKotaVykresu::DejPocetBodu(SmallInt cara) const {
  if (cara != 0) return -1;
  return JeDelkova() || Druh < 0 || Druh > dkVyskaNadmorska ? 3 : 2;
}

tBodCary tKotaVykresu::DejBodCary(SmallInt cara, Integer poradi) const {
  if (cara != 0 || poradi < 0 || poradi > 3) return {};
  const tBod& b = BodyKoty[static_cast<size_t>(poradi)];
  return {{b.xx, b.yy, 0}, 1};
}

void tKotaVykresu::ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers, const tVrchol& NewW) {
  if (Cara == 0 && Poradi >= 0 && Poradi <= 3) BodyKoty[static_cast<size_t>(Poradi)] = {NewW.xx, NewW.yy};
}

Boolean tKotaVykresu::ZmenilBod(tPlatno*, SmallInt Cara, Integer) {
  if (Cara != 0) return false;
  const tBod &B1 = BodyKoty[1], &B2 = BodyKoty[2];
  // The new origin is taken off every point and, turned by Uhel, added to X and Y, so the absolute
  // positions stay. With B1 (1, 0), B2 (3, 0), no turn and the midpoint chosen, X grows by 2 and
  // the points become (-1, 0) and (1, 0).
  const tBod stred = Druh >= dkJednoducha && Druh <= dkVyskaRelativni ? B1 : Krat(Plus(B1, B2), 0.5);
  for (tBod& b : BodyKoty) b = Minus(b, stred);
  Double dx = stred.xx, dy = stred.yy;
  OtocBod(dx, dy, Uhel);
  X += dx;
  Y += dy;
  return false;
}

Word tKotaVykresu::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 11;
    info->KKat = 61;
    info->Info1 = DejTextKoty();
  }
  return kpKotaVykresu;
}

// Coordinate labels are moved and lengths are stretched; the remaining kinds ignore the call.
void tKotaVykresu::NastavKotuNaHodnotu(Double aHodnota) {
  if (Druh == dkSouradniceX || Druh == dkSouradniceY) {
    // Move the origin onto the point first, so that the point lies on the origin.
    const tBod P = DejAbsSouradnice(BodyKoty[1]);
    for (tBod& b : BodyKoty) b = Minus(b, BodyKoty[1]);
    X = P.xx;
    Y = P.yy;
    (Druh == dkSouradniceX ? X : Y) = aHodnota / KoeficientJednotkyKoty(Jednotka);
    return;
  }
  if (!JeDelkova()) return;
  const Double v = HodnotaKoty(0, true);
  // A zero length has no direction to stretch along and would be divided by.
  if (v <= 0) return;
  tBod &B1 = BodyKoty[1], &B2 = BodyKoty[2];
  const tBod C = Krat(Plus(B1, B2), 0.5), u = Minus(B2, B1);
  // Scales the whole segment about its midpoint by wanted over current value, both in the shown
  // unit. A horizontal dimension from (0, 0) to (4, 3) set to 8 doubles it to (-2, -1.5) and (6,
  // 4.5), which are 8 apart horizontally.
  const Double a = aHodnota / v * Delka(u) / 2;
  B1 = Posun(C, u, -a);
  B2 = Posun(C, u, a);
}
