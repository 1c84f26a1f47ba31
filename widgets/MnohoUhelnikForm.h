// "Pravidelný tvar prvku": the outline of a polygon, rectangle, circle, ellipse or
// spiral for the selected outline elements. What was confirmed last is offered again
// for the rest of the program's run.
#pragma once

#include "core/Typy.h"
#include "project/PravidelnyTvar.h"
#include "widgets/VzorBezPaneluOkForm.h"

class QAction;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QTabWidget;

class TMnohoUhelnikForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TMnohoUhelnikForm(QWidget* aParent = nullptr);
  // Computes the shape; values that make none keep the dialog open with a message.
  void aOkExecute() override;
  void aZlatyRezExecute();

  QTabWidget* Pages;
  QWidget *pgMnohouhelnik, *pgObdelnik, *pgKruh, *pgElipsa, *pgSpirala;
  QLineEdit *eMnPocetVrcholu, *eMnPolomer;
  QComboBox* eMnKruznice;
  QLineEdit *eObSirka, *eObDelka;
  QLineEdit *eKrPocetVrcholu, *eKrPolomer;
  QLineEdit *eElPocetVrcholu, *eElPolomer1, *eElPolomer2;
  QComboBox* eSpiralaDruh;
  QLineEdit *eSpiralaPocetVrcholu, *eSpiralaPolomer, *eSpiralaPrirustekPolomeru, *eSpiralaVzdalenostOdPolu,
      *eSpiralaKoeficientStoupani;
  QButtonGroup* eTyp;
  QLineEdit* eOtoceni;
  QAction* aZlatyRez;

  // The result after OK.
  tPravidelnyTvar Tvar;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  void PovolSpiralu();
  void Zapamatuj();
};

// Forgets what was confirmed (a new run of the program).
void ZapomenPravidelnyTvar();
