/*
 * Keeps the area and plant count of a planted outline up to date and draws it in plan. Changed
 * derives both numbers from the outline and the spacing; the info text and the mulch volume then
 * use the stored values without measuring again. Zobraz draws either a plain outline or scallops,
 * with hatching beneath, and may add a mark for each plant through Rozmisti. Rozmisti lays out
 * real rows clipped by the outline, so the number of its positions can differ from the count
 * derived from the area.
 */
#include "elements/Skupina.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/PoleZaznamu.h"
#include "core/Texty.h"
#include "core/VerzeSouboru.h"
#include "databanks/Dreviny.h"
#include "elements/DokumentPrvku.h"
#include "elements/KodyPrvku.h"
#include "elements/ObrysVysadby.h"
#include "elements/PravidloSrafovani.h"
#include "elements/ProchazeniCar.h"
#include "elements/RostlinaObj.h"
#include "elements/RozmisteniVysadby.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/SymbolyRostlin.h"
#include "elements/Vykres.h"
#include "platform/Proud.h"

#include <cmath>

namespace {
constexpr Integer TypCarySkupiny = 0xF00B;
// About 0.866, the height of an equilateral triangle of side 1: the row distance of a triangular
// grid for a spacing of 1.
const Double OdmocninaTriCtvrtin = std::sqrt(0.75);
}  // namespace

// Inside the constructor the virtual call reaches this class's version, so a new group starts with
// its square.
tSkupina::tSkupina(iDokumentPrvku* pr) : tVysadba(pr) { VratitVychoziTvar(); }

tSkupina::~tSkupina() = default;

template <class P>
void tSkupina::Pole(P& p) {
  // The plant data behind r come first in the record. The order is the file format, and the later
  // fields are tied to the version that brought them.
  p(*r, Spon, Pokryv, TrojSpon, PocetRostlin, PlochaSkupiny);
  p.Od(3613, JednoduchyObrys);
  p.Od(4004, Kreslit);
  p.Od(4105, JednotliveRostliny);
  p.Od(4812, *Srafovani);
}

void tSkupina::Put(TStream& s) const {
  // The record begins with the data of tLomenice, and Get has to read it back in the same order.
  tLomenice::Put(s);
  ZapisPole(s, *this);
}

void tSkupina::Get(TStream& s) {
  tLomenice::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tSkupina::Klonuj() const { return std::make_unique<tSkupina>(*this); }

void tSkupina::VratitVychoziTvar() {
  tLomenice::VratitVychoziTvar();
  OdstranCary();
  // Lower left, upper left, upper right, lower right: clockwise, the direction Changed expects.
  const tVrchol v[4] = {{-1.5, -1.5, 1}, {-1.5, 1.5, 1}, {1.5, 1.5, 1}, {1.5, -1.5, 1}};
  VytvorCaru(4, v, TypCarySkupiny);
}

Word tSkupina::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    VyplnInfoDreviny(*info, pr);
    info->Info2 = Format(tr("plocha %.2f m², %d rostlin; obvod %.2f m"),
                         {PlochaSkupiny, PocetRostlin, const_cast<tSkupina*>(this)->SpocitejDelku(false)});
  }
  return kpSkupina;
}

void tSkupina::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  tLomenice::Changed(TypZmeny, dx, dy);
  // While the element is deleted, about to change or being restored, the stored area and count
  // stay as they are.
  if (TypZmeny == chMazani || TypZmeny == chZacinaMenit || ObnovujeSe()) return;
  // The outline runs clockwise; an unrepaired one must not count negative plants.
  PlochaSkupiny = std::abs(SpocitejPlochu());
  const Double s = Spon / 100.0;
  // Ground area per plant. For a 9 m² square at 100 cm, triangular spacing gives 9 / 0.866 =
  // 10.39, cut to 10 plants, and square spacing gives 9.
  const Double naRostlinu = TrojSpon ? s * s * OdmocninaTriCtvrtin : s * s;
  // No spacing gives no count rather than a division fault.
  PocetRostlin = naRostlinu > 0 ? ZaokrouhliPocet(std::trunc(PlochaSkupiny / naRostlinu), 0) : 0;
  if (iDokumentPrvku* pr = DejProjekt()) {
    Boolean puvodne = false, chyba = false;
    Zkontroluj(pr, nullptr, puvodne, chyba);
  }
}

void tSkupina::Zkontroluj(iDokumentPrvku* aProjekt, tPrvky* VybranePrvky, Boolean& PuvodneChyba, Boolean& Chyba) {
  ZkontrolujPasma(aProjekt, VybranePrvky, PuvodneChyba, Chyba);
}

TAlphaColor tSkupina::DejHlavniBarvuKveteniBgra(iDokumentPrvku*) {
  const tDrevina* d = DejDrevinu();
  return d ? d->Cha.DejHlavniBarvuKveteniBgra() : 0;
}

void tSkupina::DejVlastnostiMulce(QString& Material, Double& Plocha, Double& Objem) {
  if (r->MulcovaniTloustka <= 0) return tVysadba::DejVlastnostiMulce(Material, Plocha, Objem);
  Material = r->MulcovaniNazevMaterialu;
  Plocha = PlochaSkupiny;
  // The thickness is in millimetres: 50 mm over 9 m² is 0.45 m³. Without a thickness the base
  // class answers.
  Objem = r->MulcovaniTloustka / 1000.0 * PlochaSkupiny;
}

Double tSkupina::RozestupRad() const {
  const Double s = Spon > 0 ? Spon / 100.0 : 0.001;
  return TrojSpon ? s * OdmocninaTriCtvrtin : s;
}

void tSkupina::Rozmisti(tPlatno* Kde, Double ax, Double ay, Double aUhel,
                        const std::function<void(const tBod&)>& aRostlina) const {
  // The spacing within a row is kept at 1 cm or more, so that a zero spacing cannot stall the row.
  // RozmistiRady gives each row as a span x1 to x2 at height y, and RozmistiVRadku cuts the span
  // into single plants, using k to tell the shifted rows.
  const Double e = std::max(Spon / 100.0, 0.01);
  RozmistiRady(Kde, *this, ax, ay, aUhel, RozestupRad(), [&](Integer k, Double x1, Double x2, Double y) {
    RozmistiVRadku(k, x1, x2, ax, e, TrojSpon, [&](Double x) { aRostlina({x, y}); });
  });
}

void tSkupina::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  if (!Kde.UniCanvas) return;
  iDokumentPrvku* pr = DokumentPrvku(Kde);
  Boolean koruna = true;
  SmallInt kategorie = 0;
  const tDrevina* d = PripravPeroDreviny(Kde, koruna, kategorie, false);
  if (!d) return;
  const Double uhel = Uhel + au;

  // Scallops of 0.3 m are left out when they would come out smaller than 5 units on the screen,
  // and a selected group is always drawn plain.
  const Boolean jednoduse = JednoduchyObrys || (pr && pr->DejVykres().SkupinyJednoduse) ||
                            Kde.TransMonXDouble(0.3) < 5 || Sel || !koruna;
  if (jednoduse) {
    // The hatching goes first, so the outline is drawn over it.
    SrafujPodlePravidla(Kde, *this, *Srafovani, [&] { VykresliSrafy(Kde, 0, 0, *Srafovani); });
    KresliCary(Kde, ax, ay, au);
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
  } else if (PocetCar() > 0) {
    // Scallops bulge outwards: a conifer's outline is walked on the left, others reversed.
    const Boolean jehlican = d->Cha.Typ == 0;
    tObrysVysadby o(&Kde, tObrysVysadby::obOblouky, 0.3, true);
    const tLomenaCara& c = DejLomenouCaru(0);
    ProjdiCaru(&Kde, &o, 0, ax, ay, uhel, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary, jehlican ? 0.075 : -0.075,
               !jehlican, true, tObrysVysadby::PokracujUsekem);
    // The outline must be closed before its points serve as the hatched area and before it is
    // drawn.
    o.Uzavri();
    SrafujPodlePravidla(Kde, *this, *Srafovani, [&] {
      Srafovani->VysrafujZadanouOblast(Kde, static_cast<Integer>(o.Body.size()), o.Body.data(), this, 0);
    });
    o.Kresli(Kde);
  }

  KresliCislo(Kde, kategorie, ax, ay, ax, ay, uhel, false);

  // Values 1 to 6 choose the mark; any other value draws no single plants.
  if (!Sel && JednotliveRostliny >= 1 && JednotliveRostliny <= 6)
    Rozmisti(&Kde, ax, ay, uhel, [&](const tBod& b) { KresliZnackuJednotliveRostliny(Kde, b.xx, b.yy, JednotliveRostliny); });
}

void tSkupina::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tLomenice::ImportZeStareVerze_Get(s, ii);
  r->Rost = NactiStarySmallInt(s);
  r->Vek = NactiStarySmallInt(s);
  Spon = static_cast<SmallInt>(NactiStarySmallInt(s) * ZoomF(ii));
  PocetRostlin = NactiStarySmallInt(s);
  // An area, so the factor for lengths is applied twice.
  PlochaSkupiny = NactiStaryInteger(s) * ii.mul * ii.mul / 1e8;
  r->NactiStaryPar(s, ii);
  TrojSpon = NactiStaryByte(s) != 0;
  PreskocStareBajty(s, 4);
  r->Vyska = NactiStarySmallInt(s);
  Pokryv = NactiStaryByte(s) != 0;
  r->Spec = NactiStaryByte(s);
  r->Znacka = NactiStaryByte(s);
  r->Cenik = NactiStaryByte(s);
  if (ii.OpeningVer > 209) r->SadHodnota = NactiStaryByte(s);
}

void tSkupina::ImportZeStareVerze_Get2(TStream& s, tImportInfo& ii) {
  tLomenice::ImportZeStareVerze_Get2(s, ii);
  r->OldGet(s, ii);
}
