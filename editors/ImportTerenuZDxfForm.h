// "Import terénních modelací z DXF podkladu": the POINT entities of an attached DXF
// drawing become points of the terrain model of a terrain window, where the drawing
// shows them in the plan and at their heights above the altitude of zero. The import
// is one undo step.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class tDxf;
class tOkno;
class tProjekt;
class tTeren;

// A POINT of the drawing's model space in the plan (x, y) with its height above sea
// level (z) through the drawing's display settings; points inside blocks do not count.
struct tBodDxfProTeren {
  Double x = 0, y = 0, z = 0;
  // The height is missing when it is within 0.0001 of 0.
  Boolean MaVysku() const;
};
// Loads the drawing when needed; raises what loading raises.
std::vector<tBodDxfProTeren> BodyDxfProTeren(tDxf& aDxf);

class TImportTerenuZDxfForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TImportTerenuZDxfForm(QWidget* aParent = nullptr);

  // The project, the view window of the background list (its terrain model is the
  // target) and the background selected there.
  void Nastav(tProjekt* aProjekt, tOkno* aOkno, tDxf* aVychozi);
  // Counts and heights of the selected background's points.
  void SpocitejStatistiku();
  void ZobrazStatistiku();
  // "Importovat".
  void aOkExecute() override;

  QComboBox* eDxf;
  QLabel *eTeren, *ePocetBoduSVyskou, *ePocetBoduBezVysky, *eAbsVyskaMin, *eAbsVyskaMax, *eRelVyskaMin,
      *eRelVyskaMax, *eSpustitZTerenu;
  QLineEdit* eNadmorskaVyskaNuly;
  QCheckBox *eNuloveJenPomocne, *eVsechnyJenPomocne;

  tProjekt* Projekt = nullptr;
  tOkno* Okno = nullptr;
  tTeren* Teren = nullptr;
  Double AbsVyskaMin = 1e20, AbsVyskaMax = -1e20;
  Integer PocetBoduSVyskou = 0, PocetBoduBezVysky = 0;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  tDxf* VybranyDxf() const;
  std::vector<tDxf*> fPodklady;
};
