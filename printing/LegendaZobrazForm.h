// "Seznam rostlin použitých v projektu": the rows of the project's legend with their
// numbers, names and counts of new, existing and all plants, a column that switches the
// printing of a plant's photos, the strip of the selected plant's photos where single
// photos are left out of the print, and the commands that set up, print, copy and save
// the list. Saving as text or as a workbook goes through the
// project, whose legend the window shows.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <QCoreApplication>

class QAction;
class QCheckBox;
class QSplitter;
class QTableWidget;
class QTimer;
class TfrFotografieRostlinyFrame;
class tFotka;
class tLegenda;
class tProjekt;

class TLegendaZobrazForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TLegendaZobrazForm)
public:
  explicit TLegendaZobrazForm(QWidget* aParent = nullptr);

  // Call before showing the window; the legend's rows are built by the caller.
  void Nastav(tProjekt* aProjekt, tLegenda* aLegenda);
  // Row heights by the font and the names shown, one row per legend row, and the
  // commands that need rows enabled only with some.
  void RozvrhniMrizku();

  // The legend's settings; after OK the rows are built again by them.
  void aVlastnostiExecute();
  // Save the project's legend as text or as a workbook.
  void aUlozitExecute();
  void aExcelExecute();
  void aTiskExecute();
  // The list as tab-separated text on the clipboard.
  void aKopirovatExecute();
  // Writes the scientific names to DodPath and says where they are, or why not.
  void aPredatSeznamExecute();

  // A click into the photo column of data row aRadek switches the plant's photos.
  void PrepniFotkyRostliny(int aRadek);
  // The strip loads the photos of the selected plant (none when the strip is hidden).
  void tmObnovitFotkyDbTimer();
  void eFotoClick();
  // A photo of the strip clicked: it is left out of the print, or printed again.
  void FotkaKliknuti(tFotka* aFotka);
  // The mark of the left-out photos over the thumbnails of aFotka (every one for nil).
  void NastavOverlayFotky(tFotka* aFotka);

  QTableWidget* Grid;
  QSplitter* splFoto;
  QWidget* pFoto;
  TfrFotografieRostlinyFrame* frFotky;
  QCheckBox* eFoto;
  QTimer* tmObnovitFotkyDb;
  QAction *aZavrit, *aTisk, *aExcel, *aVlastnosti, *aUlozit, *aKopirovat, *aPredatSeznam;

  tProjekt* Pr = nullptr;
  tLegenda* Leg = nullptr;
  // The file for the outside plant-database program.
  QString DodPath;
  // One text line of the grid and the text margins in a cell, in pixels.
  Integer VyskaTextuPx = 10, OkrajVodorovnyPx = 2, OkrajSvislyPx = 2;

protected:
  void showEvent(QShowEvent* aUdalost) override;
  void changeEvent(QEvent* aUdalost) override;

private:
  void VyplnRadky();
  // The plant of the current row; -1 when no row is current.
  Integer RostlinaAktualnihoRadku() const;
};
