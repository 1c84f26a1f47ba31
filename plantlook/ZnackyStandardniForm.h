// "Standardní značky rostlin v projektu": which user symbol replaces the built-in plan
// symbol of each of ten plant categories in one project.
#pragma once

#include "elements/Vykres.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <array>

class tNahledUzivatelskeZnacky;
class tProjekt;

class TZnackyStandardniForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TZnackyStandardniForm(QWidget* aParent = nullptr);

  // Works on a copy of the project's assignment; OK writes all of it back.
  void Nastav(tProjekt* aPr);
  void aOkExecute() override;
  // Asks for a user symbol for the category (the list in choosing mode).
  void NahledClick(int aTag);
  // The category's built-in symbol again.
  void aStandardniExecute(int aTag);

  std::array<tNahledUzivatelskeZnacky*, 10> Nahled{};
  tProjekt* Pr = nullptr;
  decltype(tVykres::StdZnacky) Prac{};
};

// The dialog for the project; after OK every view redraws and the project is changed.
void NastavStdZnacky(tProjekt& aProjekt, QWidget* aRodic);
