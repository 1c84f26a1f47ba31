// "Export terénních modelací": which parts of a terrain model go into the DXF file, local
// or S-JTSK coordinates, relative heights or altitudes. The export command reads the
// choices from vyb after OK; OK is offered only while something is to be exported.
#pragma once

#include "core/Typy.h"
#include "editors/ExportTerenuDxf.h"
#include "editors/VolbyExportuDxf.h"
#include "widgets/VzorBezPaneluOkForm.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class tProjekt;

class TExportTerenuForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TExportTerenuForm(QWidget* aParent = nullptr);

  // S-JTSK is chosen when the project's GPS position converts, and offered only then.
  void Nastav(const tProjekt* aProjekt);
  void AktualizujAkce();
  void aOkExecute() override;

  QRadioButton *eSouradniceLokalni, *eSouradniceJtsk;
  QLabel *lGpsPozice0, *lGpsPozice1, *lSouradniceJtsk1;
  QCheckBox* ePouzitNadmorskeVysky;
  QCheckBox *eExportovatBody, *eExportovatUsecky, *eExportovatVrstevnice, *eExportovatTrojuhelniky;

  tExportTerenu_Nastaveni vyb;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  Boolean fJtskExistuje = false;
  tVolbaJtsk fVolbaJtsk;
};
