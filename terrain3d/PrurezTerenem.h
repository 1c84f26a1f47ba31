// The line of a terrain cross-section on the plan: a polyline with the section mark at
// both ends (dash-dot strokes, an arrow across the line and the label, A at the start and
// A' at the end). The section itself is built over a terrain model whenever it is needed.
#pragma once

#include "elements/Lomenice.h"

#include <memory>

class tTeren;
class tTerenPrurezCely;

class tPrurezTerenem : public tLomenice {
public:
  explicit tPrurezTerenem(iDokumentPrvku* pr);

  QString Oznaceni;
  // Of the label, plan metres.
  Double VelikostPisma = 1.2;
  QString Pismo;
  // Kept for elements that look up terrain heights; this one does not.
  Integer LastTroj = 0;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  // One vertical line of 4 m through the position.
  void VratitVychoziTvar() override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;

  // The title: every "*" of the template becomes "A-A'" for the label A, or goes.
  QString DejCeleOznaceni(const QString& aTextNadpis) const;
  // The section over the model along line 0, sorted and with equal slopes merged.
  std::unique_ptr<tTerenPrurezCely> PripravCelyPrurez(tTeren* aTeren) const;

private:
  void KresliUsek(tPlatno& Kde, Integer i, Double ax, Double ay, Boolean aCara, Boolean aZacatek, Boolean aKonec);
  void KresliOznaceni(tPlatno& Kde);
};
