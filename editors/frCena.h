// The plant dialog's page "Cena": the price list and specification a plant is looked up
// with, and the price-list item found for the plant's taxon and height.
#pragma once

#include "core/Typy.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;

class TfrCenaFrame : public QWidget {
public:
  explicit TfrCenaFrame(QWidget* aParent = nullptr);

  // The dialog's plant number (not owned) and its height edit in metres (may be none).
  void Nastav(const SmallInt* aRost, QLineEdit* aEdVyska);
  // Fills both lists from the global specifications and price lists.
  void Priprav();
  // Shows the item of the selected list for the plant, specification and height, or "-".
  void VyhledejVCeniku();

  // The list's position + 1 (0 the empty first item); −1 when none is selected.
  Integer VybranyCenik() const;
  void NastavCenik(Integer aCenik);
  // The specification's index; −1 when none is selected.
  Integer VybranaSpecifikace() const;
  void NastavSpecifikaci(Integer aSpecifikace);

  QComboBox* eCenik;
  QComboBox* eSpecifikace;
  QLabel* xTaxon;
  QLabel* xVelikost;
  QLabel* xCenVelikost;
  QLabel* xCenCena;
  QLabel* xCenHmostnost;
  QLabel* xCenJama;

private:
  void ZobrazNenalezeno();

  const SmallInt* fRost = nullptr;
  QLineEdit* fEdVyska = nullptr;
  Boolean fProgramove = false;
};
