/*
 * Feeds the POINT entities of a chosen DXF drawing to the terrain import dialog of the base class.
 * Nastav fills the list of drawings; the base class then calls ZapocitejPodklad for the statistics
 * and PripravImport on OK. Both go through BodyDxfProTeren, so the preview and the import see the
 * same plan coordinates.
 */
#include "editors/ImportTerenuZDxfForm.h"

#include "exchange/Dxf.h"
#include "exchange/DxfCary.h"
#include "exchange/DxfSeznam.h"
#include "project/Projekt.h"
#include "terrain3d/ImportBodu.h"

#include <QCheckBox>
#include <QComboBox>

#include <algorithm>
#include <cmath>

// The sign does not matter: -0.5 is a height, 0.00005 is not.
Boolean tBodDxfProTeren::MaVysku() const { return std::abs(z) > 0.0001; }

std::vector<tBodDxfProTeren> BodyDxfProTeren(tDxf& aDxf) {
  aDxf.NeedLoadedFile();
  const tDxfMatrix m = aDxf.CreateMatrix();
  std::vector<tBodDxfProTeren> body;
  for (const tDxfEntity* e : aDxf.Entities) {
    const auto* bod = dynamic_cast<const tDxfPoint*>(e);
    if (!bod) continue;
    const tDxfVector p = TransformPoint(bod->Center, bod->GetExtrudedMatrix(m, bod->Elevation));
    body.push_back({p.x, p.y, p.z});
  }
  return body;
}

TImportTerenuZDxfForm::TImportTerenuZDxfForm(QWidget* aParent)
    : TImportTerenuZPodkladuForm(tr("Import terénních modelací z DXF podkladu"), "eDxf", aParent) {
  // Points without a height leave the heights when they are to be auxiliary.
  connect(eNuloveJenPomocne, &QCheckBox::toggled, this, [this] {
    if (Programove) return;
    SpocitejStatistiku();
    ZobrazStatistiku();
  });
}

void TImportTerenuZDxfForm::Nastav(tProjekt* aProjekt, tOkno* aOkno, tDxf* aVychozi) {
  fPodklady.clear();
  QStringList texty;
  // A null project or another kind of list leaves the choice empty.
  if (const auto* seznam = aProjekt ? dynamic_cast<const tDxfList*>(aProjekt->PripojeneDXF.get()) : nullptr)
    for (Integer i = 0; i < seznam->Count(); ++i) {
      tDxf* d = seznam->GetItem(i);
      // Pointers and texts are added in step, because the combo's index is later used as the index
      // into fPodklady.
      fPodklady.push_back(d);
      texty << d->pFile.Komentar + QStringLiteral(" (") + d->pFile.Soubor + u')';
    }
  NastavPodklady(aProjekt, aOkno, texty, PoradiPodkladu(fPodklady, aVychozi));
}

tDxf* TImportTerenuZDxfForm::VybranyDxf() const { return PodkladNaPoradi(fPodklady, VybranyPodklad()); }

void TImportTerenuZDxfForm::ZapocitejPodklad() {
  tDxf* d = VybranyDxf();
  if (!d) return;
  for (const tBodDxfProTeren& b : BodyDxfProTeren(*d)) {
    // For heights 0, 312.4 and 318.9 the minimum is 312.4 with the box ticked and 0 without it.
    if (eNuloveJenPomocne->isChecked() && !b.MaVysku()) {
      ++PocetBoduBezVysky;
      continue;
    }
    ++PocetBoduSVyskou;
    AbsVyskaMin = std::min(AbsVyskaMin, b.z);
    AbsVyskaMax = std::max(AbsVyskaMax, b.z);
  }
}

void TImportTerenuZDxfForm::PripravImport(std::vector<tJtskBodObj>& aBody, std::vector<tJtskSpojniceObj>&,
                                          tVolbyImportuBodu& aVolby) {
  if (tDxf* d = VybranyDxf())
    for (const tBodDxfProTeren& b : BodyDxfProTeren(*d)) aBody.push_back({0, b.x, b.y, b.MaVysku() ? b.z : 0, {}});
  aVolby.ImportovatUsecky = false;
}

QString TImportTerenuZDxfForm::ZpravaBezPodkladu() const {
  return tr("Nejprve je třeba vybrat, ze kterého DXF podkladu se má import provést.");
}
