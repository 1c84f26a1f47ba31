// The step-by-step export of a terrain model's points into a text point list in S-JTSK
// or in shifted plan coordinates, the counterpart of the point import.
#pragma once

#include "core/Typy.h"
#include "terrain3d/ExportBodu.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class TfrKrokyFrame;
class TfrPocatekJtskFrame;
class tOkno;
class tProjekt;
class tTeren;

class TExportJtskForm : public QDialog {
  Q_OBJECT
public:
  enum tKrok { kSoubor, kSloupce, kPrevod, kExport };

  explicit TExportJtskForm(QWidget* aParent = nullptr);

  void Nastav(tOkno* aOkno, tTeren* aTeren);
  tKrok Krok() const { return fKrok; }
  void aDalsiExecute();
  void aZpetExecute();
  void aVybratSouborExecute();

  QStackedWidget* Stranky;
  TfrKrokyFrame* Kroky;
  QLabel* lKrok;
  QLineEdit* eSoubor;
  QLineEdit *eJtskCislo, *eJtskSloupecY, *eJtskSloupecX, *eJtskVyska;
  QComboBox *eOddelovacPoli, *eOddelovacDesetin;
  QCheckBox *ePridatPoznamku, *ePouzitCislaBodu;
  TfrPocatekJtskFrame* Pocatek;

  QString Soubor;
  // Columns, separators, numbering and the origin, filled step by step.
  tVolbyExportuBodu Volby;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  void ZobrazKrok(tKrok aKrok);
  void NastavPovoleni();
  void PocatekZPoziceProjektu();
  void Exportuj();

  tProjekt* Projekt = nullptr;
  tTeren* Teren = nullptr;
  tKrok fKrok = kSoubor;
};
