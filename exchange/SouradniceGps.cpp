/*
 * Converts between geographic degrees and plan metres around a reference point, from either to the
 * national grid, and degrees to and from text. The plan conversions treat the surroundings of the
 * reference as flat, with one scale taken from ObvodKoule, so they suit a plot and not long
 * distances. The grid conversion goes from WGS84 through geocentric coordinates to the Bessel
 * ellipsoid, then to a sphere and to a cone about an oblique pole.
 */
#include "exchange/SouradniceGps.h"

#include "core/Format.h"
#include "core/Typy.h"

#include <cmath>
#include <numbers>
#include <QCoreApplication>

namespace {

constexpr double StupneNaRadiany = 0.017453292519943295;

// The circumference of the Gaussian mean sphere at the latitude.
double ObvodKoule(double aSirka) {
  const double s = std::sin(aSirka * StupneNaRadiany);
  const double W = std::sqrt(1 - 0.00669437999014 * s * s);
  // M is the radius of curvature along the meridian, N across it; the root of their product is the
  // radius of the sphere.
  const double M = 6335439.327292829 / (W * W * W);
  const double N = 6378137 / W;
  return 2 * std::numbers::pi * std::sqrt(M * N);
}

}  // namespace

bool PrevedGpsNaLokalniSouradnice(double aRefSirka, double aRefDelka, double aSirka, double aDelka, double& aVychod,
                                  double& aSever) {
  const double C = ObvodKoule(aRefSirka);
  // At a reference of 50° N one degree is about 111.4 km north and, shortened by the cosine, 71.6
  // km east, so 0.01° gives some 1114 m and 716 m.
  aSever = (aSirka - aRefSirka) / 360 * C;
  aVychod = (aDelka - aRefDelka) / 360 * C * std::cos(aRefSirka * StupneNaRadiany);
  return std::isfinite(aSever) && std::isfinite(aVychod);
}

bool PrevedLokalniSouradniceNaGps(double aRefSirka, double aRefDelka, double aVychod, double aSever, double& aSirka,
                                  double& aDelka) {
  // Scale and cosine are taken at the reference, as in the opposite direction, so the two undo
  // each other up to rounding.
  const double C = ObvodKoule(aRefSirka);
  aSirka = aSever / C * 360 + aRefSirka;
  aDelka = aVychod / (C * std::cos(aRefSirka * StupneNaRadiany)) * 360 + aRefDelka;
  return std::isfinite(aSirka) && std::isfinite(aDelka);
}

namespace {

// WGS84 geodetic (height 0) to geocentric, then to the Bessel datum.
void Wgs84NaBesselGeocentricky(double B, double L, double& X, double& Y, double& Z) {
  constexpr double e2 = 0.00669437999014133;
  const double N = 6378137 / std::sqrt(1 - e2 * std::sin(B) * std::sin(B));
  const double x = N * std::cos(B) * std::cos(L), y = N * std::cos(B) * std::sin(L), z = (1 - e2) * N * std::sin(B);
  constexpr double m = 0.999996457, wx = 2.423200589058494e-5, wy = 7.692829566373672e-6, wz = 2.55065325768538e-5;
  // The w terms turn the axes by small angles in radians, with the sine taken as the angle and the
  // cosine as 1; m scales, and the last terms shift the origin.
  X = (x + wz * y - wy * z) * m - 570.69;
  Y = (-wz * x + y + wx * z) * m - 85.69;
  Z = (wy * x - wx * y + z) * m - 462.84;
}

// Geocentric to Bessel geodetic by Bowring's formula.
void BesselGeodeticky(double X, double Y, double Z, double& B, double& L) {
  constexpr double a = 6377397.15508, e2 = 0.006674372230621728, ab = 1.0033539847919968;
  const double p = std::sqrt(X * X + Y * Y);
  const double theta = std::atan(Z * ab / p);
  const double st = std::sin(theta), ct = std::cos(theta);
  const double t = (Z + e2 * ab * a * st * st * st) / (p - e2 * a * ct * ct * ct);
  B = std::atan(t);
  // The half-angle form gives the longitude in its right quadrant without atan2.
  L = 2 * std::atan(Y / (p + X));
}

}  // namespace

bool PrevedWgs84NaJtsk(double aSirka, double aDelka, tBod& aBod) {
  // Written as a negated condition so that NaN, for which each comparison is false, is refused
  // too.
  if (!(aSirka >= 40 && aSirka <= 60 && aDelka >= 5 && aDelka <= 25)) {
    aBod = tBod{0, 0};
    return false;
  }
  double X, Y, Z, B, L;
  Wgs84NaBesselGeocentricky(aSirka * StupneNaRadiany, aDelka * StupneNaRadiany, X, Y, Z);
  BesselGeodeticky(X, Y, Z, B, L);
  constexpr double e = 0.081696831215303, alfa = 1.000597498371542, k2 = 1.00685001861538, n = 0.97992470462083,
                   rho0 = 12310230.12797036, sinUk = 0.863499969506341, cosUk = 0.504348889819882,
                   sinVk = 0.420215144586493, cosVk = 0.907424504992097;
  const double s = std::sin(B);
  // The fraction equals (1 + s) / (1 - s), the squared tangent of 45° plus half the latitude.
  // Below, exp and log raise it to a power, and (t - 1) / (t + 1) turns the result back into a
  // sine.
  double t = (1 + s) * (1 + s) / (1 - s * s) * std::exp(e * std::log((1 - e * s) / (1 + e * s)));
  t = std::exp(alfa * std::log(t)) * k2;
  const double sinU = (t - 1) / (t + 1), cosU = std::sqrt(1 - sinU * sinU);
  const double V = alfa * L;
  // By the addition formulas, this and the next line are the cosine and sine of the longitude
  // counted from the meridian of the oblique pole.
  const double cosDV = cosVk * std::cos(V) + sinVk * std::sin(V);
  const double sinDV = sinVk * std::cos(V) - cosVk * std::sin(V);
  const double sinS = sinUk * sinU + cosUk * cosU * cosDV, cosS = std::sqrt(1 - sinS * sinS);
  const double sinD = sinDV * cosU / cosS, cosD = std::sqrt(1 - sinD * sinD);
  const double eps = n * std::atan(sinD / cosD);
  const double rho = rho0 * std::exp(-n * std::log((1 + sinS) / cosS));
  const double y = rho * std::sin(eps), x = rho * std::cos(eps);
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  aBod = tBod{y, x};
  return true;
}

QString DejZnakSirky(double aSirka) { return aSirka >= 0 ? QStringLiteral("N") : QStringLiteral("S"); }

QString DejZnakDelky(double aDelka) { return aDelka >= 0 ? QStringLiteral("E") : QStringLiteral("W"); }

QString PrevedStupneNaText(double aUhel, int aForma) {
  if (aForma == 1) return Format(QStringLiteral("%.6f°"), {aUhel});
  // 49.5125 splits into 49 and 30.75 minutes, written 49° 30.7500' by form 2 and 49° 30' 45.00000"
  // by the last form.
  const double stupne = std::trunc(aUhel);
  const double minuty = (aUhel - stupne) * 60;
  if (aForma == 2) return Format(QStringLiteral("%.0f° %.4f'"), {stupne, minuty});
  const double celeMinuty = std::trunc(minuty);
  return Format(QStringLiteral("%.0f° %.0f' %.5f\""), {stupne, celeMinuty, (minuty - celeMinuty) * 60});
}

bool PrevedLokalniSouradniceNaJtsk(double aRefSirka, double aRefDelka, double aVychod, double aSever, tBod& aBod) {
  double sirka = 0, delka = 0;
  return PrevedLokalniSouradniceNaGps(aRefSirka, aRefDelka, aVychod, aSever, sirka, delka) &&
         PrevedWgs84NaJtsk(sirka, delka, aBod);
}

double PrevedTextNaStupne(const QString& aText) {
  const QChar oddelovac = FormatSettings().DecimalSeparator;
  QString t = aText.toUpper().remove(u' ');
  t.replace(u'.', oddelovac).replace(u',', oddelovac);
  // 0 means that no letter was found and the number's own sign stands.
  double znamenko = 0;
  while (!t.isEmpty() && QStringLiteral("NSEW").contains(t.front())) {
    znamenko = t.front() == u'S' || t.front() == u'W' ? -1 : 1;
    t.remove(0, 1);
  }
  // The added letter ends a bare last number, which then counts as degrees: "49.5" is read as
  // "49.5x".
  t += u'x';
  double stupne = 0, minuty = 0, vteriny = 0;
  while (!t.isEmpty()) {
    qsizetype n = 0;
    while (n < t.size() && (t[n].isDigit() || t[n] == u'+' || t[n] == u'-' || t[n] == oddelovac)) ++n;
    const QString cislo = t.left(n);
    const QChar znacka = n < t.size() ? t[n] : QChar();
    t.remove(0, n + 1);
    double hodnota = 0;
    if (cislo.isEmpty() || !TryStrToFloat(cislo, hodnota)) continue;
    if (znacka == u'\'')
      minuty = hodnota;
    else if (znacka == u'"')
      vteriny = hodnota;
    else
      stupne = hodnota;
  }
  // "-49° 30'" is 49 and a half degrees south or west, not 48 and a half.
  const double vysledek =
      std::signbit(stupne) ? stupne - minuty / 60 - vteriny / 3600 : stupne + minuty / 60 + vteriny / 3600;
  return znamenko != 0 ? vysledek * znamenko : vysledek;
}

bool RozdelGpsSouradnice(const QString& aText, QString& aSirka, QString& aDelka, QString& aZprava) {
  aSirka.clear();
  aDelka.clear();
  aZprava.clear();
  QString t = aText.section(u'\r', 0, 0).section(u'\n', 0, 0).toUpper();
  t = t.remove(QStringLiteral("LOC:")).remove(QStringLiteral("GPS:")).trimmed();
  static const QString povolene = QStringLiteral("0123456789,.; -NE°'\"");
  for (const QChar z : t)
    if (!povolene.contains(z)) {
      aZprava = Format(QCoreApplication::translate("SouradniceGps", "GPS souřadnice obsahují znaky, které neumíme při importu zpracovat (%s)."),
                       {QString(z)});
      return false;
    }
  const qsizetype carky = t.count(u','), stredniky = t.count(u';'), mezery = t.count(u' ');
  // A lone comma is tried before a lone space: "49.5, 14.4" has both and splits at the comma,
  // while "49,5 14,4" has two decimal commas and splits at the space.
  if (carky == 1 && stredniky == 0)
    t.replace(u',', u';');
  else if (mezery == 1 && stredniky == 0)
    t.replace(u' ', u';');
  // aZprava stays empty here; only a character outside the permitted set fills it.
  if (t.count(u';') != 1) return false;
  aSirka = t.section(u';', 0, 0).trimmed().left(255);
  aDelka = t.section(u';', 1, 1).trimmed().left(255);
  return true;
}
