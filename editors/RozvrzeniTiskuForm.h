// "Rozvržení tisku": the properties of one print layout (name, sheet size with quick A
// formats, margins, overlap, alignment, marks and their colours, layers). OK writes
// into the layout itself; a sheet without a positive size is refused.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <memory>

class QAction;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class tBarva;
class tProjekt;
class tRozvrzeniTisku;
class tViditelnostVrstev;

class TRozvrzeniTiskuForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TRozvrzeniTiskuForm(QWidget* aParent = nullptr);
  ~TRozvrzeniTiskuForm() override;

  void Nastav2(tRozvrzeniTisku* aRT, tProjekt* aProjekt, Boolean aNovy);
  void aOkExecute() override;

  QLineEdit *eNazev, *eSirka, *eVyska, *eMinHorni, *eMinDolni, *eMinLevy, *eMinPravy, *ePresahX, *ePresahY;
  QCheckBox *eAzKeKrajum, *eTisknoutRamecek, *eTisknoutHraniceA4, *ePresahZnacky, *eZobrazovatHraniceA4;
  tBarva *eRamecekBarva, *eHraniceA4Barva, *ePresahZnackyBarva;
  QButtonGroup *eZarovnaniX, *eZarovnaniY;
  QRadioButton *eVrstvyGlobalni, *eVrstvyIndividualni;
  // A0 … A4 by index.
  QAction* aFormat[5];
  QAction *aFormatNaVysku, *aFormatNaSirku, *aFormatRezerva20, *aProhoditRozmery, *aVrstvy;
  // The layer dialog was used: the 3D previews of the layout are made anew.
  Boolean ObnovitNahledy = false;

private:
  void ProhodRozmery();
  void ObnovOvladani();
  void ObnovOrientaci();
  void RozpoznejFormat();
  void NastavFormat(Integer aIndex);

  tRozvrzeniTisku* rt = nullptr;
  tProjekt* Projekt = nullptr;
  Boolean Novy = false;
  std::unique_ptr<tViditelnostVrstev> TempViditelneVrstvy;
  Boolean PuvodniViditelneVrstvyPouzit = false;
};
