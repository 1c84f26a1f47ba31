// A parcel of the cadastral register placed by the import of its exchange files: an
// ordinary outline element standing at the parcel's definition point, first as a square
// of 2 × 2 m whose vertices the user then edits. It stores exactly what an outline does.
#pragma once

#include "elements/Lomenice.h"

#include <QCoreApplication>

class tRuianParcela : public tLomenice {
  Q_DECLARE_TR_FUNCTIONS(tRuianParcela)

public:
  explicit tRuianParcela(iDokumentPrvku* pr);

  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  void VratitVychoziTvar() override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;

  // The element moves to the parcel's definition point, already in plan coordinates;
  // nothing without one.
  void NactiZCuzkParcely(const tBod* aDefinicniBod);
};
