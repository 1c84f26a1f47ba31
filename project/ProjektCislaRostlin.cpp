// Plant numbers and abbreviations of a project, and the commands that change the number
// labels of the selected plants.
#include "project/Projekt.h"

#include "core/Uhly.h"
#include "databanks/CislovaniRostlin.h"
#include "databanks/Drevina.h"
#include "databanks/Dreviny.h"
#include "databanks/NarodniNazvy.h"
#include "databanks/RazeniDrevin.h"
#include "elements/CislaRostlin.h"
#include "elements/ObjektTV.h"
#include "elements/PrvekPudorysu.h"
#include "elements/RostlinaObj.h"
#include "elements/SymbolyRostlin.h"
#include "project/Operace.h"
#include "project/PrekresleniOkno.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "project/ZkratkyRostlin.h"

#include <QCollator>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Null when the databank is not loaded, when aRost is negative, or when the lookup finds nothing,
// so callers have to test the result before using it.
const tDrevina* Drevina(const tProjekt& pr, SmallInt aRost) {
  return Dreviny && aRost >= 0 ? Dreviny->RStrom_P(aRost, pr.DrevinyMale.get()) : nullptr;
}

// Leaves the list in ascending Rost order. PrepocitejCislaRostlin needs this on CislaVlastni
// before it searches there with NajdiPoradi_Setrideno.
void SeradPodleRostliny(tCislaRostlin& aCisla) {
  aCisla.Serad([](const tCisloRostlinyObj& a, const tCisloRostlinyObj& b) { return a.Rost < b.Rost; });
}

}  // namespace

// Compares by up to four keys: visible before hidden, known before unknown, category, then
// scientific name. The databank is sorted first, before the comparison takes any pointers to its
// records.
void tProjekt::SeradCislaRostlin(tCislaRostlin& aCisla) const {
  if (Dreviny && Dreviny->Seradit()) Dreviny->Serad();
  QCollator razeni;
  razeni.setCaseSensitivity(Qt::CaseInsensitive);
  const Boolean nejprveViditelne = Cislovani->NejprveViditelne;
  const Boolean poSkupinach = Cislovani->PoSkupinach;
  aCisla.Serad([&](const tCisloRostlinyObj& l, const tCisloRostlinyObj& r) {
    // Decides only between a plant with something visible and one with nothing: counts 5 and 1 tie
    // here and go on to the next key. PocetViditelnych must therefore be filled in before the
    // sort.
    if (nejprveViditelne && (l.PocetViditelnych > 0) != (r.PocetViditelnych > 0)) return l.PocetViditelnych > 0;
    const tDrevina* dl = Drevina(*this, l.Rost);
    const tDrevina* dr = Drevina(*this, r.Rost);
    // Plants missing from the databank follow the known ones, among themselves in the
    // order the plan gives them: the numbers must not depend on where a record lies in
    // memory, which changes when a step is taken back.
    if (!dl || !dr) return dl && !dr;
    if (poSkupinach && dl->DejKlicKategorie() != dr->DejKlicKategorie())
      return dl->DejKlicKategorie() < dr->DejKlicKategorie();
    return razeni.compare(UpravNazevProRazeni(dl->DejNazevVedecky()), UpravNazevProRazeni(dr->DejNazevVedecky())) < 0;
  });
}

// Collects the names of all known plants first and shortens them in one call, then hands the
// results back by position. Plants without a databank record are skipped and keep the Zkratka they
// had.
void tProjekt::PripravZkratkyRostlin(tCislaRostlin& aCisla) const {
  const tCislovaniRostlin& c = *Cislovani;
  QStringList nazvy;
  std::vector<tCisloRostlinyObj*> polozky;
  for (Integer i = 0; i < aCisla.Count(); ++i) {
    tCisloRostlinyObj* p = aCisla.GetItem(i);
    const tDrevina* d = Drevina(*this, p->Rost);
    if (!d) continue;
    QString nazev;
    if (c.ZkratkyNarodniNazvy) {
      nazev = d->DejNazevCesky();
      if (c.ZkratkyNarodniDoplnitOKultivary && !c.PotlacitNazvyKultivaru)
        nazev = DoplnKultivarKNarodnimuNazvu(d->DejNazevVedecky(), nazev);
    } else {
      nazev = d->DejNazevVedecky();
      if (c.PotlacitNazvyKultivaru) nazev = NazevBezKultivaru(nazev);
    }
    // Runs after the cultivar has been added or removed, and on national and scientific names
    // alike.
    if (c.PotlacitDruhoveNazvy) nazev = OdstranDruhovyNazev(nazev);
    if (c.ZkratkyNezkracovat) p->Zkratka = nazev;
    nazvy << nazev;
    polozky.push_back(p);
  }
  if (c.ZkratkyNezkracovat) return;
  const QStringList zkratky = ZkratkyNazvu(nazvy, c);
  // Relies on ZkratkyNazvu returning one entry per name in the same order, because polozky and
  // nazvy are matched by index alone.
  for (size_t i = 0; i < polozky.size(); ++i) polozky[i]->Zkratka = zkratky[static_cast<qsizetype>(i)];
}

// Rebuilds Cisla from scratch in three stages: count the plants of the plan, sort them into
// numbering order and number them, then sort back by Rost and make the abbreviations. Numbering
// cannot start earlier, since its order depends on the finished visible counts.
void tProjekt::PrepocitejCislaRostlin() {
  Cisla->Clear();
  SeradPodleRostliny(*CislaVlastni);
  const Boolean vlastni = Cislovani->VlastniCislovani;
  for (Integer i = 0; i < VsechnyPrvky->GetCount(); ++i) {
    tObjektTV* p = VsechnyPrvky->GetItem(i);
    if (!p) continue;
    tRostlinaObj* r = nullptr;
    Integer pocet = 0;
    // The cheap question first: most elements of a large plan are no plants.
    const Integer rost = p->DejRostlinu(r, pocet);
    if (rost < 0 || (r && (r->Par & rpMimoSeznamy)) || !dynamic_cast<tPrvekPudorysu*>(p)) continue;
    const Boolean viditelna = p->JeViditelny(this, nullptr);
    // During the count Cisla stands in the order in which the plan brings the plants, so only the
    // unsorted search fits here; CislaVlastni was sorted above and takes the sorted one.
    const Integer index = Cisla->NajdiPoradi_Nesetrideno(static_cast<SmallInt>(rost));
    if (index < 0) {
      const Integer v = vlastni ? CislaVlastni->NajdiPoradi_Setrideno(static_cast<SmallInt>(rost)) : -1;
      if (v >= 0)
        Cisla->PridejKopii(CislaVlastni->GetItem(v));
      else
        Cisla->PridejPolozku(static_cast<SmallInt>(rost), 0);
      // Both branches append, so the new entry is the last one. Its counts are assigned, not added
      // to, which replaces whatever a copy from CislaVlastni brought along.
      tCisloRostlinyObj* n = Cisla->GetItem(Cisla->Count() - 1);
      n->PocetViditelnych = viditelna ? pocet : 0;
      n->PocetCelkem = pocet;
    } else {
      tCisloRostlinyObj* n = Cisla->GetItem(index);
      if (viditelna) n->PocetViditelnych += pocet;
      n->PocetCelkem += pocet;
    }
  }
  SeradCislaRostlin(*Cisla);
  Integer dalsi = Cislovani->CislovatOd;
  // Zero means not numbered yet. Numbers taken from CislaVlastni stay and do not advance the
  // counter: with CislovatOd 10, entries holding 0, 5, 0 end as 10, 5, 11.
  for (Integer i = 0; i < Cisla->Count(); ++i)
    if (tCisloRostlinyObj* n = Cisla->GetItem(i); n->Cislo == 0) n->Cislo = dalsi++;
  SeradPodleRostliny(*Cisla);
  PripravZkratkyRostlin(*Cisla);
}

// Recounts only if some plant of the plan has no number yet. One recount covers every plant, so
// the first such element ends the loop.
void tProjekt::OcislujNoveRostliny() {
  for (Integer i = 0; i < VsechnyPrvky->GetCount(); ++i) {
    tObjektTV* p = VsechnyPrvky->GetItem(i);
    if (!dynamic_cast<tPrvekPudorysu*>(p)) continue;
    tRostlinaObj* r = nullptr;
    Integer pocet = 0;
    const Integer rost = p->DejRostlinu(r, pocet);
    // The exclusions match those of PrepocitejCislaRostlin. A plant left out there never gets a
    // number, and without the same test here it would set off a recount at each call.
    if (rost < 0 || (r && (r->Par & rpMimoSeznamy)) || Cisla->DejCisloRostliny(static_cast<SmallInt>(rost)) > 0)
      continue;
    PrepocitejCislaRostlin();
    AktualizovatSeznamRostlin();
    return;
  }
}

void tProjekt::AktualizovatSeznamRostlin() {
  VsechnyPrvky->AktualizovatSeznamRostlin();
  Rozvrzeni->AktualizovatSeznamRostlin();
  Teren->AktualizovatSeznamRostlin();
}

// The order matters: the plant lists are refreshed from the new numbers, and the windows are
// redrawn last.
void tProjekt::Precislovat() {
  PrepocitejCislaRostlin();
  AktualizovatSeznamRostlin();
  PrekresliVsechny(false);
}

Boolean tProjekt::MaPudorysRostliny() const {
  const std::vector<tObjektTV*>& rostliny = VsechnyPrvky->DejPrvkySDatyRostliny();
  return std::any_of(rostliny.begin(), rostliny.end(), [](tObjektTV* p) { return p->DejRostlinu() >= 0; });
}

namespace {

// The plant index is ignored on purpose: what counts is whether the element supplies a data
// record. Null means that it has none.
tRostlinaObj* DataRostliny(tObjektTV& p) {
  tRostlinaObj* r = nullptr;
  Integer pocet = 0;
  p.DejRostlinu(r, pocet);
  return r;
}

Double DelkaKoty(const tKota& k) { return std::hypot(k.x2 - k.x1, k.y2 - k.y1); }

}  // namespace

Boolean tProjekt::MaVyberPopiskyRostlin() const { return Vyber->PocetSDatyRostliny() > 0; }

// The frame of the label commands: one undo step over the selected elements with plant
// data, taken only when the change touched a label.
void tProjekt::UpravPopiskyRostlin(tOkno* aOkno, const std::function<Boolean(tObjektTV&, tRostlinaObj&)>& aZmena) {
  // Gathered before the operation is opened, so a selection without plant data returns without
  // starting one.
  std::vector<std::pair<tObjektTV*, tRostlinaObj*>> rostliny;
  for (Integer i = 0; i < Vyber->GetCount(); ++i)
    if (tObjektTV* p = Vyber->GetItem(i))
      if (tRostlinaObj* r = DataRostliny(*p)) rostliny.emplace_back(p, r);
  if (rostliny.empty()) return;
  tOperace operace(*this, aOkno);
  // All elements are reported before the first one is changed, because the undo step has to hold
  // their state from before the change.
  for (const auto& [p, r] : rostliny) operace.Meni(p);
  Boolean zmenil = false;
  for (const auto& [p, r] : rostliny)
    if (aZmena(*p, *r)) {
      p->Changed(chVlastnosti, 0, 0);
      zmenil = true;
    }
  if (!zmenil) return;
  operace.Potvrd();
  if (aOkno) aOkno->VyvolejPrekresleni(coPrvkyVybrane);
  SetZmeneno(true);
}

// Turns the label by a difference, not to a given angle: the input is in degrees, KotaUhel in
// radians, so 90 adds π/2 before normalising.
void tProjekt::CislovaniUhelKoty(tOkno* aOkno, Double aUhelStupnuZmena) {
  UpravPopiskyRostlin(aOkno, [&](tObjektTV&, tRostlinaObj& r) {
    r.KotaUhel = NormalizujUhelRad(r.KotaUhel + aUhelStupnuZmena * M_PI / 180);
    return true;
  });
}

void tProjekt::CislovaniUhelVynaseciCary(tOkno* aOkno, Double aUhelStupnu) {
  UpravPopiskyRostlin(aOkno, [&](tObjektTV& p, tRostlinaObj& r) {
    tKota& k = r.Kota;
    const Double delka = DelkaKoty(k);
    // A line of practically no length would stay so whatever its direction; returning false leaves
    // the element out of the change.
    if (!(r.Par & rpVynesenaKota) || delka <= 0.000001) return false;
    // The requested angle is absolute, while Kota is kept relative to the element's GetU(): 90
    // degrees with GetU() at π/6 gives theta π/3.
    const Double theta = aUhelStupnu * M_PI / 180 - p.GetU();
    if (!(p.Param() & prmPevnyZacatekKoty)) {
      const Double zacatek = std::hypot(k.x1, k.y1);
      k.x1 = zacatek * std::cos(theta);
      k.y1 = zacatek * std::sin(theta);
    }
    k.x2 = k.x1 + delka * std::cos(theta);
    k.y2 = k.y1 + delka * std::sin(theta);
    return true;
  });
}

void tProjekt::CislovaniVolbaVynaseciCaraDelka(tOkno* aOkno, Double aDelka, Boolean aRelativne) {
  UpravPopiskyRostlin(aOkno, [&](tObjektTV&, tRostlinaObj& r) {
    if (!(r.Par & rpVynesenaKota)) return false;
    tKota& k = r.Kota;
    const Double delka = DelkaKoty(k);
    // There is no direction to stretch and the division below would fail, so the line is laid
    // along the x axis.
    if (delka <= 0.000001) {
      k.x2 = k.x1 + std::max(aDelka, 0.1);
      k.y2 = k.y1;
      return true;
    }
    // Never shorter than 0.1, which keeps a direction for later changes: length 2 with a relative
    // change of -3 gives 0.1, not -1. The start stays and only the end moves.
    const Double nova = std::max(aRelativne ? delka + aDelka : aDelka, 0.1);
    k.x2 = k.x1 + (k.x2 - k.x1) * nova / delka;
    k.y2 = k.y1 + (k.y2 - k.y1) * nova / delka;
    return true;
  });
}

// Switching off clears just the flag, so line, underline and alignment settings survive in Kota.
// Switching on overwrites them according to aPotlacitCary.
void tProjekt::CislovaniVolbaVynesenaKota(tOkno* aOkno, Boolean aZapnout, Boolean aPotlacitCary) {
  UpravPopiskyRostlin(aOkno, [&](tObjektTV&, tRostlinaObj& r) {
    if (!aZapnout) {
      r.Par &= ~rpVynesenaKota;
      return true;
    }
    r.Par |= rpVynesenaKota;
    // Mask 3 joins bit 1 of CislovaniVolbaVynaseciCara and bit 2 of CislovaniVolbaPodtrzeni; other
    // bits are kept, so 4 becomes 7 when the lines are suppressed and 7 becomes 4 when not.
    r.Kota.par = aPotlacitCary ? Byte(r.Kota.par | 3) : Byte(r.Kota.par & ~3);
    r.Kota.Zarovnani = aPotlacitCary ? 2 : 0;
    return true;
  });
}

// Shared by the underline and leader line commands, which differ only in aBit. Switching bit 2 on
// turns par 3 into 1; labels without rpVynesenaKota are passed over.
void tProjekt::CislovaniVolbaKoty(tOkno* aOkno, Byte aBit, Boolean aZapnout) {
  UpravPopiskyRostlin(aOkno, [&](tObjektTV&, tRostlinaObj& r) {
    if (!(r.Par & rpVynesenaKota)) return false;
    // The bits say what is left out.
    r.Kota.par = aZapnout ? Byte(r.Kota.par & ~aBit) : Byte(r.Kota.par | aBit);
    return true;
  });
}

void tProjekt::CislovaniVolbaPodtrzeni(tOkno* aOkno, Boolean aZapnout) { CislovaniVolbaKoty(aOkno, 2, aZapnout); }

void tProjekt::CislovaniVolbaVynaseciCara(tOkno* aOkno, Boolean aZapnout) { CislovaniVolbaKoty(aOkno, 1, aZapnout); }

void tProjekt::CislovaniVolbaZarovnani(tOkno* aOkno, Byte aZarovnani) {
  UpravPopiskyRostlin(aOkno, [&](tObjektTV&, tRostlinaObj& r) {
    if (!(r.Par & rpVynesenaKota)) return false;
    r.Kota.Zarovnani = aZarovnani;
    return true;
  });
}

void tProjekt::CislovaniVolbaVzdyDovnitr(tOkno* aOkno, Boolean aZapnout) {
  UpravPopiskyRostlin(aOkno, [&](tObjektTV&, tRostlinaObj& r) {
    // The reverse of the leader line commands: this setting, like the one in
    // CislovaniVolbaPresKmen, is changed only on labels without rpVynesenaKota.
    if (r.Par & rpVynesenaKota) return false;
    r.KotaVzdyDovnitr = aZapnout;
    return true;
  });
}

void tProjekt::CislovaniVolbaPresKmen(tOkno* aOkno, Boolean aZapnout) {
  UpravPopiskyRostlin(aOkno, [&](tObjektTV&, tRostlinaObj& r) {
    if (r.Par & rpVynesenaKota) return false;
    r.KotaPresKmen = aZapnout;
    return true;
  });
}
