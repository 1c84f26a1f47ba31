/*
 * Draws and describes a parcel as a closed outline whose vertices are kept relative to X, Y. The
 * constructor gives it a square, and the import then only has to move the origin.
 */
#include "elements/RuianParcela.h"

#include "core/Format.h"
#include "elements/KodyPrvku.h"
#include "elements/ProchazeniCar.h"

tRuianParcela::tRuianParcela(iDokumentPrvku* pr) : tLomenice(pr) { VratitVychoziTvar(); }

std::unique_ptr<tObjektTV> tRuianParcela::Klonuj() const { return std::make_unique<tRuianParcela>(*this); }

void tRuianParcela::VratitVychoziTvar() {
  tLomenice::VratitVychoziTvar();
  OdstranCary();
  const tVrchol ctverec[4] = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
  VytvorCaru(4, ctverec, 0xC009);
}

void tRuianParcela::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  UniBarvaBgra(Kde, 73, nullptr, 0);
  if (PocetCar() > 0) {
    const tLomenaCara& cara = DejLomenouCaru(0);
    // Curves are flattened finely unless the parcel is being edited.
    ProjdiCaru(&Kde, nullptr, 0, ax, ay, Uhel + au, cara.PocetVrcholu(), cara.Vrcholy.data(), cara.tCary, 0, false,
               !Sel, KresliUsek);
  }
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

Word tRuianParcela::WhoAmI(tWhoAmi* info, iDokumentPrvku*) const {
  if (info) {
    // The cast is needed because the area and length methods are called on a non-const element.
    auto* ja = const_cast<tRuianParcela*>(this);
    info->Kat = 11;
    info->KKat = 40;
    info->Info1.clear();
    info->Info2 = Format(tr("plocha %.2f m², obvod %.2f m"), {ja->SpocitejPlochu(), ja->SpocitejDelku(false)});
  }
  return kpRuianParcela;
}

void tRuianParcela::NactiZCuzkParcely(const tBod* aDefinicniBod) {
  if (!aDefinicniBod) return;
  // The vertices stay as they are; the whole outline moves with its origin.
  X = aDefinicniBod->xx;
  Y = aDefinicniBod->yy;
}
