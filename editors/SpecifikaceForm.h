// "Specifikace rostlin": the list of plant specifications, for adding and editing
// entries (entries are never removed: plants and price items refer to their index).
#pragma once

#include "widgets/VzorBezPaneluOkForm.h"

#include <QCoreApplication>

class QAction;
class QTableWidget;

class TDbfSpecifikaceForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TDbfSpecifikaceForm)
public:
  explicit TDbfSpecifikaceForm(QWidget* aParent = nullptr);

  int Aktualni() const;
  void Obnov(int aVybrat);
  void Pridej();
  void Uprav();
  void aStornoExecute() override;

  QTableWidget* grSpecifikace;
  QAction *aPridat, *aUpravit;

protected:
  void showEvent(QShowEvent* aUdalost) override;
  void done(int aVysledek) override;
};
