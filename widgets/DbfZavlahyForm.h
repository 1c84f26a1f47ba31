// "Zavlažovací systémy": the sprinkler databank. Lists the models that pass a
// manufacturer filter and a text search, adds, copies, edits and removes models (the
// databank is saved after each change), and serves the sprinkler editor as a picker.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <vector>
#include <QCoreApplication>

class QAction;
class QComboBox;
class QLineEdit;
class QTableWidget;
class QTimer;
class tZavlahyDbPostrikovac;

class TDbfZavlahyForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TDbfZavlahyForm)
public:
  explicit TDbfZavlahyForm(QWidget* aParent = nullptr);

  // Shows the window as a picker; on OK vyb_PostrikovacIndex is the chosen model's index
  // in the databank.
  TModalResult Vyber();

  // Fills the list by the filter again, keeping aZachovat selected when it passes.
  void Obnov(const tZavlahyDbPostrikovac* aZachovat = nullptr);
  // The model of the current row, nullptr for none.
  tZavlahyDbPostrikovac* Aktualni() const;
  void PridejPolozku(bool aKopie);
  void Uprav();
  void Odstran();
  void aOkExecute() override;
  void aStornoExecute() override;

  bool Vybira = false;
  // The models that pass the filter, in the order shown; the databank owns them.
  std::vector<tZavlahyDbPostrikovac*> VybranePostrikovace;
  QString OldCaption;
  Integer vyb_PostrikovacIndex = -1;

  QComboBox* eVyrobce;
  QLineEdit* eHledat;
  QTableWidget* grPostrikovace;
  QTimer* tmObnovit;
  QAction *aPridat, *aKopie, *aUpravit, *aOdstranit, *aFiltrZrusit;

protected:
  void showEvent(QShowEvent* aUdalost) override;
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  void UpravAkce();
  void VyberRadek(const tZavlahyDbPostrikovac* aPostrikovac);
  // Empties the search, then the manufacturer, until the model passes the filter.
  void UkazVeFiltru(const tZavlahyDbPostrikovac* aPostrikovac);
  // Saves the databank to its file in the data folder.
  void UlozDatabanku();
  void ZobrazRadek(int aRadek, const tZavlahyDbPostrikovac& p);
};
