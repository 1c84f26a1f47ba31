// The main window with a new project and its plan window, for the tests of the view
// commands; dialogs nobody scripted close as by Esc.
#pragma once

#include "app/MainForm.h"
#include "app/ZobrazeniForm.h"
#include "platform/ModalniBeh.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMouseEvent>

#include <memory>

// The action as its menu item or key triggers it, with the menus brought up to date.
inline void SpustAkci(TMainForm& aHlavni, const char* aAkce) {
  aHlavni.UpravMenu();
  QAction* a = aHlavni.Akce(QLatin1String(aAkce));
  ASSERT_TRUE(a && a->isEnabled()) << aAkce;
  a->trigger();
}

inline QPoint PixelVOkne(const TZobrazeniForm& aOkno, Double x, Double y) {
  Integer px = 0, py = 0;
  aOkno.ProjektNaPixel(x, y, px, py);
  return {px, py};
}

class tHlavniOknoSPlanem : public ::testing::Test {
protected:
  void SetUp() override {
    ZrusModalniKroky();
    NastavVychoziModalniKrok([](QDialog& d) { StiskniEsc(d); });
    Hlavni = std::make_unique<TMainForm>();
    Hlavni->NovyProjekt();
    Plan = dynamic_cast<TZobrazeniForm*>(Hlavni->SeznamOken.at(0));
    ASSERT_NE(Plan, nullptr);
  }
  void TearDown() override {
    Hlavni.reset();
    ZrusModalniKroky();
    NastavVychoziModalniKrok(nullptr);
  }

  std::unique_ptr<TMainForm> Hlavni;
  TZobrazeniForm* Plan = nullptr;
};

// The main window shown at a size of its own, its plan without snapping to the grid, as
// the user draws in it with the mouse; the project's changes dropped at the end.
class tKresbaVHlavnimOkne : public tHlavniOknoSPlanem {
protected:
  void SetUp() override {
    tHlavniOknoSPlanem::SetUp();
    Hlavni->resize(1200, 900);
    Hlavni->show();
    Plan->Projekt()->Rastr->Prichyt = false;
  }
  void TearDown() override {
    Plan->Projekt()->SetZmeneno(false);
    tHlavniOknoSPlanem::TearDown();
  }
  void Spust(const char* aAkce) const { SpustAkci(*Hlavni, aAkce); }
  QPoint Pixel(Double x, Double y) const { return PixelVOkne(*Plan, x, y); }
  // The mouse at (x, y) of the plan as the window system hands it to the view, at once
  // (a move through the window system arrives when a busy display gets to it).
  void Mys(QEvent::Type aTyp, Double x, Double y, Qt::MouseButton aTlacitko, Qt::MouseButtons aDrzena) const {
    const QPoint kde = Pixel(x, y);
    QMouseEvent udalost(aTyp, QPointF(kde), QPointF(Plan->PaintBox->mapToGlobal(kde)), aTlacitko, aDrzena,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(Plan->PaintBox, &udalost);
  }
  // Pressed with the left button at one place, dragged in four steps to the other, released.
  void Tahni(Double x1, Double y1, Double x2, Double y2) const {
    Mys(QEvent::MouseMove, x1, y1, Qt::NoButton, Qt::NoButton);
    Mys(QEvent::MouseButtonPress, x1, y1, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 4; ++i)
      Mys(QEvent::MouseMove, x1 + (x2 - x1) * i / 4, y1 + (y2 - y1) * i / 4, Qt::NoButton, Qt::LeftButton);
    Mys(QEvent::MouseButtonRelease, x2, y2, Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();
  }
};
