// The property dialog of flower beds (type code 21): the perennial taxon, height and
// density, marks of single plants, the mixture of two leaf and five flower colours by
// weights, and what every perennial planting shares (TTrvalkaForm).
#pragma once

#include "editors/oTrvalka.h"

class QSlider;
class tBarva;
class tZahon;

class TZahonForm : public TTrvalkaForm {
  Q_OBJECT
public:
  explicit TZahonForm(QWidget* aParent = nullptr);
  ~TZahonForm() override;

  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;
  void aOdstranitTaxonExecute();

  QComboBox* eKsNaM2;
  QComboBox* eZnacka;
  QCheckBox* eTrojspon;
  QCheckBox* ePokryv;
  QCheckBox* eNeuvadetMnozstvi;
  // Leaf colours 0 and 1, then flower colours 0 to 4, each with its weight.
  std::array<tBarva*, 7> eBarvy{};
  // A weight in which the elements differ shows no thumb until the user presses it.
  std::array<QSlider*, 7> eVahy{};

protected:
  void OKClick() override;
  TAlphaColor DejHlavniBarvuKvetu() const override;
  void PouzijNavrh(const tNavrhTrvalky& aNavrh) override;
  // The picker over a new bed may end without a taxon: the bed stays as it is.
  Boolean ZrusitBezTaxonu() const override { return false; }

private:
  tZahon* Zahon(Integer aIndex) const;
};

// The densities the dialog offers: 1 to 10, then up to 30 in steps of 2 or so, then by 5.
QStringList NabidkaKsNaM2();
// Plants per square metre as typed, within 0.01 ... 1000.
Double OmezKsNaM2(Double aHodnota);
