// The property dialogs of terrain points and terrain lines. The point dialog also sets
// how the terrain window enters new points, and offers the height the terrain already
// has where a new point was placed.
#pragma once

#include "editors/VecForm.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class tTeren;

class TBodTerenuForm : public TVecForm {
  Q_OBJECT
public:
  explicit TBodTerenuForm(QWidget* aParent = nullptr);

  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QLineEdit *eX, *eY, *eVyska, *eCisloBodu, *ePoznamka;
  QPushButton* eAkt;
  QCheckBox *ePomocny, *ePtatNaVysku, *eAutoPropojit;
  QRadioButton *eAutoPropojitHrana, *eAutoPropojitVyhladit;
  // The terrain's height at the new point, when it has one there.
  Double AktVyska = 0;
  Boolean AktVyskaEx = false;
  QString oEAktCaption;

protected:
  void OKClick() override;
  void showEvent(QShowEvent* aUdalost) override;

private:
  void NastavPovoleni();
  void eAktClick();
  // The terrain of the window the dialog was opened from; nullptr without one.
  tTeren* TerenOkna() const;
  // What the boxes showed when filled: an untouched box keeps the exact values.
  QString fZobrazenoX, fZobrazenoY, fZobrazenoVyska;
};

class TUseckaTerenuForm : public TVecForm {
  Q_OBJECT
public:
  explicit TUseckaTerenuForm(QWidget* aParent = nullptr);

  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QRadioButton *eVyhladitNe, *eVyhladitAno;

protected:
  void OKClick() override;
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;
};
