// "Import terénních modelací z DXF podkladu": the POINT entities of an attached DXF
// drawing become points of the terrain model of a terrain window, where the drawing
// shows them in the plan and at their heights above the altitude of zero. The import
// is one undo step.
#pragma once

#include "editors/ImportTerenuZPodkladuForm.h"

#include <vector>

class tDxf;

// A POINT of the drawing's model space in the plan (x, y) with its height above sea
// level (z) through the drawing's display settings; points inside blocks do not count.
struct tBodDxfProTeren {
  Double x = 0, y = 0, z = 0;
  // The height is missing when it is within 0.0001 of 0.
  Boolean MaVysku() const;
};
// Loads the drawing when needed; raises what loading raises.
std::vector<tBodDxfProTeren> BodyDxfProTeren(tDxf& aDxf);

class TImportTerenuZDxfForm : public TImportTerenuZPodkladuForm {
  Q_OBJECT
public:
  explicit TImportTerenuZDxfForm(QWidget* aParent = nullptr);

  // The project, the view window of the background list (its terrain model is the
  // target) and the background selected there.
  void Nastav(tProjekt* aProjekt, tOkno* aOkno, tDxf* aVychozi);

  QComboBox* const eDxf = ePodklad;

protected:
  void ZapocitejPodklad() override;
  void PripravImport(std::vector<tJtskBodObj>& aBody, std::vector<tJtskSpojniceObj>& aSpojnice,
                     tVolbyImportuBodu& aVolby) override;
  QString ZpravaBezPodkladu() const override;

private:
  tDxf* VybranyDxf() const;
  std::vector<tDxf*> fPodklady;
};
