// A real plan window on a small project of its own, for the tests of the mouse, the keys
// and the commands of a view.
#pragma once

#include "app/ZobrazeniForm.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/Tazeni.h"
#include "project/UndoZaznamy.h"
#include "project/Vyber.h"

#include <QPoint>
#include <QPointer>

struct tPudorysTestu {
  tPudorysTestu() {
    Okno = new TZobrazeniForm(*fProjekt);
    Okno->resize(400, 300);
    Okno->NastavMeritko(100);
  }
  ~tPudorysTestu() {
    // A test that fails half-way must not leave a drag for the next one.
    Tazeni.Tahne = taNic;
    delete Okno.data();
  }
  tPudorysTestu(const tPudorysTestu&) = delete;
  // Outlives the window, which only refers to it.
  std::unique_ptr<tProjekt> fProjekt = std::make_unique<tProjekt>();
  tPudorysTestu& operator=(const tPudorysTestu&) = delete;

  tProjekt& Pr() const { return *Okno->Projekt(); }
  // The paint-box pixel of a project point.
  QPoint Pixel(Double x, Double y) const {
    Integer px = 0, py = 0;
    Okno->ProjektNaPixel(x, y, px, py);
    return {px, py};
  }
  template <class T>
  T* Pridej(T* aPrvek, Double x, Double y) {
    aPrvek->SetX(x);
    aPrvek->SetY(y);
    Boolean ok = false;
    Pr().PridejPrvek(*Pr().VsechnyPrvky, std::unique_ptr<tObjektTV>(aPrvek), true, ok);
    return aPrvek;
  }
  Integer PocetUndo() const { return Pr().UndoData->Count(); }

  QPointer<TZobrazeniForm> Okno;
};
