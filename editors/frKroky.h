// Frames of the step-by-step dialogs of the terrain point import and export: the step
// buttons, and the origin of the conversion between S-JTSK and the plan.
#pragma once

#include "core/Typy.h"

#include <QDialog>
#include <QWidget>

#include <initializer_list>

class QCheckBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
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

// A dialog of steps: the caption of the current step above its page, the step frame
// below, and the file the first step names.
class TKrokovyForm : public QDialog {
  Q_OBJECT
public:
  TKrokovyForm(QWidget* aParent, const QString& aTitulek);

  virtual void aDalsiExecute() = 0;
  virtual void aZpetExecute() = 0;

  QLabel* lKrok;
  QStackedWidget* Stranky;
  TfrKrokyFrame* Kroky;
  QLineEdit* eSoubor;
  // The columns of the point number, JTSK Y, JTSK X and the height, 1 to 4 at first.
  QLineEdit *eJtskCislo, *eJtskSloupecY, *eJtskSloupecX, *eJtskVyska;

protected:
  // The pages in the order of the steps; lays the dialog out.
  void PridejStranky(std::initializer_list<QWidget*> aStranky);
  // The page of step aKrok with its caption; back on every step but the first.
  void ZobrazStranku(Integer aKrok, const QString& aNazev, Boolean aPosledni);
  // Next only with a file named on the first step; the origin's boxes by the conversion.
  virtual void NastavPovoleni();
  void showEvent(QShowEvent* aUdalost) override;

  Integer fKrokStranky = 0;
  TfrPocatekJtskFrame* fPocatek = nullptr;
};

// A column number box with its default.
QLineEdit* SloupecEdit(const char* aJmeno, const char* aVychozi);
// A wrapping text.
QLabel* Popisek(const QString& aText, QWidget* aRodic, const char* aJmeno = nullptr);
