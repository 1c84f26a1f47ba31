// The property dialog of dimensions: kind, decimals, unit, the text and its placement,
// the lines and end marks; the exact-value box resizes or moves the dimensions.
#pragma once

#include "editors/VecForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class TfrZakonceniCary;

class TKotaVykresuForm : public TVecForm {
  Q_OBJECT
public:
  explicit TKotaVykresuForm(QWidget* aParent = nullptr);

  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;
  // Kind 8 shows percent with its unit; leaving it for a length or coordinate goes back
  // to metres.
  void eDruhChange();
  // The exact value applies to lengths and to the X or Y coordinate.
  void PovolPresnouHodnotu();

  QComboBox* eDruh;
  QLineEdit* ePocetDesetinnychMist;
  QCheckBox* ePonechatKoncoveNuly;
  QComboBox* eJednotka;
  QLineEdit* eHodnota;
  QCheckBox* eUvadetJednotku;
  QComboBox* ePismo;
  QLineEdit* eVelikostPisma;
  QLineEdit* ePredponaTextu;
  QLineEdit* ePriponaTextu;
  QLineEdit* eOdsazeniTextu;
  QComboBox* eZarovnaniHorizontalni;
  QComboBox* eZarovnaniVertikalni;
  TfrZakonceniCary* frSipka1;
  TfrZakonceniCary* frSipka2;
  QLineEdit* eVelikostSipky;
  QCheckBox* eVynaseciCara1;
  QCheckBox* eVynaseciCara2;
  QCheckBox* eKotovaciCara;
  QLineEdit* ePresahVynaseciCary;
  QLineEdit* eOdsazeniVynaseciCary;

protected:
  void OKClick() override;
  void showEvent(QShowEvent* aUdalost) override;

private:
  QString oPredponaTextu, oPriponaTextu, oHodnotaPuvodni;
};
