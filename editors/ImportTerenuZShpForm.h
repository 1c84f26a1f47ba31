// "Import terénních modelací z SHP podkladu": the vertices of the 3D lines of an attached
// shapefile background become points of the terrain model of a terrain window, where
// the background shows them in the plan and at their heights above the altitude of
// zero, and the lines' segments may become terrain lines between them. The import is
// one undo step.
#pragma once

#include "editors/ImportTerenuZPodkladuForm.h"
#include "exchange/EsriShp.h"
#include "terrain3d/ImportBodu.h"

#include <QImage>
#include <set>
#include <unordered_map>
#include <vector>

class tVlozenyPodkladShp;

// Keeps what a background offers for the terrain import besides counting it: points
// within 1 mm of one another in the plan become one (the first one's height stays),
// the points of one part of a line follow one another along segments, each segment
// once. Points that are no numbers or lie absurdly far are left out of the import.
class tEsriBodyProTeren : public tEsriPoskytnuteBodyJenInfo {
public:
  void Clear() override;
  void PridejBod(std::unique_ptr<tEsriPoskytnutyBod>& aBod) override;
  void ZacniCaru() override { fPredchozi = 0; }

  // Plan x, y and the height the background gives; without numbers.
  std::vector<tJtskBodObj> Body;
  // The points of a segment by their position in Body, 1 for the first.
  std::vector<tJtskSpojniceObj> Usecky;
  // The range of the points with a height; 1e20 and -1e20 without any.
  Double MinZSVyskou = 1e20, MaxZSVyskou = -1e20;

private:
  Integer NajdiNeboPridej(Double x, Double y, Double z);
  // Points by their millimetre cell.
  std::unordered_map<int64_t, std::vector<Integer>> fBunky;
  std::set<std::pair<Integer, Integer>> fUsecky;
  // The point before along the current part; 0 at its start.
  Integer fPredchozi = 0;
};

// Offers every point of the background's shapes to the collector as the background
// places them in the plan; the background's shapes. Raises why its file cannot be read.
const tEsriShp* PoskytniBodyPodkladu(tVlozenyPodkladShp& aPodklad, tEsriPoskytnuteBodyZaklad& aCil);

class TImportTerenuZShpForm : public TImportTerenuZPodkladuForm {
  Q_OBJECT
public:
  explicit TImportTerenuZShpForm(QWidget* aParent = nullptr);

  // The project, the view window of the background list (its terrain model is the
  // target) and the background selected there.
  void Nastav(tProjekt* aProjekt, tOkno* aOkno, tVlozenyPodkladShp* aVychozi);
  void ZobrazStatistiku() override;
  // The mark beside what the background offers, and beside what it does not.
  static QImage ObrazekNabidky(Boolean aNabizi);

  QComboBox* const eShp = ePodklad;
  QLabel *ePoskytujeBody, *ePoskytujeUsecky, *imgPoskytujeBody, *imgPoskytujeUsecky;
  QCheckBox *eImportovatBody, *eImportovatUsecky;
  Boolean PoskytujeBody = false, PoskytujeUsecky = false;

protected:
  void ZapocitejPodklad() override;
  // Points when either box is ticked (segments need their ends), segments when asked.
  void PripravImport(std::vector<tJtskBodObj>& aBody, std::vector<tJtskSpojniceObj>& aSpojnice,
                     tVolbyImportuBodu& aVolby) override;
  QString ZpravaBezPodkladu() const override;

private:
  tVlozenyPodkladShp* VybranyShp() const;
  std::vector<tVlozenyPodkladShp*> fPodklady;
};
