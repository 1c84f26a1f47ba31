// "Výběr prvků podle kategorie": the kinds of elements a view holds, each with its count,
// and in plan and print-layout windows the layers to take them from; the command that
// fills it and selects every matching element of the view.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <vector>

class QListWidget;
class tOkno;
class tProjekt;
class tSeznamKategoriiPrvku;
class TfrVrstvyFrame;

class TVyberKategoriiPrvkuForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TVyberKategoriiPrvkuForm(QWidget* aParent = nullptr);

  // aVybiratVrstvy: the layer part is offered.
  void Nastav(tProjekt* aProjekt, Boolean aVybiratVrstvy);
  // One entry of the kind list: the text and the kind code it carries, chosen or not.
  void PridejKategorii(const QString& aText, Word aKod, Boolean aVybrana);
  // Adds each chosen kind code with the count 0; nullptr does nothing.
  void DejVybraneKategorie(tSeznamKategoriiPrvku* aCil) const;
  // Clears aCil and gives the chosen layers' numbers in the list's order.
  void DejVybraneVrstvy(std::vector<Integer>& aCil) const { aCil = fVybraneVrstvy; }

  void aOkExecute() override;

  TfrVrstvyFrame* frVrstvy;
  QListWidget* eSeznam;
  QWidget* pVrstvy;
  tProjekt* fProjekt = nullptr;
  Boolean fVybiratVrstvy = false;
  // Filled by OK.
  std::vector<Integer> fVybraneKategorie;
  std::vector<Integer> fVybraneVrstvy;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  void eSeznamClick();
};

// Selects, besides what is selected, every visible and unlocked element of the window's
// list whose kind the user chooses, in a plan or print layout only from the ticked
// layers (all when none is ticked). Says so when nothing matched; Storno changes nothing.
void Select_PodleKategorie(tProjekt& aProjekt, tOkno* AktOkno);
