// "Nastavení filtru rostlin": the project's plant filter, ranges of height, width and
// age, accepted garden and didactic grades, and scientific names, which can be loaded
// from the prepared name lists.
#pragma once

#include "widgets/VzorBezPaneluOkForm.h"

#include <QCoreApplication>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class tProjekt;

class TRostlinyFiltrForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TRostlinyFiltrForm)
public:
  explicit TRostlinyFiltrForm(QWidget* aParent = nullptr);

  void Nastav(tProjekt* aProjekt);
  // Appends the prepared list (or replaces the names unless "Přidávat k filtru").
  void NactiSeznam(const QString& aSeznam);
  void aVymazatExecute();
  void aOkExecute() override;

  QLineEdit *eVyskaOd, *eVyskaDo, *eSirkaOd, *eSirkaDo, *eVekOd, *eVekDo;
  QListWidget *eSadHodnoty, *eDidHodnoty;
  QPlainTextEdit* eNazvy;
  QComboBox* eSeznamy;
  QCheckBox* ePridavat;
  QWidget* pSeznamy;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  tProjekt* fProjekt = nullptr;
};
