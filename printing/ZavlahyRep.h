// "Seznam prvků závlah": the irrigation elements of a project summed up per sprinkler
// model and price, per pipe diameter and per section, for all elements, the visible ones
// or those of the working layer, with or without the split by sections; printable.
#pragma once

#include "widgets/VzorBezPaneluOkForm.h"

#include <memory>

#include <QCoreApplication>

class QCheckBox;
class QRadioButton;
class QTableWidget;
class QTabWidget;
class tProjekt;
class tZavlahySouhrnPostrikovacu;
class tZavlahySouhrnVsechPotrubi;
class tZavlahySouhrnVsechSekci;

class TrZavlahyRep : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TrZavlahyRep)
public:
  explicit TrZavlahyRep(QWidget* aParent = nullptr);
  ~TrZavlahyRep() override;

  void Nastav(tProjekt* aProjekt);
  // Builds the three summaries by the chosen elements and fills the tables.
  void Sestav();
  void aTiskExecute();

  QRadioButton *ePrvkyVsechny, *ePrvkyViditelne, *ePrvkyPracovniVrstva;
  QCheckBox* ePodleSekci;
  QTabWidget* pcStranky;
  QTableWidget *grPostrikovace, *grPotrubi, *grSekce;

  std::unique_ptr<tZavlahySouhrnPostrikovacu> SouhrnPostrikovacu;
  std::unique_ptr<tZavlahySouhrnVsechPotrubi> SouhrnPotrubi;
  std::unique_ptr<tZavlahySouhrnVsechSekci> SouhrnSekci;

private:
  void VyplnTabulky();

  tProjekt* fProjekt = nullptr;
};
