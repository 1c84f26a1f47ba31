/*
 * Turns the vertices of a shapefile background into merged terrain points and segments, and runs
 * the dialog that offers them. PoskytniBodyPodkladu loads the background and lets its shapes feed
 * a collector. tEsriBodyProTeren is the collector used both for the statistics and for the import,
 * so the two read the background by the same path. The dialog keeps the backgrounds in fPodklady
 * in the order of the list texts, and the position selected in the list is looked up there.
 */
#include "editors/ImportTerenuZShpForm.h"

#include "editors/PripojeneGisFrmForm.h"
#include "exchange/VlozenyPodkladShp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

// Points closer than this in the plan are one terrain point.
constexpr Double ShpSlouceniBodu = 0.001;
// Beyond this no plan lies; such points come from broken files.
constexpr Double ShpMezSouradnic = 1e9;

// Floor rather than a cast, which would give the cell at zero double width: -0.0004 falls in cell
// -1 and 0.0004 in cell 0.
int64_t ShpBunka(Double aSouradnice) { return static_cast<int64_t>(std::floor(aSouradnice / ShpSlouceniBodu)); }

// Unsigned arithmetic wraps where signed overflow would be undefined. Two cells may share a key;
// that only adds candidates, since NajdiNeboPridej still measures the distance.
int64_t ShpKlicBunky(int64_t ax, int64_t ay) {
  return static_cast<int64_t>(static_cast<uint64_t>(ax) * 73856093u ^ static_cast<uint64_t>(ay) * 19349663u);
}

}  // namespace

// The lookups hold positions in Body, so all of them have to be emptied together with it.
void tEsriBodyProTeren::Clear() {
  tEsriPoskytnuteBodyJenInfo::Clear();
  Body.clear();
  Usecky.clear();
  MinZSVyskou = 1e20;
  MaxZSVyskou = -1e20;
  fBunky.clear();
  fUsecky.clear();
  fPredchozi = 0;
}

// Gives the position of the first point found within the merging distance, not of the nearest, or
// adds a new one. Merging does not chain: of points at 0, 0.0008 and 0.0016 the second joins the
// first, but the third is measured from 0 and becomes a point of its own.
Integer tEsriBodyProTeren::NajdiNeboPridej(Double x, Double y, Double z) {
  const int64_t bx = ShpBunka(x), by = ShpBunka(y);
  // A cell is as wide as the merging distance, so a match can lie in any neighbouring cell: 0.0009
  // and 0.0011 are in cells 0 and 1, yet only 0.0002 apart.
  for (int64_t dx = -1; dx <= 1; ++dx)
    for (int64_t dy = -1; dy <= 1; ++dy) {
      const auto bunka = fBunky.find(ShpKlicBunky(bx + dx, by + dy));
      if (bunka == fBunky.end()) continue;
      for (Integer i : bunka->second) {
        const tJtskBodObj& b = Body[static_cast<size_t>(i - 1)];
        if (std::hypot(b.x - x, b.y - y) <= ShpSlouceniBodu) return i;
      }
    }
  Body.push_back({0, x, y, z, {}});
  // The size after the push is the position counted from 1, which leaves 0 free to mean no
  // previous point in fPredchozi.
  const auto i = static_cast<Integer>(Body.size());
  fBunky[ShpKlicBunky(bx, by)].push_back(i);
  return i;
}

void tEsriBodyProTeren::PridejBod(std::unique_ptr<tEsriPoskytnutyBod>& aBod) {
  // Read before the base call, which gets the owning pointer by reference and may empty it.
  const Double x = aBod->X, y = aBod->Y, z = aBod->Z;
  tEsriPoskytnuteBodyJenInfo::PridejBod(aBod);
  if (std::abs(z) > 1e-8) {
    MinZSVyskou = std::min(MinZSVyskou, z);
    MaxZSVyskou = std::max(MaxZSVyskou, z);
  }
  // Written as a negation so that a NaN, which fails every comparison, is refused too. Clearing
  // fPredchozi breaks the chain: of A, a bad point and B no segment A-B arises.
  if (!(std::abs(x) <= ShpMezSouradnic && std::abs(y) <= ShpMezSouradnic && std::isfinite(z))) {
    fPredchozi = 0;
    return;
  }
  const Integer i = NajdiNeboPridej(x, y, z);
  // The ordered pair makes 3-5 and 5-3 one segment, kept in the direction met first. Successive
  // vertices merged into one point give no segment.
  if (fPredchozi > 0 && fPredchozi != i && fUsecky.insert(std::minmax(fPredchozi, i)).second)
    Usecky.push_back({fPredchozi, i});
  fPredchozi = i;
}

const tEsriShp* PoskytniBodyPodkladu(tVlozenyPodkladShp& aPodklad, tEsriPoskytnuteBodyZaklad& aCil) {
  aPodklad.ZajistiNacteniPodkladu();
  if (!aPodklad.EsriShp()) {
    // The plan draws a background that cannot be read as nothing; here the user learns
    // why, and a file mended meanwhile is read anew.
    tEsriShp zkouska;
    zkouska.NactiZeSouboru(aPodklad.Soubor);
    // Reached only when the trial read raised nothing.
    aPodklad.OdstranNactenyPodklad();
    aPodklad.ZajistiNacteniPodkladu();
  }
  tEsriShp* model = aPodklad.EsriShp();
  if (!model) return nullptr;
  const std::unique_ptr<tEsriZobrazeni> z = aPodklad.PripravEsriZobrazeni();
  // The matrix has to be prepared from the placement and stored in it before PoskytniBody, which
  // receives the placement.
  model->PrepareMatrix(z->PosunX, z->PosunY, z->PosunZ, z->Rotace);
  z->Matrix = model->GetPreparedMatrix();
  model->PoskytniBody(aCil, *z);
  return model;
}

TImportTerenuZShpForm::TImportTerenuZShpForm(QWidget* aParent)
    : TImportTerenuZPodkladuForm(tr("Import terénních modelací z SHP podkladu"), "eShp", aParent) {
  auto nabidka = [this](const QString& aText, const char* aJmeno, const char* aJmenoObrazku, QLabel*& aObrazek) {
    auto* l = new QLabel(aText, pHlavni);
    l->setObjectName(QString::fromLatin1(aJmeno));
    aObrazek = new QLabel(pHlavni);
    aObrazek->setObjectName(QString::fromLatin1(aJmenoObrazku));
    return l;
  };
  ePoskytujeBody = nabidka(tr("body"), "ePoskytujeBody", "imgPoskytujeBody", imgPoskytujeBody);
  ePoskytujeUsecky = nabidka(tr("úsečky"), "ePoskytujeUsecky", "imgPoskytujeUsecky", imgPoskytujeUsecky);
  eImportovatBody = new QCheckBox(tr("Importovat body"), pHlavni);
  eImportovatBody->setObjectName(QStringLiteral("eImportovatBody"));
  eImportovatUsecky = new QCheckBox(tr("Importovat úsečky"), pHlavni);
  eImportovatUsecky->setObjectName(QStringLiteral("eImportovatUsecky"));

  // A reference, so that the base's row counter moves on with each row added here.
  int& r = DalsiRadek;
  Mrizka->addWidget(new QLabel(tr("Vybraný podklad obsahuje:"), pHlavni), r, 0);
  auto* obsah = new QHBoxLayout;
  for (QLabel* l : {imgPoskytujeBody, ePoskytujeBody, imgPoskytujeUsecky, ePoskytujeUsecky}) obsah->addWidget(l);
  obsah->addStretch();
  Mrizka->addLayout(obsah, r++, 1, 1, 2);
  Mrizka->addWidget(eImportovatBody, r++, 0, 1, 3);
  Mrizka->addWidget(eImportovatUsecky, r++, 0, 1, 3);
  // Needs the labels created above; both flags are still false, so the dialog starts with two
  // negative marks.
  ZobrazStatistiku();
}

void TImportTerenuZShpForm::Nastav(tProjekt* aProjekt, tOkno* aOkno, tVlozenyPodkladShp* aVychozi) {
  fPodklady = aProjekt ? PodkladyShpProjektu(*aProjekt) : std::vector<tVlozenyPodkladShp*>{};
  QStringList texty;
  for (const tVlozenyPodkladShp* p : fPodklady) texty << p->PoznamkaKPodkladu + QStringLiteral(" (") + p->Soubor + u')';
  NastavPodklady(aProjekt, aOkno, texty, PoradiPodkladu(fPodklady, aVychozi));
}

tVlozenyPodkladShp* TImportTerenuZShpForm::VybranyShp() const { return PodkladNaPoradi(fPodklady, VybranyPodklad()); }

QImage TImportTerenuZShpForm::ObrazekNabidky(Boolean aNabizi) {
  return QApplication::style()
      ->standardIcon(aNabizi ? QStyle::SP_DialogApplyButton : QStyle::SP_DialogCancelButton)
      .pixmap(16, 16)
      .toImage();
}

void TImportTerenuZShpForm::ZapocitejPodklad() {
  // Cleared first, so that no selection, a missing model or an exception leaves nothing offered.
  PoskytujeBody = PoskytujeUsecky = false;
  tVlozenyPodkladShp* p = VybranyShp();
  if (!p) return;
  tEsriBodyProTeren body;
  const tEsriShp* model = PoskytniBodyPodkladu(*p, body);
  if (!model) return;
  PoskytujeBody = model->ProImportPoskytujeBody();
  PoskytujeUsecky = model->ProImportPoskytujeUsecky();
  // The base class gets each vertex before merging, so these counts can exceed the number of
  // points imported.
  PocetBoduSVyskou = body.PocetBoduSVyskou();
  PocetBoduBezVysky = body.PocetBoduBezVysky();
  // Heights of 0 mean points surveyed without one: they stay out of the range.
  AbsVyskaMin = body.MinZSVyskou;
  AbsVyskaMax = body.MaxZSVyskou;
}

void TImportTerenuZShpForm::ZobrazStatistiku() {
  TImportTerenuZPodkladuForm::ZobrazStatistiku();
  imgPoskytujeBody->setPixmap(QPixmap::fromImage(ObrazekNabidky(PoskytujeBody)));
  imgPoskytujeUsecky->setPixmap(QPixmap::fromImage(ObrazekNabidky(PoskytujeUsecky)));
}

void TImportTerenuZShpForm::PripravImport(std::vector<tJtskBodObj>& aBody, std::vector<tJtskSpojniceObj>& aSpojnice,
                                          tVolbyImportuBodu& aVolby) {
  // Set before the early return, so the caller has the options even when there is nothing to add.
  aVolby.ImportovatUsecky = eImportovatUsecky->isChecked();
  // The collected points all carry number 0, so the segments can name their ends only by position;
  // aBody has to keep the collector's order.
  aVolby.SpojnicePodlePoradi = true;
  tVlozenyPodkladShp* p = VybranyShp();
  if (!p || !(eImportovatBody->isChecked() || eImportovatUsecky->isChecked())) return;
  tEsriBodyProTeren body;
  PoskytniBodyPodkladu(*p, body);
  aBody = std::move(body.Body);
  if (aVolby.ImportovatUsecky) aSpojnice = std::move(body.Usecky);
}

QString TImportTerenuZShpForm::ZpravaBezPodkladu() const {
  return tr("Nejprve je třeba vybrat, ze kterého podkladu se má import provést.");
}
