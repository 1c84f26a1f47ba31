// The property dialog of 3D pictures: the library picture, its size in metres with the
// picture's own proportions kept when asked, its height above the terrain and how it
// turns and hides in the 3D views.
#pragma once

#include "editors/VecForm.h"

class QCheckBox;
class QLineEdit;
class TfrVlozenyObrazekFrame;

class TVlozenyObrazek3DForm : public TVecForm {
  Q_OBJECT
public:
  explicit TVlozenyObrazek3DForm(QWidget* aParent = nullptr);

  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QLineEdit* eSirka;
  QLineEdit* eVyska;
  QLineEdit* ePuvodniSirka;
  QLineEdit* ePuvodniVyska;
  QCheckBox* eZachovatProporce;
  QLineEdit* eNadZemi;
  TfrVlozenyObrazekFrame* frObrazek;
  QCheckBox* ePotlacitPudorysPriTisku;
  QCheckBox* eOtacetKPozorovateli;
  QLineEdit* eNezobrazovatPresOdklon;
  // The chosen picture's natural size in metres: the library's recommended height and
  // the width of the file's proportions; 0 while no picture is known.
  Double OrigSirkaM = 0, OrigVyskaM = 0;
  // Set while the dialog writes the size boxes itself.
  Boolean Programove = false;

  // With aVybral (a picture was just chosen) the size boxes take the natural size.
  void ZobrazPuvodniRozmery(Boolean aVybral);

protected:
  void OKClick() override;
  void showEvent(QShowEvent* aUdalost) override;

private:
  // The other size box follows the edited one while the proportions are kept.
  void ZmenaRozmeru(QLineEdit* aZmeneny, QLineEdit* aDruhy, Double aPomer);
};
