// A small garden for the output tests: a plan with a print-area frame of 20 × 10 m and
// a thick black line across it, and a 200 × 250 mm layout whose print area shows the
// frame at 1:100 (200 × 100 mm) across the middle of the sheet. Header only, so that the
// tests of the libraries above use it too.
#pragma once

#include "elements/JednoduchePrvky.h"
#include "elements/Vykres.h"
#include "printing/OblastTiskuVTisku.h"
#include "printing/Ramec.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <QImage>

#include <algorithm>

struct tProjektSPlanem {
  tProjektSPlanem();

  tProjekt Projekt;
  tRamec* Ramec;
  tKresleniUsecka* Cara;
  tRozvrzeniTisku* RT;
  tOblastTiskuVTisku* Oblast;
};

// Whether some pixel of the rectangle is dark (all channels below 100), or drawn at all
// (opaque and not white).
bool JeTmaveMisto(const QImage& aObraz, const QRect& aKde);
bool JeKreslenoMisto(const QImage& aObraz, const QRect& aKde);
// A rectangle given in millimetres from the page's top left, in pixels at aDpi (or, below
// 25, at that many pixels a millimetre).
QRect MmNaPx(double x, double y, double w, double h, double aDpi);

inline tProjektSPlanem::tProjektSPlanem() {
  Projekt.Vykres->SilneCaryPrn = true;
  auto r = std::make_unique<tRamec>(&Projekt);
  r->X = 0;
  r->Y = 10;
  r->Sirka = 20;
  r->Vyska = 10;
  r->SetIdPrvku(Projekt.VsechnyPrvky->DejVolneIdPrvku());
  Ramec = static_cast<tRamec*>(Projekt.VsechnyPrvky->Pridej(std::move(r)));
  // Plan (4, 5) to (16, 5): on the sheet from (-60, 0) to (60, 0) mm.
  auto u = std::make_unique<tKresleniUsecka>(&Projekt);
  u->X = 10;
  u->Y = 5;
  u->ZacatekX = -6;
  u->KonecX = 6;
  u->CaraBgra.BarvaBgra = 0xFF000000;
  u->CaraBgra.Tloustka = 10;
  u->SetIdPrvku(Projekt.VsechnyPrvky->DejVolneIdPrvku());
  Cara = static_cast<tKresleniUsecka*>(Projekt.VsechnyPrvky->Pridej(std::move(u)));

  RT = static_cast<tRozvrzeniTisku*>(Projekt.Rozvrzeni->Pridej(std::make_unique<tRozvrzeniTisku>(&Projekt)));
  RT->Nazev = QStringLiteral("Plán");
  auto o = std::make_unique<tOblastTiskuVTisku>(&Projekt);
  o->CisloRamce = Ramec->IdPrvku();
  o->Meritko = 100;
  o->X = -100;
  o->Y = 50;
  o->SetIdPrvku(1);
  Oblast = static_cast<tOblastTiskuVTisku*>(RT->Prvky->Pridej(std::move(o)));
}

namespace tProjektSPlanemDetail {

inline bool NekteryBod(const QImage& aObraz, const QRect& aKde, int aNejvyssi) {
  const QRect r = aKde.intersected(aObraz.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor c = aObraz.pixelColor(x, y);
      if (c.alpha() > 200 && std::min({c.red(), c.green(), c.blue()}) < aNejvyssi) return true;
    }
  return false;
}

}  // namespace tProjektSPlanemDetail

inline bool JeTmaveMisto(const QImage& aObraz, const QRect& aKde) { return tProjektSPlanemDetail::NekteryBod(aObraz, aKde, 100); }

inline bool JeKreslenoMisto(const QImage& aObraz, const QRect& aKde) { return tProjektSPlanemDetail::NekteryBod(aObraz, aKde, 230); }

inline QRect MmNaPx(double x, double y, double w, double h, double aDpi) {
  const double k = aDpi < 25 ? aDpi : aDpi / 25.4;
  return QRect(static_cast<int>(x * k), static_cast<int>(y * k), std::max(1, static_cast<int>(w * k)),
               std::max(1, static_cast<int>(h * k)));
}
