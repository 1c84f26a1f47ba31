// "Připojené podklady ve formátu .DXF": the project's attached DXF backgrounds, with
// adding, setting up, removing, copying and pasting them, their 2D and 3D switches and
// the switch that hides every background of the project at once, and the terrain
// import from a background. Zmeneno tells the caller to redraw the project's windows.
#pragma once

#include "editors/SeznamPodkladuForm.h"

#include <memory>

class tDxf;
class tDxfList;
class tOkno;
class tProjekt;

class TPripojeneDxfFrmForm : public TSeznamPodkladuForm {
  Q_OBJECT
public:
  explicit TPripojeneDxfFrmForm(QWidget* aParent = nullptr);

  void Nastav(tProjekt* aPr, tOkno* aOkno);

  // The drawing of a grid row; nullptr for the header and rows past the list.
  tDxf* DejDxf(Integer aRadek) const;
  Boolean* Zobrazeni(Integer aRadek, Boolean a3D) const override;
  Integer PocetPodkladu() const override;
  void ObnovSeznam() override;
  void AktualizujAkce() override;

  QAction *aPridat, *aNastavit, *aOdstranit, *aZobrazit2D, *aZobrazit3D, *aZobrazit2DVse, *aZobrazit2DNic,
      *aZobrazit3DVse, *aZobrazit3DNic, *aKopirovat, *aVlozit, *aImportovatTeren, *aZavrit;

  tDxfList* PrDxf = nullptr;
  tProjekt* pr = nullptr;
  tOkno* Okno = nullptr;

protected:
  void Pridat() override;
  void Nastavit() override;
  void Odstranit() override;
  // The terrain import from the selected background; the list closes after it.
  void ImportovatTeren() override;

private:
  void Kopirovat();
  void Vlozit();
  // Appends a drawing the user made or pasted, and selects its row.
  void PridejNaKonec(std::unique_ptr<tDxf> aDxf);
};
