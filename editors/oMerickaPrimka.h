// The property dialog of measuring lines, and the dialog of one measured point. With
// one line its points can be added, edited, removed and sorted here; cancelling undoes
// every point edit of the dialog.
#pragma once

#include "editors/VecForm.h"
#include "platform/Proud.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <memory>

class QAction;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class tMerickaPrimka;
struct tBodMerickePrimky;

class TBodMerickePrimkyForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TBodMerickePrimkyForm(QWidget* aParent = nullptr);
  // Edits aBod in place when OK is pressed.
  void Nastav(tBodMerickePrimky* aBod);
  void aOkExecute() override;

  QLineEdit* eX;
  QLineEdit* eY;
  QLineEdit* ePoznamka;

private:
  tBodMerickePrimky* pBod = nullptr;
};

class TMerickaPrimkaForm : public TVecForm {
  Q_OBJECT
public:
  explicit TMerickaPrimkaForm(QWidget* aParent = nullptr);
  ~TMerickaPrimkaForm() override;

  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;
  void done(int aVysledek) override;
  void aPridatExecute();
  void aUpravitExecute();
  void aOdstranitExecute();
  void aOdstranitVseExecute();
  void aSeraditExecute();
  // The grid shows the points of the line; stations outside the line in red.
  void ObnovBody();

  QLineEdit* eNazev;
  QComboBox* ePismo;
  QLineEdit* eVelikostPisma;
  QLineEdit* ePocetDesetinnychMist;
  QRadioButton* eMetoda;
  QGroupBox* gBody;
  QTableWidget* grBody;
  QAction* aPridat;
  QAction* aUpravit;
  QAction* aOdstranit;
  QAction* aOdstranitVse;
  QAction* aSeradit;

  // The first selected line itself; the point commands work on it.
  tMerickaPrimka* AktMP = nullptr;
  Double AktMpDelka = 0;
  // A point command changed the points.
  Boolean Obnovit = false;
  // The points as they were when the dialog was filled.
  TMemoryStream BodyMem;
  // Made on first use; the tests script it.
  TBodMerickePrimkyForm* Bod();

protected:
  void OKClick() override;

private:
  TBodMerickePrimkyForm* fBod = nullptr;
};
