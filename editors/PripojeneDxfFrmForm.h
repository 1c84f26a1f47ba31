// "Připojené podklady ve formátu .DXF": the project's attached DXF backgrounds, with
// adding, setting up, removing, copying and pasting them, their 2D and 3D switches and
// the switch that hides every background of the project at once, and the terrain
// import from a background. Zmeneno tells the caller to redraw the project's windows.
#pragma once

#include "core/Typy.h"

#include <QDialog>
#include <memory>

#include "platform/ModalniBeh.h"

class QAction;
class QCheckBox;
class QTableWidget;
class tDxf;
class tDxfList;
class tDxfZobrazeni;
class tOkno;
class tProjekt;

class TPripojeneDxfFrmForm : public QDialog {
  Q_OBJECT
public:
  explicit TPripojeneDxfFrmForm(QWidget* aParent = nullptr);

  void Nastav(tProjekt* aPr, tOkno* aOkno);
  TModalResult ShowModal();

  // The drawing of a grid row; nullptr for the header and rows past the list.
  tDxf* DejDxf(Integer aRadek) const;
  void ObnovSeznam();
  void AktualizujAkce();
  void PrepniZobrazeni2D(Integer aRadek);
  void PrepniZobrazeni3D(Integer aRadek);
  void NastavZobrazeni2DVse(Boolean aZapnout);
  void NastavZobrazeni3DVse(Boolean aZapnout);

  QTableWidget* Grid;
  QCheckBox* ePovolitZobrazeni;
  QAction *aPridat, *aNastavit, *aOdstranit, *aZobrazit2D, *aZobrazit3D, *aZobrazit2DVse, *aZobrazit2DNic,
      *aZobrazit3DVse, *aZobrazit3DNic, *aKopirovat, *aVlozit, *aImportovatTeren, *aZavrit;

  tDxfList* PrDxf = nullptr;
  tProjekt* pr = nullptr;
  tOkno* Okno = nullptr;
  Boolean Zmeneno = false;

private:
  void Pridat();
  void Nastavit();
  void Odstranit();
  void Kopirovat();
  void Vlozit();
  // The terrain import from the selected background; the list closes after it.
  void ImportovatTeren();
  // Appends a drawing the user made or pasted, and selects its row.
  void PridejNaKonec(std::unique_ptr<tDxf> aDxf);
  Integer VybranyRadek() const;
  void NastavZobrazeniVse(Boolean tDxfZobrazeni::*aPole, Boolean aZapnout);
  void PrepniZobrazeni(Integer aRadek, Boolean tDxfZobrazeni::*aPole);
};
