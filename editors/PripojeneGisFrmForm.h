// "Připojené podklady z GIS": the project's shapefile backgrounds (plan elements of their
// own) with adding, setting up and removing them, their 2D and 3D switches, the switch
// that hides all of them at once and the plot's GPS position, which the background
// dialog can set. The window closes with OK exactly when something changed.
#pragma once

#include "editors/SeznamPodkladuForm.h"

#include <vector>

class QLabel;
class tOkno;
class tProjekt;
class tVlozenyPodkladShp;

// The project's shapefile backgrounds in the order of its elements.
std::vector<tVlozenyPodkladShp*> PodkladyShpProjektu(const tProjekt& aPr);

class TPripojeneGisFrmForm : public TSeznamPodkladuForm {
  Q_OBJECT
public:
  explicit TPripojeneGisFrmForm(QWidget* aParent = nullptr);

  void Nastav(tProjekt* aPr, tOkno* aOkno);
  void NactiSeznamPodkladu();
  // The background of a grid row; nullptr for the header and rows past the list.
  tVlozenyPodkladShp* DejPodklad(Integer aRadek) const;
  Boolean* Zobrazeni(Integer aRadek, Boolean a3D) const override;
  Integer PocetPodkladu() const override { return static_cast<Integer>(SeznamPodkladu.size()); }
  void ObnovSeznam() override;
  void ZobrazStavGps();

  QLabel* eStavGps;
  QAction *aPridat, *aOdstranit, *aNastavit, *aZobrazit2D, *aNezobrazitNic2D, *aZobrazitVse2D, *aZobrazit3D,
      *aNezobrazitNic3D, *aZobrazitVse3D, *aImportTerenu, *aZavrit;

  // The project's shapefile backgrounds in the order of its elements; not owned.
  std::vector<tVlozenyPodkladShp*> SeznamPodkladu;
  tProjekt* Pr = nullptr;
  tOkno* Okno = nullptr;

  // However the window closes, the project keeps the display switch.
  void done(int aVysledek) override;

protected:
  void Pridat() override;
  void Nastavit() override;
  void Odstranit() override;
  // Opens the terrain import on the selected background, then closes the list.
  void ImportovatTeren() override;
};
