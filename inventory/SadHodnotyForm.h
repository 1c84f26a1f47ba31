// "Sadovnické hodnoty": whether the plan shows the garden value grades of the plants by
// their outline, also for plants without a grade, and the line style of each grade,
// edited on a working copy that the project takes over on OK.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <memory>

#include <QCoreApplication>

class QAction;
class QCheckBox;
class QTableWidget;
class TNastaveniCaryForm;
class tProjekt;
class tSadHodnotyObj;

class TSadHodnotyForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TSadHodnotyForm)
public:
  explicit TSadHodnotyForm(QWidget* aParent = nullptr);
  ~TSadHodnotyForm() override;

  // Copies the project's settings; Vychozi 0..9 selects that grade's row.
  void Nastav(tProjekt* aPr, Integer Vychozi);

  void eZobrazitClick();
  void aUpravitExecute();
  void aTovarniNastaveniExecute();
  void aOkExecute() override;

  // The grade of the selected row, -1 without one.
  Integer VybranyStupen() const;

  tProjekt* pr = nullptr;
  std::unique_ptr<tSadHodnotyObj> PracovniHodnoty;
  TNastaveniCaryForm* f = nullptr;

  QTableWidget* Grid;
  QCheckBox* eZobrazit;
  QCheckBox* eZobrazitIProNezadanyStupen;
  QAction* aUpravit;
  QAction* aTovarniNastaveni;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  void Prekresli();
};
