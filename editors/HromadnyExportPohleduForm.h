// "Hromadný export pohledů": pictures of several saved 3D views for one or several months
// of the year, their file names built from the project, the view, the month and the age.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <array>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class tPohled;
class tProjekt;

class THromadnyExportPohleduForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit THromadnyExportPohleduForm(QWidget* aParent = nullptr);

  // Lists the project's views in the order of its plan.
  void Nastav(tProjekt& aProjekt);
  // The sample name, the current month, the warning and the export button.
  void Obnov();
  // The file name of the view for month aMesic, before unsafe characters are replaced.
  QString NazevSouboru(const tPohled& aPohled, Integer aMesic) const;
  // The month's name, with its number in front when asked; empty outside 1..12.
  QString PopisMesice(Integer aMesic) const;
  // Exports every checked view for every checked month (or the current one).
  void ExportujOznacene();
  void aOkExecute() override { ExportujOznacene(); }

  tProjekt* Pr = nullptr;
  std::array<Boolean, 12> ExportovatMesice{};
  std::vector<tPohled*> Pohledy;

  QListWidget* ePohledy;
  QCheckBox *ePridatProjekt, *ePridatPohled, *ePridatMesic, *ePridatStari;
  QLineEdit* eTextProjekt;
  QLabel* eUkazka;
  QCheckBox *ePtatPrepsani, *ePtatNazevJednou, *ePtatVelikostJednou;
  std::array<QCheckBox*, 12> eMesice{};
  QLabel* eAktualniMesic;
  QCheckBox *eNazevMesiceNaZacatku, *ePridatCisloMesice;
  QLabel* pVarovaniMesice;
  QWidget* pPanelExport;
  QLabel* eExPohled;
  QProgressBar* eExProgress;
  QAction *aVse, *aNic, *aInverze;

private:
  void OznacVse(Qt::CheckState (*aStav)(Qt::CheckState));
  void PopisMesicu();
};
