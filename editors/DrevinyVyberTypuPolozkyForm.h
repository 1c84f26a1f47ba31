// "Přidání položky do databanky rostlin": what to add to the plant databank, a copy of
// the plant marked in the list, a new woody plant or a new perennial.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <QCoreApplication>

class QAction;

class TDrevinyVyberTypuPolozkyForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TDrevinyVyberTypuPolozkyForm)
public:
  explicit TDrevinyVyberTypuPolozkyForm(QWidget* aParent = nullptr);

  // The marked plant's name; empty when none is marked (no copy offered).
  void Nastav(const QString& aPuvodniPolozka);

  QString PuvodniPolozka;
  // 0 a copy, 1 a new woody plant, 2 a new perennial.
  Integer Vysledek = 0;
  QAction *aKopie, *aNovaDrevina, *aNovaTrvalka;
  QPushButton* btnKopie;

protected:
  void showEvent(QShowEvent* aUdalost) override;
};
