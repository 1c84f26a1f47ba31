// The step-by-step import of surveyed points into the terrain model of a terrain window:
// a text point list in S-JTSK (also the PBD and DMB point files with their PSP and DMH
// line files), or the waypoints of a GPX file. Each import is one undo step.
#pragma once

#include "core/Typy.h"
#include "terrain3d/GpxBody.h"
#include "terrain3d/ImportBodu.h"

#include "editors/frKroky.h"
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class tOkno;
class tProjekt;
class tTeren;


class TImportJtskForm : public TKrokovyForm {
  Q_OBJECT
public:
  // The steps in the order of their pages; the GPX branch follows the file choice.
  enum tKrok { kSoubor, kSloupce, kKontrola, kPrevod, kImport, kGpxPrehled, kGpxImport };

  explicit TImportJtskForm(QWidget* aParent = nullptr);
  ~TImportJtskForm() override;

  void Nastav(tOkno* aOkno, tTeren* aTeren);
  tKrok Krok() const { return static_cast<tKrok>(fKrokStranky); }
  // Next ("Další" or "Dokončit") and back of the current step.
  void aDalsiExecute() override;
  void aZpetExecute() override;
  void aNajitSouborExecute();
  void aPocatekPodleImportuExecute();

  // Step 2.
  QLineEdit* eJtskPoznamka;
  QPlainTextEdit* eVstup;
  // Step 3.
  QTableWidget* Grid;
  QLabel *ePocetChybnych, *ePocetOK;
  // Step 4.
  QLabel *lPuvodniY, *lPuvodniX, *lPuvodniZ, *lNoveX, *lNoveY, *lNoveZ;
  TfrPocatekJtskFrame* Pocatek;
  // Step 5.
  QCheckBox *eVsechnyJenPomocne, *eNuloveJenPomocne, *eImportovatUsecky;
  QRadioButton *eVyhladitHrany, *eVyhladitOble;
  // Steps 6 and 7.
  QTableWidget* eGpxBody;
  QLineEdit* eGpxZ0;
  QCheckBox *eGpxImportovatIBezVysky, *eGpxJenPomocne, *eGpxNastavitPoziciPozemku;

  QString Soubor;
  std::vector<tJtskBodObj> Body;
  std::vector<tJtskSpojniceObj> Spojnice;
  std::vector<tGpxBod> GpxBody;
  Double MinX = 0, MinY = 0, MinZ = 0, MaxX = 0, MaxY = 0, MaxZ = 0;
  Double PosunVodorovne = 0, PosunSvisle = 0, PosunVyska = 0;
  Boolean PrevadetZJtsk = false;
  Double SigVodorovne = 1, SigSvisle = 1;
  Double GpxPrumerSirka = 0, GpxPrumerDelka = 0;
  Boolean Programove = false;

private:
  void ZobrazKrok(tKrok aKrok);
  void DalsiZeSouboru();
  void DalsiZeSloupcu();
  void DalsiZKontroly();
  void Importuj();
  void NactiGpxSoubor(const QByteArray& aData);
  void DalsiZGpxPrehledu();
  void ImportujGpx();
  void CtiNastaveniPrevodu();
  Boolean Preved(const tJtskBodObj& aBod, Double& x, Double& y) const;
  void PrepocitejNahled();
  void NahledBezChyb();

  tOkno* Okno = nullptr;
  tProjekt* Projekt = nullptr;
  tTeren* Teren = nullptr;
};
