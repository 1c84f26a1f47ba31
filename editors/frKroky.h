// Frames of the step-by-step dialogs of the terrain point import and export: the step
// buttons, and the origin of the conversion between S-JTSK and the plan.
#pragma once

#include "core/Typy.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class tVykres;

// Back, next (or finish on a final step) and Storno.
class TfrKrokyFrame : public QWidget {
  Q_OBJECT
public:
  explicit TfrKrokyFrame(QWidget* aParent);
  void Nastav(Boolean aZpet, Boolean aPosledni);

  QPushButton *bZpet, *bDalsi, *bStorno;
};

// The zero of the conversion: X0, Y0 and Z0, automatic (through the plot's GPS position)
// or by hand, the two flips, and the buttons that fill the origin.
class TfrPocatekJtskFrame : public QWidget {
  Q_OBJECT
public:
  // The captions of the X0, Y0 and Z0 boxes differ between import and export.
  TfrPocatekJtskFrame(QWidget* aParent, const QString& aSvisle, const QString& aVodorovne, const QString& aVyska);
  void NastavVykres(const tVykres* aVykres) { fVykres = aVykres; }
  // The buttons and boxes that the automatic conversion does not use.
  void NastavPovoleni();
  Boolean Automaticky() const;
  // -1 when the box is ticked, else +1.
  Double SigVodorovne() const;
  Double SigSvisle() const;
  // The plot's GPS position in S-JTSK (positive Y, X); false without one or when it
  // does not convert.
  Boolean JtskPozice(Double& Y, Double& X) const;
  void ZobrazPocatek(Double aVodorovne, Double aSvisle);

  QLineEdit *ePocatekSvisle, *ePocatekVodorovne, *ePocatekVyska;
  QRadioButton *ePosunAutomaticky, *ePosunRucne;
  QCheckBox *ePreklopitVodorovne, *ePreklopitSvisle;
  QPushButton *bPocatekPodleProjektu, *bPocatekPodleImportu, *bPocatekNula;

signals:
  // An origin box or a flip changed by the user.
  void Zmena();

private:
  const tVykres* fVykres = nullptr;
};
