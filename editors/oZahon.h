// The property dialog of flower beds (type code 21): the perennial taxon, height and
// density, marks of single plants, the mixture of two leaf and five flower colours by
// weights, and what every perennial planting shares (TTrvalkaForm).
#pragma once

#include "editors/oTrvalka.h"

#include <QWidget>
#include <functional>
#include <vector>

class QSlider;
class QTimer;
class tBarva;
class tZahon;

// A random-dot preview of a colour mixture. Its source gives the colours and their
// weights, or false while one of them is undetermined: the box then shows only the
// background.
class tNahledSmesiBarev : public QWidget {
public:
  using tZdroj = std::function<Boolean(std::vector<TAlphaColor>& aBarvy, std::vector<Byte>& aVahy)>;
  explicit tNahledSmesiBarev(tZdroj aZdroj, QWidget* aParent = nullptr);

protected:
  void paintEvent(QPaintEvent* aUdalost) override;

private:
  tZdroj fZdroj;
};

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
  tNahledSmesiBarev* pxListy;
  tNahledSmesiBarev* pxKvety;
  tNahledSmesiBarev* pxVse;
  // A run of changes repaints the previews once, 50 ms after the last one.
  QTimer* TimerListy;
  QTimer* TimerKvety;

protected:
  void OKClick() override;
  TAlphaColor DejHlavniBarvuKvetu() const override;
  void PouzijNavrh(const tNavrhTrvalky& aNavrh) override;
  // The picker over a new bed may end without a taxon: the bed stays as it is.
  Boolean ZrusitBezTaxonu() const override { return false; }

private:
  tZahon* Zahon(Integer aIndex) const;
  // The colours and weights of the swatches from aOd to aDo (exclusive) when all of
  // them show a colour and a weight.
  Boolean SmesBarev(size_t aOd, size_t aDo, std::vector<TAlphaColor>& aBarvy, std::vector<Byte>& aVahy) const;
  void ZmenaBarvy(size_t aIndex);
};

// The densities the dialog offers: 1 to 10, then up to 30 in steps of 2 or so, then by 5.
QStringList NabidkaKsNaM2();
// Plants per square metre as typed, within 0.01 ... 1000.
Double OmezKsNaM2(Double aHodnota);
