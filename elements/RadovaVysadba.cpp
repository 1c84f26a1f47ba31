/*
 * Keeps the record of a row of plants, its plant count, plant positions and mulch amounts. Changed
 * recounts the plants after the base class has handled the change and then has the protection
 * zones checked. The count divides the length measured along the line, whereas DejPozice steps in
 * straight chords, so on a bent line the two can differ.
 */
#include "elements/RadovaVysadba.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/PoleZaznamu.h"
#include "core/Texty.h"
#include "core/VerzeSouboru.h"
#include "databanks/Dreviny.h"
#include "elements/DokumentPrvku.h"
#include "elements/KodyPrvku.h"
#include "elements/ProchazeniCar.h"
#include "elements/RostlinaObj.h"
#include "elements/RustDrevin.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/SymbolyRostlin.h"
#include "elements/Vykres.h"
#include "platform/Proud.h"

#include <cmath>
#include <numbers>

namespace {
constexpr Integer TypCaryRady = 0xF003;

// Chord ends of the walker: whole chords only, a shorter remainder stays empty.
void PridejKonecTetivy(tPlatno*, void* Data, Integer Poradi, Double, Double, Double x2, Double y2) {
  // Data is the vector of DejPozice; only the chord's end is added, since its start is already
  // there.
  if (Poradi > 0) static_cast<std::vector<tBod>*>(Data)->push_back({x2, y2});
}
}  // namespace

tRadovaVysadba::tRadovaVysadba(iDokumentPrvku* pr) : tVysadba(pr) { VratitVychoziTvar(); }

tRadovaVysadba::~tRadovaVysadba() = default;

template <class P>
void tRadovaVysadba::Pole(P& p) {
  // The order here is the order in the file. OmezSirka sits between older fields, so moving it
  // behind PocetRostlin would misread records from version 274 on.
  p(*r, Spon, Typ);
  p.Od(274, OmezSirka);
  p(PocetRostlin);
  p.Od(3613, JednoduchyObrys);
  p.Od(4004, Kreslit);
  p.Od(4104, JednotliveRostliny);
  p.Od(4813, *Srafovani);
}

void tRadovaVysadba::Put(TStream& s) const {
  tLomenice::Put(s);
  ZapisPole(s, *this);
}

void tRadovaVysadba::Get(TStream& s) {
  tLomenice::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tRadovaVysadba::Klonuj() const { return std::make_unique<tRadovaVysadba>(*this); }

void tRadovaVysadba::VratitVychoziTvar() {
  tLomenice::VratitVychoziTvar();
  OdstranCary();
  // Four metres at the default spacing of 100 cm make 5 plants once Changed has counted them.
  const tVrchol v[2] = {{0, -2, 0}, {0, 2, 0}};
  VytvorCaru(2, v, TypCaryRady);
}

tBod tRadovaVysadba::PosunKoty() const {
  // A row without a line or vertices puts its label at the element's own point. The result is in
  // the element's coordinates, not yet turned by its angle.
  if (PocetCar() == 0 || DejLomenouCaru(0).Vrcholy.empty()) return {0, 0};
  const tVrchol& v = DejLomenouCaru(0).Vrcholy.front();
  return {v.xx, v.yy};
}

Word tRadovaVysadba::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    VyplnInfoDreviny(*info, pr);
    info->Info2 =
        Format(tr("délka %.2f m, %d rostlin"), {const_cast<tRadovaVysadba*>(this)->SpocitejDelku(false), PocetRostlin});
  }
  return kpRadovaVysadba;
}

void tRadovaVysadba::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  tLomenice::Changed(TypZmeny, dx, dy);
  // A deletion, the start of an edit and a restore leave both the stored count and the zone marks
  // alone.
  if (TypZmeny == chMazani || TypZmeny == chZacinaMenit || ObnovujeSe()) return;
  // A zero spacing, or a count no Integer holds, fails the count: one plant is left.
  const Double pocet = std::trunc(SpocitejDelku(false) * 100 / Spon) + 1;
  // Length is in metres and Spon in centimetres: 4.5 m at 100 cm gives trunc(4.5) + 1 = 5.
  // Division by zero yields infinity or NaN, and both fail this comparison.
  PocetRostlin = std::abs(pocet) < 2147483647.0 ? ZaokrouhliPocet(pocet, 1) : 1;
  if (iDokumentPrvku* pr = DejProjekt()) {
    Boolean puvodne = false, chyba = false;
    Zkontroluj(pr, nullptr, puvodne, chyba);
  }
}

void tRadovaVysadba::Zkontroluj(iDokumentPrvku* aProjekt, tPrvky* VybranePrvky, Boolean& PuvodneChyba,
                                Boolean& Chyba) {
  ZkontrolujPasma(aProjekt, VybranePrvky, PuvodneChyba, Chyba);
}

TAlphaColor tRadovaVysadba::DejHlavniBarvuKveteniBgra(iDokumentPrvku*) {
  const tDrevina* d = DejDrevinu();
  return d ? d->Cha.DejHlavniBarvuKveteniBgra() : 0;
}

// The spacing must reach the disc's diameter, so discs may touch but not overlap and their areas
// can simply be added. A radius of 0.5 m needs a Spon of at least 100.
Boolean tRadovaVysadba::MulcujeKruhy() const { return Typ == 1 && Spon / 100.0 >= 2 * r->MulcovaniPolomer; }

void tRadovaVysadba::DejVlastnostiMulce(QString& Material, Double& Plocha, Double& Objem) {
  if (r->MulcovaniTloustka <= 0) return tVysadba::DejVlastnostiMulce(Material, Plocha, Objem);
  const Double polomer = r->MulcovaniPolomer;
  Material = r->MulcovaniNazevMaterialu;
  // The strip reaches one radius past both ends: a 4 m hedge with radius 0.6 covers (4 + 1.2) *
  // 1.2 = 6.24 m². A thickness of 50 mm then makes 0.312 m³.
  if (MulcujeKruhy())
    Plocha = std::numbers::pi * polomer * polomer * PocetRostlin;
  else
    Plocha = (SpocitejDelku(false) + 2 * polomer) * 2 * polomer;
  Objem = r->MulcovaniTloustka / 1000.0 * Plocha;
}

std::vector<tBod> tRadovaVysadba::DejPozice(Double ax, Double ay, Double aUhel, Double aSpon) const {
  std::vector<tBod> pozice;
  if (PocetCar() == 0) return pozice;
  const tLomenaCara& c = DejLomenouCaru(0);
  tArrayOfBod body;
  // Without a canvas the walk only collects the line's points, which the chord walker below then
  // steps along.
  ProjdiCaru(nullptr, &body, 0, ax, ay, aUhel, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary, 0, false, true,
             PridejUsekDoBodu);
  if (body.empty()) return pozice;
  // The walker reports chord ends only, so the plant at the start is added by hand. A straight 4.5
  // m line at 1 m spacing gives plants at 0, 1, 2, 3 and 4, and the last 0.5 m stays empty.
  pozice.push_back(body.front());
  tVlnLine vln;
  vln.Init(nullptr, true, body.front().xx, body.front().yy, PridejKonecTetivy, nullptr, true, false, false, aSpon, 0,
           &pozice);
  for (size_t i = 1; i < body.size(); ++i) vln.LineTo(body[i].xx, body[i].yy);
  return pozice;
}

void tRadovaVysadba::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tLomenice::ImportZeStareVerze_Get(s, ii);
  r->Rost = NactiStarySmallInt(s);
  r->Vek = NactiStarySmallInt(s);
  // The cast drops any fraction left by the scaling.
  Spon = static_cast<SmallInt>(NactiStarySmallInt(s) * ZoomF(ii));
  PocetRostlin = NactiStarySmallInt(s);
  r->NactiStaryPar(s, ii);
  PreskocStareBajty(s, 4);
  r->Vyska = NactiStarySmallInt(s);
  r->Sirka = NactiStarySmallInt(s);
  PreskocStareBajty(s, 2);
  r->Spec = NactiStaryByte(s);
  r->Znacka = NactiStaryByte(s);
  r->Cenik = NactiStaryByte(s);
  if (ii.OpeningVer > 129) NactiStarySmallInt(s);
  if (ii.OpeningVer > 209) r->SadHodnota = NactiStaryByte(s);
  // The old type counts from 0 and Typ from 1, so 0 becomes an avenue.
  Typ = static_cast<Byte>(ii.typ + 1);
}

void tRadovaVysadba::ImportZeStareVerze_Get2(TStream& s, tImportInfo& ii) {
  tLomenice::ImportZeStareVerze_Get2(s, ii);
  r->OldGet(s, ii);
}
