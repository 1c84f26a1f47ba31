// "WMS server": the name, address and note of a server of the user's own list. OK
// closes only when the name and the address are both filled in.
#pragma once

#include "widgets/VzorBezPaneluOkForm.h"

class QLineEdit;
class QPlainTextEdit;

class TWmsServerDetForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TWmsServerDetForm(QWidget* aParent = nullptr);

  void Nastav(const QString& aNazev, const QString& aAdresa, const QString& aPoznamka);
  void aOkExecute() override;

  QLineEdit *eNazev, *eAdresa;
  QPlainTextEdit* ePoznamka;
  QString fvyb_Nazev, fvyb_Adresa, fvyb_Poznamka;

private:
  void Zmena();
};
