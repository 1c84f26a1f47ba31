// A plan of segments, circles and closed curves of 8 vertices (a third each), or of other
// elements in the same places, spread over the visible area of a view at 1:500, the same
// every run, and a plan view window off the screen that shows one.
#pragma once

#include "app/MalovaniZobrazeni.h"
#include "app/ZobrazeniForm.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "elements/JednoduchePrvky.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "testing/SmisenyPlan.h"

#include <QCoreApplication>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <random>

// Makes the element at place i of a plan, of size d.
using tPrvekPlanu = std::function<tPrvekPudorysu*(tProjekt*, int i, double d)>;

// Fills the project with aPocet elements spread over the visible area of its view at
// 1:500. aVybranyKazdy > 0 selects every element whose place i gives
// i % aVybranyKazdy == 1; aZvlastni, when given, makes the element at aPocet / 2 (a
// circle of that radius); aPrvek, when given, makes the elements instead of
// PrvekSmisenehoPlanu.
inline void NaplnPlan(tProjekt& aProjekt, TZobrazeniForm& aOkno, int aPocet, int aVybranyKazdy,
                      const std::function<tKresleniKruznice*(tProjekt*)>& aZvlastni = {},
                      const tPrvekPlanu& aPrvek = {}) {
  tProjekt* projekt = &aProjekt;
  aOkno.NastavMeritko(500);
  const tPlatno& k = *aOkno.Platno();
  std::mt19937 nahoda(20261213);
  std::uniform_real_distribution<double> x(k.LimX1, k.LimX2), y(k.LimY1, k.LimY2), uhel(0, 2 * std::numbers::pi),
      velikost(0.3, 2);
  for (int i = 0; i < aPocet; ++i) {
    const double d = velikost(nahoda);
    tPrvekPudorysu* p = nullptr;
    if (i == aPocet / 2 && aZvlastni) {
      auto* kr = aZvlastni(projekt);
      kr->Polomer = d;
      p = kr;
    } else {
      p = aPrvek ? aPrvek(projekt, i, d) : PrvekSmisenehoPlanu(projekt, i, d);
    }
    p->X = x(nahoda);
    p->Y = y(nahoda);
    p->Uhel = uhel(nahoda);
    Boolean ok = false;
    projekt->PridejPrvek(*projekt->VsechnyPrvky, std::unique_ptr<tObjektTV>(p), true, ok);
    if (aVybranyKazdy > 0 && i % aVybranyKazdy == 1) projekt->Select(p, &aOkno, true);
  }
}

struct tPlanVOkne {
  // Outlives the window, which only refers to it.
  std::unique_ptr<tProjekt> Projekt = std::make_unique<tProjekt>();
  TZobrazeniForm* Okno;

  // The plan of NaplnPlan in a window of its own of that size.
  tPlanVOkne(int aPocet, int aSirka, int aVyska, int aVybranyKazdy,
             const std::function<tKresleniKruznice*(tProjekt*)>& aZvlastni = {}, const tPrvekPlanu& aPrvek = {}) {
    Okno = new TZobrazeniForm(*Projekt);
    Okno->resize(aSirka, aVyska);
    // Shown (off the screen), so that the layout gives the view the window's size.
    Okno->setAttribute(Qt::WA_DontShowOnScreen);
    Okno->show();
    QCoreApplication::processEvents();
    NaplnPlan(*Projekt, *Okno, aPocet, aVybranyKazdy, aZvlastni, aPrvek);
  }
  ~tPlanVOkne() { delete Okno; }
  tPlanVOkne(const tPlanVOkne&) = delete;
  tPlanVOkne& operator=(const tPlanVOkne&) = delete;

  // The complete paint, background first, without the cached picture.
  void Cely() {
    if (tUniCanvas* c = Okno->Platno()->UniCanvas) c->DeleteCache();
    Okno->PrekreslitOdCasti = coPozadi;
    Okno->Malovani().Vykresli();
  }
};
