// The number label settings of the plant dialogs: whether the label shows, is placed by
// hand, has no leader line or underline, and its alignment. Pin buttons carry the last
// four into the next new plant of the project (project/Spendliky.h). The dialog reads
// and writes the element's settings itself; the frame holds no element data.
#pragma once

#include "core/Typy.h"

#include <QCoreApplication>
#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QPushButton;
class QToolButton;
class tProjekt;

class TfrKotyFrame : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TfrKotyFrame)
public:
  explicit TfrKotyFrame(QWidget* aParent = nullptr);

  // With a project the pin buttons show and the project's pins connect (applied at once
  // with aHnedNastavit); without one the buttons hide.
  void PripojSpendliky(tProjekt* aProjekt, Boolean aHnedNastavit);
  // With aZiskat the pins first take the dialog's state.
  void OdpojSpendliky(tProjekt* aProjekt, Boolean aZiskat);
  // What is left to set depends on the label being shown and placed by hand.
  void PovolAkce();
  // Placed by hand without lines, centred.
  void aKotaBezCarExecute();

  QCheckBox* eKotaZobrazit;
  QCheckBox* eKotaVynesena;
  QCheckBox* eKotaBezVynaseci;
  QCheckBox* eKotaBezPodtrzeni;
  QComboBox* eKotaZarovnani;
  QAction* aSpendlikKotaVynesena;
  QAction* aSpendlikKotaBezVynaseci;
  QAction* aSpendlikKotaBezPodtrzeni;
  QAction* aSpendlikKotaZarovnani;
  QPushButton* bKotaBezCar;

private:
  QAction* Spendlik(const QString& aJmeno);
};
