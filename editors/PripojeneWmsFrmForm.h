// "Webová mapová služba (WMS)": the project's web map backgrounds, topmost first, with
// adding, setting up and removing them, their order, their display in the plan, the
// switch that hides all of them at once and the interruption of a server's
// communication. Closing with changes answers OK.
#pragma once

#include "core/Typy.h"
#include "platform/ModalniBeh.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QLabel;
class QTableWidget;
class QTimer;
class tOkno;
class tProjekt;
class tWmsPodklad;
class tWmsPodklady;

class TPripojeneWmsFrmForm : public QDialog {
  Q_OBJECT
public:
  explicit TPripojeneWmsFrmForm(QWidget* aParent = nullptr);

  void Nastav(tProjekt* aPr, tOkno* aOkno);
  TModalResult ShowModal();

  // The background of a grid row (row 1 is the last in the list); nullptr elsewhere.
  tWmsPodklad* DejPodklad(Integer aRadek) const;
  void ObnovSeznam();
  void AktualizujAkce();
  void Pridat();
  void Nastavit();
  void Odstranit();
  void PrepniZobrazeni2D(Integer aRadek);
  void NastavZobrazeni2DVse(Boolean aZapnout);
  void Posun(Integer aSmer);  // -1 up, +1 down
  void NastavChybuVKomunikaci(Boolean aChyba);
  void ZobrazStavGps();

  QTableWidget* Grid;
  QCheckBox* ePovolitZobrazeni;
  QLabel* eStavGps;
  QAction *aPridat, *aOdstranit, *aNastavit, *aZobrazit2D, *aNezobrazitNic2D, *aZobrazitVse2D,
      *aChybaVKomunikaciNastavit, *aChybaVKomunikaciVymazat, *aPosunNahoru, *aPosunDolu, *aZavrit;

  tWmsPodklady* PrWms = nullptr;
  tProjekt* pr = nullptr;
  tOkno* ok = nullptr;
  Boolean Zmeneno = false;

  // However the dialog closes, it stores the display switch.
  void done(int aVysledek) override;

private:
  Integer VybranyRadek() const;
  void VyberRadek(Integer aRadek);
  QTimer* Timer1;
};
