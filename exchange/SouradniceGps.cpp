#include "exchange/SouradniceGps.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double StupneNaRadiany = 0.017453292519943295;

// The circumference of the Gaussian mean sphere at the latitude.
double ObvodKoule(double aSirka) {
  const double s = std::sin(aSirka * StupneNaRadiany);
  const double W = std::sqrt(1 - 0.00669437999014 * s * s);
  const double M = 6335439.327292829 / (W * W * W);
  const double N = 6378137 / W;
  return 2 * std::numbers::pi * std::sqrt(M * N);
}

}  // namespace

bool PrevedGpsNaLokalniSouradnice(double aRefSirka, double aRefDelka, double aSirka, double aDelka, double& aVychod,
                                  double& aSever) {
  const double C = ObvodKoule(aRefSirka);
  aSever = (aSirka - aRefSirka) / 360 * C;
  aVychod = (aDelka - aRefDelka) / 360 * C * std::cos(aRefSirka * StupneNaRadiany);
  return std::isfinite(aSever) && std::isfinite(aVychod);
}

bool PrevedLokalniSouradniceNaGps(double aRefSirka, double aRefDelka, double aVychod, double aSever, double& aSirka,
                                  double& aDelka) {
  const double C = ObvodKoule(aRefSirka);
  aSirka = aSever / C * 360 + aRefSirka;
  aDelka = aVychod / (C * std::cos(aRefSirka * StupneNaRadiany)) * 360 + aRefDelka;
  return std::isfinite(aSirka) && std::isfinite(aDelka);
}
