// The price page of the plant dialogs: the price list and specification a plant is
// looked up in, and the item the lookup finds for the plant's taxon and height.
#pragma once

#include "core/Typy.h"

#include <QCoreApplication>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class tProjekt;

class TfrCenaFrame : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TfrCenaFrame)
public:
  explicit TfrCenaFrame(QWidget* aParent = nullptr);

  // aRost: the dialog's plant number (none: the lookup stops); aEdVyska: its height box
  // in metres (may be none); aMenitVysku: a picked item may write the height there;
  // aNajdiRost: runs after a picked item changed the plant number.
  void Nastav(tProjekt* aProjekt, SmallInt* aRost, QLineEdit* aEdVyska, Boolean aMenitVysku,
              std::function<void()> aNajdiRost);
  // Fills both lists from the program's specifications and price lists.
  void Priprav();
  // Shows the scientific name and the item found, "-" where nothing is found.
  void VyhledejVCeniku();
  // Opens the price window as a picker for the plant; a picked item sets the plant, the
  // height (when allowed), the specification and the list.
  void aVybratZCenikuExecute();

  // The selected list's number as plants store it (1-based, 0 none); -1 when no item
  // is selected (several plants that differ).
  Integer VybranyCenik() const;
  void VyberCenik(Integer aCenik);
  // The selected specification's index, -1 none.
  Integer VybranaSpecifikace() const;
  void VyberSpecifikaci(Integer aSpec);

  QComboBox* eCenik;
  QComboBox* eSpecifikace;
  QLabel* xTaxon;
  QLabel* xVelikost;
  QLabel* xCenVelikost;
  QLabel* xCenCena;
  QLabel* xCenHmostnost;
  QLabel* xCenJama;
  QPushButton* aVybratZCeniku;
  QPushButton* aVybratZeVsechCeniku;

private:
  // The height box's value in centimetres; false without a box or a number in it.
  Boolean VyskaVCm(SmallInt& aVyska) const;
  void ZobrazPolozku(const QString& aVelikost, const QString& aCena, const QString& aHmotnost, const QString& aJama);

  Boolean Programove = false;
  QLineEdit* EdVyska = nullptr;
  Boolean MenitVysku = false;
  SmallInt* Rost = nullptr;
  tProjekt* Projekt = nullptr;
  std::function<void()> NajdiRost;
};
