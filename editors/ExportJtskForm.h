// The step-by-step export of a terrain model's points into a text point list in S-JTSK
// or in shifted plan coordinates, the counterpart of the point import.
#pragma once

#include "core/Typy.h"
#include "terrain3d/ExportBodu.h"

#include "editors/frKroky.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class tOkno;
class tProjekt;
class tTeren;

class TExportJtskForm : public TKrokovyForm {
  Q_OBJECT
public:
  enum tKrok { kSoubor, kSloupce, kPrevod, kExport };

  explicit TExportJtskForm(QWidget* aParent = nullptr);

  void Nastav(tOkno* aOkno, tTeren* aTeren);
  tKrok Krok() const { return static_cast<tKrok>(fKrokStranky); }
  void aDalsiExecute() override;
  void aZpetExecute() override;
  void aVybratSouborExecute();

  QComboBox *eOddelovacPoli, *eOddelovacDesetin;
  QCheckBox *ePridatPoznamku, *ePouzitCislaBodu;
  TfrPocatekJtskFrame* Pocatek;

  QString Soubor;
  // Columns, separators, numbering and the origin, filled step by step.
  tVolbyExportuBodu Volby;

private:
  void ZobrazKrok(tKrok aKrok);
  void PocatekZPoziceProjektu();
  void Exportuj();

  tProjekt* Projekt = nullptr;
  tTeren* Teren = nullptr;
};
