// The shadows dialog: the date, time of day and place for which the 3D views cast their
// shadows, the day's sunrise, sunset and twilights, the day as coloured bands on a
// 24-hour strip that sets the time when clicked, and the start of the shadow animation.
#pragma once

#include "core/Typy.h"
#include "project/ProjektStiny.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <QCoreApplication>
#include <array>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPainter;
class QSpinBox;
class tProjekt;

class TStinyForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TStinyForm)
public:
  explicit TStinyForm(QWidget* aParent = nullptr);

  // Fills the dialog from the project and stops a running animation.
  void Nastav(tProjekt& aProjekt);
  // OK: the settings, day and month go to the project.
  void aOkExecute() override;
  // As OK, with shadows on and the animation started.
  void aAnimaceExecute();

  // The dialog read into a record, a day and a month (the day clamped to the month);
  // a position that is no whole number raises with the focus on its box. aKanonicky
  // writes the numbers back in their own form and the animation values limited.
  void Nacti(tStiny& aStiny, Word& aDen, Word& aMesic, Boolean aKanonicky) const;
  // The sun's times of the day entered, the labels and the strip.
  void Prepocitej();
  // A button released in the strip at (X, Y) sets the time; the right one to quarter hours.
  void NahledUvolnen(Qt::MouseButton aTlacitko, Integer X, Integer Y);
  void NahledDvojklik() { ZavritPoDvojkliku = true; }
  void KresliNahled(QPainter& aMalir, const QSize& aVelikost);

  QSpinBox *eDen, *eMesic, *eHodiny, *eMinuty;
  QLineEdit *eZDelkaSt, *eZDelkaMi, *eZSirkaSt, *eZSirkaMi;
  QButtonGroup *eLetniCas, *eCasovySystem;
  QCheckBox* eAkt;
  QLineEdit *eAnimaceKrok, *eAnimaceCekani;
  QLabel* ePolohaJizVyplnena;
  // Astronomical, nautical and civil twilight beginning, sunrise, sunset, then the three
  // twilights' ends.
  std::array<QLabel*, 8> eCasy{};
  QWidget* Nahled;
  QPushButton* btnAnimace;

  tStiny Pom;
  Boolean Spocitano = false;
  // Morning times in hours of true solar time; the evening ones are 24 minus them.
  Double vv = 0, oo = 0, nn = 0, aa = 0;
  Boolean vych = false, obc = false, nau = false, ast = false;
  Double ver = 0, hor = 0;
  // Hours from true solar time to the clock.
  Double kor = 0;
  Integer GrafX1 = 0, GrafY1 = 0, GrafX2 = 0, GrafY2 = 0, GrafXS = 0;
  Boolean ZavritPoDvojkliku = false;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  void Zmena();
  void Prevezmi(Boolean aAnimace);

  tProjekt* fProjekt = nullptr;
};

// A time of day in hours shown "hh:nn"; values of 24 to 48 are the next day's clock.
// Empty outside 0..48.
QString TextCasuStinu(Double aHodiny);
