// The interventions proposed for a tree: a list frame over a working copy of the plant
// data's list, and the dialog that picks one intervention from the catalogue with its
// urgency and a note.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <QCoreApplication>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class TfrKodInventarizace;
class tRostlinaInventarizaceZasahy;

class TInventarizaceZasahDetForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TInventarizaceZasahDetForm)
public:
  explicit TInventarizaceZasahDetForm(QWidget* aParent = nullptr);

  // Selects the intervention of the code (none when the catalogue lacks it), the
  // urgency (-1 or 255: none) and the note.
  void Nastav(Integer aZasah, Integer aNalehavostZasahu, const QString& aPoznamkaKZasahu);
  // Only with an intervention chosen, not a group.
  void aOkExecute() override;

  QTreeWidget* tvZasahy;
  QLabel* ePoznamka;
  TfrKodInventarizace* frNalehavostZasahu;
  QLineEdit* ePoznamkaKZasahu;

  // After OK; the urgency -1 when none is chosen.
  Integer vyb_Zasah = 0;
  Integer vyb_NalehavostZasahu = -1;
  QString vyb_PoznamkaKZasahu;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  // The selected intervention's code, 0 for a group or nothing.
  Integer VybranyKod() const;
  void ZmenaVyberu();
};

class TfrZasahyFrame : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TfrZasahyFrame)
public:
  explicit TfrZasahyFrame(QWidget* aParent = nullptr);
  ~TfrZasahyFrame() override;

  // A copy of the element's list to edit; nothing is changed in it.
  void Nastav(const tRostlinaInventarizaceZasahy* aZdroj);
  // The edited list into aCil; nothing without it.
  void DejData(tRostlinaInventarizaceZasahy* aCil) const;

  void aPridatExecute();
  void aUpravitExecute();
  void aOdstranitExecute();

  QTableWidget* grZasahy;
  QPushButton* aPridat;
  QPushButton* aUpravit;
  QPushButton* aOdstranit;
  std::unique_ptr<tRostlinaInventarizaceZasahy> ZasahyPracovni;

private:
  // Asks for an intervention preset with the values; true on OK.
  Boolean ZeptejSe(Integer aZasah, Integer aNalehavost, const QString& aPoznamka);
  void Zobraz(Integer aVybranyRadek);
  // The item of the current row, -1 for none.
  Integer VybranaPolozka() const;

  TInventarizaceZasahDetForm* fDet = nullptr;
  // Each button with its item in the grid's popup menu.
  std::vector<std::pair<QPushButton*, QAction*>> fPolozkyMenu;
};
