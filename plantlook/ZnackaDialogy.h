// The two small dialogs of the symbol list: the description of a symbol ("Popis
// uživatelské značky") and the choice of the kind of a new one ("Výběr typu značky").
#pragma once

#include "widgets/VzorBezPaneluOkForm.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class tZnacka;

class TZnackaPopisForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TZnackaPopisForm(QWidget* aParent = nullptr);
  // The symbol whose name, plant groups and marks OK writes; not owned.
  void NASTAV(tZnacka* aZnacka);
  void aOkExecute() override;

  QLineEdit* eNazev;
  // Conifers, deciduous plants, trees, shrubs, climbers: bits 1 to 16 of VhodnaPro.
  std::array<QCheckBox*, 5> eVhodnaPro{};
  QCheckBox* eKotovatDovnitr;
  QCheckBox* eZobrazitStred;

private:
  tZnacka* fZnacka = nullptr;
};

class TZnackaVyberTypuForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TZnackaVyberTypuForm(QWidget* aParent = nullptr);
  void aOkExecute() override;

  QRadioButton* eFraktalni;
  QRadioButton* eKreslena;
  QRadioButton* eObrazkova;
  // After OK: 1 drawn, 2 fractal, 3 picture.
  int vyb_typ = 1;

protected:
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;
};
