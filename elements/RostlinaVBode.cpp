/*
 * Answers the plan's questions about one plant standing at a point, from the plant data in r and
 * the position X, Y. The rpVynesenaKota bit of r->Par decides whether there is an editable line:
 * the line count, the point count and Param test it and have to agree, while reading and moving
 * the line's points is passed on to the label's functions.
 */
#include "elements/RostlinaVBode.h"

#include "core/Konfigurace.h"
#include "databanks/Dreviny.h"
#include "databanks/PrevodDrevin.h"
#include "elements/DokumentPrvku.h"
#include "elements/PopisekRostliny.h"
#include "elements/PrehledKveteniPrvku.h"
#include "elements/RostlinaObj.h"
#include "elements/RostlinaObjSeznamy.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/SymbolyRostlin.h"

#include <numbers>

tRostlinaVBode::tRostlinaVBode(iDokumentPrvku* pr) : tPrvekPudorysu(pr) {}

tRostlinaVBode::tRostlinaVBode(const tRostlinaVBode&) = default;

tRostlinaVBode::~tRostlinaVBode() = default;

const tDrevina* tRostlinaVBode::DejDrevinu() const {
  if (!Dreviny) return nullptr;
  const iDokumentPrvku* pr = DejProjekt();
  return Dreviny->RStrom_P(r->Rost, pr ? pr->DejDrevinyMale() : nullptr);
}

// The square of the distance, with no root taken: a point 3 and 4 away gives 25, so compare it
// only with other squares.
Double tRostlinaVBode::HowFar(Double ax, Double ay) { return (ax - X) * (ax - X) + (ay - Y) * (ay - Y); }

SmallInt tRostlinaVBode::DejPocetCar() const { return (r->Par & rpVynesenaKota) ? 1 : 0; }

Integer tRostlinaVBode::DejPocetBodu(SmallInt cara) const {
  if (cara != 0 || !(r->Par & rpVynesenaKota)) return -1;
  return Konfigurace().PudorysOtaceniKot ? 3 : 2;
}

// cara is not checked here; the caller keeps to the lines and points that DejPocetCar and
// DejPocetBodu report.
tBodCary tRostlinaVBode::DejBodCary(SmallInt cara, Integer poradi) const {
  const tBod b = DejBodKoty(*r, poradi, Uhel);
  return {{b.xx, b.yy, 0}, 1};
}

void tRostlinaVBode::ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState,
                                 const tVrchol& NewW) {
  if (Cara == 0) ZmenBodKoty(*r, Poradi, ShiftState.testFlag(Qt::ShiftModifier), {NewW.xx, NewW.yy});
}

Boolean tRostlinaVBode::PovolenoOrto(SmallInt Cara, Integer Poradi) const {
  return Cara != 0 && tPrvekPudorysu::PovolenoOrto(Cara, Poradi);
}

Integer tRostlinaVBode::Param() const {
  return (r->Par & rpVynesenaKota) ? prmEditovatelneCary | prmBodVlozeni : prmBodVlozeni;
}

void tRostlinaVBode::DejRostlinyKPrevodu(tPrevodDrevin& PrevodDrevin) { PrevodDrevin.PridejRostlinu(r->Rost); }

void tRostlinaVBode::PrevedRostliny(tPrevodDrevin& PrevodDrevin) {
  r->Rost = PrevedCisloRostliny(PrevodDrevin, r->Rost);
}

void tRostlinaVBode::UkazFoto(iDokumentPrvku* aProjekt) { r->UkazFoto(aProjekt); }

Integer tRostlinaVBode::DejRostlinu(tRostlinaObj*& Rostlina, Integer& Pocet) {
  Rostlina = r.get();
  Pocet = 1;
  return r->Rost;
}

void tRostlinaVBode::ZapisBarvyKveteni(iPrehledKveteni* PrehledKveteni, Boolean aSmiDreviny, Boolean) {
  // A negative plant index is not reported.
  if (PrehledKveteni && aSmiDreviny && r->Rost >= 0) PrehledKveteni->ZapisDataDreviny(r->Rost);
}

void tRostlinaVBode::DejVlastnostiMulce(QString& Material, Double& Plocha, Double& Objem) {
  Material = r->MulcovaniNazevMaterialu;
  Plocha = std::numbers::pi * r->MulcovaniPolomer * r->MulcovaniPolomer;
  // The thickness is in thousandths of the radius's unit: radius 0.5 and thickness 50 give an area
  // of about 0.785 and a volume of about 0.039.
  Objem = r->MulcovaniTloustka / 1000.0 * Plocha;
}

tSrafovaniVPudoryseObj* tRostlinaVBode::DejSrafovani() { return Srafovani.get(); }

Boolean tRostlinaVBode::VyhovujeHledani(const tNajitTextData& aHledani) {
  const Boolean zaklad = tPrvekPudorysu::VyhovujeHledani(aHledani);
  if (!aHledani.HledatInventarizacniKody) return zaklad;
  // The inventory code can only add matches to those of the base search, never take one away.
  return zaklad || aHledani.VyhovujeHledani(r->InvKod);
}

void tRostlinaVBode::PripravBBoxCtverec(Single aPolovina) {
  const Single x = static_cast<Single>(X), y = static_cast<Single>(Y);
  // Marked ready at once, so X and Y must already be final when this is called.
  BBox2D = {x - aPolovina, y - aPolovina, x + aPolovina, y + aPolovina};
  BBox2DState = bbsReady;
}
