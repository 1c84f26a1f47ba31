// Choosing a plant of the databank for a plant element: a list of the databank's plants
// (woody plants, perennials or both) by scientific and national name, narrowed by what
// the user types.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

class QLineEdit;
class QListWidget;
class tProjekt;

class TVyberRostlinyForm : public TVzorBezPaneluOkForm {
public:
  TVyberRostlinyForm(Boolean aSmiDreviny, Boolean aSmiTrvalky, QWidget* aParent = nullptr);

  // The chosen plant's index, -1 when none is chosen.
  Integer Vybrana() const;
  void Predvyber(Integer aIndex);

  QLineEdit* eHledat;
  QListWidget* eSeznam;

private:
  void Filtruj(const QString& aText);
};

// The plant's databank index, or -1 when the user cancels.
Integer VyberRostlinu(tProjekt* aProjekt, Integer aPredvybrana, Boolean aSmiDreviny, Boolean aSmiTrvalky);
