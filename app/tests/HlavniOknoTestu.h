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
};
