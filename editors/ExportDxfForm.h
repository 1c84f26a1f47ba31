// "Export do formátu .DXF (Drawing Exchange Format)": the coordinate system (local, S-JTSK
// with the meridian convergence, or the print layout), which elements, and whether the
// attached backgrounds, terrain elements, hatching and plant numbers go with them. The
// export command reads the vyb_ fields after OK.
#pragma once

#include "core/Typy.h"
#include "editors/VolbyExportuDxf.h"
#include "widgets/VzorBezPaneluOkForm.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class tProjekt;

class TExportDxfForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TExportDxfForm(QWidget* aParent = nullptr);

  // aPovolitRozvrzeni: the command came from a print-layout window.
  void Nastav(tProjekt* aProjekt, Boolean aPovolitRozvrzeni);
  void AktualizujAkce();
  void aOkExecute() override;

  QRadioButton *eLokalni, *eJtsk, *eRozvrzeni;
  QLabel *lJtskPoznamka, *lJtskNelze, *lJtskLze, *lRozvrzeniPoznamka;
  QRadioButton *ePrvkyVse, *ePrvkyZobrazene, *ePrvkyPracovni;
  QCheckBox *eVlozeneDxf, *ePrvkyTerenu, *eSrafovani, *eCislovaniRostlin;

  Boolean vyb_PouzitRozvrzeni = false;
  Boolean vyb_PouzitJtsk = false;
  Integer vyb_ExportovatPrvky = 0;
  Boolean vyb_ExportovatVlozeneDxf = true;
  Boolean vyb_ExportovatPrvkyTerenu = true;
  Integer vyb_Srafovani = 0;
  Boolean vyb_CislovaniRostlin = true;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  tProjekt* fProjekt = nullptr;
  Boolean fPovolitRozvrzeni = false;
  Boolean fJtskExistuje = false;
  tVolbaJtsk fVolbaJtsk;
};
