// A real view window on a small project of its own for the tests of the window.
#pragma once

#include "app/MalovaniZobrazeni.h"
#include "app/ZobrazeniForm.h"
#include "canvas/Platno.h"
#include "elements/JednoduchePrvky.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <gtest/gtest.h>
#include <sched.h>

class tOknoZobrazeniTestu {
public:
  explicit tOknoZobrazeniTestu(QSize aVelikost = QSize(400, 300)) {
    Okno = new TZobrazeniForm(*fProjekt);
    Okno->resize(aVelikost);
    // Shown, so that a resize reaches it at once as it does in the frame.
    Okno->show();
    Okno->NastavMeritko(100);
  }
  ~tOknoZobrazeniTestu() { delete Okno.data(); }

private:
  // Outlives the window, which only refers to it.
  std::unique_ptr<tProjekt> fProjekt = std::make_unique<tProjekt>();

public:
  tOknoZobrazeniTestu(const tOknoZobrazeniTestu&) = delete;
  tOknoZobrazeniTestu& operator=(const tOknoZobrazeniTestu&) = delete;

  tProjekt& Projekt() const { return *Okno->Projekt(); }
  tPlatno& Platno() const { return *Okno->Platno(); }

  tKresleniKruznice* PridejKruznici(Double x, Double y, Double aPolomer) {
    auto* k = new tKresleniKruznice(&Projekt());
    k->X = x;
    k->Y = y;
    k->Polomer = aPolomer;
    Pridej(k);
    return k;
  }
  tKresleniUsecka* PridejUsecku(Double x, Double y, Double aPulDelky) {
    auto* u = new tKresleniUsecka(&Projekt());
    u->X = x;
    u->Y = y;
    u->ZacatekX = -aPulDelky;
    u->KonecX = aPulDelky;
    Pridej(u);
    return u;
  }
  void Pridej(tObjektTV* aPrvek) {
    Boolean ok = false;
    Projekt().PridejPrvek(*Projekt().VsechnyPrvky, std::unique_ptr<tObjektTV>(aPrvek), true, ok);
  }

  QPointer<TZobrazeniForm> Okno;
};

// The whole picture of the window, painted anew from the background.
inline QImage KompletniObraz(TZobrazeniForm& aOkno) {
  // A changed size makes the canvas, and so its cache, anew.
  aOkno.PaintboxResized = true;
  aOkno.PrekreslitOdCasti = coPozadi;
  EXPECT_TRUE(aOkno.Malovani().Vykresli());
  return aOkno.Malovani().Obraz().copy();
}

// The same with the process kept to one processor, so painted in one go.
inline QImage KompletniObrazNaJednomProcesoru(TZobrazeniForm& aOkno) {
  cpu_set_t vsechny, jeden;
  sched_getaffinity(0, sizeof(vsechny), &vsechny);
  CPU_ZERO(&jeden);
  for (int i = 0; i < CPU_SETSIZE; ++i)
    if (CPU_ISSET(i, &vsechny)) {
      CPU_SET(i, &jeden);
      break;
    }
  sched_setaffinity(0, sizeof(jeden), &jeden);
  const QImage obraz = KompletniObraz(aOkno);
  sched_setaffinity(0, sizeof(vsechny), &vsechny);
  return obraz;
}

// The mouse over the view's paint box with the left button.
inline void MysVOkne(TZobrazeniForm& aOkno, QEvent::Type aTyp, QPoint aKde) {
  QWidget* plocha = aOkno.PaintBox;
  const Qt::MouseButtons drzena = aTyp == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent udalost(aTyp, QPointF(aKde), QPointF(plocha->mapToGlobal(aKde)),
                      aTyp == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, drzena, Qt::NoModifier);
  QCoreApplication::sendEvent(plocha, &udalost);
}
