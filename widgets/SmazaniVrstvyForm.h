// "Odstranění vrstvy": what happens to the elements of a layer being deleted, deleted
// with it or moved to another layer.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

class QComboBox;
class QLabel;
class QRadioButton;
class tProjekt;

class TVrstvyAkcePriMazaniForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TVrstvyAkcePriMazaniForm(QWidget* aParent = nullptr);

  // Offers every other layer in number order; moving is preselected when there is one.
  void Nastav(tProjekt* aPr, Integer aOdstranuje);
  void aOkExecute() override;

  tProjekt* Pr = nullptr;
  Integer Odstranuje = -1;
  // Results: move instead of delete, and the target's number from before the deletion.
  Boolean Nahradit = false;
  Integer NahraditCim = -1;

  QLabel* eOdstranovana;
  QRadioButton* eOdstranit;
  QRadioButton* ePresunout;
  QComboBox* eVrstvy;
};
