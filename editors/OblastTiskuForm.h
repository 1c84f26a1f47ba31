// "Umístění oblasti pro tisk": the property dialog of print areas in a layout. It picks
// the plan's frame, the scale or the size, the place on the sheet and what is printed.
// Several areas are edited together; values in which they differ stay as each has them
// unless filled in.
#pragma once

#include "editors/VecForm.h"

#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class tBarva;
class tOblastTiskuVTisku;
class tViditelnostVrstev;

class TOblastTiskuForm : public TVecForm {
  Q_OBJECT
public:
  explicit TOblastTiskuForm(QWidget* aParent = nullptr);
  ~TOblastTiskuForm() override;

  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;
  // A new area needs a print-area frame in the plan: without one the user is told where
  // to draw it first, and the dialog does not open.
  TModalResult Zobraz() override;

  QComboBox* eRamec;
  QLineEdit *eSirka, *eVyska, *eMeritko, *eSirkaMm, *eVyskaMm, *eX, *eY;
  QLineEdit *eVysledneMeritko, *eVyslednaSirkaMm, *eVyslednaVyskaMm;
  QButtonGroup *eTypMeritka, *eObsah, *eVrstvy, *eSrafovani;
  QCheckBox *eRamecek, *eRastr, *eTisknoutWms, *eTisknoutDxf, *eTisknoutCislovaniRostlin,
      *eSrafovaniIndividualniHodnota;
  tBarva *eBarvaRamecku, *ePozadiBarva;
  QAction* aVrstvy;
  // The ten quick scales, 1:50 to 1:2500.
  std::vector<QAction*> aMeritka;
  // Set while the form fills its own controls.
  Boolean Programove = false;

  // Shows the frame's size and, for one area, the resulting scale or size.
  void eRamecChange();

protected:
  void OKClick() override;

private:
  tOblastTiskuVTisku* Oblast(Integer aIndex) const;
  void ObnovViditelnost();

  // Ids of the frames of the list, in list order.
  std::vector<Integer> fRamce;
  QLabel *lMeritko, *lVysledneMeritko, *lSirkaMm, *lVyskaMm;
  // The position as shown, to tell whether the user placed a new area himself.
  QString fPuvodniX, fPuvodniY;
  std::unique_ptr<tViditelnostVrstev> TempViditelneVrstvy;
};
