/*
 * Draws a single plant on the plan as a circle and works out its size and seasonal look from the
 * databank record. The free functions turn a record, a height and a month into a width, a growth
 * scale or the kind of picture. DejPrumerKvetiny prefers the plant's own diameter and falls back
 * to SirkaTrvalky. Zobraz uses that diameter for the hatching, the outline and the number label,
 * so the three agree.
 */
#include "elements/Kvetina.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/PoleZaznamu.h"
#include "core/Popisy.h"
#include "core/Proudy.h"
#include "databanks/CislovaniRostlin.h"
#include "databanks/Dreviny.h"
#include "databanks/PrevodDrevin.h"
#include "elements/DokumentPrvku.h"
#include "elements/KodyPrvku.h"
#include "elements/PopisekRostliny.h"
#include "elements/PrehledKveteniPrvku.h"
#include "elements/PravidloSrafovani.h"
#include "elements/RostlinaObj.h"
#include "elements/RostlinaObjSeznamy.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/SymbolyRostlin.h"
#include "elements/Vykres.h"
#include "platform/Proud.h"

#include <cmath>
#include <numbers>

namespace {
// With 128 segments the polygon strays from the true circle by about 0.03 % of the radius.
constexpr Integer UsekuKruhu = 128;
}  // namespace

// Nine plants per m² give 1.2 / 3 = 0.4; with record heights 40 to 60 the mean is 50, so a plant
// 75 high gets 0.4 * 75 / 50 = 0.6. Without a density the base is 1, and without a usable height
// it stays unscaled.
Double SirkaTrvalky(const tDrevina& d, Integer aVyska) {
  const tCharaktTrvalky& c = d.TrvCha;
  const Double f = c.KsMDo != 0 ? 1.2 / std::sqrt(std::abs(static_cast<Double>(c.KsMDo))) : 1.0;
  const Integer m = (c.VyskaOd + c.VyskaDo) / 2;
  return m > 0 && aVyska > 0 ? f * aVyska / m : f;
}

Double DejMeritkoKveteni(const tDrevina* d, Integer aMesic, Boolean aStalezeleny) {
  if (aStalezeleny || aMesic < 1 || aMesic > 12 || !d || !d->JeTrvalka()) return 1;
  const Byte* kvete = d->TrvCha.KvetyMesice;
  // Having flowered in any month up to this one means full size.
  for (Integer m = 1; m <= aMesic; ++m)
    if (kvete[m - 1]) return 1;
  // For a first flowering in June, March gives (3 - 2) / (6 - 2) = 0.25. A first flowering before
  // April counts as full size, which also keeps the divisor from being zero.
  for (Integer j = aMesic + 1; j <= 12; ++j)
    if (kvete[j - 1]) return j >= 4 ? (aMesic - 2) / static_cast<Double>(j - 2) : 1.0;
  return 1;
}

Integer DejZpusobKresleniTrvalek(const tVykres& aVykres, const tDrevina* d, Boolean aStalezeleny) {
  if (!d) return 0;
  const Integer m = aVykres.AktMesic;
  // December is followed by January and January preceded by December.
  const auto kvete = [d](Integer aMesic) {
    // Maps months 0 to 13 onto the array: 0 gives index 11 (December), 13 gives 0 (January), 5
    // gives 4.
    const Integer i = (aMesic + 11) % 12;
    return d->JeTrvalka() && d->TrvCha.KvetyMesice[i] != 0;
  };
  const Boolean mesicPlatny = m >= 1 && m <= 12;
  // The order decides when several apply: a plant in flower that also flowers next month shows the
  // flower, not the bud. A month outside 1 to 12 falls through to the foliage rule, where it
  // counts as winter.
  if (mesicPlatny && aVykres.ZobrazitKvety && kvete(m)) return 3;
  if (mesicPlatny && aVykres.ZobrazitKvety && kvete(m + 1)) return 2;
  if (mesicPlatny && aVykres.ZobrazitPlody && kvete(m - 1)) return 4;
  return aStalezeleny || !JeZimniMesic(m) ? 1 : 0;
}

QString TextKveteni(const tDrevina& d) {
  std::array<bool, 12> mesice{};
  Boolean nejaky = false;
  for (size_t i = 0; i < 12; ++i) nejaky |= (mesice[i] = d.JeTrvalka() && d.TrvCha.KvetyMesice[i] != 0);
  return Format(QCoreApplication::translate("Kvetina", "kvete: %s"),
                {nejaky ? TextMesicu(mesice, QStringLiteral("-"), QStringLiteral(", ")) : QStringLiteral("-")});
}

tKvetina::tKvetina(iDokumentPrvku* pr) : tRostlinaVBode(pr) {}

tKvetina::~tKvetina() = default;

template <class P>
void tKvetina::Pole(P& p) {
  p(*r);
  // Older files go through NactiBarvuIndexem for both colours instead of reading the value
  // directly.
  p.OdJinak(5076, BarvaKvetuBgra, NactiBarvuIndexem);
  p.OdJinak(5076, BarvaListuBgra, NactiBarvuIndexem);
  p(Stalezeleny);
  p.Od(4002, PrumerRostliny);
  p.Od(5097, *Srafovani);
}

void tKvetina::Put(TStream& s) const {
  // Put and Get both call tPrvekPudorysu directly, and Pole handles r itself; change them together
  // or the records no longer match.
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tKvetina::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tKvetina::Klonuj() const { return std::make_unique<tKvetina>(*this); }

Double tKvetina::DejPrumerKvetiny(const tDrevina* d) const {
  if (PrumerRostliny > 0) return PrumerRostliny;
  return d && d->JeTrvalka() ? SirkaTrvalky(*d, r->Vyska) : 1.0;
}

Boolean tKvetina::JeVidetVMesici(Word aMesic) const { return Stalezeleny || !JeZimniMesic(aMesic); }

void tKvetina::ZapisBarvyKveteni(iPrehledKveteni* PrehledKveteni, Boolean, Boolean aSmiTrvalky) {
  // Only the flower colour is reported, and only for a plant with a valid databank number.
  if (PrehledKveteni && aSmiTrvalky && r->Rost >= 0) PrehledKveteni->ZapisDataKvetiny(r->Rost, BarvaKvetuBgra);
}

void tKvetina::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  if (!Kde.UniCanvas) return;
  iDokumentPrvku* pr = DokumentPrvku(Kde);
  if (JeVykacena(pr, *r) && pr->DejVykres().Vykacene == 0) return;
  if (r->Rost < 0) return;
  tUniCanvas& uc = *Kde.UniCanvas;
  uc.XXPen.SetStyle(psSolid);
  const tDrevina* d = DejDrevinu();
  UniBarvaBgra(Kde, DejKategoriiRostliny(pr, d, *r, true), nullptr, 0);
  const SmallInt kategorie = DejKategoriiRostliny(pr, d, *r, false);
  const Double polomer = DejPrumerKvetiny(d) / 2;

  // Hatching needs a polygon, so the circle is approximated here; the outline below is a real
  // ellipse with a clear brush, which leaves the hatching visible.
  SrafujPodlePravidla(Kde, *this, *Srafovani, [&] {
    std::vector<tBod> kruh(UsekuKruhu);
    for (Integer i = 0; i < UsekuKruhu; ++i) {
      const Double u = 2 * std::numbers::pi * i / UsekuKruhu;
      kruh[static_cast<size_t>(i)] = {ax + polomer * std::cos(u), ay + polomer * std::sin(u)};
    }
    Srafovani->VysrafujZadanouOblast(Kde, UsekuKruhu, kruh.data(), this, 0);
  });
  uc.Brush.SetStyle(bsClear);
  uc.Ellipse(ax - polomer, ay + polomer, ax + polomer, ay - polomer);

  if (pr && Kde.PovolitCislovaniRostlin && pr->DejCislovani() && pr->DejCislovani()->JeCislovaniAktivni() &&
      !(r->Par & (rpMimoSeznamy | rpSkrytaKota)))
    KresliCisloRostliny(Kde, Sel, *r, kategorie, ax, ay, ax, ay, Uhel + au, 2 * polomer, nullptr, true);

  if (Sel && (r->Par & rpVynesenaKota)) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

Word tKvetina::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    if (!pr) pr = DejProjekt();
    info->Kat = (r->Par & rpNovaVysadba) ? 1 : 2;
    // Without a record Info1 and KKat keep what the caller put there; Kat is set either way.
    if (const tDrevina* d = DejDrevinu()) {
      info->Info1 = d->DejNazevVedecky() + QStringLiteral(", ") + TextKveteni(*d);
      info->KKat = DejKategoriiRostliny(pr, d, *r, true);
      if (info->KKat == katVykacena) info->Info1 += tr(", vykáceno");
    }
  }
  return kpKvetina;
}
