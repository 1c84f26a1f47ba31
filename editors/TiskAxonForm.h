// "Tisk axonometrie" / "Tisk perspektivy": a 3D window's picture printed on one sheet at
// a chosen size and place, an axonometry also at a chosen scale; the size keeps the
// screen's proportion and the picture is centred on the paper unless asked otherwise.
#pragma once

#include "core/Typy.h"
#include "printing/InfoOStrance.h"
#include "widgets/VzorBezPaneluOkForm.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QProgressBar;
class QSpinBox;
class tPar3D0Obj;
class tProjekt;

class TTiskAxonForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TTiskAxonForm(QWidget* aParent = nullptr);

  // aSirka, aVyska: the view on the screen in mm; aMeritko: its scale number; all
  // fixed-point. The page comes from aTiskarna, which prints.
  void Nastav(tProjekt& aProjekt, tPar3D0Obj& aParametry3D, tDelkaMm aSirka, tDelkaMm aVyska, tDelkaMm aPosunX,
              tDelkaMm aPosunY, tDelkaMm aMeritko, Boolean aPerspektiva, QPrinter& aTiskarna);
  // The controls from stranka: the sizes' limits, the starting size and the texts.
  void NastavStranku();
  void PrepocitejMeritko();
  // Prints and closes; an invalid scale raises the evaluator's error first.
  void Tisk();
  void aOkExecute() override { Tisk(); }

  tProjekt* Projekt = nullptr;
  tPar3D0Obj* Parametry3D = nullptr;
  QPrinter* Tiskarna = nullptr;
  tInfoOStrance stranka;
  tDelkaMm OrigSirka = 0, OrigVyska = 0, PosunX = 0, PosunY = 0, OrigMeritko = 0;
  Boolean Perspektiva = false;
  Boolean vyb_Zpet = false;

  QLabel *xVystup, *xPlocha, *xPapir, *xRozliseni;
  QSpinBox *eSirka, *eVyska, *eVlevo, *eNahore;
  QLineEdit* eMeritko;
  QLabel* lMeritko;
  QCheckBox *eBezPozadi, *eZachovavatProporce, *eVodorovneCentrovat, *eSvisleCentrovat, *eZiveMeritko;
  QProgressBar* ePrubeh;
  QAction* aZpet;

private:
  void ZmenaSirky();
  void ZmenaVysky();
  void ZmenaMeritka();
  void CentrujVodorovne();
  void CentrujSvisle();
};
