/*
 * Adds plant data and a number label to an outline element. The label's leader is presented as one
 * more line, so the line methods first ask JeCaraKoty and pass other lines on to tLomenice. The
 * rest works on the plant data in r: finding its databank record, rounding the count, checking
 * protection zones, and choosing pen and category for drawing. PocetCar counts the outline's lines
 * alone, while DejPocetCar includes the leader.
 */
#include "elements/Vysadba.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Konfigurace.h"
#include "core/Texty.h"
#include "databanks/CislovaniRostlin.h"
#include "databanks/Dreviny.h"
#include "databanks/PrevodDrevin.h"
#include "elements/DokumentPrvku.h"
#include "elements/IngSite.h"
#include "elements/NastaveniRostlinAPasem.h"
#include "elements/PopisekRostliny.h"
#include "elements/PrehledKveteniPrvku.h"
#include "elements/ProchazeniCar.h"
#include "elements/RostlinaObj.h"
#include "elements/RostlinaObjFotografie.h"
#include "elements/RostlinaObjSeznamy.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/SymbolyRostlin.h"
#include "elements/Vykres.h"

#include <cmath>

tVysadba::tVysadba(iDokumentPrvku* pr) : tLomenice(pr) {}

tVysadba::tVysadba(const tVysadba&) = default;

tVysadba::~tVysadba() = default;

// A negative taxon number means that no plant is chosen. Outside a project the lookup runs without
// the project's own DejDrevinyMale.
const tDrevina* tVysadba::DejDrevinu() const {
  if (!Dreviny || r->Rost < 0) return nullptr;
  const iDokumentPrvku* pr = DejProjekt();
  return Dreviny->RStrom_P(r->Rost, pr ? pr->DejDrevinyMale() : nullptr);
}

Boolean tVysadba::JeCaraKoty(SmallInt aCara) const { return (r->Par & rpVynesenaKota) && aCara == PocetCar(); }

SmallInt tVysadba::DejPocetCar() const { return static_cast<SmallInt>(PocetCar() + ((r->Par & rpVynesenaKota) ? 1 : 0)); }

Integer tVysadba::DejPocetBodu(SmallInt cara) const {
  if (!JeCaraKoty(cara)) return tLomenice::DejPocetBodu(cara);
  // The third point exists only while the configuration lets labels be turned.
  return Konfigurace().PudorysOtaceniKot ? 3 : 2;
}

tBodCary tVysadba::DejBodCary(SmallInt cara, Integer poradi) const {
  if (!JeCaraKoty(cara)) return tLomenice::DejBodCary(cara, poradi);
  const tBod b = DejBodKoty(*r, poradi, Uhel);
  // DejBodKoty knows nothing of the shift, so it is added here and taken off again in ZmenBodCary.
  // With a shift of 2 in x, a point at 5 is shown at 7, and a drag to 9 hands on 7. Changing one
  // side alone would make the leader jump when edited.
  const tBod posun = PosunKoty();
  return {{b.xx + posun.xx, b.yy + posun.yy, 0}, 1};
}

void tVysadba::ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewW) {
  if (!JeCaraKoty(Cara)) return tLomenice::ZmenBodCary(Cara, Poradi, ShiftState, NewW);
  const tBod posun = PosunKoty();
  ZmenBodKoty(*r, Poradi, ShiftState.testFlag(Qt::ShiftModifier), {NewW.xx - posun.xx, NewW.yy - posun.yy});
}

Integer tVysadba::DejTypCary(SmallInt Cara) const { return JeCaraKoty(Cara) ? 0x4201 : tLomenice::DejTypCary(Cara); }

Boolean tVysadba::PovolenoOrto(SmallInt Cara, Integer Poradi) const {
  return !JeCaraKoty(Cara) && tLomenice::PovolenoOrto(Cara, Poradi);
}

Boolean tVysadba::ZmenilBod(tPlatno* Kde, SmallInt Cara, Integer Bod) {
  // The leader's index is no outline line, so the base class must not be asked about it.
  return !JeCaraKoty(Cara) && tLomenice::ZmenilBod(Kde, Cara, Bod);
}

void tVysadba::DejRostlinyKPrevodu(tPrevodDrevin& PrevodDrevin) { PrevodDrevin.PridejRostlinu(r->Rost); }

void tVysadba::PrevedRostliny(tPrevodDrevin& PrevodDrevin) { r->Rost = PrevedCisloRostliny(PrevodDrevin, r->Rost); }

void tVysadba::UkazFoto(iDokumentPrvku* aProjekt) { r->UkazFoto(aProjekt); }

Integer tVysadba::DejRostlinu(tRostlinaObj*& Rostlina, Integer& Pocet) {
  // The caller gets a pointer to the data this element owns, not a copy.
  Rostlina = r.get();
  Pocet = PocetRostlin;
  return r->Rost;
}

void tVysadba::ZapisBarvyKveteni(iPrehledKveteni* PrehledKveteni, Boolean aSmiDreviny, Boolean) {
  if (PrehledKveteni && aSmiDreviny && r->Rost >= 0) PrehledKveteni->ZapisDataDreviny(r->Rost);
}

tSrafovaniVPudoryseObj* tVysadba::DejSrafovani() { return Srafovani.get(); }

Boolean tVysadba::VyhovujeHledani(const tNajitTextData& aHledani) {
  const Boolean zaklad = tLomenice::VyhovujeHledani(aHledani);
  // The inventory code can only add a match; a hit in the base class stands either way.
  if (!aHledani.HledatInventarizacniKody) return zaklad;
  return zaklad || aHledani.VyhovujeHledani(r->InvKod);
}

Integer tVysadba::DejPocetOdkazuNaFotografiiKPrvku(const QString& aNazevSouboru, Boolean aIgnorovatVelikostPismen) {
  return r->DejPocetOdkazuNaFotografiiKPrvku(aNazevSouboru, aIgnorovatVelikostPismen);
}

tFotografieKPrvkuSeznam* tVysadba::DejFotografieKPrvkuSeznam() { return r->FotografieKPrvkuSeznam.get(); }

Integer tVysadba::ZaokrouhliPocet(Double aPocet, Integer aPriChybe) const {
  if (const iDokumentPrvku* pr = DejProjekt()) aPocet = pr->DejVykres().ZaokrouhlovaniRostlin->Zaokrouhli(aPocet);
  // The comparison is negated so that NaN, for which it is false, also ends in aPriChybe, as do
  // infinities and magnitudes from 2147483647 up.
  if (!(std::abs(aPocet) < 2147483647.0)) return aPriChybe;
  return static_cast<Integer>(std::trunc(aPocet));
}

void tVysadba::KresliCislo(tPlatno& Kde, SmallInt aKategorie, Double ax, Double ay, Double kx, Double ky, Double au,
                           Boolean aKvetina) {
  const iDokumentPrvku* pr = DokumentPrvku(Kde);
  const tCislovaniRostlin* c = pr ? pr->DejCislovani() : nullptr;
  if (!Kde.PovolitCislovaniRostlin || !c || !c->JeCislovaniAktivni() || (r->Par & (rpMimoSeznamy | rpSkrytaKota)))
    return;
  // The count follows the number after a slash, as in "/12" for twelve plants. Either the
  // numbering's setting or the plant's own one leaves it out.
  const QString pripona = QStringLiteral("/") + QString::number(PocetRostlin);
  const Boolean bezMnozstvi = c->NeuvadetMnozstvi || r->NeuvadetMnozstvi;
  KresliCisloRostliny(Kde, Sel, *r, aKategorie, ax, ay, kx, ky, au, 0, bezMnozstvi ? nullptr : &pripona, aKvetina);
}

void tVysadba::ZkontrolujPasma(iDokumentPrvku* aProjekt, tPrvky* VybranePrvky, Boolean& PuvodneChyba,
                               Boolean& Chyba) {
  // The old state is taken from the bit before anything is checked. When checking is switched off,
  // Chyba stays false, so a fault bit left from earlier is cleared at the end.
  PuvodneChyba = (r->Par & rpChybneUmistena) != 0;
  Chyba = false;
  if ((r->Par & rpKontrolovat) && aProjekt && aProjekt->DejVykres().OdlisitChybne) {
    Boolean puvodne = false;
    tLomenice::Zkontroluj(aProjekt, VybranePrvky, puvodne, Chyba);
    // The search through the utility lines is needed only while the base check has found nothing.
    // With no canvas given, ProjdiCaru collects the outline's points at the element's place and
    // angle instead of drawing.
    if (!Chyba && PocetCar() > 0) {
      tArrayOfBod body;
      const tLomenaCara& c = DejLomenouCaru(0);
      ProjdiCaru(nullptr, &body, 0, X, Y, Uhel, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary, 0, false, false,
                 PridejUsekDoBodu);
      tArrayOfDoublePoint cara;
      cara.reserve(body.size());
      for (const tBod& b : body) cara.push_back({b.xx, b.yy});
      // The lines of the list the planting lies in; the project hands its utility lines
      // of that same list as VybranePrvky.
      for (tObjektTV* p : Rodic() ? Rodic()->DejPrvky() : std::vector<tObjektTV*>{})
        if (const auto* sit = dynamic_cast<const tIngSite*>(p); sit && sit->PorusujeOchrannePasmo(aProjekt, cara)) {
          // One violated zone settles the answer, so the remaining elements are not tested.
          Chyba = true;
          break;
        }
    }
  }
  // The bit is flipped only when the old and new states differ, which sets it for a new fault and
  // clears it for one that is gone.
  if (Chyba != PuvodneChyba) r->Par ^= rpChybneUmistena;
}

void tVysadba::KresliCary(tPlatno& Kde, Double ax, Double ay, Double au) {
  // Counting to PocetCar() rather than DejPocetCar() leaves the leader out, as it has no outline
  // vertices behind it.
  for (SmallInt i = 0; i < PocetCar(); ++i) {
    const tLomenaCara& c = DejLomenouCaru(i);
    ProjdiCaru(&Kde, nullptr, 0, ax, ay, Uhel + au, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary, 0, false, true,
               KresliUsek);
  }
}

void tVysadba::VyplnInfoDreviny(tWhoAmi& info, iDokumentPrvku* pr) const {
  if (!pr) pr = DejProjekt();
  const tDrevina* d = DejDrevinu();
  info.Kat = (r->Par & rpNovaVysadba) ? 1 : 2;
  // The last argument true lets the state into the category, and the endings added below for
  // felled or wrongly placed plants depend on it.
  info.KKat = DejKategoriiRostliny(pr, d, *r, true);
  info.Info1 = (d ? d->DejNazevVedecky() : QString()) + QStringLiteral(", ") + FormatujPocetLet(r->Vek);
  if (info.KKat == katVykacena)
    info.Info1 += tr(", vykáceno");
  else if (info.KKat == katChybneUmistena)
    info.Info1 += tr(", porušuje ochranná pásma");
}

const tDrevina* tVysadba::PripravPeroDreviny(tPlatno& Kde, Boolean& aObrys, SmallInt& aKategorie,
                                             Boolean aSadHodnota) {
  iDokumentPrvku* pr = DokumentPrvku(Kde);
  aObrys = true;
  if (JeVykacena(pr, *r)) {
    // 0 hides felled plants, 1 leaves them without their outline.
    const Byte vykacene = pr->DejVykres().Vykacene;
    if (vykacene == 0) return nullptr;
    // With Vykacene at 2, say, a felled plant keeps its outline; at 1 it is still drawn, but
    // aObrys tells the caller to omit the outline.
    aObrys = vykacene != 1;
  }
  const tDrevina* d = DejDrevinu();
  if (!d) return nullptr;
  tUniCanvas& uc = *Kde.UniCanvas;
  // The pen is reset before UniBarvaBgra gets the garden value's line, so width and style left by
  // an earlier element do not carry over.
  uc.XXPen.SetWidth(1);
  uc.XXPen.SetStyle(psSolid);
  tCaraBgra sadHodnota;
  // Without aSadHodnota the line stays in this undetermined state and carries no garden value.
  sadHodnota.Init_Nevim();
  if (aSadHodnota) sadHodnota = CaraSadHodnoty(pr, *r);
  UniBarvaBgra(Kde, DejKategoriiRostliny(pr, d, *r, true), &sadHodnota, 0);
  // The pen above used the category with the state; the caller gets the one without it, so a
  // felled plant is still reported under its own kind.
  aKategorie = DejKategoriiRostliny(pr, d, *r, false);
  uc.Brush.SetStyle(bsClear);
  return d;
}
